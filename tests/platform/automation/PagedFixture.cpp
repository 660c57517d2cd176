#include "tests/platform/automation/PagedFixture.h"

#include "platform/wordproc/Package.h"

namespace pagedtest {

// Cycles through the 16 pieces, so the result holds `count` characters and not `count` bytes: 18
// gives pieces 0 to 15, then 0 and 1. A count of zero or below gives an empty string.
std::string chineseText(int count) {
    static const char* pieces[] = {"根", "据", "工", "作", "需", "要", "现", "将",
                                   "有", "关", "事", "项", "通", "知", "如", "下"};
    std::string text;
    for (int i = 0; i < count; ++i)
        text += pieces[i % 16];
    return text;
}

// The width and height are set after the orientation, so the page ends up 29.7 by 21 cm whatever
// the orientation change does to its size.
void turnToA4Landscape(const automation::PageSetup& page) {
    page.setOrientation(automation::WdOrientation::Landscape);
    page.setTopMargin(cm(2.8f));
    page.setBottomMargin(cm(2.6f));
    page.setLeftMargin(cm(3.5f));
    page.setRightMargin(cm(3.7f));
    page.setPageWidth(cm(29.7f));
    page.setPageHeight(cm(21));
}

} // namespace pagedtest

// The initializers depend on one another: doc and selection both come from app, so app must be
// declared before them in the class.
PagedTest::PagedTest(const char* progId)
    : app(automation::CreateObject(progId)),
      doc(app.Documents().Add(wordproctest::builtTemplate("dqx0.dqx"))), selection(app.Selection()) {}

// Puts a paragraph mark between lengths but none after the last, so the last run shares paragraph
// 1 with whatever it held: {5, 3} inserts 5 characters, a mark and 3 characters, 9 in all. The
// cursor then goes back to 0.
void PagedTest::writeParagraphs(std::initializer_list<int> lengths) const {
    std::string text;
    for (int length : lengths)
        text += (text.empty() ? "" : "\r") + pagedtest::chineseText(length);
    doc.Paragraphs().Item(1).Range().InsertBefore(text);
    placeCursor(0);
}

std::string PagedTest::part(const std::string& name) const {
    // Serializes the whole document on each call before extracting the named part.
    return wordproctest::partOf(doc.engine()->toBytes(), name);
}

void PagedTest::expectValid() const {
    std::optional<std::string> schemas = wordproctest::schemaFolder();
    // With no schemas the whole test is skipped, not just this check.
    if (!schemas)
        GTEST_SKIP() << "The OOXML schemas are not in " << DQX_OOXML_SCHEMAS << ": parts are not validated.";
    wordproc::Package package = wordproc::Package::fromBytes(doc.engine()->toBytes(), "test");
    for (const std::string& name : package.partNames()) {
        // Only word/ XML parts are checked, and the part's name goes into any failure message.
        if (name.starts_with("word/") && name.ends_with(".xml")) {
            EXPECT_EQ(wordproctest::schemaComplaint(*package.find(name), *schemas), "") << name;
        }
    }
}
