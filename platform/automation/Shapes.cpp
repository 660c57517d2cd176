/*
 * Implements the automation shape objects on top of the document's shapes part. A Shape holds a
 * list of shape ids: one for a plain shape, several for a ShapeRange. Reads use the first id,
 * writes loop over every id, and naming and text frames demand exactly one. Line and Fill hand the
 * same id list to ShapeFormat with a part tag, so one set of methods serves both the outline and
 * the inside. Shapes finds shapes by 1-based position or exact name, and adds lines and text
 * boxes, either free or anchored at a range's character positions.
 */
#include "platform/automation/Shapes.h"

#include "platform/automation/Error.h"
#include "platform/automation/Range.h"
#include "platform/wordproc/Document.h"
#include "platform/wordproc/DocumentSelection.h"
#include "platform/wordproc/DocumentShapes.h"
#include "platform/wordproc/DocumentText.h"

namespace automation {

namespace {

// Changes one measure of the shapes' boxes.
void changeBox(wordproc::DocumentShapes& shapes, const std::vector<int>& ids,
               float wordproc::ShapeBox::*measure, float points) {
    // An empty list throws with the same message as Shape::first(), before any box is touched.
    if (ids.empty())
        throw Error("选定范围中没有图形。");
    for (int id : ids) {
        // The whole box is read and written back so the other measures keep their values; e.g.
        // setWidth(72) on left 10, top 20, width 50, height 30 leaves left 10, top 20, height 30
        // and width 72.
        wordproc::ShapeBox box = shapes.box(id);
        box.*measure = points;
        shapes.setBox(id, box);
    }
}

wordproc::Span spanOf(const Range& range) {
    // The story id is value-initialized; only the start and end come from the range.
    return {{}, range.start(), range.end()};
}

} // namespace

Range TextFrame::TextRange() const {
    // The frame's story is found from the shape id. The range covers that whole story and is
    // tracked, so it follows edits to the frame's text.
    wordproc::StoryId story = m_document->shapes().textFrame(m_shapeId);
    wordproc::DocumentText& text = m_document->text();
    return Range(m_document, text.track(text.story(story)));
}

float TextFrame::marginLeft() const {
    return m_document->shapes().textFrameMargin(m_shapeId, wordproc::FrameSide::Left);
}

void TextFrame::setMarginLeft(float points) const {
    m_document->shapes().setTextFrameMargin(m_shapeId, wordproc::FrameSide::Left, points);
}

float TextFrame::marginRight() const {
    return m_document->shapes().textFrameMargin(m_shapeId, wordproc::FrameSide::Right);
}

void TextFrame::setMarginRight(float points) const {
    m_document->shapes().setTextFrameMargin(m_shapeId, wordproc::FrameSide::Right, points);
}

float TextFrame::marginTop() const {
    return m_document->shapes().textFrameMargin(m_shapeId, wordproc::FrameSide::Top);
}

void TextFrame::setMarginTop(float points) const {
    m_document->shapes().setTextFrameMargin(m_shapeId, wordproc::FrameSide::Top, points);
}

float TextFrame::marginBottom() const {
    return m_document->shapes().textFrameMargin(m_shapeId, wordproc::FrameSide::Bottom);
}

void TextFrame::setMarginBottom(float points) const {
    m_document->shapes().setTextFrameMargin(m_shapeId, wordproc::FrameSide::Bottom, points);
}

bool ShapeFormat::visible() const {
    // Readings take the first id through at(0), which throws std::out_of_range on an empty list
    // rather than Error.
    return m_document->shapes().visible(m_shapeIds.at(0), m_part);
}

bool ShapeFormat::keepsLook() const {
    return m_document->shapes().keepsLook(m_shapeIds.at(0), m_part);
}

void ShapeFormat::setVisible(bool visible) const {
    // Each id is set in turn; an empty list changes nothing.
    for (int id : m_shapeIds)
        m_document->shapes().setVisible(id, m_part, visible);
}

WdColor ShapeFormat::color() const {
    return m_document->shapes().color(m_shapeIds.at(0), m_part);
}

void ShapeFormat::setColor(WdColor bgr) const {
    for (int id : m_shapeIds)
        m_document->shapes().setColor(id, m_part, bgr);
}

int Shape::first() const {
    if (m_shapeIds.empty())
        throw Error("选定范围中没有图形。");
    // Every reading and writing path that needs at least one shape goes through here.
    return m_shapeIds.front();
}

int Shape::single() const {
    // Two ids or more throw here. An empty list passes this test and fails in first() with that
    // method's own message.
    if (m_shapeIds.size() > 1)
        throw Error("这个操作只能用于一个图形。");
    return first();
}

std::string Shape::name() const {
    return m_document->shapes().name(first());
}

void Shape::setName(const std::string& name) const {
    // A name goes to exactly one shape, while name() reads the first of several.
    m_document->shapes().setName(single(), name);
}

TextFrame Shape::TextFrame() const {
    m_document->shapes().name(single()); // the shape must still be there
    return automation::TextFrame(m_document, single());
}

LineFormat Shape::Line() const {
    m_document->shapes().name(first());
    // The name lookup checks only the first shape; the format receives the full id list, so Line
    // and Fill settings reach every shape of a range.
    return ShapeFormat(m_document, m_shapeIds, wordproc::ShapePart::Line);
}

FillFormat Shape::Fill() const {
    m_document->shapes().name(first());
    return ShapeFormat(m_document, m_shapeIds, wordproc::ShapePart::Fill);
}

bool Shape::visible() const {
    return m_document->shapes().shown(first());
}

void Shape::setVisible(bool visible) const {
    // Each id is shown or hidden in turn; with no ids nothing happens and no Error is raised.
    for (int id : m_shapeIds)
        m_document->shapes().setShown(id, visible);
}

void Shape::Select() const {
    m_document->selection().selectShape(first());
}

WdRelativeVerticalPosition Shape::relativeVerticalPosition() const {
    return m_document->shapes().relativeVerticalPosition(first());
}

void Shape::setRelativeVerticalPosition(WdRelativeVerticalPosition relative) const {
    // first() is called only to throw Error on an empty list before any shape is changed; the loop
    // then sets every id.
    first();
    for (int id : m_shapeIds)
        m_document->shapes().setRelativeVerticalPosition(id, relative);
}

WdRelativeHorizontalPosition Shape::relativeHorizontalPosition() const {
    return m_document->shapes().relativeHorizontalPosition(first());
}

void Shape::setRelativeHorizontalPosition(WdRelativeHorizontalPosition relative) const {
    first();
    for (int id : m_shapeIds)
        m_document->shapes().setRelativeHorizontalPosition(id, relative);
}

float Shape::left() const {
    // Position and size are read from the first shape's box only.
    return m_document->shapes().box(first()).left;
}

void Shape::setLeft(float points) const {
    changeBox(m_document->shapes(), m_shapeIds, &wordproc::ShapeBox::left, points);
}

float Shape::top() const {
    return m_document->shapes().box(first()).top;
}

void Shape::setTop(float points) const {
    changeBox(m_document->shapes(), m_shapeIds, &wordproc::ShapeBox::top, points);
}

float Shape::width() const {
    return m_document->shapes().box(first()).width;
}

void Shape::setWidth(float points) const {
    changeBox(m_document->shapes(), m_shapeIds, &wordproc::ShapeBox::width, points);
}

float Shape::height() const {
    return m_document->shapes().box(first()).height;
}

void Shape::setHeight(float points) const {
    changeBox(m_document->shapes(), m_shapeIds, &wordproc::ShapeBox::height, points);
}

int Shapes::Count() const {
    return m_document->shapes().count();
}

Shape Shapes::Item(int index) const {
    // The index goes to idAt unchecked here. The returned Shape holds the id, so it keeps naming
    // the same shape when others are added later.
    return Shape(m_document, m_document->shapes().idAt(index));
}

Shape Shapes::Item(const std::string& name) const {
    wordproc::DocumentShapes& shapes = m_document->shapes();
    // Positions 1..count are walked in anchor order and the first exact match wins, so with
    // duplicate names the earliest-anchored shape is returned.
    for (int i = 1; i <= shapes.count(); ++i) {
        if (shapes.name(shapes.idAt(i)) == name)
            return Shape(m_document, shapes.idAt(i));
    }
    throw Error("文档中没有名为“" + name + "”的形状。");
}

Shape Shapes::AddLine(float beginX, float beginY, float endX, float endY) const {
    // A null anchor tells the engine there is no anchor span, giving the unanchored placement
    // described in Shapes.h.
    return Shape(m_document, m_document->shapes().addLine(beginX, beginY, endX, endY, nullptr));
}

Shape Shapes::AddLine(float beginX, float beginY, float endX, float endY, const Range& anchor) const {
    // The span is taken from the anchor's offsets at the call. The pointer refers to this local
    // span, which lives until addLine returns.
    wordproc::Span span = spanOf(anchor);
    return Shape(m_document, m_document->shapes().addLine(beginX, beginY, endX, endY, &span));
}

Shape Shapes::AddTextbox(MsoTextOrientation orientation, float left, float top, float width,
                         float height) const {
    return Shape(m_document, m_document->shapes().addTextbox(orientation, left, top, width, height, nullptr));
}

Shape Shapes::AddTextbox(MsoTextOrientation orientation, float left, float top, float width, float height,
                         const Range& anchor) const {
    // The same anchoring as AddLine: the anchor's start and end in a local span whose address is
    // passed for the call.
    wordproc::Span span = spanOf(anchor);
    return Shape(m_document, m_document->shapes().addTextbox(orientation, left, top, width, height, &span));
}

} // namespace automation
