// Sections: breaks inserted at the selection, the page setup of each section with every field that the
// add-in's presets set, and a section's range.
#include "tests/platform/automation/PagedFixture.h"
#include "tests/platform/automation/SlotsFixture.h"

namespace {

using automation::WdBreakType;
using automation::WdGutterStyle;
using automation::WdHeaderFooterIndex;
using automation::WdInformation;
using automation::WdLayoutMode;
using automation::WdPaperTray;
using automation::WdSectionStart;
using automation::WdUnits;
using automation::WdVerticalAlignment;

using pagedtest::cm;

// A snapshot of the page-setup values that a section must carry over, compared field by field
// through the defaulted equality. The float fields compare exactly, so a check passes only when a
// section reports the very same numbers, not merely close ones.
struct Measures {
    float top, bottom, left, right, width, height, header, footer, gutter;
    automation::WdOrientation orientation;
    int linesPage;
    WdLayoutMode layoutMode;
    WdSectionStart sectionStart;
    bool operator==(const Measures&) const = default;
};

// Aggregate initialisation binds by position, so the getters must stay in the same order as the
// fields of Measures. Swapping two of them would still compile and would put, for example, the
// bottom margin into top.
Measures measuresOf(const automation::PageSetup& page) {
    return {page.topMargin(),   page.bottomMargin(), page.leftMargin(),     page.rightMargin(),
            page.pageWidth(),   page.pageHeight(),   page.headerDistance(), page.footerDistance(),
            page.gutter(),      page.orientation(),  page.linesPage(),      page.layoutMode(),
            page.sectionStart()};
}

// Every assignment of the add-in's A4 landscape preset.
void applyLandscapePreset(const automation::PageSetup& page) {
    page.LineNumbering().setActive(false);
    pagedtest::turnToA4Landscape(page);
    page.setGutter(cm(0));
    page.setHeaderDistance(cm(1.5f));
    page.setFooterDistance(cm(2.6f));
    page.setFirstPageTray(WdPaperTray::PrinterDefaultBin);
    page.setOtherPagesTray(WdPaperTray::PrinterDefaultBin);
    page.setSectionStart(WdSectionStart::NewPage);
    // Odd-and-even footers, two pages on one and the book-fold settings turn out to be
    // document-wide: the next test sets them on section 2 and reads them back from section 1.
    page.setOddAndEvenPagesHeaderFooter(false);
    page.setDifferentFirstPageHeaderFooter(false);
    page.setVerticalAlignment(WdVerticalAlignment::Top);
    page.setSuppressEndnotes(false);
    page.setTwoPagesOnOne(false);
    page.setBookFoldPrinting(false);
    page.setBookFoldRevPrinting(false);
    page.setBookFoldPrintingSheets(1);
    page.setGutterPos(WdGutterStyle::Left);
    page.setLayoutMode(WdLayoutMode::Grid);
}

// Paragraphs of 50 characters plus a mark each, so offset 61 is 10 characters into paragraph 2.
// The break splits that paragraph, which is why there are four paragraphs afterwards.
TEST_F(PagedTest, ASectionInsertedMidDocumentKeepsThePropertiesOnBothSides) {
    writeParagraphs({50, 50, 50});
    // A gutter that is not the default puts a distinctive value into the snapshot, which both
    // halves must copy.
    doc.PageSetup().setGutter(cm(0.5f));
    Measures before = measuresOf(doc.PageSetup());
    placeCursor(51 + 10);
    selection.InsertBreak(WdBreakType::SectionBreakNextPage);
    ASSERT_EQ(doc.Sections().Count(), 2);
    // The break takes up offset 61 as the mark that ends section 1, so the cursor lands on 62, the
    // first position of section 2.
    EXPECT_EQ(selection.start(), 62);
    EXPECT_EQ(selection.Sections().First().index(), 2);
    EXPECT_EQ(doc.Paragraphs().Count(), 4);
    // The 10 characters in front of the cut, plus the new mark that closes them.
    EXPECT_EQ(doc.Paragraphs().Item(2).Range().text(), pagedtest::chineseText(10) + "\r");
    EXPECT_EQ(doc.Sections().Item(1).Range().end(), 62);
    EXPECT_EQ(doc.Sections().Item(2).Range().start(), 62);
    EXPECT_EQ(measuresOf(doc.Sections().Item(1).PageSetup()), before);
    EXPECT_EQ(measuresOf(doc.Sections().Item(2).PageSetup()), before);

    // The half in front keeps the footers; the half behind shows them through its link.
    automation::HeaderFooter first = doc.Sections().Item(1).Footers().Item(WdHeaderFooterIndex::Primary);
    automation::HeaderFooter second = doc.Sections().Item(2).Footers().Item(WdHeaderFooterIndex::Primary);
    EXPECT_FALSE(first.linkToPrevious());
    EXPECT_TRUE(second.linkToPrevious());
    // Through its link the second footer reports the page number that the first footer holds.
    EXPECT_EQ(second.PageNumbers().Count(), 1);
    EXPECT_TRUE(doc.Sections().Item(2).Footers().Item(WdHeaderFooterIndex::EvenPages).exists());
    EXPECT_FALSE(doc.Sections().Item(2).Footers().Item(WdHeaderFooterIndex::FirstPage).exists());

    // Turning the second section changes nothing in the first.
    applyLandscapePreset(selection.PageSetup());
    // The preset went to selection.PageSetup(), which is section 2's because the cursor stands
    // there, so section 1 must still match the snapshot.
    EXPECT_EQ(measuresOf(doc.Sections().Item(1).PageSetup()), before);
    EXPECT_EQ(doc.Sections().Item(2).PageSetup().orientation(), automation::WdOrientation::Landscape);
    // 29.7 cm is the long side of A4; once the page is turned it becomes the page width.
    EXPECT_NEAR(doc.Sections().Item(2).PageSetup().pageWidth(), cm(29.7f), 0.05);

    // A break in front of both renumbers them.
    placeCursor(5);
    // A continuous break at offset 5 splits section 1. The new middle section starts Continuous,
    // the first keeps NewPage, and the landscape section moves to index 3.
    selection.InsertBreak(WdBreakType::SectionBreakContinuous);
    ASSERT_EQ(doc.Sections().Count(), 3);
    EXPECT_EQ(doc.Sections().Item(3).PageSetup().orientation(), automation::WdOrientation::Landscape);
    EXPECT_EQ(doc.Sections().Item(2).PageSetup().sectionStart(), WdSectionStart::Continuous);
    EXPECT_EQ(doc.Sections().Item(1).PageSetup().sectionStart(), WdSectionStart::NewPage);
    // An index past Count throws instead of returning an empty section.
    EXPECT_THROW(doc.Sections().Item(4), automation::Error);
    expectValid();
}

// Sets one value per field on section 2 and reads the document-wide fields through section 1,
// showing which of them belong to the whole document.
TEST_F(PagedTest, EveryFieldOfAPresetIsKeptAndTheDocumentWideOnesReachEverySection) {
    writeParagraphs({20});
    placeCursor(10);
    selection.InsertBreak(WdBreakType::SectionBreakNextPage);
    automation::PageSetup second = doc.Sections().Item(2).PageSetup();
    second.setVerticalAlignment(WdVerticalAlignment::Center);
    // Raw tray values outside the named enumerators are stored and read back unchanged.
    second.setFirstPageTray(static_cast<WdPaperTray>(7));
    second.setOtherPagesTray(static_cast<WdPaperTray>(8));
    second.setGutterPos(WdGutterStyle::Right);
    second.setSuppressEndnotes(true);
    second.LineNumbering().setActive(true);
    second.setTwoPagesOnOne(true);
    second.setBookFoldPrintingSheets(4);
    EXPECT_EQ(second.verticalAlignment(), WdVerticalAlignment::Center);
    EXPECT_EQ(second.firstPageTray(), static_cast<WdPaperTray>(7));
    EXPECT_EQ(second.otherPagesTray(), static_cast<WdPaperTray>(8));
    EXPECT_EQ(second.gutterPos(), WdGutterStyle::Right);
    EXPECT_TRUE(second.suppressEndnotes());
    EXPECT_TRUE(second.LineNumbering().active());
    EXPECT_TRUE(doc.Sections().Item(1).PageSetup().twoPagesOnOne());
    EXPECT_EQ(doc.Sections().Item(1).PageSetup().bookFoldPrintingSheets(), 4);
    // The test never sets this field, so true here comes from the fixture's document.
    EXPECT_TRUE(doc.Sections().Item(1).PageSetup().oddAndEvenPagesHeaderFooter());
    expectValid();

    // The preset must overwrite every value set above, the document-wide ones included.
    applyLandscapePreset(second);
    EXPECT_EQ(second.verticalAlignment(), WdVerticalAlignment::Top);
    EXPECT_EQ(second.firstPageTray(), WdPaperTray::PrinterDefaultBin);
    EXPECT_EQ(second.gutterPos(), WdGutterStyle::Left);
    EXPECT_FALSE(second.suppressEndnotes());
    EXPECT_FALSE(second.LineNumbering().active());
    EXPECT_EQ(second.layoutMode(), WdLayoutMode::Grid);
    EXPECT_FALSE(doc.Sections().Item(1).PageSetup().twoPagesOnOne());
    EXPECT_FALSE(doc.Sections().Item(1).PageSetup().oddAndEvenPagesHeaderFooter());
    EXPECT_EQ(doc.Sections().Item(1).PageSetup().bookFoldPrintingSheets(), 1);
    // Switched off, these settings leave no element in settings.xml at all, rather than one
    // written as false. The check searches for substrings, so any mention of the names fails it.
    std::string settings = part("word/settings.xml");
    for (const char* gone : {"evenAndOddHeaders", "printTwoOnOne", "bookFold", "gutterAtTop"})
        EXPECT_EQ(settings.find(gone), std::string::npos) << gone;
    // A top gutter set through section 2 is read back from section 1 as well.
    second.setGutterPos(WdGutterStyle::Top);
    EXPECT_EQ(doc.Sections().Item(1).PageSetup().gutterPos(), WdGutterStyle::Top);
    // Values outside the enumerations throw and leave the stored value as it was.
    EXPECT_THROW(second.setSectionStart(static_cast<WdSectionStart>(5)), automation::Error);
    EXPECT_THROW(second.setVerticalAlignment(static_cast<WdVerticalAlignment>(4)), automation::Error);
    EXPECT_THROW(second.setLayoutMode(static_cast<WdLayoutMode>(4)), automation::Error);
    // Default is accepted after Grid, so the layout mode can be switched back.
    second.setLayoutMode(WdLayoutMode::Default);
    EXPECT_EQ(second.layoutMode(), WdLayoutMode::Default);
    expectValid();
}

// Ten characters, then three paragraphs typed at the end, then a break in front of them. Section 1
// ends up with the text and one mark, and section 2 with four bare marks.
TEST_F(PagedTest, TheCursorAtTheEndOfTheTextMakesASectionOfEmptyParagraphs) {
    writeParagraphs({10});
    selection.MoveRight(WdUnits::Character, 10);
    // MoveRight by 10 stopped at offset 10, in front of the last mark, so a further move goes
    // nowhere and returns 0.
    EXPECT_EQ(selection.MoveRight(), 0);
    for (int i = 0; i < 3; ++i)
        selection.TypeParagraph();
    // Back over the three typed marks to offset 10, just behind the text.
    EXPECT_EQ(selection.MoveLeft(WdUnits::Character, 3), 3);
    selection.InsertBreak(WdBreakType::SectionBreakNextPage);
    // Information reports on the active end: a next-page break puts it into section 2 on page 2.
    EXPECT_EQ(selection.Information(WdInformation::ActiveEndSectionNumber), 2);
    EXPECT_EQ(selection.Information(WdInformation::ActiveEndPageNumber), 2);
    EXPECT_EQ(doc.Sections().Item(2).Range().text(), "\r\r\r\r");
    EXPECT_EQ(doc.Sections().Item(1).Range().text(), pagedtest::chineseText(10) + "\r");
}

// Breaks are refused in a table cell, in a text box's text, on a selected shape and for a raw
// break type. After a refusal the section count stays at 1.
TEST_F(SlotsTest, BreaksGoOnlyIntoTheMainTextOutsideTables) {
    automation::Selection selection = app.Selection();
    doc.Tables().Item(1).Cell(1, 1).Range().Select();
    EXPECT_THROW(selection.InsertBreak(WdBreakType::SectionBreakNextPage), automation::Error);
    EXPECT_EQ(doc.Sections().Count(), 1);
    doc.Shapes().Item(1).TextFrame().TextRange().Select();
    EXPECT_THROW(selection.InsertBreak(WdBreakType::SectionBreakNextPage), automation::Error);
    doc.Shapes().Item(1).Select();
    EXPECT_THROW(selection.InsertBreak(WdBreakType::SectionBreakNextPage), automation::Error);
    paragraphRange(2).Select();
    EXPECT_THROW(selection.InsertBreak(static_cast<WdBreakType>(8)), automation::Error);
    // A section's range holds the shapes anchored in it.
    paragraphRange(17).Select();
    // MoveLeft collapses the selected paragraph 17 to its start, so the break goes in front of it.
    // Section 2 then begins with box17 and holds 3 shapes, while section 1 keeps the other 5 of
    // the 8.
    selection.MoveLeft();
    selection.InsertBreak(WdBreakType::SectionBreakNextPage);
    EXPECT_EQ(doc.Sections().Item(2).Range().ShapeRange().Count(), 3);
    EXPECT_EQ(doc.Sections().Item(2).Range().ShapeRange().Item(1).name(), "box17");
    EXPECT_EQ(doc.Sections().Item(1).Range().ShapeRange().Count(), 5);
}

} // namespace
