// The list editors: loading, saving, cancelling, and missing or unwritable list files.
#include "tests/composer/support/FormFixture.h"

#include "composer/core/ListEditors.h"
#include "composer/core/ListFile.h"
#include "composer/windows/TForm18.h"
#include "composer/windows/TForm19.h"
#include "composer/windows/TForm20.h"

using namespace composer;
using Entries = std::vector<std::string>;

namespace {

// Each test gets a TDocument with no owner to own the editor it shows, so the editors can be
// checked to be owned by it.
class ListEditorsTest : public FormTest {
protected:
    // A document form that owns the editors.
    ui::Form& owner = ui::createForm<TDocument>(nullptr);
    std::string cannotOpen(const std::string& suffix) const {
        // The exact report for a list file that does not exist, built from the settings file path
        // plus the list's suffix, such as .jg.
        return "Test program: 无法打开文件“" + iniPath() + suffix + "”：系统找不到指定的文件。";
    }
    // Runs the editor modally; the step is what the user does in it.
    template <class Editor> bool edit(const std::function<void(Editor&)>& step) {
        // Queues the step to run in the editor once it is shown, then shows it; the result is true
        // after OK and false after a cancel, as the tests below expect.
        then([&](ui::Form& form) { step(dynamic_cast<Editor&>(form)); });
        return showListEditor<Editor>(owner);
    }
};

void confirm(ui::Button& ok) {
    // Presses the form's default button instead of clicking ok, so a save that happens also shows
    // that OK is the default; the ok argument only selects the form.
    ok.form().pressDefaultButton();
}

} // namespace

TEST_F(ListEditorsTest, TheAbbreviationEditorLoadsAndSavesTheWholeList) {
    // The file mixes a lone \n with \r\n breaks; in the box every break becomes \r\n, and the
    // empty line survives as an empty entry.
    writeList(".jg", "某府\r\n某办\n\r\n某委");
    EXPECT_TRUE(edit<TForm18>([&](TForm18& e) {
        EXPECT_EQ(e.caption(), "常用机关代字设置");
        EXPECT_EQ(e.Label1.caption(), "请输入常用机关代字：");
        EXPECT_EQ(e.Label2.caption(), "(以行为单位分隔)");
        EXPECT_EQ(e.owner(), &owner);
        EXPECT_EQ(e.Memo1.text(), "某府\r\n某办\r\n\r\n某委");
        e.Memo1.userType("\n某局");
        confirm(e.Button1);
    }));
    // The text is saved as the box holds it, with \r\n between lines and no break after the last
    // one.
    EXPECT_EQ(readList(".jg"), "某府\r\n某办\r\n\r\n某委\r\n某局");
    EXPECT_EQ(readListFile(iniPath() + ".jg"), (Entries{"某府", "某办", "", "某委", "某局"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ListEditorsTest, TwoLinesSaveWithOneBreakAndAnEmptyBoxSavesAnEmptyFile) {
    writeList(".qf", "张三\r\n");
    EXPECT_TRUE(edit<TForm20>([&](TForm20& e) {
        EXPECT_EQ(e.caption(), "常用签发人设置");
        EXPECT_EQ(e.Label1.caption(), "请输入常用签发人姓名：");
        e.Memo1.userSetText("张三\n李四");
        confirm(e.Button1);
    }));
    // The file had a break after 张三, but the saved text ends at 李四 because what is written is the
    // box's text.
    EXPECT_EQ(readList(".qf"), "张三\r\n李四");
    EXPECT_TRUE(edit<TForm20>([&](TForm20& e) {
        e.Memo1.clear();
        confirm(e.Button1);
    }));
    // Clearing the box gives a file of zero bytes, which reads back as no entries.
    EXPECT_EQ(readList(".qf"), "");
    EXPECT_EQ(readListFile(iniPath() + ".qf"), Entries{});
}

TEST_F(ListEditorsTest, CancelLeavesTheFilesUntouched) {
    writeList(".jg", "某府\r\n");
    // Button2 cancels, so the cleared box is not written.
    EXPECT_FALSE(edit<TForm18>([&](TForm18& e) {
        e.Memo1.clear();
        user([&] { e.Button2.userClick(); });
    }));
    EXPECT_EQ(readList(".jg"), "某府\r\n");
    EXPECT_FALSE(edit<TForm19>([&](TForm19& e) {
        e.Memo1.userType("甲");
        user([&] { e.pressCancelButton(); }); // Escape
    }));
    // A cancel creates neither list file of the number editor.
    EXPECT_FALSE(exists(iniPath() + ".l"));
    EXPECT_FALSE(exists(iniPath() + ".r"));
}

TEST_F(ListEditorsTest, AMissingFileIsReportedTheBoxStaysEmptyAndOkCreatesIt) {
    EXPECT_TRUE(edit<TForm18>([&](TForm18& e) {
        EXPECT_EQ(messages, std::vector<std::string>{cannotOpen(".jg")}) << "shown while the window is made";
        EXPECT_EQ(e.Memo1.text(), "");
        confirm(e.Button1);
    }));
    // OK on an empty box creates the missing file with no content.
    EXPECT_TRUE(exists(iniPath() + ".jg"));
    EXPECT_EQ(readList(".jg"), "");
}

TEST_F(ListEditorsTest, TheNumberEditorLoadsItsTwoFilesIndependently) {
    writeList(".r", "号\r\n字");
    EXPECT_TRUE(edit<TForm19>([&](TForm19& e) {
        EXPECT_EQ(e.caption(), "常用编号设置");
        EXPECT_EQ(e.Label2.caption(), "编号左侧：");
        EXPECT_EQ(e.Label3.caption(), "编号右侧：");
        // Only .l is missing, so only it is reported while .r still loads.
        EXPECT_EQ(messages, std::vector<std::string>{cannotOpen(".l")});
        EXPECT_EQ(e.Memo1.text(), "");
        EXPECT_EQ(e.Memo2.text(), "号\r\n字");
        e.Memo1.userType("某纪");
        e.Memo2.userType("\n");
        confirm(e.Button1);
    }));
    EXPECT_EQ(readList(".l"), "某纪");
    // The typed \n leaves a break after the last line, yet readListFile still yields two entries,
    // so a trailing break adds no empty entry.
    EXPECT_EQ(readList(".r"), "号\r\n字\r\n");
    EXPECT_EQ(readListFile(iniPath() + ".r"), (Entries{"号", "字"}));
}

TEST_F(ListEditorsTest, AFileThatCannotBeWrittenIsReportedAndTheEditorStillCloses) {
    writeList(".l", "甲");
    // A folder in place of .r makes it unreadable at load and unwritable at save.
    blockWithFolder(iniPath() + ".r");
    EXPECT_TRUE(edit<TForm19>([&](TForm19& e) {
        EXPECT_EQ(messages.size(), 1u) << "the right list cannot be read";
        e.Memo1.userType("乙");
        e.Memo2.userType("丙");
        user([&] { e.Button1.userClick(); });
    }));
    // The failed write is a second message, and the editor has still returned true.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].rfind("Test program: 无法创建文件", 0), 0u) << messages[1];
    EXPECT_EQ(readList(".l"), "甲乙") << "the left list was written first";
}

TEST_F(ListEditorsTest, AListThatExistsButCannotBeReadIsNotWipedByOk) {
    // The list exists but is a folder; since it was never loaded, OK does not try to write it, so
    // no creation error follows and the folder's contents remain.
    blockWithFolder(iniPath() + ".qf");
    EXPECT_TRUE(edit<TForm20>([&](TForm20& e) {
        EXPECT_EQ(messages.size(), 1u);
        confirm(e.Button1);
    }));
    EXPECT_EQ(messages.size(), 1u) << "nothing was written, so nothing failed";
    EXPECT_TRUE(exists(iniPath() + ".qf/blocked"));
}
