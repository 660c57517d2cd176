#pragma once
// Formatting as the automation object model sets and reads it. In a setting, every field that is set is
// applied and the others are left alone; a reading fills every field it can resolve.

#include "platform/automation/Constants.h"

#include <optional>
#include <string>

namespace wordproc {

struct CharFormat {
    std::optional<std::string> name;        // Latin and East Asian text
    std::optional<std::string> nameFarEast; // East Asian text only
    std::optional<std::string> nameAscii;   // Latin text only
    std::optional<std::string> nameOther;   // other text that is not East Asian (w:hAnsi)
    std::optional<float> size;              // points
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<automation::WdColor> color;
    std::optional<int> scaling;   // character width in percent
    std::optional<float> spacing; // points between characters
};

struct ParaFormat {
    std::optional<automation::WdParagraphAlignment> alignment;
    std::optional<float> characterUnitFirstLineIndent; // characters; negative: hanging
    std::optional<float> characterUnitLeftIndent;      // characters
    std::optional<automation::WdLineSpacing> lineSpacingRule;
    std::optional<float> lineSpacing;    // points (at least, exactly) or lines of 12 pt (multiple)
    std::optional<float> lineUnitBefore; // lines
    std::optional<float> lineUnitAfter;  // lines
    std::optional<float> spaceBefore;    // points
    std::optional<float> spaceAfter;     // points
    std::optional<bool> keepWithNext;    // on the page of the next paragraph
};

// Page setup of a section. Lengths in points. The fields marked "document" are one setting of the whole
// document, as the hosts keep them, whichever section sets them.
struct PageFormat {
    std::optional<float> topMargin, bottomMargin, leftMargin, rightMargin;
    std::optional<float> pageWidth, pageHeight;
    std::optional<float> headerDistance, footerDistance, gutter;
    std::optional<automation::WdOrientation> orientation;
    std::optional<int> charsLine;      // characters a line of the body style
    std::optional<int> linesPage;      // lines a page of the document grid
    std::optional<bool> mirrorMargins; // document
    std::optional<bool> differentFirstPage;
    std::optional<bool> lineNumbering; // line numbers shown
    std::optional<automation::WdPaperTray> firstPageTray, otherPagesTray;
    std::optional<automation::WdSectionStart> sectionStart;
    std::optional<bool> oddAndEvenPages; // document: own headers and footers for even pages
    std::optional<automation::WdVerticalAlignment> verticalAlignment;
    std::optional<bool> suppressEndnotes;
    std::optional<bool> twoPagesOnOne, bookFoldPrinting, bookFoldRevPrinting; // document
    std::optional<int> bookFoldPrintingSheets;                                // document
    std::optional<automation::WdGutterStyle> gutterPos;                       // Top: document
    std::optional<automation::WdLayoutMode> layoutMode;
};

} // namespace wordproc
