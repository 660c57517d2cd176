// Footers and page numbers: links between the sections' footers, page numbers added in the documents'
// "— 1 —" form, and first pages without a number.
#include "tests/platform/automation/PagedFixture.h"
#include "tests/platform/automation/SlotsFixture.h"

namespace {

using automation::FirstPageNumber;
using automation::WdBreakType;
using automation::WdHeaderFooterIndex;
using automation::WdInformation;
using automation::WdPageNumberAlignment;
using automation::WdUnits;

using wordproctest::countOf;

// The section properties (w:sectPr) of the main part, in order.
std::vector<std::string> sectionProperties(const std::string& xml) {
    // Each slice runs from an opening <w:sectPr> to just before its closing tag. The next search
    // starts one past the last match. If a closing tag is missing, the subtraction gives a huge
    // length and substr takes the rest of the text.
    std::vector<std::string> sections;
    for (std::size_t at = xml.find("<w:sectPr>"); at != std::string::npos;
         at = xml.find("<w:sectPr>", at + 1))
        sections.push_back(xml.substr(at, xml.find("</w:sectPr>", at) - at));
    return sections;
}

class FootersTest : public PagedTest {
protected:
    // Three sections: the document's text cut at two places.
    FootersTest() {
        writeParagraphs({30, 30, 30});
        // The later position is broken first, so inserting the break at 62 cannot shift the text
        // at 31 before that break is placed. The document ends up with the three sections the
        // first test asserts.
        for (int position : {62, 31}) {
            placeCursor(position);
            selection.InsertBreak(WdBreakType::SectionBreakNextPage);
        }
    }
    // Sections are numbered from 1. Without a type, the primary footer is returned.
    automation::HeaderFooter footer(int section,
                                    WdHeaderFooterIndex type = WdHeaderFooterIndex::Primary) const {
        return doc.Sections().Item(section).Footers().Item(type);
    }
};

TEST_F(FootersTest, ANewSectionsFooterFollowsThePreviousOneUntilItIsChanged) {
    ASSERT_EQ(doc.Sections().Count(), 3);
    EXPECT_TRUE(footer(2).linkToPrevious());
    EXPECT_TRUE(footer(3).linkToPrevious());
    EXPECT_FALSE(footer(1).linkToPrevious());
    // The first section's odd-page part is kept so the test can show that numbering the middle
    // section leaves it unchanged.
    std::string odd = part("word/footer-odd.xml");

    // Page numbers in the middle section give it a footer of its own; the third follows it.
    footer(2).PageNumbers().Add(WdPageNumberAlignment::Center);
    EXPECT_FALSE(footer(2).linkToPrevious());
    EXPECT_TRUE(footer(3).linkToPrevious());
    EXPECT_EQ(part("word/footer-odd.xml"), odd);
    std::string own = part("word/footer1.xml");
    EXPECT_EQ(countOf(own, "<w:instrText xml:space=\"preserve\"> PAGE </w:instrText>"), 1);
    EXPECT_NE(own.find("<w:t xml:space=\"preserve\">— </w:t>"), std::string::npos);
    EXPECT_NE(own.find("<w:jc w:val=\"center\"/>"), std::string::npos);
    EXPECT_EQ(footer(3).PageNumbers().Count(), 1);
    std::vector<std::string> sections = sectionProperties(part("word/document.xml"));
    ASSERT_EQ(sections.size(), 3u);
    // Only sections with footers of their own carry references. The first has two (odd and even
    // parts), the numbered second has one, and the linked third has none.
    EXPECT_EQ(countOf(sections[0], "<w:footerReference"), 2);
    EXPECT_EQ(countOf(sections[1], "<w:footerReference"), 1);
    EXPECT_EQ(countOf(sections[2], "<w:footerReference"), 0);

    // Linking again drops the section's own footer.
    footer(2).setLinkToPrevious(true);
    EXPECT_TRUE(footer(2).linkToPrevious());
    footer(1).setLinkToPrevious(true); // the first section has nothing to link to
    EXPECT_FALSE(footer(1).linkToPrevious());
    // Unlinking section 3 gives it a new part holding a copy of what it showed. footer2.xml
    // therefore has one PAGE field, and Count stays 1.
    footer(3).setLinkToPrevious(false);
    EXPECT_FALSE(footer(3).linkToPrevious());
    EXPECT_EQ(countOf(part("word/footer2.xml"), "PAGE"), 1); // a copy of what it showed
    EXPECT_EQ(footer(3).PageNumbers().Count(), 1);
    expectValid();
}

TEST_F(FootersTest, PageNumbersReplaceTheOnesThereAndStandAsAligned) {
    automation::PageNumbers numbers = footer(1).PageNumbers();
    // A second Add replaces the first number rather than adding another. Count stays 1, and the
    // last alignment, left, is the one written.
    numbers.Add(WdPageNumberAlignment::Right);
    numbers.Add(WdPageNumberAlignment::Left);
    EXPECT_EQ(numbers.Count(), 1);
    // A left number is written with the Footer style, a one-character indent and left
    // justification. leftChars is in hundredths of a character, and one character is 280 twips
    // here.
    std::string xml = part("word/footer-odd.xml");
    EXPECT_NE(
        xml.find(
            "<w:pStyle w:val=\"Footer\"/><w:ind w:left=\"280\" w:leftChars=\"100\"/><w:jc w:val=\"left\"/>"),
        std::string::npos);
    // Outside: odd pages on the right, even pages on the left, as the documents number their pages.
    numbers.Add(WdPageNumberAlignment::Outside);
    EXPECT_NE(part("word/footer-odd.xml").find("<w:jc w:val=\"right\"/>"), std::string::npos);
    EXPECT_NE(part("word/footer-even.xml").find("<w:jc w:val=\"left\"/>"), std::string::npos);
    // Inside swaps the outside placement: odd pages go left and even pages right. Either way, the
    // odd part keeps exactly one PAGE field.
    numbers.Add(WdPageNumberAlignment::Inside);
    EXPECT_NE(part("word/footer-odd.xml").find("<w:jc w:val=\"left\"/>"), std::string::npos);
    EXPECT_NE(part("word/footer-even.xml").find("<w:jc w:val=\"right\"/>"), std::string::npos);
    EXPECT_EQ(countOf(part("word/footer-odd.xml"), "PAGE"), 1);
    // Alignment and footer index values outside what the collections accept throw.
    EXPECT_THROW(numbers.Add(static_cast<WdPageNumberAlignment>(5)), automation::Error);
    EXPECT_THROW(doc.Sections().Item(1).Footers().Item(static_cast<WdHeaderFooterIndex>(4)),
                 automation::Error);
    expectValid();
}

TEST_F(FootersTest, OutsideNumbersGiveEvenPagesFootersOfTheirOwnAndKeepWhatTheOthersShow) {
    // Odd and even footers are switched off first, to show that an Outside number switches them
    // back on for the whole document.
    doc.PageSetup().setOddAndEvenPagesHeaderFooter(false);
    footer(2).PageNumbers().Add(WdPageNumberAlignment::Center);
    footer(3).PageNumbers().Add(WdPageNumberAlignment::Outside);
    EXPECT_TRUE(doc.PageSetup().oddAndEvenPagesHeaderFooter());
    // The middle section's even pages show its centred number, as its odd pages do.
    EXPECT_FALSE(footer(2, WdHeaderFooterIndex::EvenPages).linkToPrevious());
    std::vector<std::string> sections = sectionProperties(part("word/document.xml"));
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(countOf(sections[1], "<w:footerReference"), 2);
    EXPECT_EQ(countOf(sections[2], "<w:footerReference"), 2);
    EXPECT_NE(part("word/footer2.xml").find("<w:jc w:val=\"center\"/>"), std::string::npos);
    EXPECT_NE(part("word/footer4.xml").find("<w:jc w:val=\"left\"/>"), std::string::npos);
    EXPECT_EQ(footer(3, WdHeaderFooterIndex::EvenPages).PageNumbers().Count(), 1);
    expectValid();
}

TEST_F(FootersTest, AFirstPageWithoutNumberGetsAFooterOfItsOwn) {
    // Hidden turns on a different first page for section 2 only. The new first-page footer has no
    // number, while the primary footer keeps one.
    footer(2).PageNumbers().Add(WdPageNumberAlignment::Right, FirstPageNumber::Hidden);
    automation::PageSetup second = doc.Sections().Item(2).PageSetup();
    EXPECT_TRUE(second.differentFirstPageHeaderFooter());
    EXPECT_FALSE(footer(2).PageNumbers().showFirstPageNumber());
    EXPECT_TRUE(footer(2, WdHeaderFooterIndex::FirstPage).exists());
    EXPECT_EQ(footer(2, WdHeaderFooterIndex::FirstPage).PageNumbers().Count(), 0);
    EXPECT_EQ(footer(2, WdHeaderFooterIndex::Primary).PageNumbers().Count(), 1);
    // The first section keeps its first page as it was.
    EXPECT_FALSE(doc.Sections().Item(1).PageSetup().differentFirstPageHeaderFooter());
    EXPECT_TRUE(footer(1).PageNumbers().showFirstPageNumber());

    // Showing the first-page number puts a number into that first-page footer too, so its Count
    // goes from 0 to 1.
    footer(2).PageNumbers().setShowFirstPageNumber(true);
    EXPECT_TRUE(footer(2).PageNumbers().showFirstPageNumber());
    EXPECT_EQ(footer(2, WdHeaderFooterIndex::FirstPage).PageNumbers().Count(), 1);
    // The section behind takes the different first page as its own setting, and numbers it when asked.
    footer(3).PageNumbers().setShowFirstPageNumber(false);
    EXPECT_TRUE(doc.Sections().Item(3).PageSetup().differentFirstPageHeaderFooter());
    footer(3).PageNumbers().Add(WdPageNumberAlignment::Right, FirstPageNumber::Shown);
    EXPECT_TRUE(footer(3).PageNumbers().showFirstPageNumber());
    expectValid();
}

TEST_F(FootersTest, NumberingRestartsOnlyWhereASectionSaysSo) {
    automation::PageNumbers second = footer(2).PageNumbers();
    EXPECT_FALSE(second.restartNumberingAtSection());
    // Setting a starting number also switches restarting on. With 5 at section 2's start, the
    // cursor there is on physical page 2 but numbered 5.
    second.setStartingNumber(5);
    EXPECT_TRUE(second.restartNumberingAtSection());
    EXPECT_EQ(second.startingNumber(), 5);
    placeCursor(doc.Sections().Item(2).Range().start());
    EXPECT_EQ(selection.Information(WdInformation::ActiveEndAdjustedPageNumber), 5);
    EXPECT_EQ(selection.Information(WdInformation::ActiveEndPageNumber), 2);
    // A break inside the restarting section leaves the restart with the part in front.
    selection.MoveRight(WdUnits::Character, 3);
    // Three characters into section 2, the break starts a new section 3 on the next page, and the
    // restart stays with section 2. The cursor, now on physical page 3, is numbered 6. Without the
    // restart it is numbered 3, like the page itself.
    selection.InsertBreak(WdBreakType::SectionBreakNextPage);
    EXPECT_TRUE(footer(2).PageNumbers().restartNumberingAtSection());
    EXPECT_FALSE(footer(3).PageNumbers().restartNumberingAtSection());
    EXPECT_EQ(selection.Information(WdInformation::ActiveEndAdjustedPageNumber), 6);
    second.setRestartNumberingAtSection(false);
    EXPECT_EQ(selection.Information(WdInformation::ActiveEndAdjustedPageNumber), 3);
    // A negative starting number throws.
    EXPECT_THROW(second.setStartingNumber(-1), automation::Error);
}

TEST_F(SlotsTest, PageNumbersInADocumentWithoutFootersMakeAFooterPart) {
    automation::PageNumbers numbers =
        doc.Sections().Item(1).Footers().Item(WdHeaderFooterIndex::Primary).PageNumbers();
    // With no footer part yet, Count is 0 and showFirstPageNumber reports false.
    EXPECT_EQ(numbers.Count(), 0);
    EXPECT_FALSE(numbers.showFirstPageNumber());
    // Add without arguments right-aligns the number. The new part is registered in the content
    // types, the document's relationships and a default footer reference in the section.
    numbers.Add();
    EXPECT_EQ(numbers.Count(), 1);
    std::string footer = part("word/footer1.xml");
    EXPECT_NE(footer.find("<w:jc w:val=\"right\"/>"), std::string::npos);
    EXPECT_NE(part("[Content_Types].xml").find("/word/footer1.xml"), std::string::npos);
    EXPECT_NE(part("word/_rels/document.xml.rels").find("Target=\"footer1.xml\""), std::string::npos);
    EXPECT_NE(documentXml().find("<w:footerReference w:type=\"default\" r:id=\""), std::string::npos);
    // Outside adds the document-wide evenAndOddHeaders setting and a second, left-aligned part,
    // footer2.xml, for even pages. The EvenPages footer counts it as one number.
    numbers.Add(WdPageNumberAlignment::Outside);
    EXPECT_NE(part("word/settings.xml").find("<w:evenAndOddHeaders/>"), std::string::npos);
    EXPECT_NE(part("word/footer2.xml").find("<w:jc w:val=\"left\"/>"), std::string::npos);
    EXPECT_EQ(doc.Sections().Item(1).Footers().Item(WdHeaderFooterIndex::EvenPages).PageNumbers().Count(), 1);
}

} // namespace
