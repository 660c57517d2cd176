// Landscape pages put into documents that LibreOffice saved and into produced notices, in both builds,
// then corrected: LibreOffice opens every saved document, which keeps its text and its footer, and on
// every page it shows the page's own number: in the box of a landscape page, on the page's side, and
// in the footer of a portrait page, all at one height.
#include "tests/addin/userdocs/PageChecks.h"
#include "tests/addin/userdocs/UserDocuments.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using userdocs::Build;

// These captions go to runHost, which passes each one after its own "--click" in order, so the
// insertion comes before the correction.
constexpr const char* InsertLandscapePage = "插入横排页面";
constexpr const char* CorrectLandscapeNumbers = "校正横排页码";

// Turns each problem line into its own non-fatal failure, so one run reports every wrong page
// instead of stopping at the first.
void expectNone(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
}

// insertAtPages fills these in the order of `pages`, and renderWithOriginal keeps that order, so
// index i of the inserted list and of the rendered results refer to the same copy.
struct Inserted {
    int page;
    std::string saved;
};

// A landscape page at each of the pages, each into a copy of the original, corrected after.
std::vector<Inserted> insertAtPages(Build build, const std::string& original, const std::vector<int>& pages,
                                    const testsupport::TempFolder& folder) {
    std::vector<Inserted> inserted;
    for (int page : pages) {
        // Each page opens the untouched original and saves to its own file, so the insertions do
        // not build on each other.
        std::string saved = folder.file("landscape-at-" + std::to_string(page) + ".docx");
        userdocs::HostRun run =
            userdocs::runHost(build, original, {"--at-page", std::to_string(page)},
                              {InsertLandscapePage, CorrectLandscapeNumbers}, saved, folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_FALSE(run.showedMessage()) << "page " << page << ": " << run.output;
        // Added even when the run failed, so that the indices stay aligned with the rendered
        // results.
        inserted.push_back({page, saved});
    }
    return inserted;
}

// Both vectors run parallel to the documents given: the inserted copies in order, then the
// original.
struct Rendered {
    std::vector<rendertest::RenderedDocument> pages;
    std::vector<std::optional<std::string>> texts; // the original's last
};

Rendered renderWithOriginal(const std::vector<Inserted>& inserted, const std::string& original,
                            const testsupport::TempFolder& folder) {
    std::vector<std::string> documents;
    for (const Inserted& each : inserted)
        documents.push_back(each.saved);
    // With the original last, back() picks it out in both vectors and indices 0 to n-1 stay those
    // of `inserted`.
    documents.push_back(original);
    return {rendertest::renderAll(documents, folder.path().string()),
            userdocs::plainTexts(documents, folder.path())};
}

// Build::Wps always expects alternating sides; otherwise the first section's mirror margins
// decide. For example, Build::Word without mirror margins gives Centred, with the number in the
// middle of the box.
userdocs::Sides sidesOf(Build build, const userdocs::EngineView& view) {
    return build == Build::Wps || view.mirrorMargins ? userdocs::Sides::Alternating
                                                     : userdocs::Sides::Centred;
}

// For example, (30, Build::Wps) gives "30PagesWPS".
std::string nameOf(const testing::TestParamInfo<std::tuple<int, Build>>& info) {
    return std::to_string(std::get<0>(info.param)) + "Pages" + userdocs::buildName(std::get<1>(info.param));
}

class LibreOfficeDocumentTest : public testing::TestWithParam<std::tuple<int, Build>> {};

TEST_P(LibreOfficeDocumentTest, LandscapePagesAtTheFirstAMiddleAndTheLastPageShowTheirNumbers) {
    if (!userdocs::rendererInstalled())
        GTEST_SKIP()
            << "LibreOffice or poppler-utils is not installed: no document of LibreOffice's is made.";
    const auto [pages, build] = GetParam();
    testsupport::TempFolder folder;
    // Eight paragraphs fill a page; the document of 30 pages has headings, a table, a picture and a
    // footnote too.
    userdocs::Content content =
        pages == 30 ? userdocs::Content::HeadingsTableImageFootnote : userdocs::Content::TextOnly;
    const std::string original =
        userdocs::libreOfficeDocument(folder.path(), "saved-by-libreoffice", pages * 8, content);
    // With paragraphs false, only the page count and mirror margins are read. The insertion places
    // come from the page count of the opened document, not from `pages`: a view of 10 pages gives
    // 1, 5 and 10.
    const userdocs::EngineView view = userdocs::engineView(original, false);
    std::vector<Inserted> inserted =
        insertAtPages(build, original, {1, (view.pages + 1) / 2, view.pages}, folder);
    Rendered rendered = renderWithOriginal(inserted, original, folder);
    // The original must render before any copy is judged. EXPECT_GE allows LibreOffice to lay it
    // out on more pages than were asked for.
    ASSERT_TRUE(rendered.pages.back().ok) << rendered.pages.back().problem;
    EXPECT_GE(rendered.pages.back().pages, pages);
    for (std::size_t i = 0; i < inserted.size(); ++i) {
        SCOPED_TRACE("the landscape page put in at page " + std::to_string(inserted[i].page));
        const rendertest::RenderedDocument& result = rendered.pages[i];
        ASSERT_TRUE(result.ok) << result.problem;
        // Each copy received exactly one landscape page.
        expectNone(userdocs::checkLandscapeBoxes(result, sidesOf(build, view), 1));
        // With false, only the first portrait page after the landscape page has to show a number,
        // but any number shown must be that page's own.
        expectNone(userdocs::checkPageNumbers(result, false));
        // Every page of each copy must still show the user's footer with its own number.
        expectNone(userdocs::checkUserFooter(result, userdocs::UserFooterBefore, userdocs::UserFooterAfter));
        ASSERT_TRUE(rendered.texts[i] && rendered.texts.back());
        // Exactly one title line is the only text allowed to differ from the original.
        expectNone(userdocs::checkTextKept(*rendered.texts.back(), *rendered.texts[i], 1));
    }
}

// Three lengths times two builds make six instances.
INSTANTIATE_TEST_SUITE_P(SavedByLibreOffice, LibreOfficeDocumentTest,
                         testing::Combine(testing::Values(10, 30, 200),
                                          testing::Values(Build::Word, Build::Wps)),
                         nameOf);

class PagesAddedTest : public testing::TestWithParam<Build> {};

// Pages put in front of a landscape page move it; the correction keeps its box showing its number.
TEST_P(PagesAddedTest, AfterPagesWentInInFrontTheCorrectedBoxShowsTheNewNumber) {
    if (!userdocs::rendererInstalled())
        GTEST_SKIP()
            << "LibreOffice or poppler-utils is not installed: no document of LibreOffice's is made.";
    const Build build = GetParam();
    testsupport::TempFolder folder;
    const std::string original = userdocs::libreOfficeDocument(folder.path(), "saved-by-libreoffice", 10 * 8,
                                                               userdocs::Content::TextOnly);
    // The landscape page goes in at page 5 of a document of about 10 pages.
    std::vector<Inserted> inserted = insertAtPages(build, original, {5}, folder);
    const std::string moved = folder.file("moved.docx");
    // Works on the saved copy: with the cursor at page 2, two portrait insertions push the
    // landscape page further back, and the correction then renumbers its box.
    userdocs::HostRun run =
        userdocs::runHost(build, inserted[0].saved, {"--at-page", "2"},
                          {"插入竖排页面", "插入竖排页面", CorrectLandscapeNumbers}, moved, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Here the page numbers in the Inserted entries are only labels. pages[0] is the first copy,
    // pages[1] the moved one, and back() the original.
    Rendered rendered = renderWithOriginal({{5, inserted[0].saved}, {2, moved}}, original, folder);
    ASSERT_TRUE(rendered.pages[1].ok) << rendered.pages[1].problem;
    const std::vector<int> before = userdocs::insertedLandscapePages(rendered.pages[0]);
    const std::vector<int> after = userdocs::insertedLandscapePages(rendered.pages[1]);
    ASSERT_EQ(after.size(), 1u);
    // Vectors compare lexicographically. With one landscape page each, the page must now stand
    // later; {5} before needs a page above 5 after.
    EXPECT_GT(after, before);
    // The expected side comes from the original's first section.
    const userdocs::EngineView view = userdocs::engineView(original, false);
    expectNone(userdocs::checkLandscapeBoxes(rendered.pages[1], sidesOf(build, view), 1));
    expectNone(userdocs::checkPageNumbers(rendered.pages[1], false));
    expectNone(
        userdocs::checkUserFooter(rendered.pages[1], userdocs::UserFooterBefore, userdocs::UserFooterAfter));
    ASSERT_TRUE(rendered.texts[1] && rendered.texts.back());
    expectNone(userdocs::checkTextKept(*rendered.texts.back(), *rendered.texts[1], 1));
}

INSTANTIATE_TEST_SUITE_P(SavedByLibreOffice, PagesAddedTest, testing::Values(Build::Word, Build::Wps),
                         [](const testing::TestParamInfo<Build>& info) {
                             // The instances are named "Word" and "WPS".
                             return userdocs::buildName(info.param);
                         });

class NoticeTest : public testing::TestWithParam<std::tuple<int, Build>> {};

TEST_P(NoticeTest, ALandscapePageAtEachPageShowsItsNumberAndThePortraitPagesKeepTheirs) {
    if (!userdocs::rendererInstalled())
        GTEST_SKIP() << "LibreOffice or poppler-utils is not installed: the rendering is not checked.";
    const auto [pages, build] = GetParam();
    // The body items that give the notice that many pages.
    constexpr int itemsFor[] = {0, 0, 2, 7, 13, 18, 24};
    testsupport::TempFolder folder;
    const std::string original = userdocs::producedNotice(folder.path(), build, itemsFor[pages]);
    const userdocs::EngineView view = userdocs::engineView(original, false);
    // Stops the test if the item counts no longer give the notice that many pages.
    ASSERT_EQ(view.pages, pages);
    std::vector<int> every;
    for (int page = 1; page <= pages; ++page)
        every.push_back(page);
    // One copy per page, each with a landscape page inserted at that page: 5 pages give 5 copies.
    std::vector<Inserted> inserted = insertAtPages(build, original, every, folder);
    Rendered rendered = renderWithOriginal(inserted, original, folder);
    for (std::size_t i = 0; i < inserted.size(); ++i) {
        SCOPED_TRACE("the landscape page put in at page " + std::to_string(inserted[i].page));
        const rendertest::RenderedDocument& result = rendered.pages[i];
        ASSERT_TRUE(result.ok) << result.problem;
        expectNone(userdocs::checkLandscapeBoxes(result, sidesOf(build, view), 1));
        // Unlike the LibreOffice-saved documents, every portrait page of a notice must show its
        // number.
        expectNone(userdocs::checkPageNumbers(result, true));
        expectNone(userdocs::checkNumbersLevel(result));
        ASSERT_TRUE(rendered.texts[i] && rendered.texts.back());
        expectNone(userdocs::checkTextKept(*rendered.texts.back(), *rendered.texts[i], 1));
    }
}

// Five page counts times two builds make ten instances.
INSTANTIATE_TEST_SUITE_P(Produced, NoticeTest,
                         testing::Combine(testing::Values(2, 3, 4, 5, 6),
                                          testing::Values(Build::Word, Build::Wps)),
                         nameOf);

} // namespace
