/*
 * Cuts the document for the section tools in steps that must run in order. InsertSectionAtCursor
 * records an InsertionState and puts in the first break. RestoreFollowingSection uses that state
 * to add the second break and set up the page after it. unnumberCut then uses the recorded
 * startSection and splitsParagraph to strip list numbering from the paragraphs that the cut made.
 * PageMeasures keep the cursor section's measures in points, so that restoreMeasures can write
 * them back unchanged.
 */
#include "addin/SectionInsertion.h"

#include "platform/automation/Application.h"
#include "platform/automation/Document.h"
#include "platform/automation/Error.h"
#include "platform/automation/Font.h"
#include "platform/automation/ListFormat.h"
#include "platform/automation/PageSetup.h"
#include "platform/automation/Paragraphs.h"
#include "platform/automation/Range.h"
#include "platform/automation/Sections.h"
#include "platform/automation/Selection.h"

namespace addin {

namespace {

using automation::WdInformation;
using automation::WdUnits;

// The values are read in points exactly as the host reports them; no conversion is made in either
// direction.
PageMeasures measuresOf(const automation::PageSetup& page) {
    return {page.orientation(), page.topMargin(), page.bottomMargin(),   page.leftMargin(),
            page.rightMargin(), page.gutter(),    page.headerDistance(), page.footerDistance(),
            page.pageWidth(),   page.pageHeight()};
}

// The page goes on as it was; its first page shows its number, as it did in the middle of its section.
void restoreMeasures(const automation::PageSetup& page, const PageMeasures& measures) {
    // The orientation is written first and the page size last, the same order that
    // ApplyPageSetupPreset uses.
    page.setOrientation(measures.orientation);
    page.setTopMargin(measures.top);
    page.setBottomMargin(measures.bottom);
    page.setLeftMargin(measures.left);
    page.setRightMargin(measures.right);
    page.setGutter(measures.gutter);
    page.setHeaderDistance(measures.header);
    page.setFooterDistance(measures.footer);
    page.setPageWidth(measures.width);
    page.setPageHeight(measures.height);
    page.setDifferentFirstPageHeaderFooter(false);
}

// Whether text of the cursor's paragraph stands in front of the cursor. The selection is left as it was.
bool insideParagraph(const automation::Selection& selection) {
    // The duplicate keeps the cursor's position, so that Select can put the cursor back after the
    // extending move.
    automation::Range cursor = selection.Range().Duplicate();
    // MoveLeft returns 1 only when a character stands before the cursor. At the document's start
    // it returns 0, which gives false. A lone paragraph mark means the cursor was at the start of
    // its paragraph.
    const bool inside = selection.MoveLeft(WdUnits::Character, 1, automation::WdMovementType::Extend) == 1 &&
                        selection.text() != "\r";
    cursor.Select();
    return inside;
}

// Paragraphs and breaks typed into a table cell or a text box would stay there when the break fails.
void requireBodyText(const automation::Selection& selection) {
    // The check runs before anything is typed, so a throw leaves the document unchanged.
    if (selection.StoryType() != automation::WdStoryType::MainText ||
        selection.Information(WdInformation::WithInTable) !=
            automation::number(automation::MsoTriState::False))
        throw automation::Error("光标不在正文文字中，不能在这里分节。");
}

} // namespace

InsertionState InsertSectionAtCursor(const automation::Selection& selection) {
    requireBodyText(selection);
    InsertionState state;
    // This is recorded before any typing. unnumberCut relies on startSection + 1 being the new
    // section.
    state.startSection = selection.Information(WdInformation::ActiveEndSectionNumber);
    state.cursorPage = measuresOf(selection.PageSetup());
    // At the document's end MoveRight returns 0, so landscapeFollows and sameSection stay false
    // and no second break will follow. MoveLeft puts the cursor back where it was.
    if (selection.MoveRight() == 1) {
        state.landscapeFollows = selection.PageSetup().orientation() == automation::WdOrientation::Landscape;
        state.sameSection =
            selection.Information(WdInformation::ActiveEndSectionNumber) == state.startSection;
        selection.MoveLeft();
    }
    // Splitting only matters when the section goes on behind the cursor.
    state.splitsParagraph = state.sameSection && insideParagraph(selection);
    // Four empty paragraphs are used when landscape follows, otherwise three. The count is stored
    // because the second break and the landscape command's MoveLeft both step over exactly this
    // many.
    state.emptyParagraphs = state.landscapeFollows ? 4 : 3;
    for (int i = 0; i < state.emptyParagraphs; ++i)
        selection.TypeParagraph();
    // For "ab|cd" with three paragraphs, typing gives "ab¶¶¶|cd", and moving back three characters
    // puts the cursor in front of the first ¶ for the break.
    selection.MoveLeft(WdUnits::Character, state.emptyParagraphs);
    selection.InsertBreak(automation::WdBreakType::SectionBreakNextPage);
    return state;
}

bool RestoreFollowingSection(const automation::Application& host, Paper paper, const InsertionState& state) {
    // When nothing of the cursor's section followed the cursor, there is no text to give a section
    // of its own.
    if (!state.sameSection)
        return false;
    // Counted in characters, the break goes exactly behind the empty paragraphs, whatever the lines.
    automation::Selection selection = host.Selection();
    // The cursor starts in the new section's first empty paragraph, so moving right
    // emptyParagraphs characters steps over their marks to the front of the following text.
    selection.MoveRight(WdUnits::Character, state.emptyParagraphs);
    selection.InsertBreak(automation::WdBreakType::SectionBreakNextPage);
    if (state.splitsParagraph)
        selection.ParagraphFormat().setCharacterUnitFirstLineIndent(0);
    if (state.landscapeFollows) {
        // A landscape section that follows gets its recorded measures back and no new page
        // numbers.
        restoreMeasures(selection.PageSetup(), state.cursorPage);
        return true;
    }
    automation::PageSetup page = selection.PageSetup();
    ApplyPageSetupPreset(page, portraitPreset(paper), host);
    // The header and footer distances are taken from the page as it was before the cut, not from
    // the portrait preset.
    page.setHeaderDistance(state.cursorPage.header);
    page.setFooterDistance(state.cursorPage.footer);
    addRightPageNumbers(selection, automation::FirstPageNumber::Shown);
    return true;
}

void unnumberCut(const automation::Application& host, const InsertionState& state) {
    automation::Sections sections = host.ActiveDocument().Sections();
    // The first break went in at the cursor inside startSection, so the new section is the next
    // one.
    const int inserted = state.startSection + 1;
    sections.Item(inserted).Range().ListFormat().RemoveNumbers();
    if (state.splitsParagraph) {
        // The section after the new one begins with the rest of the split paragraph.
        sections.Item(inserted + 1).Range().Paragraphs().Item(1).Range().ListFormat().RemoveNumbers();
        return;
    }
    automation::Paragraphs front = sections.Item(state.startSection).Range().Paragraphs();
    automation::Range last = front.Item(front.Count()).Range();
    // Only an empty paragraph loses its number; a paragraph with text keeps its list numbering.
    if (last.text() == "\r")
        last.ListFormat().RemoveNumbers();
}

void addRightPageNumbers(const automation::Selection& selection, automation::FirstPageNumber firstPage) {
    // Word is given no alignment and WPS the text "2": both put the numbers on the right.
    selection.Sections()
        .Item(1)
        .Footers()
        .Item(automation::WdHeaderFooterIndex::Primary)
        .PageNumbers()
        .Add(automation::WdPageNumberAlignment::Right, firstPage);
}

} // namespace addin
