/*
 * Covers how a released new document becomes a numbered draft file and is handed over: saveDraft
 * writes the text, syncs it, claims a free 文档N.docx name, and syncs the folder, and only after
 * that do observers learn of the path. The tests steer the engine through process-wide hooks: the
 * step, hand-off, unsaved and unopened observers, the drafts folder, the program starter and the
 * opening mode. The tests clear or restore each hook they set before they end, because later tests
 * share them. DraftSteps and StubDesktop install hooks in their constructors and remove them in
 * their destructors, so each object's lifetime bounds what it observes. HandOffRecorder collects
 * the handed-over paths that the tests check.
 */
#include "platform/wordproc/HandOff.h"
#include "platform/shell/DesktopOpener.h"
#include "platform/text/TextFile.h"
#include "platform/wordproc/Document.h"
#include "platform/wordproc/DocumentText.h"
#include "platform/wordproc/DraftFolder.h"
#include "platform/wordproc/Error.h"
#include "tests/platform/wordproc/WordprocFixtures.h"
#include "tests/support/FaultyFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// Sorting makes two listings comparable whatever order directory_iterator yields; a missing folder
// makes the iterator throw.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The document is dropped when the function returns, so one call runs the whole release and
// hand-off of a new document of the given flavour.
void releaseNewDocument(wordproc::Flavour flavour) {
    auto document = wordproc::Document::load(wordproctest::builtTemplate("dqx0.dqx"),
                                             wordproc::DocumentKind::New, flavour);
}

// With 1 and 3 taken, the first save takes 2 and the next skips 3 and takes 4; the existing files
// keep their content.
TEST(HandOff, SavesUnderTheFirstFreeNumberAndNeverOverwrites) {
    testsupport::TempFolder folder;
    folder.write("文档1.docx", "someone else's");
    folder.write("文档3.docx", "kept too");
    EXPECT_EQ(wordproc::saveDraft(folder.path(), "A"), folder.file("文档2.docx"));
    EXPECT_EQ(wordproc::saveDraft(folder.path(), "B"), folder.file("文档4.docx"));
    EXPECT_EQ(folder.read("文档1.docx"), "someone else's");
    EXPECT_EQ(folder.read("文档2.docx"), "A");
    EXPECT_EQ(folder.read("文档4.docx"), "B");
    // Nothing temporary stays behind.
    EXPECT_EQ(filesIn(folder.path()),
              (std::vector<std::string>{"文档1.docx", "文档2.docx", "文档3.docx", "文档4.docx"}));
    // A folder that does not exist yet is created, nested levels included, and its numbering
    // starts at 1.
    EXPECT_EQ(wordproc::saveDraft(folder.file("new/sub"), "C"), folder.file("new/sub/文档1.docx"));
}

TEST(HandOff, NumbersGoOnAfterTheLastDraftGiven) {
    testsupport::TempFolder folder;
    // A busy folder: the first draft looks at it once and takes the first free number.
    for (int n = 1; n <= 300; ++n) {
        if (n != 150)
            std::ofstream(folder.file("文档" + std::to_string(n) + ".docx"));
    }
    // 299 files fill 1 to 300 except 150, and that single gap is what the first search finds.
    EXPECT_EQ(wordproc::saveDraft(folder.path(), "A"), folder.file("文档150.docx"));
    // After that the number after the last one given comes first: a number freed below it stays free,
    // and a name that someone else took meanwhile is skipped.
    std::filesystem::remove(folder.file("文档7.docx"));
    // The last number given was 150, so the search starts at 151; 151 to 300 are taken, giving
    // 301, and the freed 7 below is not revisited.
    EXPECT_EQ(wordproc::saveDraft(folder.path(), "B"), folder.file("文档301.docx"));
    folder.write("文档302.docx", "made meanwhile");
    // The search starts at 302, finds it made by someone else, and takes 303 without touching 302.
    EXPECT_EQ(wordproc::saveDraft(folder.path(), "C"), folder.file("文档303.docx"));
    EXPECT_EQ(folder.read("文档302.docx"), "made meanwhile");
    EXPECT_EQ(folder.read("文档303.docx"), "C");
    // 299 made, minus 7 removed, plus drafts 150, 301 and 303, plus the outside 302 gives 302
    // files, so no leftover temporary file exists.
    EXPECT_EQ(filesIn(folder.path()).size(), 302u) << "nothing temporary stays behind";
}

// Steps of saving a draft as the step observer sees them, the name tried given without its folder.
class DraftSteps {
public:
    // The optional callback sees every step after it is recorded; the default empty function
    // forwards nothing.
    explicit DraftSteps(std::function<void(wordproc::DraftStep, const std::string&)> also = {}) {
        // The observer captures this, so copying is deleted, and only one DraftSteps should be
        // alive at a time because the hook is process-wide.
        wordproc::setDraftStepObserver([this, also](wordproc::DraftStep step, const std::string& path) {
            // Each step is looked up by its numeric value, so the table assumes the DraftStep
            // values 0 to 3 come in exactly this order.
            static const char* const names[] = {"written", "synced", "naming", "folder synced"};
            std::string line = names[static_cast<int>(step)];
            // Only the naming step records the name tried, and only as a bare file name, so
            // expectations do not depend on the temporary folder.
            if (step == wordproc::DraftStep::Naming)
                line += " " + fs::path(path).filename().string();
            m_steps.push_back(line);
            if (also)
                also(step, path);
        });
    }
    // Clearing the hook stops later saves from calling into a destroyed object.
    ~DraftSteps() { wordproc::setDraftStepObserver({}); }
    DraftSteps(const DraftSteps&) = delete;
    DraftSteps& operator=(const DraftSteps&) = delete;

    // A mutable reference lets a test append its own events to the same sequence, as the hand-off
    // ordering test does.
    std::vector<std::string>& steps() { return m_steps; }

private:
    std::vector<std::string> m_steps;
};

TEST(HandOff, ANameTakenBetweenLookingAndNamingIsLeftToItsMaker) {
    testsupport::TempFolder folder;
    // At the first naming step 文档1.docx does not exist, so the hook creates it at the path being
    // tried; at the second attempt it exists, and the hook does nothing.
    DraftSteps steps([&](wordproc::DraftStep step, const std::string& path) {
        // Someone else makes the file of the first name tried, after the folder was looked at.
        if (step == wordproc::DraftStep::Naming && !fs::exists(folder.file("文档1.docx")))
            std::ofstream(path) << "someone else's";
    });
    EXPECT_EQ(wordproc::saveDraft(folder.path(), "A"), folder.file("文档2.docx"));
    // Writing and syncing happen once, before naming; the second naming line shows that the taken
    // name was detected at naming time and the next number was tried.
    EXPECT_EQ(steps.steps(), (std::vector<std::string>{"written", "synced", "naming 文档1.docx",
                                                       "naming 文档2.docx", "folder synced"}));
    EXPECT_EQ(folder.read("文档1.docx"), "someone else's");
    EXPECT_EQ(folder.read("文档2.docx"), "A");
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"文档1.docx", "文档2.docx"}));
}

TEST(HandOff, ADraftIsOnTheDiskWithItsNameBeforeAnyoneLearnsOfIt) {
    DraftSteps steps;
    // Appending to the step list puts the hand-off in the same timeline as the save steps, so
    // their relative order can be checked.
    wordproc::setHandOffObserver([&](const std::string& path) {
        steps.steps().push_back("handed over " + fs::path(path).filename().string());
    });
    releaseNewDocument(wordproc::Flavour::Word);
    wordproc::setHandOffObserver({});
    // Four save steps plus one hand-off; the name is read from the "naming " line at index 2 and
    // must match the name handed over.
    ASSERT_EQ(steps.steps().size(), 5u);
    const std::string name = steps.steps()[2].substr(std::string("naming ").size());
    EXPECT_EQ(steps.steps(), (std::vector<std::string>{"written", "synced", "naming " + name, "folder synced",
                                                       "handed over " + name}));
}

TEST(HandOff, AReleasedNewDocumentIsSavedAndReported) {
    wordproctest::HandOffRecorder recorder;
    {
        auto document = wordproc::Document::load(wordproctest::builtTemplate("dqx0.dqx"),
                                                 wordproc::DocumentKind::New, wordproc::Flavour::Word);
        wordproc::Span first = document->text().paragraph({}, 1);
        document->text().insertBefore(first, "交出的文字");
        // While the document is still alive nothing has been handed over.
        EXPECT_TRUE(recorder.paths().empty());
    }
    std::string draft = recorder.onlyDraft();
    // "文档" is two characters of three UTF-8 bytes each, so the first 6 bytes of the file name are
    // compared.
    EXPECT_EQ(fs::path(draft).filename().string().substr(0, 6), "文档");
    // Reopening the draft as an opened document shows that the inserted text reached the disk.
    auto back = wordproc::Document::load(draft, wordproc::DocumentKind::Opened, wordproc::Flavour::Word);
    EXPECT_EQ(back->text().text(back->text().paragraph({}, 1)), "交出的文字\r");
}

TEST(HandOff, AFailedRunStillHandsOverWhatWasMade) {
    wordproctest::HandOffRecorder recorder;
    try {
        auto document = wordproc::Document::load(wordproctest::builtTemplate("dqx0.dqx"),
                                                 wordproc::DocumentKind::New, wordproc::Flavour::Word);
        wordproc::Span first = document->text().paragraph({}, 1);
        document->text().insertBefore(first, "半成品");
        // The exception unwinds the scope and releases the document, and the recorder still gets
        // its one draft.
        throw std::runtime_error("the run fails here");
    } catch (const std::runtime_error&) {
    }
    std::string draft = recorder.onlyDraft();
    auto back = wordproc::Document::load(draft, wordproc::DocumentKind::Opened, wordproc::Flavour::Word);
    EXPECT_EQ(back->text().text(back->text().paragraph({}, 1)), "半成品\r");
}

TEST(HandOff, OpenedClosedAndUnsavableDocumentsDoNotFailTheRelease) {
    wordproctest::HandOffRecorder recorder;
    {
        auto opened = wordproc::Document::load(wordproctest::builtTemplate("dqx0.dqx"),
                                               wordproc::DocumentKind::Opened, wordproc::Flavour::Word);
        auto closed = wordproc::Document::load(wordproctest::builtTemplate("dqx0.dqx"),
                                               wordproc::DocumentKind::New, wordproc::Flavour::Word);
        // A closed new document and an opened one are both released at the brace, and neither
        // produces a hand-off.
        closed->close();
    }
    EXPECT_TRUE(recorder.paths().empty());

    testsupport::TempFolder folder;
    // A regular file where a folder is needed makes the drafts folder beneath it impossible to
    // create, so the save must fail.
    std::string blocker = folder.write("not-a-folder", "x");
    std::string kept = wordproc::draftsFolder();
    wordproc::setDraftsFolder(blocker + "/drafts");
    // The release must absorb the save failure rather than throw out of the destructor path.
    EXPECT_NO_THROW({
        auto document = wordproc::Document::load(wordproctest::builtTemplate("dqx0.dqx"),
                                                 wordproc::DocumentKind::New, wordproc::Flavour::Wps);
    });
    wordproc::setDraftsFolder(kept);
    EXPECT_TRUE(recorder.paths().empty());
}

// The desktop as a test sees it: every program that the hand-off starts is written down, and the
// programs named in `starting` start.
class StubDesktop {
public:
    // The starter reports success only when the program name, argv[0], is one of those listed in
    // starting.
    explicit StubDesktop(std::vector<std::string> starting) : m_starting(std::move(starting)) {
        shell::setProgramStarter([this](const std::vector<std::string>& argv) {
            m_started.push_back(argv);
            return std::find(m_starting.begin(), m_starting.end(), argv.front()) != m_starting.end();
        });
        wordproc::setUnopenedObserver([this](const std::string& path) { m_unopened.push_back(path); });
        // The destructor puts the opening mode back to Suppressed and clears both hooks, since
        // they capture this.
        wordproc::setHandOffOpening(wordproc::HandOffOpening::Desktop);
    }
    ~StubDesktop() {
        wordproc::setHandOffOpening(wordproc::HandOffOpening::Suppressed);
        wordproc::setUnopenedObserver({});
        shell::setProgramStarter({});
    }
    StubDesktop(const StubDesktop&) = delete;
    StubDesktop& operator=(const StubDesktop&) = delete;

    // The programs that were asked, one line each: the argument vector joined by blanks.
    std::vector<std::string> asked() const {
        std::vector<std::string> lines;
        for (const auto& argv : m_started) {
            std::string line;
            for (const std::string& argument : argv)
                line += (line.empty() ? "" : " ") + argument;
            lines.push_back(line);
        }
        return lines;
    }
    const std::vector<std::string>& unopened() const { return m_unopened; }

private:
    std::vector<std::string> m_starting;
    std::vector<std::vector<std::string>> m_started;
    std::vector<std::string> m_unopened;
};

TEST(HandOff, OpensWithTheHostsProgramThenTheDesktopThenLibreOffice) {
    {
        wordproctest::HandOffRecorder recorder;
        StubDesktop desktop({"libreoffice"});
        releaseNewDocument(wordproc::Flavour::Wps);
        const std::string draft = recorder.onlyDraft();
        // For Wps the host's program comes first, then xdg-open, then LibreOffice; only the last
        // starts, so all three are asked and nothing is reported unopened.
        EXPECT_EQ(desktop.asked(), (std::vector<std::string>{"wps " + draft, "xdg-open " + draft,
                                                             "libreoffice --writer " + draft}));
        EXPECT_TRUE(desktop.unopened().empty());
    }
    {
        wordproctest::HandOffRecorder recorder;
        // Only xdg-open starts here, which is enough for the Word case below.
        StubDesktop desktop({"xdg-open"});
        releaseNewDocument(wordproc::Flavour::Word);
        const std::string draft = recorder.onlyDraft();
        EXPECT_EQ(desktop.asked(), std::vector<std::string>{"xdg-open " + draft})
            << "Word documents go to the desktop's handler first, and the first that starts ends the search";
    }
}

TEST(HandOff, ADocumentThatNothingOpensIsReportedWithItsPathAndKept) {
    wordproctest::HandOffRecorder recorder;
    StubDesktop desktop({});
    releaseNewDocument(wordproc::Flavour::Word);
    const std::string draft = recorder.onlyDraft();
    // For Word two programs are asked and neither starts; the draft's path is reported once as
    // unopened, and the file stays on disk.
    EXPECT_EQ(desktop.asked().size(), 2u);
    EXPECT_EQ(desktop.unopened(), std::vector<std::string>{draft});
    EXPECT_TRUE(fs::is_regular_file(draft));
}

// A draft that cannot be saved, on a full disk or in a read-only folder: the failure names the folder and
// the system's reason, whoever listens learns of it, and nothing of the draft is left.
using testsupport::FaultyFolder;

// Members initialise in declaration order, so the temporary home exists before FaultyFolder
// creates the faulty drafts folder inside it.
class DraftFault : public testing::TestWithParam<FaultyFolder::Fault> {
protected:
    testsupport::TempFolder home;
    FaultyFolder drafts{home.file("drafts"), GetParam()};
    const std::string folder = home.file("drafts");
};

TEST_P(DraftFault, TheFolderAndTheReasonAreNamedAndNothingIsLeft) {
    // A fault the fixture cannot arrange here is a skip with its text, not a failure.
    if (!drafts.unavailable().empty())
        GTEST_SKIP() << drafts.unavailable();
    const std::vector<std::string> before = filesIn(folder);
    const std::string message = "无法在文件夹“" + folder + "”中保存文档：" + drafts.reason() + "。";
    try {
        // Any return is a failure; only wordproc::Error is caught, so any other exception also
        // fails the test.
        wordproc::saveDraft(folder, std::string(200'000, 'd'));
        FAIL() << "saved";
    } catch (const wordproc::Error& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
    // An unchanged listing shows that no partial or temporary file survived the failure.
    EXPECT_EQ(filesIn(folder), before);

    // A released document: the listener hears the same, nobody hears of a saved draft.
    wordproctest::HandOffRecorder recorder;
    std::vector<std::string> unsaved;
    const std::string kept = wordproc::draftsFolder();
    wordproc::setDraftsFolder(folder);
    wordproc::setUnsavedObserver([&](const std::string& text) { unsaved.push_back(text); });
    {
        // Releasing at the brace triggers a save into the faulty folder, which must reach the
        // unsaved observer as the same message.
        auto document = wordproc::Document::load(wordproctest::builtTemplate("dqx0.dqx"),
                                                 wordproc::DocumentKind::New, wordproc::Flavour::Word);
    }
    wordproc::setUnsavedObserver({});
    wordproc::setDraftsFolder(kept);
    EXPECT_EQ(unsaved, std::vector<std::string>{message});
    // A failed save hands nothing over.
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
