#pragma once
// The page-number box of a landscape page: a box at the page's left edge whose text "— n —" runs down
// the page, so that the number stands where a portrait page has it when the page is turned to be read.
//
// What a page shows is left to the word processor that lays it out: the number is a PAGE field, and
// the box is a frame in the landscape section's header, one in the header of its odd pages and, where
// pages alternate, one in that of its even pages, each placed for its side. Every page of the section
// shows the box of its own side with its own number, however the pages fall.

#include "addin/PageSetupPresets.h"
#include "platform/automation/Constants.h"
#include "platform/automation/Frames.h"
#include "platform/automation/Shapes.h"

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace automation {
class Application;
class Range;
class Section;
} // namespace automation

namespace addin {

// Left and top of the box from the page's edges in centimetres, and the alignment of its text along
// the box: left at its start (the top of the landscape page), centred in its middle, right at its end.
struct BoxPlacement {
    float left;
    float top;
    automation::WdParagraphAlignment alignment;
};
BoxPlacement pageNumberBoxPlacement(Paper paper, PageSide side);

// Whether a box's text (its paragraph mark may end it) is a page number "— n —".
bool isPageNumberText(std::string_view text);

// Writes "— n —" into the box's text, n the PAGE field.
void writePageNumber(const automation::Range& text);

// A box found again: a frame of one of the section's headers, which stands on the pages of that header's
// side; or a text box of the section's text, as the add-in once made them, which stands on the page of
// its anchor.
struct PageNumberBox {
    std::variant<automation::Frame, automation::Shape> holder;
    std::optional<PageSide> side;

    automation::Range text() const;
};

// Gives the landscape section its boxes, in place of the page numbers of its footers (the rest of them
// stays). Where pages alternate, the document gets headers and footers of its own for even pages. The
// section after it keeps the headers and footers that it showed.
void addPageNumberBoxes(const automation::Application& host, const automation::Section& section, Paper paper);

// The section's boxes: the frames of its own headers whose text is a page number, then the first text box
// of its text that holds one. Another frame or shape is never taken for a box.
std::vector<PageNumberBox> findPageNumberBoxes(const automation::Application& host,
                                               const automation::Section& section);

// Puts the box where the placement table has it, measured from the page's edges, and as high as the
// landscape page's type area.
void placePageNumberBox(const PageNumberBox& box, Paper paper, PageSide side,
                        const automation::Application& host);

} // namespace addin
