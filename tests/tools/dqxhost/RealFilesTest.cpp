// dqxhost on documents that nobody on this project wrote: every public .docx file (DQX_PUBLIC_CORPUS,
// skipped where it is missing) and the packages made for each finding on real files. A user's own
// document opens, shows the add-in's menu, takes a section command and is saved; the copy opens in
// LibreOffice with every character of the original. What cannot be opened ends in a message that says
// why, at once.
#include "platform/shell/Shell.h"
#include "tests/platform/wordproc/WordprocFixtures.h"
#include "tests/support/MadePackages.h"
#include "tests/support/PublicCorpus.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sys/stat.h>

namespace {

using testsupport::ScopedEnvironment;
using testsupport::TempFolder;

// A hanging reader fails the test instead of stopping the suite.
constexpr const char* RunLimit = "60";

wordproctest::ProgramOutput host(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"timeout", RunLimit, DQXHOST});
    return wordproctest::runCapturing(arguments);
}

struct Figures {
    int files = 0, opened = 0, saved = 0, kept = 0;
};

class RealFiles : public ::testing::Test {
protected:
    TempFolder work;
    ScopedEnvironment registry{"DQX_REGISTRY", work.file("registry.reg")};
    ScopedEnvironment data{"XDG_DATA_HOME", work.file("data")};

    std::string copyPath(const std::string& group, const std::string& file) const {
        std::filesystem::create_directories(work.file(group));
        return work.file(group + "/" + std::filesystem::path(file).filename().string());
    }

    // Runs the host on each file twice: with the menu, a section command and a save, and with a save
    // alone; then LibreOffice reads the originals and the copies. Returns what held for how many.
    Figures openEditAndSave(const std::vector<std::string>& files) {
        Figures figures;
        std::vector<std::string> edited, saved;
        for (const std::string& file : files) {
            SCOPED_TRACE(file);
            ++figures.files;
            edited.push_back(copyPath("edited", file));
            wordproctest::ProgramOutput run =
                host({file, "--menu", "--click", "插入竖排页面", "--save", edited.back()});
            EXPECT_EQ(run.exitCode, 0) << run.output;
            figures.opened += run.output.find("menu: <Brevaro>\n") != std::string::npos;
            saved.push_back(copyPath("saved", file));
            wordproctest::ProgramOutput plain = host({file, "--save", saved.back()});
            EXPECT_EQ(plain.exitCode, 0) << plain.output;
            figures.saved += run.exitCode == 0 && plain.exitCode == 0;
        }
        figures.kept = textKept(files, edited, saved);
        return figures;
    }

    // A copy saved as it was has the original's text as LibreOffice reads it, in its order; a copy with
    // a section added has every character of the original's text on its pages (where headers and
    // footers repeat as often as its pages are now).
    int textKept(const std::vector<std::string>& files, const std::vector<std::string>& edited,
                 const std::vector<std::string>& saved) {
        const std::string profile = work.file("libreoffice-profile");
        auto originalText = corpus::convertAll(files, "txt", work.file("original-txt"), profile);
        auto savedText = corpus::convertAll(saved, "txt", work.file("saved-txt"), profile);
        auto editedPages = corpus::convertAll(edited, "pdf", work.file("edited-pdf"), profile);
        int kept = 0;
        for (std::size_t i = 0; i < files.size(); ++i) {
            SCOPED_TRACE(files[i]);
            if (originalText[files[i]].empty()) // LibreOffice itself cannot read it
                continue;
            EXPECT_FALSE(savedText[saved[i]].empty()) << "LibreOffice cannot open the saved copy";
            EXPECT_FALSE(editedPages[edited[i]].empty()) << "LibreOffice cannot open the edited copy";
            if (savedText[saved[i]].empty() || editedPages[edited[i]].empty())
                continue;
            std::u32string original = corpus::withoutBlanks(corpus::textOf(originalText[files[i]]));
            std::u32string copy = corpus::withoutBlanks(corpus::textOf(savedText[saved[i]]));
            EXPECT_EQ(corpus::utf8(copy), corpus::utf8(original));
            std::u32string listed =
                corpus::withoutBlanks(corpus::withoutListLabels(corpus::textOf(originalText[files[i]])));
            corpus::Leftover pages =
                corpus::leftover(listed, corpus::withoutBlanks(corpus::textOf(editedPages[edited[i]])));
            EXPECT_EQ(corpus::utf8(pages.missing), "") << "characters lost by the section command";
            kept += copy == original && pages.missing.empty();
        }
        return kept;
    }
};

void report(const char* what, const Figures& figures) {
    std::cout << what << ": " << figures.files << " files, " << figures.opened << " opened, " << figures.saved
              << " saved, " << figures.kept << " with their text kept\n";
}

#define REQUIRE_LIBREOFFICE()                                                                                \
    if (shell::findProgram("libreoffice").empty() || shell::findProgram("pdftotext").empty())                \
    GTEST_SKIP() << "LibreOffice or poppler-utils is not installed"

TEST_F(RealFiles, EveryPublicDocumentOpensTakesASectionAndIsSavedWithItsText) {
    std::vector<std::string> files = corpus::documentsIn(DQX_PUBLIC_CORPUS);
    if (files.empty())
        GTEST_SKIP() << "no public documents in " << DQX_PUBLIC_CORPUS;
    REQUIRE_LIBREOFFICE();
    Figures figures = openEditAndSave(files);
    report("public documents", figures);
    EXPECT_EQ(figures.opened, figures.files);
    EXPECT_EQ(figures.saved, figures.files);
    EXPECT_EQ(figures.kept, figures.files);
}

TEST_F(RealFiles, PackagesAsRealWritersMakeThemOpenTakeASectionAndAreSavedWithTheirText) {
    REQUIRE_LIBREOFFICE();
    std::vector<std::string> files;
    for (const made::MadePackage& package : made::madePackages()) {
        if (package.refusal.empty())
            files.push_back(work.write(package.name, package.bytes));
    }
    Figures figures = openEditAndSave(files);
    report("made packages", figures);
    EXPECT_EQ(figures.kept, figures.files);
}

TEST_F(RealFiles, WhatCannotBeOpenedEndsAtOnceInAMessageThatSaysWhy) {
    std::vector<std::pair<std::string, std::string>> refused; // file, reason
    for (const made::MadePackage& package : made::madePackages()) {
        if (!package.refusal.empty())
            refused.emplace_back(work.write(package.name, package.bytes), package.refusal);
    }
    const std::string pipe = work.file("管道.docx");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    refused.emplace_back(pipe, "这不是普通文件（而是管道、设备或套接字），不能当作文档读取。");
    const std::string loop = work.file("loop.docx");
    std::filesystem::create_symlink(loop, loop);
    refused.emplace_back(loop, "符号链接的层次太多，可能是循环链接。");
    for (const auto& [file, reason] : refused) {
        SCOPED_TRACE(file);
        wordproctest::ProgramOutput run = host({file, "--menu", "--save", work.file("never.docx")});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(
            run.output.find("dqxhost: cannot open the document " + file + ": 无法打开文件“" + file + "”："),
            std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find(reason), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(work.file("never.docx")));
    }
}

} // namespace
