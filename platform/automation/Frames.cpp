/*
 * Frame handles hold a tracked span of framed paragraphs. Each getter reads one measure from the
 * document's placement for that span. Each setter goes through changePlacement, which reads the
 * whole placement, changes one member and writes it back. Frames looks up the frames within its
 * range again on every call and wraps the one it returns in a tracked span, so that handle follows
 * later edits. Fields accepts only page fields.
 */
#include "platform/automation/Frames.h"

#include "platform/automation/Error.h"
#include "platform/automation/Range.h"
#include "platform/wordproc/Document.h"
#include "platform/wordproc/DocumentFields.h"
#include "platform/wordproc/DocumentFrames.h"
#include "platform/wordproc/DocumentText.h"

#include <functional>
#include <string>

namespace automation {

namespace {

// Changes one measure of the frame's placement.
void changePlacement(wordproc::Document& document, const wordproc::Span& frame,
                     const std::function<void(wordproc::FramePlacement&)>& change) {
    // Reading the whole placement first means the measures the change leaves alone are written
    // back with their current values.
    wordproc::FramePlacement placement = document.frames().placement(frame);
    change(placement);
    document.frames().place(frame, placement);
}

} // namespace

Range Frame::Range() const {
    return automation::Range(m_document, m_span);
}

WdRelativeHorizontalPosition Frame::relativeHorizontalPosition() const {
    return static_cast<WdRelativeHorizontalPosition>(
        m_document->frames().placement(*m_span).relativeHorizontal);
}

void Frame::setRelativeHorizontalPosition(WdRelativeHorizontalPosition relative) const {
    // number() turns the enum into the stored integer, and the getter casts that integer straight
    // back, so the two must share their values.
    changePlacement(*m_document, *m_span, [relative](auto& p) { p.relativeHorizontal = number(relative); });
}

WdRelativeVerticalPosition Frame::relativeVerticalPosition() const {
    return static_cast<WdRelativeVerticalPosition>(m_document->frames().placement(*m_span).relativeVertical);
}

void Frame::setRelativeVerticalPosition(WdRelativeVerticalPosition relative) const {
    changePlacement(*m_document, *m_span, [relative](auto& p) { p.relativeVertical = number(relative); });
}

float Frame::horizontalPosition() const {
    return m_document->frames().placement(*m_span).left;
}

void Frame::setHorizontalPosition(float points) const {
    changePlacement(*m_document, *m_span, [points](auto& p) { p.left = points; });
}

float Frame::verticalPosition() const {
    return m_document->frames().placement(*m_span).top;
}

void Frame::setVerticalPosition(float points) const {
    changePlacement(*m_document, *m_span, [points](auto& p) { p.top = points; });
}

float Frame::width() const {
    return m_document->frames().placement(*m_span).width;
}

void Frame::setWidth(float points) const {
    changePlacement(*m_document, *m_span, [points](auto& p) { p.width = points; });
}

float Frame::height() const {
    return m_document->frames().placement(*m_span).height;
}

void Frame::setHeight(float points) const {
    changePlacement(*m_document, *m_span, [points](auto& p) { p.height = points; });
}

void Frame::Delete() const {
    m_document->frames().remove(*m_span);
}

// Asks the document for the frames each time, so Count and a later Item can disagree if the text
// changed in between.
int Frames::Count() const {
    return static_cast<int>(m_document->frames().framesIn(*m_span).size());
}

Frame Frames::Item(int n) const {
    std::vector<wordproc::Span> frames = m_document->frames().framesIn(*m_span);
    // n counts from 1: with 3 frames, n of 0 or 4 throws and n of 3 returns frames[2].
    if (n < 1 || n > static_cast<int>(frames.size()))
        throw Error("所要求的图文框不存在：第 " + std::to_string(n) + " 个（共 " +
                    std::to_string(frames.size()) + " 个）。");
    // The vector holds plain copies; track gives the Frame a span that moves as text before it is
    // edited.
    return Frame(m_document, m_document->text().track(frames[static_cast<std::size_t>(n - 1)]));
}

Frame Frames::Add(const automation::Range& range) const {
    // The new frame's span is wrapped the same way as in Item, so the returned handle follows
    // later edits.
    wordproc::Span frame = m_document->frames().add(*range.span());
    return Frame(m_document, m_document->text().track(frame));
}

void Fields::Add(const automation::Range& range, WdFieldType type) const {
    // Any other type throws before the document is touched.
    if (type != WdFieldType::Page)
        throw Error("不支持这种域（只能插入页码域）。");
    m_document->fields().addPageField(*range.span());
}

} // namespace automation
