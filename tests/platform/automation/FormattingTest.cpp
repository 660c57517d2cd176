/*
 * Checks that font, paragraph, style and page-setup properties set through the automation objects
 * are written into the package XML and read back unchanged. Most tests use the SlotsTest helpers:
 * a setter is called on a paragraph's range, a style or the page setup. Then the main or styles
 * part is searched for the exact serialized properties, and the getter is checked. Values outside
 * the accepted ranges are expected to throw automation::Error. A last test pins the
 * single-precision millimetre and centimetre conversions to points.
 */
#include "tests/platform/automation/SlotsFixture.h"

namespace {

using automation::WdColor;
using automation::WdLineSpacing;
using automation::WdParagraphAlignment;

using wordproctest::countOf;

// The name goes to the ascii, hAnsi and eastAsia fonts at once. Size 22 pt is stored in
// half-points, as 44 in both sz and szCs, and red is written as the hex text FF0000.
TEST_F(SlotsTest, FontPropertiesAreWrittenAsRunProperties) {
    automation::Font font = paragraphRange(2).Font();
    font.setName("标准公文_小标宋");
    font.setSize(22);
    font.setBold(true);
    font.setColor(WdColor::Red);
    font.setScaling(85);
    std::string xml = documentXml();
    EXPECT_NE(xml.find("<w:rFonts w:ascii=\"标准公文_小标宋\" w:hAnsi=\"标准公文_小标宋\" "
                       "w:eastAsia=\"标准公文_小标宋\"/>"
                       "<w:b/><w:bCs/><w:color w:val=\"FF0000\"/><w:w w:val=\"85\"/><w:sz w:val=\"44\"/>"
                       "<w:szCs w:val=\"44\"/>"),
              std::string::npos);
    EXPECT_EQ(font.name(), "标准公文_小标宋");
    EXPECT_FLOAT_EQ(font.size(), 22.0f);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.color(), WdColor::Red);
    EXPECT_EQ(font.scaling(), 85);
}

// WdColor numbers hold blue in the high byte and red in the low byte. So 0xFF0000 is written as
// 0000FF, and 0x00FF10 as 10FF00. 0x1000000 needs more than 24 bits and throws, as does a scaling
// of 0.
TEST_F(SlotsTest, ColoursAreHostBgrNumbers) {
    paragraphRange(2).Font().setColor(WdColor{0xFF0000});
    paragraphRange(5).Font().setColor(WdColor{0x00FF00 | 0x000010});
    EXPECT_NE(documentXml().find("<w:color w:val=\"0000FF\"/>"), std::string::npos);
    EXPECT_NE(documentXml().find("<w:color w:val=\"10FF00\"/>"), std::string::npos);
    EXPECT_EQ(paragraphRange(2).Font().color(), WdColor{0xFF0000});
    EXPECT_THROW(paragraphRange(2).Font().setColor(WdColor{0x1000000}), automation::Error);
    EXPECT_THROW(paragraphRange(2).Font().setScaling(0), automation::Error);
}

TEST_F(SlotsTest, NameFarEastSetsOnlyTheEastAsianFont) {
    paragraphRange(2).Font().setNameFarEast("楷体");
    EXPECT_EQ(paragraphRange(2).Font().nameFarEast(), "楷体");
    EXPECT_EQ(paragraphRange(2).Font().name(), "Times New Roman");
    EXPECT_EQ(countOf(documentXml(), "w:eastAsia=\"楷体\""), 3); // paragraph 4 had it: run and mark
}

TEST_F(SlotsTest, AlignmentsZeroToFour) {
    const char* values[] = {"left", "center", "right", "both", "distribute"};
    // Each value indexes the array of jc names. The search ends in paragraph 2's run text, so the
    // match must be that paragraph's properties.
    for (int alignment = 0; alignment <= 4; ++alignment) {
        paragraphRange(2).ParagraphFormat().setAlignment(static_cast<WdParagraphAlignment>(alignment));
        EXPECT_EQ(paragraphRange(2).ParagraphFormat().alignment(),
                  static_cast<WdParagraphAlignment>(alignment));
        EXPECT_NE(documentXml().find(std::string("<w:jc w:val=\"") + values[alignment] +
                                     "\"/></w:pPr><w:r><w:t>段2"),
                  std::string::npos)
            << values[alignment];
    }
    EXPECT_THROW(paragraphRange(2).ParagraphFormat().setAlignment(static_cast<WdParagraphAlignment>(5)),
                 automation::Error);
}

TEST_F(SlotsTest, CharacterUnitIndentsAreWrittenWithTheirTwips) {
    // Character indents are written twice, in hundredths of a character and in twips. Two
    // characters of 320 twips each give 200 and 640.
    paragraphRange(2).ParagraphFormat().setCharacterUnitFirstLineIndent(2);
    EXPECT_NE(
        documentXml().find("<w:ind w:firstLine=\"640\" w:firstLineChars=\"200\"/></w:pPr><w:r><w:t>段2"),
        std::string::npos);
    // A hanging indent keeps the first line at the margin: the other lines stand in by as much.
    paragraphRange(5).ParagraphFormat().setCharacterUnitFirstLineIndent(-5);
    // A first-line indent of -5 gives 500 hundredths and 5 × 320 = 1600 twips for both the left
    // and the hanging values.
    EXPECT_NE(documentXml().find(
                  "<w:ind w:left=\"1600\" w:leftChars=\"500\" w:hanging=\"1600\" w:hangingChars=\"500\"/>"),
              std::string::npos);
    EXPECT_FLOAT_EQ(paragraphRange(5).ParagraphFormat().characterUnitFirstLineIndent(), -5.0f);
    // Characters of a 14 pt paragraph are 280 twips.
    paragraphRange(4).ParagraphFormat().setCharacterUnitFirstLineIndent(-6);
    EXPECT_NE(documentXml().find("w:hanging=\"1680\" w:hangingChars=\"600\""), std::string::npos);
}

TEST_F(SlotsTest, LineSpacingRuleAndLineUnitBefore) {
    automation::ParagraphFormat format = paragraphRange(3).ParagraphFormat();
    // Single spacing is 240 (240ths of a line) with rule auto. Before-lines are hundredths, so 0.5
    // becomes 50, and half of 579 is 289.5, written as 290 twips. A value of 1 gives 100 and 579.
    format.setLineSpacingRule(WdLineSpacing::Single);
    format.setLineUnitBefore(0.5f);
    // Half a line of the document grid (579 twips) is 290 twips.
    EXPECT_NE(documentXml().find(
                  "<w:spacing w:line=\"240\" w:lineRule=\"auto\" w:beforeLines=\"50\" w:before=\"290\"/>"
                  "<w:jc w:val=\"center\"/>"),
              std::string::npos);
    EXPECT_EQ(format.lineSpacingRule(), WdLineSpacing::Single);
    EXPECT_FLOAT_EQ(format.lineUnitBefore(), 0.5f);
    format.setLineUnitBefore(1);
    EXPECT_NE(documentXml().find("w:beforeLines=\"100\" w:before=\"579\""), std::string::npos);
    EXPECT_THROW(format.setLineSpacingRule(static_cast<WdLineSpacing>(6)), automation::Error);
}

TEST_F(SlotsTest, TheBodyStyleIsReachedAsZhengWen) {
    // The style looked up by this name is the one whose id is Normal, so the same font reads back
    // under either name. Sizes are in half-points, so 15 pt becomes 30.
    automation::Font body = doc.Styles().Item("正文").Font();
    body.setNameFarEast("标准公文_仿宋");
    body.setSize(15);
    std::string styles = part("word/styles.xml");
    EXPECT_NE(styles.find("w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"), std::string::npos);
    EXPECT_NE(styles.find("<w:sz w:val=\"30\"/><w:szCs w:val=\"30\"/>"), std::string::npos);
    EXPECT_EQ(doc.Styles().Item("Normal").Font().nameFarEast(), "标准公文_仿宋");
    EXPECT_FLOAT_EQ(doc.Styles().Item("正文").Font().size(), 15.0f);
    // Text without its own size follows the style.
    EXPECT_FLOAT_EQ(paragraphRange(2).Font().size(), 15.0f);
    // An unknown style name throws rather than returning a style.
    EXPECT_THROW(doc.Styles().Item("不存在的样式"), automation::Error);
}

TEST_F(SlotsTest, MarginsAndCharactersALine) {
    automation::PageSetup page = doc.PageSetup();
    // Margins are stored in whole twips. 20 mm is 56.69 pt, or 1133.9 twips, written as 1134. 37
    // mm becomes 2098, so topMargin reads back as 2098 / 20 = 104.9 pt, not 104.88.
    page.setTopMargin(automation::MillimetersToPoints(20));
    EXPECT_NE(documentXml().find("<w:pgMar w:top=\"1134\""), std::string::npos);
    page.setTopMargin(automation::MillimetersToPoints(37));
    page.setBottomMargin(automation::MillimetersToPoints(35));
    page.setLeftMargin(automation::MillimetersToPoints(28));
    page.setRightMargin(automation::MillimetersToPoints(26));
    page.setCharsLine(28);
    std::string xml = documentXml();
    EXPECT_NE(xml.find("<w:pgMar w:top=\"2098\" w:right=\"1474\" w:bottom=\"1984\" w:left=\"1587\""),
              std::string::npos);
    EXPECT_NE(xml.find("<w:docGrid w:type=\"lines\" w:linePitch=\"579\"/>"), std::string::npos);
    // 28 characters of 16 pt in 156 mm: 0.25 pt less room each.
    EXPECT_NE(part("word/styles.xml").find("<w:spacing w:val=\"-5\"/>"), std::string::npos);
    EXPECT_EQ(page.charsLine(), 28);
    EXPECT_FLOAT_EQ(page.topMargin(), 104.9f);
    // A smaller body size afterwards keeps 28 characters a line.
    doc.Styles().Item("正文").Font().setSize(14);
    // With 14 pt characters the same 28 a line leave room over, so the spacing becomes 35
    // twentieths of a point, that is +1.75 pt per character.
    EXPECT_NE(part("word/styles.xml").find("<w:spacing w:val=\"35\"/>"), std::string::npos);
    EXPECT_EQ(page.charsLine(), 28);
    EXPECT_THROW(page.setCharsLine(0), automation::Error);
}

TEST(Conversions, MillimetresAndCentimetresToPointsInSinglePrecision) {
    // Results are compared exactly. 37 mm gives 104.88189f, and both 25.4 mm and 2.54 cm give
    // exactly 72 points.
    EXPECT_EQ(automation::MillimetersToPoints(37), 104.88189f);
    EXPECT_EQ(automation::MillimetersToPoints(25.4f), 72.0f);
    EXPECT_EQ(automation::CentimetersToPoints(2.54f), 72.0f);
    EXPECT_EQ(automation::CentimetersToPoints(1), 28.346457f);
}

} // namespace
