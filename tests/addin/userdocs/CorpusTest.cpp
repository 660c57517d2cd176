// The section tools on the public corpus of real .docx files (written by Word, LibreOffice, Google Docs
// and by hand), in both builds: with the cursor in body text at the first, a middle and the last page, a
// landscape page goes in and is corrected, and a portrait page goes in at the first. Each saved document
// opens in LibreOffice and keeps its text and its footers; the landscape page shows its own number on its
// side, and the page after it its own. A document without body text gets the command's message. The
// files are split into groups that run side by side.
#include "tests/addin/userdocs/PageChecks.h"
#include "tests/addin/userdocs/UserDocuments.h"
#include "tests/support/PublicCorpus.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>

namespace {

using userdocs::Build;

constexpr int Groups = 8;
constexpr const char* InsertLandscapePage = "插入横排页面";
constexpr const char* InsertPortraitPage = "插入竖排页面";
constexpr const char* CorrectLandscapeNumbers = "校正横排页码";
constexpr const char* LandscapeMessage =
    "操作错误！请将鼠标光标移动到需插入横排页的正文文字处，点击菜单“插入横排页面”插入。";

std::vector<std::filesystem::path> corpusFiles(int group) {
    std::vector<std::string> files = corpus::documentsIn(DQX_PUBLIC_CORPUS);
    std::vector<std::filesystem::path> mine;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (static_cast<int>(i % Groups) == group)
            mine.push_back(files[i]);
    }
    return mine;
}

// One document saved by dqxhost, and what it must show.
struct Saved {
    std::string original;
    std::string path;
    std::string what;
    int titles;
    userdocs::Sides sides;
};

// The body paragraphs on the first, a middle and the last page, each once.
std::vector<int> placesOf(const userdocs::EngineView& view) {
    std::vector<int> places;
    for (int page : {1, (view.pages + 1) / 2, view.pages}) {
        if (page < 1 || page > view.pages)
            continue;
        int paragraph = view.bodyParagraphOnPage[static_cast<std::size_t>(page - 1)];
        if (paragraph > 0 && std::find(places.begin(), places.end(), paragraph) == places.end())
            places.push_back(paragraph);
    }
    return places;
}

class CorpusTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (corpus::documentsIn(DQX_PUBLIC_CORPUS).empty())
            GTEST_SKIP() << "no public documents in " << DQX_PUBLIC_CORPUS;
        if (!userdocs::rendererInstalled())
            GTEST_SKIP() << "LibreOffice or poppler-utils is not installed: the rendering is not checked.";
    }

    std::string savedName(const std::filesystem::path& file, const std::string& what) {
        return folder.file(std::to_string(++count) + "-" + file.stem().string() + "-" + what + ".docx");
    }

    // Runs the commands on the document as a user does; what they saved goes into `saved`.
    void runCommands(const std::filesystem::path& file, std::vector<Saved>& saved) {
        SCOPED_TRACE(file.filename().string());
        const std::string original = file.string();
        userdocs::EngineView view;
        try {
            view = userdocs::engineView(original, true);
        } catch (const std::exception& error) {
            // A file that the reader refuses is refused by dqxhost in the same words.
            userdocs::HostRun run = userdocs::runHost(Build::Word, original, {}, {InsertLandscapePage},
                                                      savedName(file, "refused"), folder.path());
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_NE(run.output.find(error.what()), std::string::npos) << run.output;
            return;
        }
        std::vector<int> places = placesOf(view);
        for (Build build : {Build::Word, Build::Wps}) {
            if (places.empty()) {
                userdocs::HostRun run = userdocs::runHost(build, original, {}, {InsertLandscapePage},
                                                          savedName(file, "no-text"), folder.path());
                EXPECT_NE(run.output.find(LandscapeMessage), std::string::npos) << run.output;
                continue;
            }
            userdocs::Sides sides = build == Build::Wps || view.mirrorMargins ? userdocs::Sides::Alternating
                                                                              : userdocs::Sides::Centred;
            for (int paragraph : places) {
                std::string what =
                    std::string(userdocs::buildName(build)) + "-landscape-" + std::to_string(paragraph);
                run(build, original, paragraph, {InsertLandscapePage, CorrectLandscapeNumbers},
                    {original, savedName(file, what), what, 1, sides}, saved);
            }
            std::string what = std::string(userdocs::buildName(build)) + "-portrait";
            run(build, original, places.front(), {InsertPortraitPage},
                {original, savedName(file, what), what, 0, sides}, saved);
        }
    }

    void run(Build build, const std::string& original, int paragraph, const std::vector<std::string>& clicks,
             const Saved& result, std::vector<Saved>& saved) {
        userdocs::HostRun run =
            userdocs::runHost(build, original, {"--at-paragraph", std::to_string(paragraph)}, clicks,
                              result.path, folder.path());
        EXPECT_EQ(run.exitCode, 0) << result.what << ": " << run.output;
        EXPECT_FALSE(run.showedMessage()) << result.what << ": " << run.output;
        if (run.exitCode == 0)
            saved.push_back(result);
    }

    testsupport::TempFolder folder;
    int count = 0;
};

TEST_P(CorpusTest, SectionCommandsWorkKeepTheTextAndFootersAndNumberTheLandscapePage) {
    std::vector<Saved> saved;
    std::vector<std::string> originals;
    for (const std::filesystem::path& file : corpusFiles(GetParam()))
        runCommands(file, saved);
    std::vector<std::string> documents;
    for (const Saved& each : saved) {
        documents.push_back(each.path);
        if (std::find(originals.begin(), originals.end(), each.original) == originals.end())
            originals.push_back(each.original);
    }
    std::vector<rendertest::RenderedDocument> rendered =
        rendertest::renderAll(documents, folder.path().string());
    std::vector<std::optional<std::string>> texts = userdocs::plainTexts(documents, folder.path());
    std::vector<std::optional<std::string>> originalTexts = userdocs::plainTexts(originals, folder.path());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const Saved& result = saved[i];
        SCOPED_TRACE(std::filesystem::path(result.original).filename().string() + ", " + result.what);
        ASSERT_TRUE(rendered[i].ok) << "LibreOffice does not open it: " << rendered[i].problem;
        for (const std::string& problem :
             userdocs::checkLandscapeBoxes(rendered[i], result.sides, result.titles))
            ADD_FAILURE() << problem;
        for (const std::string& problem : userdocs::checkPageNumbers(rendered[i], false))
            ADD_FAILURE() << problem;
        auto original = std::find(originals.begin(), originals.end(), result.original) - originals.begin();
        const std::optional<std::string>& before = originalTexts[static_cast<std::size_t>(original)];
        ASSERT_TRUE(before && texts[i]);
        // LibreOffice's plain text leaves a text box out or not as its anchor falls: shapes' text is
        // compared on its own.
        const std::vector<std::string> shapes = userdocs::shapeTexts(result.original);
        for (const std::string& problem : userdocs::checkTextKept(*before, *texts[i], result.titles, shapes))
            ADD_FAILURE() << problem;
        EXPECT_EQ(userdocs::shapeTexts(result.path), shapes);
        std::set<std::string> footers = userdocs::footerTexts(result.path);
        for (const std::string& footer : userdocs::footerTexts(result.original))
            EXPECT_TRUE(footers.contains(footer)) << "the footer text \"" << footer << "\" is gone";
    }
}

INSTANTIATE_TEST_SUITE_P(PublicDocuments, CorpusTest, testing::Range(0, Groups));

} // namespace
