// The page-number commands, run as the host runs them: through a button assigned to their variable.
// Built into the tests of each build; the Word build sets the mirror margins first, the WPS build not.
#include "addin/Dqxhand.h"
#include "addin/HostBuild.h"
#include "tests/addin/ClickThrough.h"
#include "tests/platform/automation/PagedFixture.h"

namespace {

using automation::ControlLifetime;
using automation::MsoControlType;
using automation::WdBreakType;
using automation::WdHeaderFooterIndex;

// Pairs the paged fixture with the host named by the build, so one source runs against Word or
// WPS; the tests read the build's behaviour back from the document parts and the page setup.
class PageNumberCommandsTest : public PagedTest {
protected:
    PageNumberCommandsTest() : PagedTest(addin::hostBuild().hostProgId) {}
    // hand is created with new in its initializer and given back through Release here, not
    // deleted.
    ~PageNumberCommandsTest() override { hand->Release(); }

    void clickThrough(addin::ButtonVariable& variable) const { addintest::clickThrough(app, variable); }
    // Only the exact string "word.Application" counts as the Word build; any other host id takes
    // the WPS expectations.
    bool wordBuild() const { return std::string(addin::hostBuild().hostProgId) == "word.Application"; }
    std::string alignmentIn(const std::string& footerPart) const {
        std::string xml = part(footerPart);
        std::size_t at = xml.find("<w:jc w:val=\"");
        // 13 is the length of the searched prefix, so for <w:jc w:val="center"/> the substring
        // runs from just after the opening quote to the next quote and gives "center". Only the
        // first jc in the part is read, and a part without one gives "(none)".
        return at == std::string::npos ? "(none)" : xml.substr(at + 13, xml.find('"', at + 13) - at - 13);
    }

    addin::Dqxhand* hand = new addin::Dqxhand;
};

TEST_F(PageNumberCommandsTest, EachCommandPutsOneNumberIntoTheFooterOfTheSelectionsSection) {
    automation::PageNumbers numbers =
        doc.Sections().Item(1).Footers().Item(WdHeaderFooterIndex::Primary).PageNumbers();
    doc.PageSetup().setMirrorMargins(true);
    clickThrough(hand->gNjz);
    EXPECT_EQ(numbers.Count(), 1);
    EXPECT_EQ(alignmentIn("word/footer-odd.xml"), "center");
    // gNjz clears mirror margins in Word (expected false) and leaves them on in WPS (expected
    // true).
    EXPECT_EQ(selection.PageSetup().mirrorMargins(), !wordBuild()) << "centred numbers: no mirror margins";

    clickThrough(hand->gNyc);
    EXPECT_EQ(numbers.Count(), 1);
    EXPECT_EQ(alignmentIn("word/footer-odd.xml"), "right");
    EXPECT_TRUE(selection.PageSetup().mirrorMargins());

    // Mirror margins are switched off first so the next check shows whether gNwc turns them back
    // on: Word does, WPS leaves them off.
    selection.PageSetup().setMirrorMargins(false);
    clickThrough(hand->gNwc);
    EXPECT_EQ(alignmentIn("word/footer-odd.xml"), "right");
    EXPECT_EQ(alignmentIn("word/footer-even.xml"), "left");
    EXPECT_EQ(selection.PageSetup().mirrorMargins(), wordBuild());

    clickThrough(hand->gNnc);
    EXPECT_EQ(alignmentIn("word/footer-odd.xml"), "left");
    EXPECT_EQ(alignmentIn("word/footer-even.xml"), "right");
    EXPECT_TRUE(numbers.showFirstPageNumber());
    expectValid();
}

TEST_F(PageNumberCommandsTest, TheNumbersGoToTheSectionThatHoldsTheCursor) {
    writeParagraphs({30, 30});
    placeCursor(31);
    selection.InsertBreak(WdBreakType::SectionBreakNextPage);
    // The first section's footer part is taken before the click, so its equality afterwards shows
    // the number went only into section 2.
    const std::string firstSections = part("word/footer-odd.xml");
    clickThrough(hand->gNyc);
    EXPECT_EQ(doc.Sections().Item(2).Footers().Item(WdHeaderFooterIndex::Primary).PageNumbers().Count(), 1);
    // Section 2's footer must be unlinked from the previous one, otherwise the number would also
    // appear in the first section's footer.
    EXPECT_FALSE(doc.Sections().Item(2).Footers().Item(WdHeaderFooterIndex::Primary).linkToPrevious());
    EXPECT_EQ(part("word/footer-odd.xml"), firstSections) << "the first section keeps its own footer";
}

TEST_F(PageNumberCommandsTest, WithoutADocumentTheCommandsEndSilently) {
    doc.Close();
    // All four variables are clicked after the document is closed; each must return without
    // throwing.
    for (addin::ButtonVariable* variable : {&hand->gNjz, &hand->gNyc, &hand->gNwc, &hand->gNnc})
        EXPECT_NO_THROW(clickThrough(*variable));
}

TEST_F(PageNumberCommandsTest, NoMenuButtonReachesThem) {
    // A fresh hand starts with gNjz unbound; binding, clearing and a failed bind are checked in
    // turn, and after the failure it is unbound again.
    EXPECT_TRUE(hand->gNjz.isNothing());
    automation::CommandBarControl button = app.CommandBars()
                                               .Item("Standard")
                                               .Controls()
                                               .Add(MsoControlType::Button, 1, 0, ControlLifetime::Temporary);
    hand->gNjz.set(button);
    EXPECT_EQ(hand->gNjz.object(), button);
    hand->gNjz.clear();
    EXPECT_THROW(hand->gNjz.object(), automation::Error);
    button.Delete();
    EXPECT_THROW(hand->gNjz.set(button), automation::Error) << "a deleted control cannot be bound";
    EXPECT_TRUE(hand->gNjz.isNothing());
}

} // namespace
