#pragma once
// Frames (Range.Frames): paragraphs placed at a place of their own, outside the flow of their text; and
// the fields that a range's text takes (Range.Fields).

#include "platform/automation/Constants.h"

#include <memory>

namespace wordproc {
class Document;
struct Span;
} // namespace wordproc

namespace automation {

class Range;

class Frame {
public:
    // The frame is known by the span of its paragraphs, which moves with the text around it.
    Frame(std::shared_ptr<wordproc::Document> document, std::shared_ptr<wordproc::Span> span)
        : m_document(std::move(document)), m_span(std::move(span)) {}

    // The framed paragraphs with their marks.
    automation::Range Range() const;
    // Measured from the margin, the page, or the column (horizontal) and the paragraph (vertical).
    WdRelativeHorizontalPosition relativeHorizontalPosition() const;
    void setRelativeHorizontalPosition(WdRelativeHorizontalPosition relative) const;
    WdRelativeVerticalPosition relativeVerticalPosition() const;
    void setRelativeVerticalPosition(WdRelativeVerticalPosition relative) const;
    // Points from the edges that the relative positions name.
    float horizontalPosition() const;
    void setHorizontalPosition(float points) const;
    float verticalPosition() const;
    void setVerticalPosition(float points) const;
    // Points; 0 follows the text, another size is exact.
    float width() const;
    void setWidth(float points) const;
    float height() const;
    void setHeight(float points) const;
    // The paragraphs go back into the flow of the text.
    void Delete() const;

private:
    std::shared_ptr<wordproc::Document> m_document;
    std::shared_ptr<wordproc::Span> m_span;
};

class Frames {
public:
    Frames(std::shared_ptr<wordproc::Document> document, std::shared_ptr<wordproc::Span> span)
        : m_document(std::move(document)), m_span(std::move(span)) {}

    // The frames among the paragraphs of the range, as the text stands at the moment of the call.
    int Count() const;
    // The n-th (from 1). Throws Error when there is none.
    Frame Item(int n) const;
    // Puts the paragraphs of the range into one frame: at the top left of where they stood, measured
    // from their column and paragraph, as wide and high as their text. Throws Error in a table.
    Frame Add(const automation::Range& range) const;

private:
    std::shared_ptr<wordproc::Document> m_document;
    std::shared_ptr<wordproc::Span> m_span;
};

class Fields {
public:
    explicit Fields(std::shared_ptr<wordproc::Document> document) : m_document(std::move(document)) {}

    // Puts a field of the type in place of the range's text: only PAGE, the number of the page that shows
    // it, which the word processor works out wherever it lays the page out. The range then holds the
    // field's result. Throws Error for another type and for a range over more than one paragraph.
    void Add(const automation::Range& range, WdFieldType type) const;

private:
    std::shared_ptr<wordproc::Document> m_document;
};

} // namespace automation
