#pragma once
// Page numbers in a header or footer: a paragraph that holds a PAGE field, written in the documents' own
// form "— 1 —" (an em dash and a blank on each side of the number).

#include "platform/automation/Constants.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace wordproc {

// How a page number stands: left, centre or right. Left and right numbers stand one character in from the
// margin, as the documents' own page numbers do.
struct PageNumberStyle {
    automation::WdParagraphAlignment alignment = automation::WdParagraphAlignment::Right;
    std::string styleId;      // the paragraph style of footers ("Footer"), or empty
    int characterTwips = 280; // one character of that style
};

// Whether the text reads "— n —": an em dash, the number and an em dash, blanks between them.
bool isPageNumberText(std::string_view text);

// True when the paragraph is a page number in that form: a PAGE field between two em dashes and nothing
// more. A paragraph that holds other text with its PAGE field ("第 1 页") is the user's footer text and
// stays when page numbers are put in or taken away.
bool isPageNumberParagraph(pugi::xml_node paragraph);

// Removes the paragraphs with page numbers from the part's root (w:hdr, w:ftr) and returns the node
// that followed the first of them (null: the end, or none was there).
pugi::xml_node removePageNumbers(pugi::xml_node root);

// The part's only paragraph when it is empty (a new header or footer), else null.
pugi::xml_node loneEmptyParagraph(pugi::xml_node root);

// Gives a part without paragraphs or tables one empty paragraph of the style, as every story needs.
void ensureParagraph(pugi::xml_node root, const std::string& styleId);

// Writes a page-number paragraph in front of `before` in the part's root (at its end when null).
pugi::xml_node insertPageNumber(pugi::xml_node root, pugi::xml_node before, const PageNumberStyle& style);

} // namespace wordproc
