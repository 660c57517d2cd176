// The body import on documents that nobody on this project wrote: every public .docx file
// (DQX_PUBLIC_CORPUS, skipped where it is missing). Each is read without an error, and the body holds
// the main text as LibreOffice shows it, in its order, with nothing added; what the body leaves out is
// what is no body text: list labels, the marks of notes, the text of text boxes.
#include "composer/output/BodyImport.h"
#include "platform/shell/Shell.h"
#include "tests/support/PublicCorpus.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>

namespace {

// What LibreOffice shows of a document beyond its main text, by file: note marks and numbers, and
// text boxes. List labels are not counted (withoutListLabels).
const std::map<std::string, std::string> NoBodyText = {
    {"test_test-data_endnotes", "iii"},         // the endnotes' marks i and ii
    {"test_test-data_footnote-hyperlink", "1"}, // the footnote's mark
    {"test_test-data_footnotes", "12"},         // the footnotes' marks
    {"test_test-data_text-box", "Datumplane"},  // a text box
};

TEST(RealFilesImport, EveryPublicDocumentGivesItsMainTextAsTheBody) {
    std::vector<std::string> files = corpus::documentsIn(DQX_PUBLIC_CORPUS);
    if (files.empty())
        GTEST_SKIP() << "no public documents in " << DQX_PUBLIC_CORPUS;
    if (shell::findProgram("libreoffice").empty())
        GTEST_SKIP() << "LibreOffice is not installed";
    testsupport::TempFolder work;
    auto shown = corpus::convertAll(files, "txt", work.file("txt"), work.file("libreoffice-profile"));
    int imported = 0, same = 0;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::string body;
        try {
            for (const std::string& line : composer::readDocumentParagraphs(file))
                body += line + "\n";
            ++imported;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        ASSERT_FALSE(shown[file].empty()) << "LibreOffice did not read it";
        std::u32string reader = corpus::withoutBlanks(corpus::withoutListLabels(corpus::textOf(shown[file])));
        std::u32string taken = corpus::withoutBlanks(body);
        EXPECT_TRUE(corpus::isSubsequence(taken, reader)) << corpus::utf8(taken) << "\nnot in\n"
                                                          << corpus::utf8(reader);
        corpus::Leftover left = corpus::leftover(taken, reader);
        auto expected = NoBodyText.find(std::filesystem::path(file).stem().string());
        EXPECT_EQ(corpus::utf8(left.unmatched), expected == NoBodyText.end() ? "" : expected->second);
        same += corpus::isSubsequence(taken, reader) && left.missing.empty();
    }
    std::cout << "public documents: " << files.size() << " files, " << imported << " imported, " << same
              << " with the main text as LibreOffice shows it\n";
}

} // namespace
