#pragma once
// Frames as Range.Frames reaches them: paragraphs that w:framePr takes out of the flow of their story
// and puts at a place of their own. Consecutive paragraphs with the same frame properties make one frame.
// The hosts put their own page numbers into frames of headers and footers, and every renderer places a
// frame there where it is told (LibreOffice misplaces the text of text boxes in the headers of a
// document's later sections).

#include "platform/automation/Constants.h"
#include "platform/wordproc/Span.h"

#include <vector>

namespace wordproc {

class DocumentModel;

// Where a frame stands. Relative positions are the hosts' numbers: horizontal 0 margin, 1 page, 2 column;
// vertical 0 margin, 1 page, 2 paragraph. Lengths in points; a width or height of 0 follows the text,
// another is exact.
struct FramePlacement {
    int relativeHorizontal = 2;
    int relativeVertical = 2;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

class DocumentFrames {
public:
    explicit DocumentFrames(DocumentModel& model) : m_model(model) {}

    // The frames among the paragraphs that the span touches, each as the span of its paragraphs.
    std::vector<Span> framesIn(const Span& span);
    // Puts the paragraphs that the span touches into one frame, at the top left of the place where they
    // stood and as wide and high as their text, text around it; returns the frame's span. Paragraphs that
    // stood in a frame leave it for the new one. Throws Error for paragraphs in a table cell.
    Span add(const Span& span);
    // Throws Error when the span's first paragraph stands in no frame.
    FramePlacement placement(const Span& frame);
    void place(const Span& frame, const FramePlacement& placement);
    // The paragraphs leave the frame and go back into the flow of the text.
    void remove(const Span& frame);

    // The direction of a frame's text, as text boxes name it: horizontal, upward or downward.
    automation::MsoTextOrientation textDirection(const Span& frame);
    void setTextDirection(const Span& frame, automation::MsoTextOrientation orientation);

private:
    DocumentModel& m_model;
};

} // namespace wordproc
