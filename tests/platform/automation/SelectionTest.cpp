// The selection: character moves, typing with the format set on an insertion point, and selecting
// shapes, a shape's text and a table, as the add-in's commands do.
#include "tests/platform/automation/PagedFixture.h"
#include "tests/platform/automation/SlotsFixture.h"

namespace {

using automation::MsoTextOrientation;
using automation::WdBorderType;
using automation::WdBreakType;
using automation::WdColor;
using automation::WdInformation;
using automation::WdLineSpacing;
using automation::WdLineStyle;
using automation::WdMovementType;
using automation::WdParagraphAlignment;
using automation::WdRelativeVerticalPosition;
using automation::WdUnits;

// Paragraphs of 3 and 2 characters: offsets 0 to 2 are text, 3 is a mark, 4 and 5 are text and 6
// is the last mark. Moves return how far they actually went.
TEST_F(PagedTest, TheSelectionStartsAtTheDocumentsStartAndMovesByCharacters) {
    writeParagraphs({3, 2});
    EXPECT_EQ(selection.start(), 0);
    EXPECT_EQ(selection.MoveRight(), 1);
    EXPECT_EQ(selection.MoveRight(WdUnits::Character, 3),
              3); // over the paragraph mark into the next paragraph
    // From 1, three steps: 2, 3, then over the mark at 3 to 4.
    EXPECT_EQ(selection.start(), 4);
    // Asked for 10, it goes only 2, from 4 to 6, and stops in front of the last mark.
    EXPECT_EQ(selection.MoveRight(WdUnits::Character, 10), 2); // never behind the last mark
    EXPECT_EQ(selection.start(), 6);
    EXPECT_EQ(selection.MoveRight(), 0);
    EXPECT_EQ(selection.MoveLeft(WdUnits::Character, 4), 4);
    EXPECT_EQ(selection.start(), 2);
    EXPECT_EQ(selection.MoveLeft(WdUnits::Character, 9), 2);
    EXPECT_EQ(selection.MoveLeft(), 0);
    // Only character moves are accepted; line units and a raw movement type throw.
    EXPECT_THROW(selection.MoveLeft(WdUnits::Line, 1), automation::Error);
    EXPECT_THROW(selection.MoveRight(WdUnits::Character, 1, static_cast<WdMovementType>(2)),
                 automation::Error);
}

// From offset 4, extending by 3 selects 4 to 7, that is the characters at 4, 5 and 6.
TEST_F(PagedTest, ASelectionCollapsesBeforeItMovesAndExtendsAtItsActiveEnd) {
    writeParagraphs({10});
    placeCursor(4);
    EXPECT_EQ(selection.MoveRight(WdUnits::Character, 3, WdMovementType::Extend), 3);
    // chineseText(7) without its first 12 bytes, which in UTF-8 are four CJK characters, leaving
    // the three selected ones.
    EXPECT_EQ(selection.text(), pagedtest::chineseText(7).substr(12));
    EXPECT_EQ(selection.MoveLeft(WdUnits::Character, 5, WdMovementType::Extend),
              5); // the active end passes the anchor
    // The active end went from 7 to 2 and passed the anchor at 4, so the selection now runs 2 to 4
    // with its active end at the start.
    EXPECT_EQ(selection.start(), 2);
    EXPECT_EQ(selection.end(), 4);
    // Moving a non-empty selection only collapses it to its end, and this counts as a move of 1.
    EXPECT_EQ(selection.MoveRight(), 1); // collapses to the end
    EXPECT_EQ(selection.start(), 4);
    EXPECT_EQ(selection.end(), 4);
}

// A 4-character paragraph; the mark typed at 4 opens an empty second paragraph with the cursor at
// 5. Formats set on that insertion point go to the text typed after them.
TEST_F(PagedTest, TypedTextReplacesTheSelectionAndTakesTheFormatSetBeforeIt) {
    writeParagraphs({4});
    placeCursor(4);
    selection.TypeParagraph();
    EXPECT_EQ(doc.Paragraphs().Count(), 2);
    EXPECT_EQ(selection.start(), 5);
    // The title line of a landscape page: the paragraph, then the font, then the text.
    selection.ParagraphFormat().setLineSpacingRule(WdLineSpacing::Exactly);
    selection.ParagraphFormat().setLineSpacing(35);
    selection.ParagraphFormat().setAlignment(WdParagraphAlignment::Center);
    // The name is set last: the test expects nameOther to read back the Chinese name, so setName
    // overrides the earlier setNameOther.
    selection.Font().setNameAscii("Times New Roman");
    selection.Font().setNameOther("Times New Roman");
    selection.Font().setName("标准公文_小标宋");
    selection.Font().setSize(22);
    EXPECT_EQ(selection.Font().size(), 22);
    selection.TypeText("请在此处输入表格标题");
    EXPECT_EQ(doc.Paragraphs().Item(2).Range().text(), "请在此处输入表格标题\r");
    // Offsets 5 to 15 are the ten characters of the title.
    automation::Range title = doc.Range(5, 15);
    EXPECT_EQ(title.Font().size(), 22);
    EXPECT_EQ(title.Font().name(), "标准公文_小标宋");
    EXPECT_EQ(title.Font().nameOther(), "标准公文_小标宋");
    EXPECT_EQ(title.ParagraphFormat().alignment(), WdParagraphAlignment::Center);
    EXPECT_EQ(title.ParagraphFormat().lineSpacingRule(), WdLineSpacing::Exactly);
    EXPECT_EQ(title.ParagraphFormat().lineSpacing(), 35);
    // The mark of the paragraph that was empty took the size too; the first paragraph kept its own.
    EXPECT_EQ(doc.Range(15, 16).Font().size(), 22);
    // Paragraph 1 keeps its own size of 16, untouched by formats set on the next paragraph.
    EXPECT_EQ(doc.Range(0, 1).Font().size(), 16);
    EXPECT_EQ(selection.start(), 15);

    // Typing over offsets 0 to 2 puts one character in place of two. substr(6) skips the two
    // replaced 3-byte characters.
    doc.Range(0, 2).Select();
    selection.TypeText("甲");
    EXPECT_EQ(doc.Paragraphs().Item(1).Range().text(), "甲" + pagedtest::chineseText(4).substr(6) + "\r");
    // TypeText left the cursor collapsed at 1. setText puts the new text there and leaves it
    // selected, so start stays at 1.
    selection.setText("乙丙");
    EXPECT_EQ(selection.text(), "乙丙");
    EXPECT_EQ(selection.start(), 1);
    expectValid();
}

// One box is anchored in each paragraph. A mark typed behind the text at 10 leaves the first box's
// anchor with the text, not with the new empty paragraph.
TEST_F(PagedTest, ABreakTypedAtTheEndOfAParagraphsTextLeavesItsShapesWithIt) {
    writeParagraphs({10, 10});
    automation::Shape first = doc.Shapes().AddTextbox(MsoTextOrientation::Horizontal, 0, 0, 50, 20,
                                                      doc.Paragraphs().Item(1).Range());
    automation::Shape second = doc.Shapes().AddTextbox(MsoTextOrientation::Horizontal, 0, 0, 50, 20,
                                                       doc.Paragraphs().Item(2).Range());
    placeCursor(10); // behind the text, in front of the first box's anchor
    selection.TypeParagraph();
    // Back to offset 10, the end of paragraph 1's text, so the break closes paragraph 1 and
    // section 1 holds only its box.
    selection.MoveLeft();
    selection.InsertBreak(WdBreakType::SectionBreakNextPage);
    EXPECT_EQ(doc.Paragraphs().Item(1).Range().ShapeRange().name(), first.name());
    EXPECT_EQ(doc.Sections().Item(1).Range().ShapeRange().Count(), 1);
    // At a paragraph's start the break goes in front of the whole paragraph, its shapes included.
    const int last = doc.Paragraphs().Count();
    placeCursor(doc.Paragraphs().Item(last).Range().start());
    selection.TypeParagraph();
    EXPECT_EQ(doc.Paragraphs().Item(last).Range().ShapeRange().Count(), 0);
    EXPECT_EQ(doc.Paragraphs().Item(last + 1).Range().ShapeRange().name(), second.name());
    expectValid();
}

// A paragraph typed at the end of the bookmarked text stays outside it: the bookmark still covers
// exactly "段18".
TEST_F(SlotsTest, ABreakTypedAtTheEndOfABookmarksTextLeavesTheBookmarkAsItWas) {
    automation::Range marked = doc.Bookmarks().Item("mark").Range();
    marked.Select();
    app.Selection().MoveRight(); // the end of "段18", in front of the bookmark's end
    app.Selection().TypeParagraph();
    EXPECT_EQ(doc.Bookmarks().Item("mark").Range().text(), "段18");
}

// Shape 1 is the mast and shape 2 the rule. Text cannot be typed while a shape itself is selected.
TEST_F(SlotsTest, AShapeItsTextAndATableCanBeSelectedAndFormatted) {
    automation::Selection selection = app.Selection();
    // The masthead: a shape, then its text.
    doc.Shapes().Item("rule").Select();
    ASSERT_EQ(selection.ShapeRange().Count(), 1);
    EXPECT_EQ(selection.ShapeRange().name(), "rule");
    selection.ShapeRange().Line().setVisible(false);
    EXPECT_FALSE(doc.Shapes().Item(2).Line().visible());
    EXPECT_THROW(selection.TypeText("x"), automation::Error);

    doc.Shapes().Item("mast").TextFrame().TextRange().Select();
    EXPECT_EQ(selection.ShapeRange().name(), "mast");
    selection.Font().setColor(WdColor::White);
    EXPECT_EQ(doc.Shapes().Item(1).TextFrame().TextRange().Font().color(), WdColor::White);
    selection.setText("新文字");
    EXPECT_EQ(doc.Shapes().Item(1).TextFrame().TextRange().text(), "新文字\r");

    // The paragraph of a selected shape's anchor takes paragraph formats: a top border turned off and on.
    doc.Shapes().Item("box17").Select();
    // With a shape selected, paragraph formats reach the paragraph of its anchor, paragraph 17.
    automation::Border top = selection.ParagraphFormat().Borders().Item(WdBorderType::Top);
    EXPECT_EQ(top.lineStyle(), WdLineStyle::None);
    top.setLineStyle(WdLineStyle::Single);
    EXPECT_EQ(paragraphRange(17).ParagraphFormat().Borders().Item(WdBorderType::Top).lineStyle(),
              WdLineStyle::Single);
    top.setLineStyle(WdLineStyle::None);
    EXPECT_EQ(paragraphRange(17).ParagraphFormat().Borders().Item(WdBorderType::Top).lineStyle(),
              WdLineStyle::None);
    // A top border turned off stays in the XML as a "nil" element. The between border below is
    // removed entirely instead.
    EXPECT_NE(documentXml().find("<w:top w:val=\"nil\" w:sz=\"4\" w:space=\"1\" w:color=\"auto\"/>"),
              std::string::npos);
    // The line between paragraphs: on, then off again leaves nothing of it in the paragraph, which
    // LibreOffice would still draw under it.
    automation::Border between =
        paragraphRange(17).ParagraphFormat().Borders().Item(WdBorderType::Horizontal);
    between.setLineStyle(WdLineStyle::Single);
    EXPECT_EQ(paragraphRange(17).ParagraphFormat().Borders().Item(WdBorderType::Horizontal).lineStyle(),
              WdLineStyle::Single);
    EXPECT_NE(documentXml().find("<w:between w:val=\"single\""), std::string::npos);
    between.setLineStyle(WdLineStyle::None);
    EXPECT_EQ(paragraphRange(17).ParagraphFormat().Borders().Item(WdBorderType::Horizontal).lineStyle(),
              WdLineStyle::None);
    EXPECT_EQ(documentXml().find("<w:between"), std::string::npos);
    // A raw border index that names no border throws.
    EXPECT_THROW(selection.ParagraphFormat().Borders().Item(static_cast<WdBorderType>(-6)),
                 automation::Error);

    // Each cell ends with "\r\a", and one cell holds two paragraphs.
    doc.Tables().Item(1).Select();
    EXPECT_EQ(selection.text(), "甲\r\a乙\r\a丙一\r丙二\r\a\r\a");
    selection.Font().setColor(WdColor::Red);
    EXPECT_EQ(doc.Tables().Item(1).Cell(2, 1).Range().Font().color(), WdColor::Red);
    // Only the table takes the colour; paragraph 10 outside it does not.
    EXPECT_NE(paragraphRange(10).Font().color(), WdColor::Red);
}

TEST_F(SlotsTest, TheSelectionTellsWhetherItIsInATableOrInATextBox) {
    automation::Selection selection = app.Selection();
    paragraphRange(2).Select();
    // WithInTable gives 0 for false and -1 for true.
    EXPECT_EQ(selection.Information(WdInformation::WithInTable), 0);
    EXPECT_EQ(selection.StoryType(), automation::WdStoryType::MainText);
    doc.Tables().Item(1).Cell(2, 1).Range().Select();
    EXPECT_EQ(selection.Information(WdInformation::WithInTable), -1);
    EXPECT_EQ(selection.StoryType(), automation::WdStoryType::MainText);
    doc.Shapes().Item("mast").TextFrame().TextRange().Select();
    EXPECT_EQ(selection.Information(WdInformation::WithInTable), 0);
    EXPECT_EQ(selection.StoryType(), automation::WdStoryType::TextFrame);
    doc.Shapes().Item("rule").Select(); // a selected shape stands at its anchor in the main text
    EXPECT_EQ(selection.StoryType(), automation::WdStoryType::MainText);
    // A raw information index that is not supported throws.
    EXPECT_THROW(selection.Information(static_cast<WdInformation>(11)), automation::Error);
}

TEST_F(SlotsTest, ARangesShapeRangeHoldsTheShapesAnchoredInIt) {
    // Paragraph 1 anchors mast, rule and copyno, in that order.
    EXPECT_EQ(paragraphRange(1).ShapeRange().Count(), 3);
    EXPECT_EQ(paragraphRange(1).ShapeRange().Item(3).name(), "copyno");
    EXPECT_EQ(paragraphRange(2).ShapeRange().Count(), 0);
    // A setting on an empty shape range throws rather than doing nothing.
    EXPECT_THROW(paragraphRange(2).ShapeRange().setLeft(3), automation::Error);
    EXPECT_EQ(doc.Content().ShapeRange().Count(), 8);
    // Settings go to every shape of the range.
    automation::ShapeRange first = paragraphRange(1).ShapeRange();
    // A setting on the range goes to each of its shapes, here shapes 1 to 3.
    first.setRelativeVerticalPosition(WdRelativeVerticalPosition::Page);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(doc.Shapes().Item(i).relativeVerticalPosition(), WdRelativeVerticalPosition::Page);
    // A text frame can be taken only from a single shape, not from a range of three.
    EXPECT_THROW(first.TextFrame(), automation::Error);
    EXPECT_EQ(doc.Shapes().Item("mast").TextFrame().TextRange().ShapeRange().name(), "mast");
    EXPECT_THROW(doc.Shapes().Item("MAST"), automation::Error); // names compare exactly
}

TEST_F(SlotsTest, ATextboxWithoutAnchorStandsAtTheSelectionsParagraph) {
    paragraphRange(16).Select();
    // No anchor is passed, so the box is anchored at the selection's paragraph 16 and placed
    // relative to the page.
    automation::Shape box = doc.Shapes().AddTextbox(MsoTextOrientation::VerticalFarEast, 73, 1, 22, 442.2f);
    EXPECT_EQ(paragraphRange(16).ShapeRange().Count(), 1);
    EXPECT_EQ(box.relativeVerticalPosition(), WdRelativeVerticalPosition::Page);
    // The page-number box: rotated text without margins, outline or fill.
    box.TextFrame().TextRange().setText("— 3 —");
    box.TextFrame().TextRange().setOrientation(MsoTextOrientation::Downward);
    // Pointers to member functions, so that one loop sets all four margins to 0.
    for (auto set : {&automation::TextFrame::setMarginLeft, &automation::TextFrame::setMarginRight,
                     &automation::TextFrame::setMarginTop, &automation::TextFrame::setMarginBottom})
        (box.TextFrame().*set)(0);
    box.Line().setVisible(false);
    box.Fill().setVisible(false);
    EXPECT_EQ(box.TextFrame().TextRange().orientation(), MsoTextOrientation::Downward);
    EXPECT_EQ(box.TextFrame().marginTop(), 0);
    EXPECT_FALSE(box.Fill().visible());
    EXPECT_THROW(paragraphRange(2).orientation(), automation::Error);
    std::string xml = documentXml();
    // Downward text is written as vert="vert", and the zero margins as the four insets of 0.
    EXPECT_NE(xml.find("vert=\"vert\" wrap=\"square\" lIns=\"0\" tIns=\"0\" rIns=\"0\" bIns=\"0\""),
              std::string::npos);
    // Hiding writes hidden="1"; showing again removes the attribute rather than writing 0.
    box.setVisible(false);
    EXPECT_FALSE(box.visible());
    EXPECT_NE(documentXml().find("hidden=\"1\""), std::string::npos);
    box.setVisible(true);
    EXPECT_EQ(documentXml().find("hidden="), std::string::npos);
}

} // namespace

// In the wps fixture the cursor stands in paragraph 5, yet the new box is anchored in paragraph 30
// with the shape already there, and it is counted ninth, after all eight.
TEST_F(WpsSlotsTest, ATextboxWithoutAnchorGoesBehindTheShapesOfTheSelectionsSection) {
    paragraphRange(5).Select();
    automation::Shape box = doc.Shapes().AddTextbox(MsoTextOrientation::Horizontal, 0, 0, 10, 10);
    EXPECT_EQ(doc.Shapes().Item(9).name(), box.name());
    EXPECT_EQ(paragraphRange(30).ShapeRange().Count(), 2);
}
