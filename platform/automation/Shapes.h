#pragma once
// The floating shapes of a document, in the order of their anchors in the main text.

#include "platform/automation/Constants.h"

#include <memory>
#include <string>
#include <vector>

namespace wordproc {
class Document;
enum class ShapePart;
} // namespace wordproc

namespace automation {

class Range;

class TextFrame {
public:
    TextFrame(std::shared_ptr<wordproc::Document> document, int shapeId)
        : m_document(std::move(document)), m_shapeId(shapeId) {}

    // The whole text of the frame.
    Range TextRange() const;
    // The inner margins between the frame's edge and its text, in points.
    float marginLeft() const;
    void setMarginLeft(float points) const;
    float marginRight() const;
    void setMarginRight(float points) const;
    float marginTop() const;
    void setMarginTop(float points) const;
    float marginBottom() const;
    void setMarginBottom(float points) const;

private:
    std::shared_ptr<wordproc::Document> m_document;
    int m_shapeId;
};

// The outline (Shape.Line) or the inside (Shape.Fill) of a shape, or of every shape of a ShapeRange:
// settings go to all of them, readings come from the first.
class ShapeFormat {
public:
    ShapeFormat(std::shared_ptr<wordproc::Document> document, std::vector<int> shapeIds,
                wordproc::ShapePart part)
        : m_document(std::move(document)), m_shapeIds(std::move(shapeIds)), m_part(part) {}

    bool visible() const;
    void setVisible(bool visible) const;
    // Whether it is turned off and keeps what it showed, which turning it on brings back (one that was
    // never drawn keeps nothing, and comes on black or white).
    bool keepsLook() const;
    WdColor color() const;
    void setColor(WdColor bgr) const;

private:
    std::shared_ptr<wordproc::Document> m_document;
    std::vector<int> m_shapeIds;
    wordproc::ShapePart m_part;
};

using LineFormat = ShapeFormat;
using FillFormat = ShapeFormat;

class Shape {
public:
    // A shape stays the same shape when others are added or named.
    Shape(std::shared_ptr<wordproc::Document> document, int shapeId)
        : m_document(std::move(document)), m_shapeIds{shapeId} {}

    // The name that the add-ins look shapes up by.
    std::string name() const;
    void setName(const std::string& name) const;

    automation::TextFrame TextFrame() const;
    LineFormat Line() const;
    FillFormat Fill() const;

    // Whether the shape is shown; a hidden shape stays in the document.
    bool visible() const;
    void setVisible(bool visible) const;
    // Makes the shape the selection of the document's window.
    void Select() const;
    int id() const { return first(); }

    // What the position is measured from. Changing between page and margin keeps the shape in place.
    WdRelativeVerticalPosition relativeVerticalPosition() const;
    void setRelativeVerticalPosition(WdRelativeVerticalPosition relative) const;
    WdRelativeHorizontalPosition relativeHorizontalPosition() const;
    void setRelativeHorizontalPosition(WdRelativeHorizontalPosition relative) const;

    // Position and size in points.
    float left() const;
    void setLeft(float points) const;
    float top() const;
    void setTop(float points) const;
    float width() const;
    void setWidth(float points) const;
    float height() const;
    void setHeight(float points) const;

protected:
    // Several shapes as one (ShapeRange): settings go to each of them, readings come from the first.
    Shape(std::shared_ptr<wordproc::Document> document, std::vector<int> shapeIds)
        : m_document(std::move(document)), m_shapeIds(std::move(shapeIds)) {}
    // The first shape. Throws Error when there is none.
    int first() const;
    // The one shape. Throws Error for none or several.
    int single() const;

    std::shared_ptr<wordproc::Document> m_document;
    std::vector<int> m_shapeIds;
};

class Shapes {
public:
    explicit Shapes(std::shared_ptr<wordproc::Document> document) : m_document(std::move(document)) {}

    int Count() const;
    // The i-th shape (from 1) as the document stands at the moment of the call.
    Shape Item(int index) const;
    // The first shape of that name, compared exactly. Throws Error when there is none.
    Shape Item(const std::string& name) const;

    // A line from (beginX, beginY) to (endX, endY) in points. Anchored at the anchor's paragraph and
    // measured from its column and top; without an anchor, measured from the page and anchored at the
    // first paragraph (Word) or the last one, behind every other shape (WPS).
    Shape AddLine(float beginX, float beginY, float endX, float endY) const;
    Shape AddLine(float beginX, float beginY, float endX, float endY, const Range& anchor) const;
    // A text box whose text runs in the orientation, placed as AddLine places lines.
    Shape AddTextbox(MsoTextOrientation orientation, float left, float top, float width, float height) const;
    Shape AddTextbox(MsoTextOrientation orientation, float left, float top, float width, float height,
                     const Range& anchor) const;

private:
    std::shared_ptr<wordproc::Document> m_document;
};

} // namespace automation
