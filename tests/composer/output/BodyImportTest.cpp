// Importing the body of a document form from a file: text in either encoding, word-processor documents,
// and the failures that must leave the typed body as it was.

#include "composer/output/BodyImport.h"
#include "composer/output/DocConversion.h"
#include "platform/automation/Application.h"
#include "platform/automation/Automation.h"
#include "platform/automation/Paragraphs.h"
#include "platform/automation/Range.h"
#include "platform/shell/Shell.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/OpenDialog.h"
#include "tests/platform/ui/HeadlessFixture.h"
#include "tests/support/MadePackages.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>

using namespace composer;
using testsupport::TempFolder;

namespace {

class ImportForm : public ui::Form {
public:
    explicit ImportForm(ui::Form* owner)
        : ui::Form("ImportForm", owner), Memo2(add<ui::Memo>("Memo2")), Edit15(add<ui::Edit>("Edit15")),
          OpenDialog1(add<ui::OpenDialog>("OpenDialog1")) {}
    ui::Memo& Memo2;
    ui::Edit& Edit15;
    ui::OpenDialog& OpenDialog1;
};

// A .docx with the given paragraphs, written by the word processor.
std::string writeDocument(const TempFolder& dir, const std::string& name, const std::string& text) {
    automation::Document doc =
        automation::CreateObject("word.Application").Documents().Add(DQX_BUILT_TEMPLATES "/dqx0.dqx");
    doc.Paragraphs().Item(1).Range().InsertBefore(text);
    std::string path = dir.file(name);
    doc.SaveAs(path);
    doc.Close();
    return path;
}

// The message of the ImportError that the read throws, or "(no error)".
std::string importRefusal(const std::function<void()>& read) {
    try {
        read();
    } catch (const ImportError& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace

class BodyImport : public HeadlessTest {
protected:
    ImportForm& form = ui::createForm<ImportForm>(nullptr);
    TempFolder dir;
    void importFile(const std::optional<std::string>& path) {
        headless->queueOpenAnswer(path);
        user([&] { ImportBodyText(form.OpenDialog1, form.Edit15, form.Memo2); });
    }
};

TEST_F(BodyImport, TextFilesInEitherEncodingReplaceTheBody) {
    form.Memo2.setText("旧正文");
    importFile(dir.write("a.TXT", text::utf8ToGb18030("第一段\r\n  第二段\r\n")));
    EXPECT_EQ(form.Memo2.lines(), (std::vector<std::string>{"第一段", "  第二段"}));
    EXPECT_EQ(form.Edit15.text(), dir.file("a.TXT"));
    importFile(dir.write("b.txt", "\xEF\xBB\xBF正文\n"));
    EXPECT_EQ(form.Memo2.lines(), (std::vector<std::string>{"正文"}));
    EXPECT_EQ(form.OpenDialog1.filter(), "Word文档|*.doc;*.docx|文本文档|*.txt|*.*|*.*");
    EXPECT_TRUE(form.OpenDialog1.options().fileMustExist);
}

TEST_F(BodyImport, DocumentParagraphsAreTrimmedAndLoseLeadingFullWidthBlanks) {
    std::string path = writeDocument(dir, "body.docx", "　　第一段。  \r\t第二段。\r");
    importFile(path);
    EXPECT_EQ(form.Memo2.lines(), (std::vector<std::string>{"第一段。", "第二段。"}));
    EXPECT_EQ(form.Edit15.text(), path);
}

TEST_F(BodyImport, TheDialogOpensAtHomeThenWhereTheLastImportCameFrom) {
    forgetImportFolder();
    TempFolder home;
    testsupport::ScopedEnvironment homeVariable("HOME", home.path().string());
    importFile(std::nullopt);
    EXPECT_EQ(form.OpenDialog1.initialDir(), home.path().string()) << "not the folder we were started in";
    importFile(dir.write("来文/a.txt", "正文\n"));
    importFile(std::nullopt);
    EXPECT_EQ(form.OpenDialog1.initialDir(), dir.file("来文"));
    // Another form's dialog of the same run opens there too.
    ImportForm& other = ui::createForm<ImportForm>(nullptr);
    headless->queueOpenAnswer(std::nullopt);
    user([&] { ImportBodyText(other.OpenDialog1, other.Edit15, other.Memo2); });
    EXPECT_EQ(other.OpenDialog1.initialDir(), dir.file("来文"));
    forgetImportFolder();
}

TEST_F(BodyImport, ACancelledDialogChangesNothing) {
    form.Memo2.setText("正文");
    form.Edit15.setText("earlier.txt");
    importFile(std::nullopt);
    EXPECT_EQ(form.Memo2.text(), "正文");
    EXPECT_EQ(form.Edit15.text(), "earlier.txt");
}

TEST_F(BodyImport, AFileThatCannotBeReadLeavesTheTypedBodyAndShowsTheChosenFile) {
    form.Memo2.setText("正文");
    const std::string broken = dir.write("broken.docx", "not a package");
    importFile(broken);
    EXPECT_EQ(form.Memo2.text(), "正文");
    EXPECT_EQ(form.Edit15.text(), broken) << "the path shows before the read";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("broken.docx"), std::string::npos) << messages[0];
}

TEST_F(BodyImport, OldWordDocumentsAreConvertedByLibreOffice) {
    if (shell::findProgram("soffice").empty())
        GTEST_SKIP() << "LibreOffice is not installed";
    std::string docx = writeDocument(dir, "old.docx", "旧格式的正文\r");
    ASSERT_EQ(shell::runProgram({"soffice", "-env:UserInstallation=file://" + dir.file("profile"),
                                 "--headless", "--convert-to", "doc", "--outdir", dir.file("doc"), docx}),
              0);
    importFile(dir.file("doc/old.doc"));
    ASSERT_FALSE(form.Memo2.lines().empty()) << (messages.empty() ? "" : messages.back());
    EXPECT_EQ(form.Memo2.lines().front(), "旧格式的正文");
}

TEST(DocConversion, KnowsOldDocumentsByTheirExtension) {
    EXPECT_TRUE(isBinaryWordDocument("a.doc"));
    EXPECT_TRUE(isBinaryWordDocument("/x/通知.DOC"));
    EXPECT_FALSE(isBinaryWordDocument("a.docx"));
    EXPECT_FALSE(isBinaryWordDocument("doc"));
    EXPECT_EQ(lowerCaseExtension("/a.b/c.TxT"), ".txt");
    EXPECT_EQ(bodyLineOf(" \t　　正文　\r"), "正文　");
}

TEST_F(BodyImport, ReadsTheTextAReaderSeesInPackagesAsRealWritersMakeThem) {
    for (const made::MadePackage& package : made::madePackages()) {
        SCOPED_TRACE(package.name);
        form.Memo2.setText("打过的正文");
        messages.clear();
        importFile(dir.write(package.name, package.bytes));
        if (package.refusal.empty()) {
            EXPECT_EQ(form.Memo2.lines(), package.lines) << (messages.empty() ? "" : messages.back());
        } else {
            EXPECT_EQ(form.Memo2.text(), "打过的正文");
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(package.refusal), std::string::npos) << messages[0];
        }
    }
}

TEST_F(BodyImport, OnlyOrdinaryFilesOfABodysSizeAreRead) {
    form.Memo2.setText("打过的正文");
    // A named pipe would keep the form waiting for a writer that never comes, whatever its extension.
    for (const char* name : {"pipe.txt", "pipe.docx", "pipe.doc"}) {
        const std::string pipe = dir.file(name);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        importFile(pipe);
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.back().find("“" + pipe + "”：这不是普通文件（而是管道、设备或套接字）。"),
                  std::string::npos)
            << messages.back();
    }
    // The dialog takes no symbolic link in a loop; a name given otherwise is refused saying so.
    const std::string loop = dir.file("loop.docx");
    const std::string textLoop = dir.file("loop.txt");
    std::filesystem::create_symlink(loop, loop);
    std::filesystem::create_symlink(loop, textLoop);
    EXPECT_EQ(importRefusal([&] { readDocumentParagraphs(loop); }),
              "无法导入“" + loop + "”：符号链接的层次太多，可能是循环链接。");
    EXPECT_EQ(importRefusal([&] { readTextFileLines(textLoop); }),
              "无法导入“" + textLoop + "”：符号链接的层次太多，可能是循环链接。");
    // A sparse file costs no disk and is refused by its size before anything of it is read.
    const std::string large = dir.write("large.txt", "");
    std::filesystem::resize_file(large, MaxImportedTextBytes + 1);
    importFile(large);
    EXPECT_NE(messages.back().find("“" + large + "”：文件过大（超过 8 MB），不像是正文。"), std::string::npos)
        << messages.back();
    EXPECT_EQ(form.Memo2.text(), "打过的正文");
}

TEST(ReaderLines, BreaksStartLinesAndMarksThatShowNoTextAreLeftOut) {
    // A line break and a page break, a note's reference mark, a non-breaking and a soft hyphen, a field
    // character and the paragraph mark.
    EXPECT_EQ(readerLines("　　第一行\v第二行\x02，\x1e\x1f号\f第三页\x13\r"),
              (std::vector<std::string>{"第一行", "第二行，-号", "第三页"}));
    EXPECT_EQ(readerLines("单元格\r\a"), (std::vector<std::string>{"单元格"}));
}

TEST(DocConversion, ALibreOfficeThatDoesNotFinishIsStoppedWithEverythingItStarted) {
    TempFolder dir;
    // A LibreOffice that starts the office and waits on it, as its launcher does. The limit leaves a
    // busy machine time to start both before the conversion is stopped.
    const std::string office =
        dir.write("soffice", "#!/bin/sh\nsleep 600 &\necho $! > \"" + dir.file("office.pid") + "\"\nwait\n");
    std::filesystem::permissions(office, std::filesystem::perms::owner_all);
    testsupport::ScopedEnvironment path("PATH", dir.path().string() + ":/usr/bin:/bin");
    const std::string doc = dir.write("旧文档.doc", "old");
    try {
        ConvertedDocument converted(doc, std::chrono::seconds(3));
        ADD_FAILURE() << "the conversion did not stop";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "无法导入“" + doc + "”：LibreOffice在 3 秒内没有转换完这个文档。");
    }
    // The office the launcher started is gone too (or waits only to be reaped).
    std::string pid = dir.read("office.pid");
    while (!pid.empty() && pid.back() == '\n')
        pid.pop_back();
    ASSERT_FALSE(pid.empty()) << "the stand-in office did not start within the limit";
    std::string state;
    try {
        state = text::readBinaryFile("/proc/" + pid + "/stat", 4096);
    } catch (const text::FileError&) {
    }
    EXPECT_TRUE(state.empty() || state.find(") Z") != std::string::npos) << state;
}
