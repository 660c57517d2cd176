/*
 * Checks the document's shapes through the automation layer: their order in the collection, their
 * names, their text frames, and outlines and fills hidden and shown again, with their colours kept
 * while hidden. Most tests run on the fixture's eight shapes, listed as mast, rule, copyno, line5,
 * cellbox, box17, line20 and last. The word fixture orders them by their anchors, and the wps
 * fixture from the bottom of the stack. The StackedShapes fixture opens one template in both
 * applications and compares the orders, also for newly added shapes and after saving in one and
 * opening in the other. The colours of hidden outlines and fills are checked in the written XML,
 * and across a save and reopen.
 */
#include "platform/text/TextFile.h"
#include "platform/wordproc/DocumentSections.h"
#include "tests/platform/automation/SlotsFixture.h"

#include <optional>

namespace {

using automation::MsoTextOrientation;
using automation::WdBorderType;
using automation::WdColor;
using automation::WdLineStyle;
using automation::WdParagraphAlignment;
using automation::WdRelativeVerticalPosition;

// Walks the 1-based Item up to Count, so the vector has the collection's order and can be compared
// whole.
std::vector<std::string> shapeNames(const automation::Document& doc) {
    std::vector<std::string> names;
    for (int i = 1; i <= doc.Shapes().Count(); ++i)
        names.push_back(doc.Shapes().Item(i).name());
    return names;
}

// Item(9) is one past the eight shapes. Text inserted in front of their anchors shifts offsets but
// not the order.
TEST_F(SlotsTest, ShapesComeInTheOrderOfTheirAnchors) {
    EXPECT_EQ(shapeNames(doc), (std::vector<std::string>{"mast", "rule", "copyno", "line5", "cellbox",
                                                         "box17", "line20", "last"}));
    EXPECT_THROW(doc.Shapes().Item(9), automation::Error);
    // Text in front of an anchor moves nothing in the order.
    paragraphRange(2).InsertBefore("甲\r乙\r");
    EXPECT_EQ(doc.Shapes().Item(4).name(), "line5");
}

// setName writes the name attribute of wp:docPr, and the ids 1 to 3 stay in the shapes' order.
TEST_F(SlotsTest, NamesGoIntoTheDrawingProperties) {
    automation::Shape mast = doc.Shapes().Item(1);
    mast.setName("WJBT");
    doc.Shapes().Item(2).setName("BTBX");
    doc.Shapes().Item(3).setName("GWXH");
    EXPECT_EQ(mast.name(), "WJBT");
    std::string xml = documentXml();
    EXPECT_NE(xml.find("<wp:docPr id=\"1\" name=\"WJBT\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<wp:docPr id=\"2\" name=\"BTBX\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<wp:docPr id=\"3\" name=\"GWXH\"/>"), std::string::npos);
}

TEST_F(SlotsTest, AMastheadWrittenIntoATextFrame) {
    automation::Shape mast = doc.Shapes().Item(1);
    automation::Range text = mast.TextFrame().TextRange();
    EXPECT_EQ(text.text(), "发文机关文件\r");
    // setText replaces the text; the frame's closing mark stays, as the "\r" read back shows.
    text.setText("某某市人民政府文件");
    text.Font().setName("标准公文_小标宋");
    text.Font().setSize(55);
    text.Font().setColor(WdColor::Red);
    text.Font().setScaling(75);
    text.ParagraphFormat().setAlignment(WdParagraphAlignment::Distribute);
    mast.Line().setVisible(false);
    EXPECT_EQ(mast.TextFrame().TextRange().text(), "某某市人民政府文件\r");
    EXPECT_EQ(mast.TextFrame().TextRange().Font().scaling(), 75);
    EXPECT_EQ(mast.TextFrame().TextRange().ParagraphFormat().alignment(), WdParagraphAlignment::Distribute);
    EXPECT_FALSE(mast.Line().visible());
    // The main text does not change.
    EXPECT_EQ(doc.Paragraphs().Count(), 30);
    EXPECT_EQ(paragraph(1), "\r");
    // Shape 2, the rule, has no text frame, so asking for its text throws.
    EXPECT_THROW(doc.Shapes().Item(2).TextFrame().TextRange(), automation::Error);
}

TEST_F(SlotsTest, OutlinesAndFillsCanBeHiddenAndShown) {
    // Shape 6 is box17: its outline is drawn, its fill is not.
    automation::Shape box = doc.Shapes().Item(6);
    EXPECT_TRUE(box.Line().visible());
    box.Line().setVisible(false);
    EXPECT_FALSE(box.Line().visible());
    EXPECT_FALSE(box.Fill().visible());
    // Setting a fill colour also turns the fill on.
    box.Fill().setColor(WdColor{0x00FFFF});
    EXPECT_TRUE(box.Fill().visible());
    EXPECT_EQ(box.Fill().color(), WdColor{0x00FFFF});
    std::string xml = documentXml();
    // The WdColor value 0x00FFFF is written as srgbClr "FFFF00", its bytes in reverse order. The
    // hidden outline keeps its width and becomes noFill.
    EXPECT_NE(
        xml.find("<a:solidFill><a:srgbClr val=\"FFFF00\"/></a:solidFill><a:ln w=\"9525\"><a:noFill/></a:ln>"),
        std::string::npos);
    automation::Shape rule = doc.Shapes().Item(2);
    EXPECT_TRUE(rule.Line().visible());
    EXPECT_EQ(rule.Line().color(), WdColor::Red);
}

// The outline and the fill of the masthead's shapes are turned off and on by the add-in: each must come
// back in its own colour, also from a document saved in between.
TEST_F(SlotsTest, AnOutlineOrFillTurnedOffComesBackInItsColourAlsoAfterSaving) {
    automation::Shape rule = doc.Shapes().Item(2);
    automation::Shape box = doc.Shapes().Item(6);
    box.Fill().setColor(WdColor{0x00FFFF});
    // Turning off something already off must not store its colour a second time, so each extension
    // is counted exactly once.
    for (int time = 0; time < 2; ++time) { // off twice: the colour is kept once
        rule.Line().setVisible(false);
        box.Fill().setVisible(false);
    }
    EXPECT_FALSE(rule.Line().visible());
    EXPECT_FALSE(box.Fill().visible());
    // Other readers see neither; the colours wait in an extension of the shapes' properties.
    std::string xml = documentXml();
    // The hidden outline's colour waits in an extension element; readers that do not know it draw
    // nothing.
    EXPECT_EQ(wordproctest::countOf(xml, "<a:ext uri=\"urn:brevaro:hidden-line\"><a:solidFill><a:srgbClr "
                                         "val=\"FF0000\"/></a:solidFill></a:ext>"),
              1);
    EXPECT_EQ(wordproctest::countOf(xml, "<a:ext uri=\"urn:brevaro:hidden-fill\"><a:solidFill><a:srgbClr "
                                         "val=\"FFFF00\"/></a:solidFill></a:ext>"),
              1);
    // Runs only when a schema folder is available. An empty complaint means the XML passed.
    if (std::optional<std::string> schemas = wordproctest::schemaFolder()) {
        EXPECT_EQ(wordproctest::schemaComplaint(xml, *schemas), "");
    }

    std::string saved = folder.file("hidden.docx");
    doc.SaveAs(saved);
    // The reopened document has to find the colours in the extensions, since nothing else remains
    // in memory from the first one.
    automation::Document reopened = app.Documents().Add(saved);
    reopened.Shapes().Item(2).Line().setVisible(true);
    reopened.Shapes().Item(6).Fill().setVisible(true);
    EXPECT_EQ(reopened.Shapes().Item(2).Line().color(), WdColor::Red);
    EXPECT_EQ(reopened.Shapes().Item(6).Fill().color(), WdColor{0x00FFFF});
    std::string shown = wordproctest::partOf(reopened.engine()->toBytes(), "word/document.xml");
    // Once shown, the extension is removed, and so is the extension list it leaves empty.
    EXPECT_EQ(shown.find("urn:brevaro:hidden"), std::string::npos) << "nothing is kept once shown";
    EXPECT_EQ(shown.find("<a:extLst/>"), std::string::npos);
    reopened.Close();
}

TEST_F(SlotsTest, AColourSetWhileOffIsTheOneThatComesBack) {
    automation::LineFormat line = doc.Shapes().Item(2).Line();
    // Setting a colour while the line is off turns it back on, and that colour is the one restored
    // after the next off and on.
    line.setVisible(false);
    line.setColor(WdColor{0xFF0000});
    EXPECT_TRUE(line.visible());
    line.setVisible(false);
    line.setVisible(true);
    EXPECT_EQ(line.color(), WdColor{0xFF0000});
    // A fill never drawn comes on white, an outline never drawn black.
    automation::Shape box = doc.Shapes().Item(6);
    // Only the outline is turned off; the fill stays off as it was, and when turned on it has no
    // stored colour, so it comes on white.
    box.Line().setVisible(false);
    EXPECT_FALSE(box.Fill().visible());
    box.Fill().setVisible(true);
    EXPECT_EQ(box.Fill().color(), WdColor::White);
    // A line added here never had an outline colour of its own, so it comes back black.
    automation::Shape added = doc.Shapes().AddLine(0, 0, 10, 0);
    added.Line().setVisible(false);
    added.Line().setVisible(true);
    EXPECT_EQ(added.Line().color(), WdColor::Black);
}

// The telegram's red rule is the top border of a text box's paragraph: turned off, it keeps its colour,
// by which it is told from a paragraph that never had a border.
TEST(TextBoxBorders, ABorderTurnedOffKeepsItsColour) {
    wordproctest::HandOffRecorder recorder;
    automation::Application app = automation::CreateObject("word.Application");
    automation::Document doc = app.Documents().Add(wordproctest::builtTemplate("dqx9.dqx"));
    // Fetches the top border of the first paragraph in the text of the named shape.
    auto topOf = [&doc](const char* name) {
        return doc.Shapes().Item(name).TextFrame().TextRange().ParagraphFormat().Borders().Item(
            WdBorderType::Top);
    };
    automation::Border rule = topOf("RedRule");
    EXPECT_EQ(rule.lineStyle(), WdLineStyle::Single);
    EXPECT_EQ(rule.color(), WdColor::Red);
    rule.setLineStyle(WdLineStyle::None);
    EXPECT_EQ(rule.lineStyle(), WdLineStyle::None);
    // Turned off, the border keeps Red. Department never had a border and reports Automatic, which
    // tells the two apart.
    EXPECT_EQ(rule.color(), WdColor::Red);
    rule.setLineStyle(WdLineStyle::Single);
    EXPECT_EQ(rule.color(), WdColor::Red);
    EXPECT_EQ(topOf("Department").lineStyle(), WdLineStyle::None);
    EXPECT_EQ(topOf("Department").color(), WdColor::Automatic);
    doc.Close();
}

TEST_F(SlotsTest, RelativeVerticalPositionKeepsTheShapeOnThePage) {
    automation::Shape mast = doc.Shapes().Item(1);
    // The mast is placed relative to the margin, 35 mm below it.
    EXPECT_EQ(mast.relativeVerticalPosition(), WdRelativeVerticalPosition::Margin);
    float fromMargin = mast.top();
    EXPECT_NEAR(fromMargin, automation::MillimetersToPoints(35), 0.01);
    mast.setRelativeVerticalPosition(WdRelativeVerticalPosition::Page);
    EXPECT_EQ(mast.relativeVerticalPosition(), WdRelativeVerticalPosition::Page);
    // Measured from the page, the same spot lies 104.9 pt further down, the distance between the
    // page's top and the margin's; the shape does not move.
    EXPECT_NEAR(mast.top(), fromMargin + 104.9f, 0.01);
    EXPECT_NE(documentXml().find("<wp:positionV relativeFrom=\"page\"><wp:posOffset>"), std::string::npos);
    // A raw position value outside the enumeration throws.
    EXPECT_THROW(mast.setRelativeVerticalPosition(static_cast<WdRelativeVerticalPosition>(8)),
                 automation::Error);
}

TEST_F(SlotsTest, AddedShapesJoinTheOrderAtTheirAnchor) {
    // No anchor: the line goes into paragraph 1 behind mast, rule and copyno, so it is counted
    // fourth.
    automation::Shape line = doc.Shapes().AddLine(0, 0, 0, 0);
    EXPECT_EQ(doc.Shapes().Count(), 9);
    // Without an anchor the line stands in the first paragraph, behind the shapes anchored there.
    EXPECT_EQ(shapeNames(doc)[3], line.name());
    EXPECT_EQ(line.relativeVerticalPosition(), WdRelativeVerticalPosition::Page);
    automation::Shape box =
        doc.Shapes().AddTextbox(MsoTextOrientation::Horizontal, 10, 20, 100, 30, paragraphRange(16));
    box.TextFrame().TextRange().setText("新框");
    // Anchored in paragraph 16, the box comes before box17 of paragraph 17, at index 7 once the
    // line has pushed the others back by one.
    EXPECT_EQ(doc.Shapes().Item(7).name(), box.name());
    EXPECT_EQ(box.relativeVerticalPosition(), WdRelativeVerticalPosition::Paragraph);
    EXPECT_FLOAT_EQ(box.width(), 100.0f);
    EXPECT_EQ(doc.Shapes().Item(7).TextFrame().TextRange().text(), "新框\r");
    // Ids stay unique: the names written by the engine carry them.
    EXPECT_NE(line.name(), box.name());
}

TEST_F(SlotsTest, TheListsOfShapesAndSectionsFollowEveryChange) {
    // A handle taken before the changes below, which must still reach line5.
    automation::Shape line = doc.Shapes().Item(4);
    ASSERT_EQ(line.name(), "line5");
    const int sections = doc.Sections().Count();
    automation::Shape added = doc.Shapes().AddLine(0, 0, 0, 0);
    EXPECT_EQ(doc.Shapes().Count(), 9);
    // The unanchored line goes fourth, behind paragraph 1's shapes, so line5 moves to index 5.
    EXPECT_EQ(doc.Shapes().Item(4).name(), added.name());
    // A break inserted through the engine instead of the automation calls; the Sections list must
    // still see it.
    doc.engine()->sections().insertBreak(paragraphRange(10).start(), automation::WdSectionStart::NewPage);
    EXPECT_EQ(doc.Sections().Count(), sections + 1);
    // Joining the shape's paragraph to the next moves its anchor there: it is found as before.
    automation::Range mark = paragraphRange(5);
    // Deleting paragraph 5's closing mark joins it with paragraph 6, so line5's anchor moves into
    // the joined paragraph.
    doc.Range(mark.end() - 1, mark.end()).setText("");
    EXPECT_EQ(paragraph(5), "段5段6\r");
    EXPECT_EQ(line.name(), "line5");
    EXPECT_EQ(doc.Shapes().Item(5).name(), "line5");
    line.setName("BTBX");
    EXPECT_NE(documentXml().find("name=\"BTBX\""), std::string::npos);
}

} // namespace

// In the wps fixture an unanchored shape is appended behind all others, and their order stays as
// it was.
TEST_F(WpsSlotsTest, AShapeAddedWithoutAnchorComesAfterEveryOther) {
    std::vector<std::string> before = shapeNames(doc);
    automation::Shape line = doc.Shapes().AddLine(0, 0, 0, 0);
    std::vector<std::string> after = shapeNames(doc);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.end() - 1), before);
    EXPECT_EQ(after.back(), line.name());
    EXPECT_EQ(line.relativeVerticalPosition(), WdRelativeVerticalPosition::Page);
}

// The fixture's template is stacked in the order it is written, so the wps order matches the word
// order by anchors.
TEST_F(WpsSlotsTest, ATemplateStackedAsWrittenCountsAsInWord) {
    EXPECT_EQ(shapeNames(doc), (std::vector<std::string>{"mast", "rule", "copyno", "line5", "cellbox",
                                                         "box17", "line20", "last"}));
}

namespace {

// The test template "stacking" (tests/data/wordproc/stacking.xml): five shapes stacked otherwise than
// they are written, in both word processors.
class StackedShapes : public testing::Test {
protected:
    // Members are initialised in the order they are declared: folder must exist before
    // buildTestTemplate writes into it, and templatePath before both documents open it. Reordering
    // the declarations would break this.
    StackedShapes()
        : templatePath(wordproctest::buildTestTemplate(folder.path(), "stacking", "stacking.dqx")),
          word(automation::CreateObject("word.Application").Documents().Add(templatePath)),
          wps(automation::CreateObject("wps.Application").Documents().Add(templatePath)) {}

    testsupport::TempFolder folder;
    wordproctest::HandOffRecorder recorder;
    std::string templatePath;
    automation::Document word;
    automation::Document wps;
};

using Names = std::vector<std::string>;

// Like shapeNames, but for the shapes of a range.
Names namesIn(const automation::ShapeRange& shapes) {
    Names names;
    for (int i = 1; i <= shapes.Count(); ++i)
        names.push_back(shapes.Item(i).name());
    return names;
}

TEST_F(StackedShapes, WordCountsTheAnchorsAndWpsTheStackFromItsBottom) {
    // The word document orders shapes by their anchors in the text, the wps document by their
    // position in the stack from the bottom up.
    EXPECT_EQ(shapeNames(word), (Names{"top", "low", "behind", "mid", "plain"}));
    EXPECT_EQ(shapeNames(wps), (Names{"behind", "low", "mid", "plain", "top"}));
    // A name reaches the same shape in both.
    EXPECT_EQ(word.Shapes().Item("top").TextFrame().TextRange().text(), "上\r");
    EXPECT_EQ(wps.Shapes().Item("top").TextFrame().TextRange().text(), "上\r");
    // The shapes of a range come in the same order as the document's.
    EXPECT_EQ(namesIn(word.Paragraphs().Item(1).Range().ShapeRange()), (Names{"top", "low"}));
    // A paragraph's range follows the same rule as its document: "top" comes first in word and
    // last in wps.
    EXPECT_EQ(namesIn(wps.Paragraphs().Item(1).Range().ShapeRange()), (Names{"low", "top"}));
}

TEST_F(StackedShapes, ANewShapeIsDrawnOnTopSoThatWpsCountsItLast) {
    automation::Range second = wps.Paragraphs().Item(2).Range();
    // The new box is drawn on top, so wps counts it last although it is anchored in paragraph 2.
    automation::Shape box = wps.Shapes().AddTextbox(MsoTextOrientation::Horizontal, 10, 10, 50, 20, second);
    EXPECT_EQ(shapeNames(wps).back(), box.name()) << "anchored in paragraph 2, counted last";
    automation::Shape line = wps.Shapes().AddLine(0, 0, 100, 0);
    EXPECT_EQ(shapeNames(wps), (Names{"behind", "low", "mid", "plain", "top", box.name(), line.name()}));

    // Word counts the new box at its anchor, and draws it on top as well: WPS counts it last.
    automation::Shape wordBox = word.Shapes().AddTextbox(MsoTextOrientation::Horizontal, 10, 10, 50, 20,
                                                         word.Paragraphs().Item(2).Range());
    // The word document counts the box at its anchor in paragraph 2, behind "behind" and before
    // "mid".
    EXPECT_EQ(shapeNames(word), (Names{"top", "low", "behind", wordBox.name(), "mid", "plain"}));
    std::string saved = folder.file("word.docx");
    // The engine's bytes are written straight to a file, and a fresh wps application opens it.
    // There the box, being on top of the stack, comes last.
    text::writeBinaryFileAtomically(saved, word.engine()->toBytes());
    automation::Document reread = automation::CreateObject("wps.Application").Documents().Open(saved);
    EXPECT_EQ(shapeNames(reread), (Names{"behind", "low", "mid", "plain", "top", wordBox.name()}));
}

} // namespace
