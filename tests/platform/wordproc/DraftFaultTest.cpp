// A draft that cannot be saved, on a full disk or in a read-only folder: the failure names the folder
// and the system's reason, whoever listens learns of it, and nothing of the draft is left.
#include "platform/wordproc/Document.h"
#include "platform/wordproc/DraftFolder.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/HandOff.h"
#include "tests/platform/wordproc/WordprocFixtures.h"
#include "tests/support/FaultyFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::FaultyFolder;

// Sorting makes two listings comparable whatever order directory_iterator yields; a missing folder
// makes the iterator throw.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Members initialise in declaration order, so the temporary home exists before FaultyFolder
// creates the drafts folder with the chosen fault inside it.
class DraftFault : public testing::TestWithParam<FaultyFolder::Fault> {
protected:
    testsupport::TempFolder home;
    FaultyFolder drafts{home.file("drafts"), GetParam()};
    const std::string folder = home.file("drafts");
};

TEST_P(DraftFault, TheFolderAndTheReasonAreNamedAndNothingIsLeft) {
    // When the fixture reports the fault as unavailable here, the test is skipped with that text
    // rather than failed.
    if (!drafts.unavailable().empty())
        GTEST_SKIP() << drafts.unavailable();
    const std::vector<std::string> before = filesIn(folder);
    const std::string message = "无法在文件夹“" + folder + "”中保存文档：" + drafts.reason() + "。";
    try {
        // Any return counts as a failure; only wordproc::Error is caught, so any other exception
        // also fails the test.
        wordproc::saveDraft(folder, std::string(200'000, 'd'));
        FAIL() << "saved";
    } catch (const wordproc::Error& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
    // An unchanged listing shows that no partial or temporary file was left behind.
    EXPECT_EQ(filesIn(folder), before);

    // A released document: the listener hears the same, nobody hears of a saved draft.
    wordproctest::HandOffRecorder recorder;
    std::vector<std::string> unsaved;
    const std::string kept = wordproc::draftsFolder();
    // The global drafts folder and the unsaved observer are pointed at the fault only for this
    // release, then restored for later tests.
    wordproc::setDraftsFolder(folder);
    wordproc::setUnsavedObserver([&](const std::string& text) { unsaved.push_back(text); });
    {
        // Dropping the new document at the brace releases it, and that release attempts the draft
        // save into the faulty folder.
        auto document = wordproc::Document::load(wordproctest::builtTemplate("dqx0.dqx"),
                                                 wordproc::DocumentKind::New, wordproc::Flavour::Word);
    }
    wordproc::setUnsavedObserver({});
    wordproc::setDraftsFolder(kept);
    // Exactly one notification arrives, worded as the direct save's error, and no hand-off
    // follows.
    EXPECT_EQ(unsaved, std::vector<std::string>{message});
    EXPECT_TRUE(recorder.paths().empty());
    EXPECT_EQ(filesIn(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, DraftFault,
                         testing::Values(FaultyFolder::Fault::Full, FaultyFolder::Fault::ReadOnly),
                         [](const testing::TestParamInfo<FaultyFolder::Fault>& info) {
                             // The fault value gives the instance names FullDisk and
                             // ReadOnlyFolder.
                             return info.param == FaultyFolder::Fault::Full ? "FullDisk" : "ReadOnlyFolder";
                         });

} // namespace
