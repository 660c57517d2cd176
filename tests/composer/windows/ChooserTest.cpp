// The chooser: start-up paths, dispatch of the choices, the settings button and blank documents.
#include "tests/composer/support/FormFixture.h"

#include "composer/windows/ChooserChoices.h"
#include "composer/windows/TForm1.h"
#include "composer/windows/TForm10.h"

#include <fstream>
#include <iterator>
#include <set>

using namespace composer;

namespace {

// A document form as the chooser opens it.
class TFormProbe : public ui::Form {
public:
    // The owner is passed on to ui::Form so owner() can be compared with the chooser, and Edit1 is
    // bound to the control that add creates, which is the field a second instance must show blank.
    explicit TFormProbe(ui::Form* owner) : ui::Form("TFormProbe", owner), Edit1(add<ui::Edit>("Edit1")) {}
    ui::Edit& Edit1;
};

class ChooserTest : public FormTest {
protected:
    // A fresh chooser with no owner is made for each test before its body runs, so its constructor
    // has already set the process paths that CreationSetsTheProcessPaths checks.
    TForm1& chooser = ui::createForm<TForm1>(nullptr);
    void pressNext() {
        // Button1 dispatches the checked choice; the click goes through user() like the other
        // clicks here that can end in a message box or a modal form.
        user([&] { chooser.Button1.userClick(); });
    }
};

// The exact text the chooser reports when no dispatching choice is checked;
// NothingChosenIsReported counts one copy of it per attempt.
const char* const NoChoice = "系统提示: 请选择您要输出的文种！";

} // namespace

TEST_F(ChooserTest, CreationSetsTheProcessPaths) {
    // The data folder is dqx under the fixture's home, and creating the chooser makes it; at start
    // the template folder is that folder itself, with no subfolder.
    const std::string data = (home.path() / "dqx").string();
    EXPECT_EQ(chooser.caption(), "请选择行文格式：");
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_EQ(paths().IniPath, data + "/dqx.ini");
    EXPECT_EQ(paths().TemplateFolder, data);
}

TEST_F(ChooserTest, NothingChosenIsReported) {
    pressNext();
    EXPECT_EQ(messages, std::vector<std::string>{NoChoice});
    EXPECT_EQ(headless->lastMessage()->request.owner, &chooser);
    chooser.show();
    // Enter takes the same path as Button1, so a second copy of the message is added.
    user([&] { EXPECT_TRUE(chooser.pressDefaultButton()); }); // Enter
    EXPECT_EQ(messages.size(), 2u);
    // RadioButton15 is hidden and is checked directly rather than clicked; it dispatches nothing
    // and yields the third message.
    chooser.RadioButton15.setChecked(true);
    pressNext();
    EXPECT_EQ(messages.size(), 3u) << "the hidden RadioButton15 counts as no choice";
    EXPECT_EQ(chooser.windowState(), ui::WindowState::Normal);
}

TEST_F(ChooserTest, EveryVisibleChoiceIsInOnePanelGroupAndDispatches) {
    std::set<std::string> dispatching;
    // The names of the choices that dispatch somewhere, against which each visible radio button in
    // Panel1 is checked.
    for (const ChooserChoice& choice : chooserChoices())
        dispatching.insert(std::string(choice.radio));
    int visible = 0;
    for (ui::Control* control : chooser.Panel1.controls()) {
        auto* radio = dynamic_cast<ui::RadioButton*>(control);
        if (!radio || !radio->visible())
            continue;
        ++visible;
        EXPECT_TRUE(dispatching.contains(radio->name())) << radio->name();
        EXPECT_FALSE(radio->checked()) << "nothing is chosen when the chooser opens";
    }
    // Sixteen visible radio buttons, each found in the dispatch table.
    EXPECT_EQ(visible, 16);
    // RadioButton3 and RadioButton21 sit in different frames, yet checking the second clears the
    // first.
    chooser.RadioButton3.userClick();
    chooser.RadioButton21.userClick();
    EXPECT_FALSE(chooser.RadioButton3.checked()) << "the three frames make one group";
}

TEST_F(ChooserTest, AChoiceWithoutItsFormDoesNothing) {
    // A leftover variant of 2 is set first, so the later 0 shows that the dispatch resets it even
    // though no form opens for RadioButton2.
    paths().TemplateVariant = 2;
    chooser.RadioButton2.userClick();
    pressNext();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(paths().TemplateVariant, 0);
    EXPECT_EQ(chooser.windowState(), ui::WindowState::Normal);
}

TEST_F(ChooserTest, HiddenChoicesSetTheTemplateVariant) {
    const std::pair<ui::RadioButton*, int> variants[] = {
        {&chooser.RadioButton16, 1}, {&chooser.RadioButton19, 2}, {&chooser.RadioButton20, 3},
        {&chooser.RadioButton17, 2}, {&chooser.RadioButton18, 3}, {&chooser.RadioButton10, 0}};
    for (const auto& [radio, variant] : variants) {
        // Only a button with variant 0 may be visible, as RadioButton10 is; e.g. RadioButton16
        // gives 1, and RadioButton19 and RadioButton17 both give 2, all from hidden buttons.
        EXPECT_FALSE(radio->visible() && variant != 0) << radio->name();
        radio->setChecked(true);
        pressNext();
        EXPECT_EQ(paths().TemplateVariant, variant) << radio->name();
    }
}

TEST_F(ChooserTest, AFormOpensAsANewModalInstanceWhileTheChooserIsMinimised) {
    TFormProbe* first = nullptr;
    // The step given to then() runs with the form that the next call shows modally; meanwhile the
    // chooser must be minimised, and the new form must be owned by it and be the current instance.
    then([&](ui::Form& form) {
        EXPECT_EQ(chooser.windowState(), ui::WindowState::Minimised);
        first = dynamic_cast<TFormProbe*>(&form);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->owner(), &chooser);
        EXPECT_EQ(currentInstance<TFormProbe>(), first);
        first->Edit1.userType("left over");
        user([&] { form.close(); });
    });
    chooser.OpenForm<TFormProbe>();
    // Once the modal form closes, the chooser is restored to Normal.
    EXPECT_EQ(chooser.windowState(), ui::WindowState::Normal);

    then([&](ui::Form& form) {
        auto& second = dynamic_cast<TFormProbe&>(form);
        EXPECT_NE(&second, first);
        EXPECT_EQ(second.Edit1.text(), "") << "a fresh form, not the values of the first";
        EXPECT_EQ(currentInstance<TFormProbe>(), &second);
        user([&] { form.close(); });
    });
    chooser.OpenForm<TFormProbe>();
    // first still points to a living form, so reading its Edit1 after the second run is valid.
    EXPECT_EQ(first->Edit1.text(), "left over") << "earlier instances are kept";
}

TEST_F(ChooserTest, TheSettingsButtonOpensTheSettingsWindow) {
    then([&](ui::Form& form) {
        EXPECT_EQ(form.className(), "TForm10");
        EXPECT_EQ(form.owner(), &chooser);
        EXPECT_EQ(chooser.windowState(), ui::WindowState::Minimised);
        user([&] { form.close(); });
    });
    user([&] { chooser.Button2.userClick(); });
    // The chooser is restored once the settings window closes.
    EXPECT_EQ(chooser.windowState(), ui::WindowState::Normal);
}

TEST_F(ChooserTest, ABlankDocumentThatCannotBeMadeIsReportedAndTheChooserComesBack) {
    // No template is installed in the fresh data folder.
    chooser.RadioButton10.userClick();
    // RadioButton10 makes a blank document; with no template the failure comes back as one
    // message, and rfind at position 0 checks its prefix.
    pressNext();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Test program: ", 0), 0u) << "the exception dialog reports it";
    EXPECT_EQ(chooser.windowState(), ui::WindowState::Normal) << "no window is left minimised";
}

namespace {

// The start of the composer on a data folder as an earlier run or an editor left it.
class ChooserStartTest : public FormTest {
protected:
    // Binary mode keeps the bytes exactly, so the \r\n breaks, the UTF-8 mark and the NULs reach
    // the file as written.
    void writeFile(const std::string& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string readFile(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file as raw bytes, for comparing a file with what was written to it.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The fixture itself creates no chooser, so each test can place files in the data folder
    // before start() makes the chooser that reads them.
    TForm1& start() { return ui::createForm<TForm1>(nullptr); }
};

} // namespace

TEST_F(ChooserStartTest, ASettingsFileSavedInUtf8IsReadAsItsText) {
    // A UTF-8 byte order mark precedes the text; fwjg names a section holding xz=0, and the
    // template folder found from it is the dang subfolder, the same one a profile confirmed with
    // RadioButton3 selects in the settings window.
    writeFile(iniPath(), "\xEF\xBB\xBF[dqx]\r\nfwjg=某县委\r\n[某县委]\r\nxz=0\r\n");
    start();
    EXPECT_EQ(messages, std::vector<std::string>{});
    EXPECT_EQ(paths().TemplateFolder, paths().DataFolder + "/dang") << "the current profile is found";
}

TEST_F(ChooserStartTest, ASettingsFileThatCannotBeReadRightIsNamedOnceAndLeftAlone) {
    // UTF-16 without its mark: half of its bytes are NULs.
    std::string unmarked;
    // Each ASCII character is followed by a NUL, as UTF-16 little-endian without its mark stores
    // it, so the first line already holds a NUL.
    for (char c : std::string("[dqx]\r\nfwjg=a\r\n"))
        unmarked += std::string(1, c) + '\0';
    writeFile(iniPath(), unmarked);
    TForm1& chooser = start();
    // The problem is reported exactly once while the chooser is created, naming the file.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "Test program: 无法读取设置文件“" + iniPath() +
                  "”：第 1 行含有空字符，可能是没有字节顺序标记的 UTF-16 编码（程序只读取 GB18030、UTF-8 "
                  "和带标记的 UTF-16 编码）。为免丢失其中的设置，程序不会改写这个文件；请修复或移走它。");
    // The settings window cannot overwrite it either.
    then([&](ui::Form& form) {
        auto& window = dynamic_cast<TForm10&>(form);
        window.ComboBox8.setText("某局");
        // Button2 of TForm10 confirms; the save is refused, so the same message appears a second
        // time and the window does not close.
        user([&] { window.Button2.userClick(); });
        EXPECT_EQ(window.modalResult(), ui::mrNone) << "what the user set stays in the window";
        user([&] { form.close(); });
    });
    user([&] { chooser.Button2.userClick(); });
    EXPECT_EQ(messages, std::vector<std::string>(2, messages[0])) << "the save says why it did not write";
    // The unreadable file keeps every original byte.
    EXPECT_EQ(readFile(iniPath()), unmarked);
}

TEST_F(ChooserStartTest, WhatAKilledSaveLeftIsRemovedAtTheStart) {
    writeFile(iniPath(), "[dqx]\r\nfwjg=甲\r\n");
    // Files beside the settings file with an extra suffix after .tmp- or after .jg. are what an
    // interrupted save leaves; start-up removes both.
    writeFile(iniPath() + ".tmp-k3J9xQ", "[dqx]\r\nfw");
    writeFile(iniPath() + ".jg.Zz09aB", "某"); // as an earlier version named them
    writeFile(iniPath() + ".jg", "某府\r\n");
    writeFile(iniPath() + ".backup", "[dqx]\r\nfwjg=乙\r\n");
    start();
    EXPECT_FALSE(std::filesystem::exists(iniPath() + ".tmp-k3J9xQ"));
    EXPECT_FALSE(std::filesystem::exists(iniPath() + ".jg.Zz09aB"));
    EXPECT_TRUE(std::filesystem::exists(iniPath() + ".backup")) << "a name that someone chose";
    // The settings file and the .jg list themselves stay byte for byte.
    EXPECT_EQ(readFile(iniPath()), "[dqx]\r\nfwjg=甲\r\n");
    EXPECT_EQ(readFile(iniPath() + ".jg"), "某府\r\n");
}
