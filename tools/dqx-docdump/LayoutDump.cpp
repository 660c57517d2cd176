/*
 * Writes a plain-text account of a document's page layout to a stream, with every length turned
 * from points into centimetres. dumpLayout prints the document-wide line, then one block per
 * section, then the paragraphs with fixed or minimum line spacing, then one line per shape. Page
 * and section numbers are read from the active window's selection. dumpSection and dumpShape
 * therefore move that selection, by selecting a range or the shape, before asking it. Dumping
 * changes where the document's selection stands. Collections are walked from index 1.
 */
#include "tools/dqx-docdump/LayoutDump.h"

#include "platform/automation/Automation.h"

#include <iomanip>
#include <sstream>
#include <string>

namespace docdump {

namespace {

using automation::WdInformation;

// 72 points make an inch and an inch is 2.54 cm, printed with two decimals; e.g. 595.3 pt gives
// 595.3 / 72 * 2.54 = 21.001, shown as "21.00".
std::string cm(float points) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << points / 72.0 * 2.54;
    return out.str();
}

const char* yesNo(bool value) {
    return value ? "yes" : "no";
}

// The page (counted from the first) and the number it shows, where the selection stands.
std::string pageAt(const automation::Selection& selection) {
    // Both numbers are read from the selection as it stands, so callers must first select the spot
    // they want reported.
    return std::to_string(selection.Information(WdInformation::ActiveEndPageNumber)) + " (shows " +
           std::to_string(selection.Information(WdInformation::ActiveEndAdjustedPageNumber)) + ")";
}

// Scans from the last paragraph backwards, so the first paragraph whose start is at or before
// position is the one holding it; e.g. starts 0, 10, 25 and position 12 give 2. If no start
// qualifies it answers 1.
int paragraphAt(const automation::Document& doc, int position) {
    automation::Paragraphs paragraphs = doc.Paragraphs();
    for (int i = paragraphs.Count(); i >= 1; --i) {
        if (paragraphs.Item(i).Range().start() <= position)
            return i;
    }
    return 1;
}

// The margin, the page, or the text that the shape goes with (horizontal and vertical numbers agree
// on the first two).
template <class Relative> const char* measuredFrom(Relative relative) {
    // Every value other than Margin and Page prints as "text", whatever the enum calls it.
    switch (automation::number(relative)) {
    case automation::number(Relative::Margin):
        return "margin";
    case automation::number(Relative::Page):
        return "page";
    default:
        return "text";
    }
}

// Values map straight to positions in the table; 0 and anything outside 1 to 5 print "?".
const char* direction(automation::MsoTextOrientation textOrientation) {
    static const char* const names[] = {"?",        "horizontal",          "upward",
                                        "downward", "vertical East Asian", "vertical"};
    const int orientation = automation::number(textOrientation);
    return orientation >= 1 && orientation <= 5 ? names[orientation] : "?";
}

// The frames of a section's own headers: the page-number boxes of landscape pages.
void dumpHeaderFrames(const automation::Section& section, std::ostream& out) {
    // Looked up by the number of the header index, so entry 0 is never printed by the loop below.
    static const char* const types[] = {"", "odd pages", "first page", "even pages"};
    for (auto type : {automation::WdHeaderFooterIndex::Primary, automation::WdHeaderFooterIndex::FirstPage,
                      automation::WdHeaderFooterIndex::EvenPages}) {
        automation::HeaderFooter header = section.Headers().Item(type);
        // Section 1 and any header linked to the previous section or absent are skipped. Only
        // headers a later section defines itself are listed, and a linked header's frames are not
        // repeated under every section.
        if (section.index() == 1 || header.linkToPrevious() || !header.exists())
            continue;
        automation::Frames frames = header.Range().Frames();
        for (int i = 1; i <= frames.Count(); ++i) {
            automation::Frame frame = frames.Item(i);
            automation::Range text = frame.Range();
            std::string shown = text.text();
            // A trailing paragraph mark is dropped so that each frame stays on one output line.
            if (shown.ends_with('\r'))
                shown.pop_back();
            out << "  header of " << types[automation::number(type)] << ": frame from "
                << measuredFrom(frame.relativeHorizontalPosition()) << '/'
                << measuredFrom(frame.relativeVerticalPosition()) << " at " << cm(frame.horizontalPosition())
                << ' ' << cm(frame.verticalPosition()) << ", size " << cm(frame.width()) << " x "
                << cm(frame.height()) << ", text " << direction(text.orientation()) << " in "
                << text.Font().nameAscii() << ' ' << text.Font().size() << " pt, alignment "
                << automation::number(text.ParagraphFormat().alignment()) << ": " << shown << '\n';
        }
    }
}

// Prints a section's page setup, the paragraphs and pages it spans, its primary footer's numbering
// and its own header frames.
void dumpSection(const automation::Document& doc, int index, std::ostream& out) {
    automation::Section section = doc.Sections().Item(index);
    automation::PageSetup page = section.PageSetup();
    automation::Range range = section.Range();
    automation::Selection selection = doc.ActiveWindow().Selection();
    out << "section " << index << ": "
        << (page.orientation() == automation::WdOrientation::Landscape ? "landscape " : "portrait ")
        << cm(page.pageWidth()) << " x " << cm(page.pageHeight()) << ", margins " << cm(page.topMargin())
        << ' ' << cm(page.bottomMargin()) << ' ' << cm(page.leftMargin()) << ' ' << cm(page.rightMargin())
        << ", gutter " << cm(page.gutter()) << ", header " << cm(page.headerDistance()) << ", footer "
        << cm(page.footerDistance()) << '\n';
    // The selection is first collapsed onto the section's first character for its first page, then
    // put on its last character for the last page. Both reads go through the same selection
    // object, so each Select must come right before its pageAt.
    doc.Range(range.start(), range.start()).Select();
    // end() is one past the section, so end() - 1 is its last character; end() itself would
    // already belong to the next section.
    out << "  paragraphs " << paragraphAt(doc, range.start()) << '-' << paragraphAt(doc, range.end() - 1)
        << ", first page " << pageAt(selection);
    doc.Range(range.end() - 1, range.end()).Select();
    out << ", last page " << pageAt(selection) << '\n';
    // Only the primary footer is reported, even when the section has a different first page or
    // different even pages.
    automation::HeaderFooter footer = section.Footers().Item(automation::WdHeaderFooterIndex::Primary);
    automation::PageNumbers numbers = footer.PageNumbers();
    out << "  footer " << (footer.linkToPrevious() ? "linked" : "own") << ", page numbers " << numbers.Count()
        << ", first page numbered " << yesNo(numbers.showFirstPageNumber()) << ", different first page "
        << yesNo(page.differentFirstPageHeaderFooter()) << '\n';
    dumpHeaderFrames(section, out);
}

// Line spacing that is not a multiple of the grid: the title lines of landscape pages have it.
void dumpLineSpacing(const automation::Document& doc, std::ostream& out) {
    using automation::WdLineSpacing;
    // Only paragraphs with an "at least" or "exactly" rule are printed, numbered as P lines by
    // their paragraph index.
    automation::Paragraphs paragraphs = doc.Paragraphs();
    for (int i = 1; i <= paragraphs.Count(); ++i) {
        automation::ParagraphFormat format = paragraphs.Item(i).Range().ParagraphFormat();
        WdLineSpacing rule = format.lineSpacingRule();
        if (rule == WdLineSpacing::AtLeast || rule == WdLineSpacing::Exactly)
            out << 'P' << i << (rule == WdLineSpacing::Exactly ? " exactly " : " at least ")
                << format.lineSpacing() << " pt\n";
    }
}

// Selecting the shape first moves the selection onto it, so the section and page read from the
// selection are those where the shape stands.
void dumpShape(const automation::Document& doc, int index, std::ostream& out) {
    automation::Shape shape = doc.Shapes().Item(index);
    automation::Selection selection = doc.ActiveWindow().Selection();
    shape.Select();
    out << "shape " << index << ' ' << shape.name() << ": section "
        << selection.Information(WdInformation::ActiveEndSectionNumber) << ", page " << pageAt(selection)
        << ", from " << measuredFrom(shape.relativeHorizontalPosition()) << '/'
        << measuredFrom(shape.relativeVerticalPosition()) << " at " << cm(shape.left()) << ' '
        << cm(shape.top()) << ", size " << cm(shape.width()) << " x " << cm(shape.height());
    // A shape without a text frame throws automation::Error here. The catch leaves out the text
    // and inset fields, and the line still ends with line and fill.
    try {
        automation::TextFrame frame = shape.TextFrame();
        automation::Range text = frame.TextRange();
        out << ", text " << direction(text.orientation()) << " in " << text.Font().nameAscii() << ", insets "
            << cm(frame.marginLeft()) << ' ' << cm(frame.marginRight()) << ' ' << cm(frame.marginTop()) << ' '
            << cm(frame.marginBottom());
    } catch (const automation::Error&) {
        // A line holds no text.
    }
    out << ", line " << yesNo(shape.Line().visible()) << ", fill " << yesNo(shape.Fill().visible()) << '\n';
}

} // namespace

// Mirror margins and odd/even footers are read from section 1's page setup only. The output order
// is document line, sections, line spacing, then shapes.
void dumpLayout(const automation::Document& doc, std::ostream& out) {
    automation::PageSetup first = doc.Sections().Item(1).PageSetup();
    automation::Selection selection = doc.ActiveWindow().Selection();
    out << "document: pages " << selection.Information(WdInformation::NumberOfPagesInDocument)
        << ", mirror margins " << yesNo(first.mirrorMargins()) << ", odd and even footers "
        << yesNo(first.oddAndEvenPagesHeaderFooter()) << '\n';
    for (int i = 1; i <= doc.Sections().Count(); ++i)
        dumpSection(doc, i, out);
    dumpLineSpacing(doc, out);
    for (int i = 1; i <= doc.Shapes().Count(); ++i)
        dumpShape(doc, i, out);
}

} // namespace docdump
