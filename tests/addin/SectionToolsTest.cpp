// The section tools' building blocks and the cases that dqxhost cannot reach: paper classes at their
// limits, the presets' exchange of margins by build, cuts at the end of the document and of a section,
// a cursor in a text box, and what the correction takes for a page-number box. Built into the tests of
// each build.
#include "addin/Dqxhand.h"
#include "addin/HostBuild.h"
#include "addin/PageNumberBox.h"
#include "addin/PageSetupPresets.h"
#include "addin/SectionInsertion.h"
#include "platform/ui/Application.h"
#include "platform/ui/HeadlessBackend.h"
#include "tests/addin/ClickThrough.h"
#include "tests/platform/automation/PagedFixture.h"

#include <memory>
#include <vector>

namespace {

using automation::ControlLifetime;
using automation::MsoControlType;
using automation::MsoTextOrientation;
using automation::WdBreakType;
using automation::WdInformation;
using automation::WdLayoutMode;
using automation::WdRelativeHorizontalPosition;
using automation::WdSectionStart;

using pagedtest::cm;

// Page setups keep their lengths in twentieths of a point.
constexpr float Twip = 0.05f;

class SectionToolsTest : public PagedTest {
protected:
    // Message boxes go to a headless backend whose callback records each text in messages, so
    // tests can count them and compare their wording; userInterface owns that backend for the
    // fixture's lifetime.
    SectionToolsTest() : PagedTest(addin::hostBuild().hostProgId) {
        auto backend = std::make_unique<ui::HeadlessBackend>();
        backend->onMessage = [this](const ui::HeadlessBackend::MessageRecord& record) {
            messages.push_back(record.request.text);
        };
        userInterface = std::make_unique<ui::Application>(std::move(backend));
    }
    ~SectionToolsTest() override { hand->Release(); }

    static bool wordBuild() { return std::string(addin::hostBuild().hostProgId) == "word.Application"; }
    void clickThrough(addin::ButtonVariable& variable) const { addintest::clickThrough(app, variable); }
    int paragraphs() const { return doc.Paragraphs().Count(); }
    // Converts through the host application rather than through cm, for values the host itself
    // produced.
    float points(float centimetres) const { return app.CentimetersToPoints(centimetres); }

    std::unique_ptr<ui::Application> userInterface;
    std::vector<std::string> messages;
    addin::Dqxhand* hand = new addin::Dqxhand;
};

TEST_F(SectionToolsTest, PaperIs16KWhenEitherSideIsShorterThan19Centimetres) {
    automation::PageSetup page = doc.Sections().Item(1).PageSetup();
    struct Case {
        float width, height;
        addin::Paper paper;
    };
    // The boundary cases: 19 x 29.7 is A4 because 19 is not shorter than 19, while 18.99 x 30 is
    // 16K. 29.7 x 21 is a landscape A4, and 26 x 18.4 is 16K because the height alone is short.
    const Case cases[] = {{19, 29.7f, addin::Paper::A4},      {18.99f, 30, addin::Paper::Size16K},
                          {21.59f, 27.94f, addin::Paper::A4}, {29.7f, 21, addin::Paper::A4},
                          {26, 18.4f, addin::Paper::Size16K}, {18.4f, 26, addin::Paper::Size16K}};
    for (const Case& c : cases) {
        page.setPageWidth(cm(c.width));
        page.setPageHeight(cm(c.height));
        EXPECT_EQ(addin::ClassifyPaper(page, app), c.paper) << c.width << " x " << c.height;
    }
}

TEST_F(SectionToolsTest, ALandscapePresetExchangesItsMarginsOnEvenPagesOfAnAlternatingLayout) {
    writeParagraphs({700}); // 25 lines: the end stands on page 2
    placeCursor(699);
    // The margin exchange depends on the page side, so the cursor's end must sit on even page 2
    // before the preset is applied.
    ASSERT_EQ(selection.Information(WdInformation::ActiveEndPageNumber), 2);
    automation::PageSetup page = selection.PageSetup();
    page.LineNumbering().setActive(true);
    addin::ApplyPageSetupPreset(page, addin::PresetA4Landscape, app);
    EXPECT_EQ(page.orientation(), automation::WdOrientation::Landscape);
    EXPECT_NEAR(page.pageWidth(), cm(29.7f), Twip);
    EXPECT_NEAR(page.leftMargin(), cm(3.5f), Twip);
    // Word alternates only with mirror margins; WPS always.
    EXPECT_NEAR(page.topMargin(), cm(wordBuild() ? 2.8f : 2.6f), Twip);
    EXPECT_NEAR(page.bottomMargin(), cm(wordBuild() ? 2.6f : 2.8f), Twip);
    EXPECT_EQ(page.LineNumbering().active(), !wordBuild()) << "only Word switches line numbering off";
    // Applying the preset must not switch off the document's separate odd and even headers and
    // footers.
    EXPECT_TRUE(page.oddAndEvenPagesHeaderFooter()) << "the document's odd and even footers stay";
    EXPECT_EQ(page.sectionStart(), WdSectionStart::NewPage);
    EXPECT_EQ(page.layoutMode(), WdLayoutMode::Grid);

    // Turning mirror margins on in the cursor's section makes Word alternate too, so both builds
    // now expect the even-page 16K values, top 1.8 and bottom 2.3.
    doc.Sections().Item(1).PageSetup().setMirrorMargins(true);
    addin::ApplyPageSetupPreset(page, addin::Preset16KLandscape, app);
    EXPECT_NEAR(page.pageHeight(), cm(18.4f), Twip);
    EXPECT_NEAR(page.topMargin(), cm(1.8f), Twip);
    EXPECT_NEAR(page.bottomMargin(), cm(2.3f), Twip);
    // Portrait presets never exchange.
    addin::ApplyPageSetupPreset(page, addin::PresetA4Portrait, app);
    EXPECT_EQ(page.orientation(), automation::WdOrientation::Portrait);
    // After the landscape presets, the portrait preset brings back its own margins and footer
    // distance without any exchange.
    EXPECT_NEAR(page.topMargin(), cm(3.7f), Twip);
    EXPECT_NEAR(page.footerDistance(), cm(2.6f), Twip);
    expectValid();
}

TEST_F(SectionToolsTest, TheBoxPlacementFollowsThePaperAndThePagesSide) {
    using addin::PageSide;
    using addin::Paper;
    const auto placed = [](Paper paper, PageSide side) {
        addin::BoxPlacement p = addin::pageNumberBoxPlacement(paper, side);
        // Packing left, top and the alignment's underlying number into one vector lets one
        // EXPECT_EQ compare all three. Left depends only on the paper (2.4 for 16K, 2.3 for A4),
        // and NotAlternating takes the odd side's top.
        return std::vector<float>{p.left, p.top, static_cast<float>(p.alignment)};
    };
    EXPECT_EQ(placed(Paper::Size16K, PageSide::Even), (std::vector<float>{2.4f, 1.8f, 0}));
    EXPECT_EQ(placed(Paper::Size16K, PageSide::Odd), (std::vector<float>{2.4f, 2.3f, 2}));
    EXPECT_EQ(placed(Paper::Size16K, PageSide::NotAlternating), (std::vector<float>{2.4f, 2.3f, 1}));
    EXPECT_EQ(placed(Paper::A4, PageSide::Even), (std::vector<float>{2.3f, 2.6f, 0}));
    EXPECT_EQ(placed(Paper::A4, PageSide::Odd), (std::vector<float>{2.3f, 2.8f, 2}));
    EXPECT_EQ(placed(Paper::A4, PageSide::NotAlternating), (std::vector<float>{2.3f, 2.8f, 1}));
    // The box's top is the top margin of the landscape page of that side.
    for (Paper paper : {Paper::A4, Paper::Size16K}) {
        for (PageSide side : {PageSide::Even, PageSide::Odd, PageSide::NotAlternating}) {
            // Checks that for every paper and side the box top comes from the landscape preset's
            // top margin, so the two tables cannot drift apart.
            EXPECT_EQ(addin::pageNumberBoxPlacement(paper, side).top,
                      addin::landscapeTopAndBottom(addin::landscapePreset(paper), side).top);
        }
    }
}

TEST_F(SectionToolsTest, OnlyAnEmDashedNumberIsAPageNumber) {
    // Accepted: em dash, space, digits only, space, em dash, with at most one trailing paragraph
    // mark. Missing spaces, a letter among the digits, no digits, trailing text, hyphens, an empty
    // string and a second mark are all refused.
    EXPECT_TRUE(addin::isPageNumberText("— 12 —"));
    EXPECT_TRUE(addin::isPageNumberText("— 3 —\r"));
    for (const char* text :
         {"—12—", "— 1a —", "—  —", "附表说明", "— 3 — 附", "- 3 -", "", "\r", "— 3 —\r\r"})
        EXPECT_FALSE(addin::isPageNumberText(text)) << text;
}

TEST_F(SectionToolsTest, AtTheEndOfTheDocumentOneBreakAndNoSecond) {
    writeParagraphs({30});
    placeCursor(30);
    addin::InsertionState state = addin::InsertSectionAtCursor(selection);
    // At the document's end the inserted section is new, nothing landscape follows and the start
    // section is 1, so RestoreFollowingSection has nothing to do, returns false and adds no third
    // section.
    EXPECT_FALSE(state.sameSection);
    EXPECT_FALSE(state.landscapeFollows);
    EXPECT_EQ(state.startSection, 1);
    EXPECT_EQ(paragraphs(), 5); // the text with the break, three empty paragraphs and the last mark
    EXPECT_EQ(doc.Sections().Count(), 2);
    EXPECT_EQ(selection.Information(WdInformation::ActiveEndSectionNumber), 2);
    EXPECT_EQ(selection.start(), doc.Sections().Item(2).Range().start());
    EXPECT_FALSE(addin::RestoreFollowingSection(app, addin::Paper::A4, state));
    EXPECT_EQ(doc.Sections().Count(), 2);
}

TEST_F(SectionToolsTest, AtTheEndOfASectionBeforeALandscapeOneFourParagraphsAndOneBreak) {
    writeParagraphs({30, 30});
    placeCursor(30);
    selection.InsertBreak(WdBreakType::SectionBreakNextPage);
    pagedtest::turnToA4Landscape(doc.Sections().Item(2).PageSetup());
    // Placing the cursor again at 30 puts it back in the first section, ahead of the break
    // inserted above.
    placeCursor(30); // at the end of the first section, in front of its break
    addin::InsertionState state = addin::InsertSectionAtCursor(selection);
    EXPECT_FALSE(state.sameSection);
    EXPECT_TRUE(state.landscapeFollows);
    // With a landscape section following, four empty paragraphs are inserted, against three at the
    // end of the document.
    EXPECT_EQ(state.emptyParagraphs, 4);
    EXPECT_EQ(doc.Sections().Count(), 3);
    // The landscape section that was there before is not restored; it moves to position 3 and
    // keeps its orientation.
    EXPECT_FALSE(addin::RestoreFollowingSection(app, addin::Paper::A4, state));
    EXPECT_EQ(doc.Sections().Item(3).PageSetup().orientation(), automation::WdOrientation::Landscape);
}

TEST_F(SectionToolsTest, ACursorInATextBoxChangesNothingAndTheLandscapePageSaysSo) {
    writeParagraphs({30});
    automation::Shape box = doc.Shapes().AddTextbox(MsoTextOrientation::Horizontal, 0, 0, 100, 50);
    box.TextFrame().TextRange().setText("框内");
    box.TextFrame().TextRange().Select();
    // The body part is captured before both handlers run, so any edit by either one would show up
    // in the comparison below.
    const std::string before = part("word/document.xml");
    bool cancel = false;
    // The click handlers are called directly with new temporary buttons on the Standard bar and a
    // shared cancel flag, rather than through a bound variable.
    hand->gIbl_Click(app.CommandBars()
                         .Item("Standard")
                         .Controls()
                         .Add(MsoControlType::Button, 1, 0, ControlLifetime::Temporary),
                     cancel);
    hand->gIhbl_Click(app.CommandBars()
                          .Item("Standard")
                          .Controls()
                          .Add(MsoControlType::Button, 1, 0, ControlLifetime::Temporary),
                      cancel);
    EXPECT_EQ(part("word/document.xml"), before);
    // Exactly one of the two handlers reports the misplaced cursor; the other ends without a
    // message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "操作错误！请将鼠标光标移动到需插入横排页的正文文字处，点击菜单“插入横排页面”插入。");
}

TEST_F(SectionToolsTest, WithoutADocumentTheLandscapePageSaysSoAndTheOthersEndSilently) {
    doc.Close();
    clickThrough(hand->gIbl);
    clickThrough(hand->gIhbl);
    clickThrough(hand->gAbl);
    // With no document, only one of the three commands shows a message; the other two return
    // silently.
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(SectionToolsTest, TheCorrectionRewritesOnlyTheBoxThatHoldsAPageNumber) {
    writeParagraphs({30, 30, 30});
    placeCursor(30);
    selection.InsertBreak(WdBreakType::SectionBreakNextPage);
    pagedtest::turnToA4Landscape(doc.Sections().Item(2).PageSetup());
    automation::Section landscape = doc.Sections().Item(2);
    // The section's first shape is a box of the user's; the page-number box comes after it.
    automation::Range second = doc.Paragraphs().Item(2).Range();
    automation::Range third = doc.Paragraphs().Item(3).Range();
    automation::Shape own = doc.Shapes().AddTextbox(MsoTextOrientation::Horizontal, 10, 10, 80, 30, second);
    own.TextFrame().TextRange().setText("附表说明");
    automation::Shape box =
        doc.Shapes().AddTextbox(MsoTextOrientation::VerticalFarEast, 0, 0, 22, 100, third);
    box.TextFrame().TextRange().setText("— 99 —");
    // The user's box must come first in the section's shapes, so findPageNumberBoxes has to pick
    // the page-number box by its text, not by its position.
    ASSERT_EQ(landscape.Range().ShapeRange().Item(1).name(), own.name());
    std::vector<addin::PageNumberBox> found = addin::findPageNumberBoxes(app, landscape);
    ASSERT_EQ(found.size(), 1u);
    // holder is a variant; a box anchored in the body is held as a Shape.
    ASSERT_EQ(std::get<automation::Shape>(found[0].holder).name(), box.name());

    // The cursor is left in the first section, away from the landscape one, before the correction
    // runs.
    placeCursor(5);
    clickThrough(hand->gAbl);
    EXPECT_EQ(box.TextFrame().TextRange().text(), "— 2 —\r");
    // The placeholder 99 becomes 2, the page the box is on, and the document holds exactly one
    // PAGE field, so the number is computed and not typed.
    EXPECT_EQ(wordproctest::countOf(part("word/document.xml"), " PAGE "), 1) << "the number is a page field";
    EXPECT_EQ(box.relativeHorizontalPosition(), WdRelativeHorizontalPosition::Page);
    EXPECT_NEAR(box.left(), cm(2.3f), Twip);
    // Page 2: even in WPS; Word does not alternate without mirror margins.
    EXPECT_NEAR(box.top(), cm(wordBuild() ? 2.8f : 2.6f), Twip);
    // Left 2.3 cm and the top match the A4 row of the placement table: Word uses the
    // not-alternating top, WPS the even-page top.
    EXPECT_NEAR(box.height(), 442.2f, Twip);
    EXPECT_EQ(box.TextFrame().TextRange().ParagraphFormat().alignment(),
              wordBuild() ? automation::WdParagraphAlignment::Center
                          : automation::WdParagraphAlignment::Left);
    // The section's own top margin is exchanged to match the box top.
    EXPECT_NEAR(landscape.PageSetup().topMargin(), cm(wordBuild() ? 2.8f : 2.6f), Twip);
    // The user's box keeps its text and its 10-point left position; only the page-number box is
    // rewritten.
    EXPECT_EQ(own.TextFrame().TextRange().text(), "附表说明\r");
    EXPECT_NEAR(own.left(), 10, Twip);
    EXPECT_EQ(doc.Paragraphs().Item(1).Range().text(), pagedtest::chineseText(30) + "\r")
        << "nothing is typed into the body text";
    expectValid();
}

// Cut in the middle of a paragraph of the first section: the landscape section's boxes stand in its own
// headers with a page field, its footers lose their numbers, and the text after it keeps its headers
// without a box, numbers its pages and goes on without an indent.
TEST_F(SectionToolsTest, ALandscapePagesBoxesStandInItsHeadersAndTheTextAfterItGoesOn) {
    writeParagraphs({100});
    placeCursor(50);
    clickThrough(hand->gIbl);
    // front() is only evaluated when the assertion fails, that is, when a message exists to print.
    ASSERT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(doc.Sections().Count(), 3);
    automation::Section landscape = doc.Sections().Item(2);
    automation::Section after = doc.Sections().Item(3);
    std::vector<addin::PageNumberBox> boxes = addin::findPageNumberBoxes(app, landscape);
    // The template has even pages of their own: a box in the header of each kind, for odd and even pages
    // in WPS, and in Word (no mirror margins) both with the number in the middle.
    ASSERT_EQ(boxes.size(), 2u);
    for (const addin::PageNumberBox& box : boxes) {
        // Boxes placed by the command sit in headers and are held as Frames, not Shapes like the
        // body-anchored box above.
        ASSERT_TRUE(std::holds_alternative<automation::Frame>(box.holder));
        EXPECT_TRUE(addin::isPageNumberText(box.text().text()));
        EXPECT_EQ(box.text().orientation(), automation::MsoTextOrientation::Downward);
    }
    // Only WPS gives the two boxes distinct sides in order odd then even, with the even box at the
    // 2.6 cm even-page top.
    if (!wordBuild()) {
        EXPECT_EQ(boxes[0].side, addin::PageSide::Odd);
        EXPECT_EQ(boxes[1].side, addin::PageSide::Even);
        EXPECT_NEAR(std::get<automation::Frame>(boxes[1].holder).verticalPosition(), cm(2.6f), Twip);
    }
    // The landscape section's primary footer loses its page numbers, since the boxes now carry
    // them.
    EXPECT_EQ(landscape.Footers().Item(automation::WdHeaderFooterIndex::Primary).PageNumbers().Count(), 0);
    EXPECT_TRUE(addin::findPageNumberBoxes(app, after).empty());
    EXPECT_EQ(after.Headers().Item(automation::WdHeaderFooterIndex::Primary).Range().Frames().Count(), 0);
    EXPECT_EQ(after.Footers().Item(automation::WdHeaderFooterIndex::Primary).PageNumbers().Count(), 1);
    automation::Range rest = after.Range().Paragraphs().Item(1).Range();
    // The cut at character 50 leaves the rest of the paragraph in section 3; each Chinese
    // character is three bytes in UTF-8, so substr starts at 50 * 3 = 150.
    EXPECT_EQ(rest.text(), pagedtest::chineseText(100).substr(50 * 3) + "\r");
    EXPECT_EQ(rest.ParagraphFormat().characterUnitFirstLineIndent(), 0);
    // The zero indent must be written both in characters and in absolute units, as firstLine and
    // firstLineChars set to 0.
    EXPECT_NE(part("word/document.xml").find("<w:ind w:firstLine=\"0\" w:firstLineChars=\"0\"/>"),
              std::string::npos);
    expectValid();
}

TEST_F(SectionToolsTest, ALandscapeSectionWithoutAPageNumberBoxIsLeftAlone) {
    writeParagraphs({30, 30});
    placeCursor(30);
    selection.InsertBreak(WdBreakType::SectionBreakNextPage);
    automation::PageSetup page = doc.Sections().Item(2).PageSetup();
    pagedtest::turnToA4Landscape(page);
    // A 1 cm left margin differs from any preset value, so a rewrite by the correction would
    // change the compared part.
    page.setLeftMargin(cm(1));
    const std::string before = part("word/document.xml");
    clickThrough(hand->gAbl);
    EXPECT_EQ(part("word/document.xml"), before);
}

} // namespace
