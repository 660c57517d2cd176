// What the add-in's landscape pages are made of: frames in headers, PAGE fields, page numbers that leave
// the user's footer text alone, even pages of their own that keep what they show; and documents as users
// have them: no default style, no styles part, list numbering, tables.
#include "tests/platform/automation/PagedFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using automation::MsoTextOrientation;
using automation::WdBreakType;
using automation::WdFieldType;
using automation::WdHeaderFooterIndex;
using automation::WdInformation;
using automation::WdPageNumberAlignment;
using automation::WdRelativeHorizontalPosition;
using automation::WdRelativeVerticalPosition;
using wordproctest::countOf;

class HeaderFramesTest : public PagedTest {
protected:
    // Two sections, the second from the middle of the text's second page on.
    HeaderFramesTest() {
        writeParagraphs({700, 30});
        placeCursor(701);
        selection.InsertBreak(WdBreakType::SectionBreakNextPage);
    }
    // Sections are numbered from 1, and without a type the primary header or footer is returned.
    automation::HeaderFooter header(int section,
                                    WdHeaderFooterIndex type = WdHeaderFooterIndex::Primary) const {
        return doc.Sections().Item(section).Headers().Item(type);
    }
    automation::HeaderFooter footer(int section,
                                    WdHeaderFooterIndex type = WdHeaderFooterIndex::Primary) const {
        return doc.Sections().Item(section).Footers().Item(type);
    }
};

TEST_F(HeaderFramesTest, TheUsersFooterTextStaysWhenPageNumbersComeAndGo) {
    // The user's line: text, a tab and a page field of its own.
    automation::Range story = footer(1).Range();
    story.InsertBefore("用户页脚\t第  页\r");
    automation::Range field = story.Duplicate();
    // The field is placed by offset from the story's start. 7 counts the four leading characters,
    // the tab, the next character and one space, so the field lands between the two spaces and its
    // result has one space on each side.
    field.SetRange(story.start() + 7, story.start() + 7);
    story.Fields().Add(field, WdFieldType::Page);
    automation::PageNumbers numbers = footer(1).PageNumbers();
    EXPECT_EQ(numbers.Count(), 1) << "the template's own number, not the user's line";
    // Both Adds replace only the template's number. The user's paragraph keeps its text and its
    // own field, so the part holds two PAGE instructions.
    numbers.Add(WdPageNumberAlignment::Center);
    numbers.Add(WdPageNumberAlignment::Right);
    EXPECT_EQ(numbers.Count(), 1);
    EXPECT_EQ(footer(1).Range().Paragraphs().Item(1).Range().text(), "用户页脚\t第 1 页\r");
    EXPECT_EQ(countOf(part("word/footer-odd.xml"), " PAGE "), 2);
    // Deleting the number leaves just the user's line in the footer. With no number left, Item(1)
    // throws.
    numbers.Item(1).Delete();
    EXPECT_EQ(numbers.Count(), 0);
    EXPECT_EQ(footer(1).Range().text(), "用户页脚\t第 1 页\r");
    EXPECT_THROW(numbers.Item(1), automation::Error);
    expectValid();
}

TEST_F(HeaderFramesTest, AFrameInAHeaderStandsWhereItIsPutWithItsTextTurned) {
    // Header 2 is unlinked first, so the frame goes into section 2's own header and section 1's
    // header stays without frames.
    header(2).setLinkToPrevious(false);
    automation::Range story = header(2).Range();
    story.InsertBefore("— 2 —\r");
    automation::Range box = story.Paragraphs().Item(1).Range();
    // The frame wraps the header's first paragraph. Its position is measured from the page edges,
    // width and height are in points, and the paragraph's text is turned downward.
    automation::Frame frame = box.Frames().Add(box);
    frame.setRelativeHorizontalPosition(WdRelativeHorizontalPosition::Page);
    frame.setRelativeVerticalPosition(WdRelativeVerticalPosition::Page);
    frame.setHorizontalPosition(pagedtest::cm(2.3f));
    frame.setVerticalPosition(pagedtest::cm(2.8f));
    frame.setWidth(22);
    frame.setHeight(442.2f);
    box.setOrientation(MsoTextOrientation::Downward);

    automation::Frames frames = header(2).Range().Frames();
    ASSERT_EQ(frames.Count(), 1);
    automation::Frame found = frames.Item(1);
    EXPECT_EQ(found.Range().text(), "— 2 —\r");
    EXPECT_EQ(found.relativeVerticalPosition(), WdRelativeVerticalPosition::Page);
    // Positions and sizes come back from whole twips, so they are compared within 0.05 pt, one
    // twip.
    EXPECT_NEAR(found.horizontalPosition(), pagedtest::cm(2.3f), 0.05f);
    EXPECT_NEAR(found.height(), 442.2f, 0.05f);
    EXPECT_EQ(found.Range().orientation(), MsoTextOrientation::Downward);
    EXPECT_EQ(header(1).Range().Frames().Count(), 0) << "the first section's header stays as it was";
    // A frame's text turns upward or downward only; text outside frames and text boxes not at all.
    EXPECT_THROW(box.setOrientation(MsoTextOrientation::VerticalFarEast), automation::Error);
    EXPECT_THROW(doc.Paragraphs().Item(1).Range().setOrientation(MsoTextOrientation::Downward),
                 automation::Error);
    expectValid();
    // Deleting the frame keeps its paragraph and text in the header.
    found.Delete();
    EXPECT_EQ(header(2).Range().Frames().Count(), 0);
    EXPECT_EQ(header(2).Range().Paragraphs().Item(1).Range().text(), "— 2 —\r") << "its text stays";
}

TEST_F(HeaderFramesTest, APageFieldShowsTheNumberOfItsPlaceAndLeavesWithItsText) {
    // The main part already holds PAGE instructions, so later counts are compared with this
    // starting number.
    const int fields = countOf(part("word/document.xml"), " PAGE ");
    automation::Range second = doc.Range(701, 701); // on page 2
    second.Fields().Add(second, WdFieldType::Page);
    // A field added at an empty range takes the page number of its place as its text.
    EXPECT_EQ(second.text(), "2");
    EXPECT_EQ(countOf(part("word/document.xml"), " PAGE "), fields + 1);
    // In a header: the first page of the first section that shows it.
    header(2).setLinkToPrevious(false);
    automation::Range story = header(2).Range();
    // In header 2 the field shows the number of the page where section 2 begins. The test reads
    // that number from a selection placed at the section's start.
    story.Fields().Add(story.Paragraphs().Item(1).Range().Duplicate(), WdFieldType::Page);
    placeCursor(doc.Sections().Item(2).Range().start());
    EXPECT_EQ(header(2).Range().text(),
              std::to_string(selection.Information(WdInformation::ActiveEndPageNumber)) + "\r");
    // Its text replaced, the field goes with it: no field without a result is left behind.
    automation::Range paragraph = doc.Paragraphs().Item(2).Range();
    // The end is pulled back by one so the paragraph mark stays. setText then replaces only the
    // text, and the field inside it goes with it.
    paragraph.SetRange(paragraph.start(), paragraph.end() - 1);
    paragraph.setText("新的文字");
    EXPECT_EQ(countOf(part("word/document.xml"), " PAGE "), fields);
    EXPECT_EQ(countOf(part("word/document.xml"), "fldChar"), 0);
    // A field's range may not span paragraphs, and a field type value the collection does not take
    // throws.
    EXPECT_THROW(second.Fields().Add(doc.Range(0, 710), WdFieldType::Page), automation::Error)
        << "a field stands in one paragraph";
    EXPECT_THROW(second.Fields().Add(second, static_cast<WdFieldType>(1)), automation::Error);
    expectValid();
}

TEST_F(HeaderFramesTest, TurningOnEvenPagesKeepsWhatTheyShow) {
    // Section 2's own footer text is set while odd and even footers are off. Switching them on
    // creates an even footer for section 2 that starts with that text and still holds one page
    // number.
    doc.PageSetup().setOddAndEvenPagesHeaderFooter(false);
    footer(2).setLinkToPrevious(false);
    footer(2).Range().InsertBefore("第二节的页脚\r");
    doc.PageSetup().setOddAndEvenPagesHeaderFooter(true);
    EXPECT_TRUE(footer(2, WdHeaderFooterIndex::EvenPages).exists());
    EXPECT_EQ(footer(2, WdHeaderFooterIndex::EvenPages).Range().Paragraphs().Item(1).Range().text(),
              "第二节的页脚\r");
    EXPECT_EQ(footer(2, WdHeaderFooterIndex::EvenPages).PageNumbers().Count(), 1);
    expectValid();
}

// Documents that are not the composer's: parts of the blank template changed as other programs write
// them.
class UsersDocumentTest : public ::testing::Test {
protected:
    // Writes the template package to document.docx in the temporary folder, with the given parts
    // replaced, and opens it. Every call writes the same file name.
    automation::Document open(const std::vector<std::pair<std::string, std::string>>& parts) {
        std::string path = wordproctest::packageVariant("dqx0.dqx", parts, folder.file("document.docx"));
        return app.Documents().Open(path);
    }
    std::string styles() const {
        return wordproctest::readPart(wordproctest::builtTemplate("dqx0.dqx"), "word/styles.xml");
    }
    // A minimal main part: the given paragraph XML followed by one section with an A4 page size in
    // twips.
    static std::string body(const std::string& paragraphs) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document "
               "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
               paragraphs +
               "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr></w:body></w:document>";
    }

    wordproctest::HandOffRecorder recorder;
    testsupport::TempFolder folder;
    automation::Application app = automation::CreateObject("word.Application");
};

TEST_F(UsersDocumentTest, WithoutADefaultStyleOrAStylesPartThePageSetupIsRead) {
    std::string unmarked = styles();
    // Only the default attribute is erased, so the style keeps its id Normal.
    unmarked.erase(unmarked.find(" w:default=\"1\" w:styleId=\"Normal\""),
                   std::string_view(" w:default=\"1\"").size());
    automation::Document marked = open({{"word/styles.xml", unmarked}});
    EXPECT_GT(marked.PageSetup().charsLine(), 20) << "LibreOffice's documents: the style named Normal counts";
    // The next open rewrites the same file, so this document is closed first.
    marked.Close();

    std::string relationships =
        wordproctest::readPart(wordproctest::builtTemplate("dqx0.dqx"), "word/_rels/document.xml.rels");
    std::string stylesRelationship = "<Relationship Id=\"styles\"";
    // The erase runs from the styles relationship through its closing "/>" (hence +2), leaving the
    // other relationships in place.
    relationships.erase(relationships.find(stylesRelationship),
                        relationships.find("/>", relationships.find(stylesRelationship)) + 2 -
                            relationships.find(stylesRelationship));
    // The styles part is empty and nothing points to it, yet the page setup still gives a positive
    // character count. Saving then writes a styles part with a default Normal style.
    automation::Document bare =
        open({{"word/styles.xml", ""}, {"word/_rels/document.xml.rels", relationships}});
    EXPECT_GT(bare.PageSetup().charsLine(), 0);
    bare.SaveAs(folder.file("saved.docx"));
    EXPECT_NE(wordproctest::readPart(folder.file("saved.docx"), "word/styles.xml")
                  .find("w:default=\"1\" w:styleId=\"Normal\""),
              std::string::npos);
}

TEST_F(UsersDocumentTest, ListNumbersGoFromTheParagraphsTakenAndNoOthers) {
    std::string listed = styles();
    // The added list style numbers paragraphs with numId 2. The first and third paragraphs are
    // numbered directly with numId 1, and the second through the style.
    listed.insert(listed.rfind("</w:styles>"),
                  "<w:style w:type=\"paragraph\" w:styleId=\"ListNumber\"><w:name "
                  "w:val=\"List Number\"/><w:pPr><w:numPr><w:numId w:val=\"2\"/>"
                  "</w:numPr></w:pPr></w:style>");
    automation::Document doc = open(
        {{"word/styles.xml", listed},
         {"word/document.xml",
          body(
              "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId "
              "w:val=\"1\"/></w:numPr></w:pPr><w:r><w:t>一</w:t>"
              "</w:r></w:p><w:p><w:pPr><w:pStyle w:val=\"ListNumber\"/></w:pPr><w:r><w:t>二</w:t></w:r></w:p>"
              "<w:p><w:pPr><w:numPr><w:numId "
              "w:val=\"1\"/></w:numPr></w:pPr><w:r><w:t>三</w:t></w:r></w:p>")}});
    // Each paragraph is one character and a mark, so 0–4 covers the first two. RemoveNumbers
    // writes numId 0 on both, overriding the second's style numbering, and leaves the third's
    // numId 1.
    doc.Range(0, 4).ListFormat().RemoveNumbers();
    doc.SaveAs(folder.file("saved.docx"));
    std::string xml = wordproctest::readPart(folder.file("saved.docx"), "word/document.xml");
    EXPECT_EQ(countOf(xml, "<w:numPr><w:numId w:val=\"0\"/></w:numPr>"), 2);
    EXPECT_EQ(countOf(xml, "<w:numId w:val=\"1\"/>"), 1) << "the third paragraph keeps its number";
}

TEST_F(UsersDocumentTest, AParagraphInATableCannotBeFramed) {
    automation::Document doc = open(
        {{"word/document.xml", body("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>格</w:t></w:r></w:p></w:tc></w:tr>"
                                    "</w:tbl><w:p><w:r><w:t>文</w:t></w:r></w:p>")}});
    automation::Range cell = doc.Paragraphs().Item(1).Range();
    automation::Range text = doc.Paragraphs().Item(2).Range();
    // Information reports table membership as the number of an MsoTriState value.
    EXPECT_EQ(cell.Information(WdInformation::WithInTable),
              automation::number(automation::MsoTriState::True));
    EXPECT_EQ(text.Information(WdInformation::WithInTable),
              automation::number(automation::MsoTriState::False));
    // A paragraph in a table cell cannot take a frame. The paragraph after the table can, and the
    // frame's range is that paragraph with its mark.
    EXPECT_THROW(cell.Frames().Add(cell), automation::Error);
    EXPECT_EQ(text.Frames().Add(text).Range().text(), "文\r");
}

} // namespace
