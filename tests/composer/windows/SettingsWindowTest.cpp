// The settings window: filling, picking, adding, restoring, saving, confirming and deleting profiles.
#include "tests/composer/support/FormFixture.h"

#include "composer/windows/TForm10.h"

#include <algorithm>

using namespace composer;
using Names = std::vector<std::string>;

namespace {

// Twenty Chinese characters. The byte counts in these tests take two bytes per Chinese character
// and one per ASCII letter, so Twenty counts 40; the substr calls cut three bytes per character
// because the literals are UTF-8, e.g. Twenty.substr(0, 10 * 3) is its first ten characters.
const std::string Twenty = "一二三四五六七八九十一二三四五六七八九十";

class SettingsWindowTest : public FormTest {
protected:
    // Made with no owner; the window reads the settings file as it is created, so tests write the
    // file first.
    TForm10& open() { return ui::createForm<TForm10>(nullptr); }
    // Adds a profile through the add button's input box.
    void addProfile(TForm10& w, std::optional<std::string> answer) {
        // The answer, or std::nullopt for a cancelled box, is queued before SpeedButton1 opens the
        // input box that asks for the new name.
        headless->queueInputAnswer(std::move(answer));
        user([&] { w.SpeedButton1.userClick(); });
    }
    // Three profiles, the second current; 乙局 has no fontbl.
    void writeThreeProfiles() const {
        // The reserved sections dqx, jg and left sit among the profile sections, so the profile
        // list has to skip them and keep the file order; 乙局 sets most keys, 丙局 only its name and a
        // font.
        writeSettings("[甲局]\r\nname=甲局办\r\nfontbl=70\r\n[dqx]\r\nfwjg=乙局\r\n[乙局]\r\nname=乙局办\r\n"
                      "fontsize=60\r\nxz=0\r\nwwww=wps\r\nfwbold=1\r\nzwsize=18\r\nxxfx=3\r\njbfx=0\r\n"
                      "[jg]\r\nABC=12\r\n[left]\r\n甲=3\r\n[丙局]\r\nname=丙局办\r\nfwzt=方正小标宋\r\n");
    }
};

} // namespace

TEST_F(SettingsWindowTest, FirstOpeningShowsTheReadDefaults) {
    // With no settings file, every control shows the values used when nothing is stored.
    TForm10& w = open();
    EXPECT_EQ(w.caption(), "常规设置");
    // There are no profiles and no current name.
    EXPECT_EQ(w.ComboBox8.itemCount(), 0);
    EXPECT_EQ(w.ComboBox8.text(), "");
    EXPECT_EQ(w.Edit1.text(), "");
    EXPECT_EQ(w.Edit2.text(), "55");
    EXPECT_EQ(w.Edit5.text(), "75");
    EXPECT_TRUE(w.RadioButton4.checked());
    EXPECT_FALSE(w.RadioButton3.checked());
    EXPECT_TRUE(w.RadioButton1.checked());
    EXPECT_FALSE(w.RadioButton2.checked());
    EXPECT_EQ(w.ComboBox1.text(), "标准公文_小标宋");
    EXPECT_EQ(w.ComboBox2.text(), "标准公文_小标宋");
    EXPECT_EQ(w.ComboBox3.text(), "标准公文_仿宋");
    EXPECT_FALSE(w.CheckBox1.checked());
    // Edit6 and Edit7 read 22 and 16; the next four edits read 37, 35, 28 and 26.
    EXPECT_EQ(w.Edit6.text() + w.Edit7.text(), "2216");
    EXPECT_EQ(w.Edit8.text() + w.Edit9.text() + w.Edit10.text() + w.Edit11.text(), "37352826");
    for (ui::ComboBox* combo : {&w.ComboBox4, &w.ComboBox5, &w.ComboBox6, &w.ComboBox7}) {
        // Each of the four offset combos offers the same four steps and starts at index 1, the 0
        // step.
        EXPECT_EQ(combo->items(), (Names{"-5", "0", "＋5", "＋10"}));
        EXPECT_EQ(combo->itemIndex(), 1);
    }
    EXPECT_FALSE(exists(iniPath())) << "opening writes nothing";
    EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsWindowTest, FontCombosOfferTheInstalledAndTheTemplateFonts) {
    TForm10& w = open();
    const Names fonts = w.ComboBox1.items();
    for (const char* font : {"宋体", "黑体", "标准公文_仿宋", "标准公文_小标宋"})
        EXPECT_NE(std::ranges::find(fonts, font), fonts.end()) << font;
    // All three font combos share one list, holding installed fonts and the template fonts.
    EXPECT_EQ(w.ComboBox2.items(), fonts);
    EXPECT_EQ(w.ComboBox3.items(), fonts);
}

TEST_F(SettingsWindowTest, ListsProfilesInFileOrderAndLoadsTheCurrentOne) {
    writeThreeProfiles();
    TForm10& w = open();
    EXPECT_EQ(w.ComboBox8.items(), (Names{"甲局", "乙局", "丙局"})) << "dqx, jg and left are no profiles";
    EXPECT_EQ(w.ComboBox8.text(), "乙局");
    EXPECT_EQ(w.Edit1.text(), "乙局办");
    // Values traced from 乙局: fontsize=60 fills Edit2, xz=0 checks RadioButton3, wwww=wps checks
    // RadioButton2, fwbold=1 ticks CheckBox1 and zwsize=18 fills Edit7.
    EXPECT_EQ(w.Edit2.text(), "60");
    EXPECT_EQ(w.Edit5.text(), "75") << "a missing scale reads 75 when the window opens";
    EXPECT_TRUE(w.RadioButton3.checked());
    EXPECT_TRUE(w.RadioButton2.checked());
    EXPECT_TRUE(w.CheckBox1.checked());
    EXPECT_EQ(w.Edit7.text(), "18");
    // xxfx=3 and jbfx=0 act as item indexes, giving ＋10 in ComboBox4 and -5 in ComboBox7.
    EXPECT_EQ(w.ComboBox4.text(), "＋10");
    EXPECT_EQ(w.ComboBox7.text(), "-5");
}

TEST_F(SettingsWindowTest, PickingAProfileLoadsItAndSuggestsAScaleOnlyWhenItHasNone) {
    writeThreeProfiles();
    TForm10& w = open();
    user([&] { w.ComboBox8.userPick(0); });
    EXPECT_EQ(w.Edit1.text(), "甲局办");
    EXPECT_EQ(w.Edit5.text(), "70") << "a stored scale stays";
    // 甲局 sets neither xz nor wwww, so the first radio button of each pair is checked again.
    EXPECT_TRUE(w.RadioButton4.checked());
    EXPECT_TRUE(w.RadioButton1.checked());
    user([&] { w.ComboBox8.userPick(1); });
    // 乙局 counts four bytes, for which 63 is suggested; when the window opened, the same profile
    // showed 75.
    EXPECT_EQ(w.Edit5.text(), "63") << "no stored scale: suggested for a 4-byte name";
    user([&] { w.ComboBox8.userPick(2); });
    EXPECT_EQ(w.ComboBox1.text(), "方正小标宋") << "a font this machine lacks is shown and kept";
    // The missing font is appended to ComboBox1's list and selected.
    EXPECT_EQ(w.ComboBox1.itemIndex(), w.ComboBox1.itemCount() - 1);
}

TEST_F(SettingsWindowTest, AStoredZeroScaleWithAnOddLengthNameStaysZero) {
    // An A plus ten Chinese characters makes 21 bytes; an odd length gets no suggestion, so the
    // stored 0 is kept.
    const std::string odd21 = "A" + Twenty.substr(0, 10 * 3); // 21 bytes
    writeSettings("[" + odd21 + "]\r\nfontbl=0\r\n");
    TForm10& w = open();
    user([&] { w.ComboBox8.userPick(0); });
    EXPECT_EQ(w.Edit5.text(), "0");
    // Button9 saves, and the 0 is written back unchanged.
    user([&] { w.Button9.userClick(); });
    EXPECT_EQ(settings().readString(odd21, "fontbl", "?"), "0");
}

TEST_F(SettingsWindowTest, AddingAProfileSetsTheStandardValuesAndWritesNothing) {
    writeThreeProfiles();
    const std::string before = settingsText();
    TForm10& w = open();
    // A 20-byte name gets a suggested scale of 60, while the other fields take the standard
    // values.
    addProfile(w, "某某市人民政府办公室"); // 20 bytes
    EXPECT_EQ(w.ComboBox8.items().back(), "某某市人民政府办公室");
    EXPECT_EQ(w.ComboBox8.text(), "某某市人民政府办公室");
    EXPECT_EQ(w.Edit1.text(), "某某市人民政府办公室");
    EXPECT_EQ(w.Edit5.text(), "60");
    EXPECT_EQ(w.Edit2.text(), "55");
    EXPECT_TRUE(w.RadioButton4.checked()) << "the current profile was party style";
    EXPECT_TRUE(w.RadioButton1.checked());
    EXPECT_FALSE(w.CheckBox1.checked());
    EXPECT_EQ(w.Edit7.text(), "16");
    EXPECT_EQ(w.ComboBox4.itemIndex(), 1);
    // The new profile exists only in the window; the file text is unchanged.
    EXPECT_EQ(settingsText(), before);

    addProfile(w, "七个汉字的名"); // 12 bytes
    // Further traced suggestions: 12 bytes give 63 and 30 bytes give 41.
    EXPECT_EQ(w.Edit5.text(), "63");
    addProfile(w, Twenty.substr(0, 15 * 3)); // 30 bytes
    EXPECT_EQ(w.Edit5.text(), "41");
    // Three profiles from the file plus the three added.
    EXPECT_EQ(w.ComboBox8.itemCount(), 6);
}

TEST_F(SettingsWindowTest, NamesLongerThanFortyBytesAreRefused) {
    TForm10& w = open();
    // Twenty counts 40 bytes and ABCD plus eighteen characters counts 4 + 36 = 40; both are
    // accepted.
    addProfile(w, Twenty);
    addProfile(w, "ABCD" + Twenty.substr(0, 18 * 3));
    EXPECT_EQ(w.ComboBox8.items(), (Names{Twenty, "ABCD" + Twenty.substr(0, 18 * 3)}));
    EXPECT_TRUE(messages.empty());
    // Twenty plus one character counts 42 and ABCDE plus eighteen characters counts 41; each is
    // refused with one message.
    addProfile(w, Twenty + "一");
    addProfile(w, "ABCDE" + Twenty.substr(0, 18 * 3));
    EXPECT_EQ(w.ComboBox8.itemCount(), 2);
    EXPECT_EQ(messages,
              (Names(2, "Test program: 设置出错！印发机关名称过长（超过20个汉字），无法正常输出!")));
}

TEST_F(SettingsWindowTest, CancelledEmptyAndUnusableNamesAddNothing) {
    TForm10& w = open();
    addProfile(w, std::nullopt);
    // A cancelled box and an empty answer are dropped without any message.
    addProfile(w, "");
    EXPECT_TRUE(messages.empty());
    // The reserved names dqx, jg and left in other letter cases, a leading space, a closing
    // bracket and quotes are each refused with one message.
    for (const char* name : {"dqx", "JG", "Left", " 某局", "某局]", "\"某局\""})
        addProfile(w, name);
    EXPECT_EQ(w.ComboBox8.itemCount(), 0);
    ASSERT_EQ(messages.size(), 6u);
    EXPECT_NE(messages[0].find("设置出错！发文机关名称不能"), std::string::npos) << messages[0];
    // Refused names leave the settings file unwritten.
    EXPECT_FALSE(exists(iniPath()));
}

TEST_F(SettingsWindowTest, RestoringDefaultsKeepsTheNameAndSuggestsTheScale) {
    writeThreeProfiles();
    TForm10& w = open();
    // Edit5 and Edit11 are changed before Button6 restores the standard values.
    w.Edit5.setText("99");
    w.Edit11.setText("10");
    user([&] { w.Button6.userClick(); });
    EXPECT_EQ(w.ComboBox8.text(), "乙局");
    EXPECT_EQ(w.Edit1.text(), "乙局办");
    // The name fields stay; the scale is suggested again from 乙局's four bytes, 63, and Edit11
    // returns to 26.
    EXPECT_EQ(w.Edit5.text(), "63");
    EXPECT_EQ(w.Edit2.text(), "55");
    EXPECT_EQ(w.Edit11.text(), "26");
    EXPECT_TRUE(w.RadioButton4.checked());
    EXPECT_TRUE(w.RadioButton1.checked());
    EXPECT_EQ(w.ComboBox4.itemIndex(), 1);
    EXPECT_EQ(w.ComboBox7.itemIndex(), 1);

    addProfile(w, "A" + Twenty.substr(0, 10 * 3)); // 21 bytes: no suggestion
    w.Edit5.setText("47");
    // Restoring keeps the scale the user typed when the name gets no suggestion.
    user([&] { w.Button6.userClick(); });
    EXPECT_EQ(w.Edit5.text(), "47");
}

TEST_F(SettingsWindowTest, SavingWritesTheNamedProfileAndKeepsTheWindowOpen) {
    TForm10& w = open();
    user([&] { w.Button9.userClick(); });
    EXPECT_FALSE(exists(iniPath())) << "no profile in the list: nothing to save";
    addProfile(w, "某局");
    // Edit2 already holds 55 and the x is filtered out, leaving 5548.5.
    w.Edit2.userType("4x8.5");
    w.RadioButton3.userClick();
    w.RadioButton2.userClick();
    // RadioButton3, RadioButton2 and item 3 of ComboBox5 show up in the file as xz=0, wwww=wps and
    // sxfx=3.
    w.ComboBox5.userPick(3);
    const std::string folder = paths().TemplateFolder;
    user([&] { w.Button9.userClick(); });
    ini::IniFile file = settings();
    // Saving also makes the saved profile the current one under dqx.
    EXPECT_EQ(file.readString("dqx", "fwjg", ""), "某局");
    EXPECT_EQ(file.readString("某局", "name", ""), "某局");
    EXPECT_EQ(file.readString("某局", "fontsize", ""), "5548.5") << "the digit filter lets '.' pass";
    // fontbl holds the 63 suggested for the 4-byte name.
    EXPECT_EQ(file.readString("某局", "fontbl", ""), "63");
    EXPECT_EQ(file.readString("某局", "xz", ""), "0");
    EXPECT_EQ(file.readString("某局", "sxfx", ""), "3");
    EXPECT_EQ(file.readString("某局", "wwww", ""), "wps");
    EXPECT_EQ(paths().TemplateFolder, folder) << "saving does not touch the template folder";
    // Button9 does not close the window, so its modal result stays mrNone.
    EXPECT_EQ(w.modalResult(), ui::mrNone);
}

TEST_F(SettingsWindowTest, ConfirmingWritesAndSetsTheTemplateFolder) {
    TForm10& w = open();
    addProfile(w, "某党委");
    // The same window is shown modally twice and keeps its added profile between the runs.
    then([&](ui::Form&) {
        w.RadioButton3.userClick();
        user([&] { w.Edit1.userType("\n"); }); // Enter presses "确定"
    });
    EXPECT_EQ(w.showModal(), ui::mrOk);
    EXPECT_EQ(settings().readString("某党委", "xz", ""), "0");
    // A profile confirmed with RadioButton3 checked points the template folder at the dang
    // subfolder.
    EXPECT_EQ(paths().TemplateFolder, paths().DataFolder + "/dang");

    then([&](ui::Form&) {
        w.RadioButton4.userClick();
        user([&] { w.Button2.userClick(); });
    });
    EXPECT_EQ(w.showModal(), ui::mrOk);
    // With RadioButton4, confirming puts the template folder back to the data folder itself.
    EXPECT_EQ(paths().TemplateFolder, paths().DataFolder);
}

TEST_F(SettingsWindowTest, ConfirmingWithoutANameClosesAndWritesNothing) {
    TForm10& w = open();
    // A marker path that only a confirm with a profile would replace.
    paths().TemplateFolder = "/unchanged";
    w.RadioButton3.setChecked(true);
    then([&](ui::Form&) { user([&] { w.Button2.userClick(); }); });
    // Without a profile name, confirming still closes with mrOk.
    EXPECT_EQ(w.showModal(), ui::mrOk);
    EXPECT_FALSE(exists(iniPath()));
    EXPECT_EQ(paths().TemplateFolder, "/unchanged");
}

TEST_F(SettingsWindowTest, TheCloseBoxSavesNothing) {
    TForm10& w = open();
    addProfile(w, "某局");
    then([&](ui::Form&) { user([&] { w.close(); }); });
    // The close box returns mrCancel and drops the profile added in the window.
    EXPECT_EQ(w.showModal(), ui::mrCancel);
    EXPECT_FALSE(exists(iniPath()));
}

TEST_F(SettingsWindowTest, DeletingTheCurrentProfileMakesTheLastOneCurrent) {
    writeThreeProfiles();
    TForm10& w = open();
    // The confirmation is answered Yes before Button7 asks it.
    headless->queueMessageAnswer(ui::mrYes);
    user([&] { w.Button7.userClick(); });
    ASSERT_TRUE(headless->lastMessage());
    EXPECT_EQ(headless->lastMessage()->request.text, "您确认要删除【乙局】的配置吗？");
    EXPECT_EQ(headless->lastMessage()->request.caption, "确认删除");
    EXPECT_EQ(headless->lastMessage()->request.icon, ui::MessageIcon::Warning);
    EXPECT_EQ(headless->lastMessage()->request.owner, &w);
    EXPECT_FALSE(settings().sectionExists("乙局"));
    // The current name moves to 丙局, the last profile left in the list, and the window loads it;
    // its scale reads 75 here, as at opening, not the 63 suggested when a four-byte profile is
    // picked.
    EXPECT_EQ(settings().readString("dqx", "fwjg", ""), "丙局");
    EXPECT_EQ(w.ComboBox8.items(), (Names{"甲局", "丙局"}));
    EXPECT_EQ(w.ComboBox8.text(), "丙局");
    EXPECT_EQ(w.Edit1.text(), "丙局办");
    EXPECT_EQ(w.Edit5.text(), "75");
    EXPECT_EQ(settings().readString("jg", "ABC", ""), "12") << "other sections stay";
}

TEST_F(SettingsWindowTest, DeletingAnotherProfileKeepsTheCurrentOne) {
    writeThreeProfiles();
    TForm10& w = open();
    w.ComboBox8.userPick(0);
    headless->queueMessageAnswer(ui::mrYes);
    user([&] { w.Button7.userClick(); });
    // 甲局 was picked but 乙局 is still current, so fwjg keeps it and the window returns to it.
    EXPECT_FALSE(settings().sectionExists("甲局"));
    EXPECT_EQ(settings().readString("dqx", "fwjg", ""), "乙局");
    EXPECT_EQ(w.ComboBox8.text(), "乙局");
    EXPECT_EQ(w.Edit1.text(), "乙局办");
}

TEST_F(SettingsWindowTest, DeletingTheOnlyProfileRemovesTheCurrentName) {
    writeSettings("[dqx]\r\nfwjg=甲局\r\n[甲局]\r\nname=甲局办\r\nfontsize=60\r\n");
    TForm10& w = open();
    headless->queueMessageAnswer(ui::mrYes);
    user([&] { w.Button7.userClick(); });
    // Only dqx stays, and its fwjg key is removed rather than left naming a deleted section.
    EXPECT_EQ(settings().sectionNames(), Names{"dqx"});
    EXPECT_EQ(settings().readString("dqx", "fwjg", "(none)"), "(none)");
    EXPECT_EQ(w.ComboBox8.itemCount(), 0);
    EXPECT_EQ(w.ComboBox8.text(), "");
    EXPECT_EQ(w.Edit1.text(), "");
    EXPECT_EQ(w.Edit2.text(), "60") << "the other controls keep what they show";

    // A second delete with no profiles asks nothing; the one message counted is the first
    // confirmation.
    user([&] { w.Button7.userClick(); });
    EXPECT_EQ(messages.size(), 1u) << "an empty list asks nothing";
}

TEST_F(SettingsWindowTest, AnsweringNoDeletesNothing) {
    writeThreeProfiles();
    const std::string before = settingsText();
    TForm10& w = open();
    headless->queueMessageAnswer(ui::mrNo);
    user([&] { w.Button7.userClick(); });
    // No removes nothing; the file text and the list are as before.
    EXPECT_EQ(settingsText(), before);
    EXPECT_EQ(w.ComboBox8.itemCount(), 3);
}

TEST_F(SettingsWindowTest, TypingIntoTheCombosChangesNothing) {
    writeThreeProfiles();
    TForm10& w = open();
    for (ui::ComboBox* combo : {&w.ComboBox1, &w.ComboBox2, &w.ComboBox3, &w.ComboBox4, &w.ComboBox5,
                                &w.ComboBox6, &w.ComboBox7, &w.ComboBox8}) {
        const std::string before = combo->text();
        user([&] {
            // Typing and Backspace in each combo leave its text unchanged.
            combo->userType("x1宋");
            combo->userKey(ui::KeyBackspace);
        });
        EXPECT_EQ(combo->text(), before) << combo->name();
        EXPECT_EQ(combo->filterKey(U'x'), 0u) << combo->name() << " swallows typed characters";
    }
    EXPECT_EQ(w.Edit1.text(), "乙局办") << "no profile was loaded by typing";
}

TEST_F(SettingsWindowTest, NumberFieldsTakeDigitsAndPointOnly) {
    TForm10& w = open();
    for (ui::Edit* edit :
         {&w.Edit2, &w.Edit5, &w.Edit6, &w.Edit7, &w.Edit8, &w.Edit9, &w.Edit10, &w.Edit11}) {
        edit->setText({});
        // Only digits and the point pass, so 1a2.-3 号 becomes 12.3; Backspace still removes the
        // last character.
        edit->userType("1a2.-3 号");
        EXPECT_EQ(edit->text(), "12.3") << edit->name();
        edit->userKey(ui::KeyBackspace);
        EXPECT_EQ(edit->text(), "12.") << edit->name();
    }
    // Edit1 holds the name text and has no digit filter.
    w.Edit1.userType("a1");
    EXPECT_EQ(w.Edit1.text(), "a1");
}

TEST_F(SettingsWindowTest, AnUnwritableSettingsFileIsReportedAndTheWindowStaysUsable) {
    TForm10& w = open();
    addProfile(w, "某局");
    // A folder replaces the settings file, so both saving and confirming fail to write.
    blockWithFolder(iniPath());
    const std::string unwritable =
        "Test program: 无法写入设置文件“" + iniPath() + "”：这是一个文件夹，不是文件。";
    user([&] { w.Button9.userClick(); });
    EXPECT_EQ(messages, Names{unwritable});

    paths().TemplateFolder = "/unchanged";
    then([&](ui::Form&) {
        // A failed confirm reports the error and keeps the window open.
        user([&] { w.Button2.userClick(); });
        EXPECT_EQ(w.modalResult(), ui::mrNone) << "what the user set is not thrown away";
        EXPECT_TRUE(w.visible());
        w.Edit1.userType("办");
        // Once the folder is gone, the second confirm writes Edit1, now 某局办, and closes with mrOk.
        std::filesystem::remove_all(iniPath());
        user([&] { w.Button2.userClick(); });
    });
    EXPECT_EQ(w.showModal(), ui::mrOk);
    EXPECT_EQ(messages, (Names{unwritable, unwritable}));
    EXPECT_EQ(settings().readString("某局", "name", ""), "某局办");
    // RadioButton4 is still checked, so the template folder is the data folder.
    EXPECT_EQ(paths().TemplateFolder, paths().DataFolder);
}

TEST_F(SettingsWindowTest, AFailedDeleteChangesNothingInTheWindow) {
    writeThreeProfiles();
    TForm10& w = open();
    std::filesystem::remove(iniPath());
    blockWithFolder(iniPath());
    headless->queueMessageAnswer(ui::mrYes);
    // The write fails after Yes, so the section, the list and the current name all stay.
    user([&] { w.Button7.userClick(); });
    EXPECT_EQ(messages.back(),
              "Test program: 无法写入设置文件“" + iniPath() + "”：这是一个文件夹，不是文件。");
    EXPECT_EQ(w.ComboBox8.itemCount(), 3);
    EXPECT_EQ(w.ComboBox8.text(), "乙局");
}

TEST_F(SettingsWindowTest, ACurrentNameWithoutItsSectionIsShownAndCreatedOnConfirm) {
    // fwjg names 新局, which has no section; 甲局 has a section with no keys.
    writeSettings("[dqx]\r\nfwjg=新局\r\n[甲局]\r\n");
    TForm10& w = open();
    EXPECT_EQ(w.ComboBox8.items(), Names{"甲局"}) << "the list holds the file's sections only";
    EXPECT_EQ(w.ComboBox8.text(), "新局");
    // With no section for the current name, the controls show standard values, such as 55 in
    // Edit2.
    EXPECT_EQ(w.Edit2.text(), "55");
    then([&](ui::Form&) { user([&] { w.Button2.userClick(); }); });
    w.showModal();
    // Confirming creates the 新局 section with the shown values.
    EXPECT_EQ(settings().readString("新局", "fontsize", ""), "55");
}

TEST_F(SettingsWindowTest, ACurrentNameNamingAReservedSectionShowsNoProfile) {
    writeSettings("[dqx]\r\nfwjg=jg\r\n[jg]\r\nABC=1\r\n[甲局]\r\n");
    TForm10& w = open();
    EXPECT_EQ(w.ComboBox8.items(), Names{"甲局"});
    // fwjg names the reserved jg, which is not shown as the current profile.
    EXPECT_EQ(w.ComboBox8.text(), "");
    // Confirming with no profile shown writes no name key into jg.
    then([&](ui::Form&) { user([&] { w.Button2.userClick(); }); });
    w.showModal();
    EXPECT_EQ(settings().readString("jg", "name", "(none)"), "(none)") << "the serial memory stays clean";
}

TEST_F(SettingsWindowTest, DeletingTheCurrentProfileSpeltInAnotherCaseMovesTheCurrentName) {
    writeSettings("[dqx]\r\nfwjg=abc\r\n[Abc]\r\nname=甲\r\n[Def]\r\nname=乙\r\n");
    TForm10& w = open();
    // Section names keep the file's case; fwjg=abc still finds Abc and loads its name.
    EXPECT_EQ(w.ComboBox8.items(), (Names{"Abc", "Def"}));
    EXPECT_EQ(w.ComboBox8.text(), "abc") << "the current name as the file has it";
    EXPECT_EQ(w.Edit1.text(), "甲");
    headless->queueMessageAnswer(ui::mrYes);
    user([&] { w.Button7.userClick(); });
    // The question uses the name as fwjg spells it.
    EXPECT_EQ(headless->lastMessage()->request.text, "您确认要删除【abc】的配置吗？");
    EXPECT_FALSE(settings().sectionExists("Abc"));
    // After Abc is removed, fwjg moves to Def, the only profile left.
    EXPECT_EQ(settings().readString("dqx", "fwjg", ""), "Def");
    EXPECT_EQ(w.ComboBox8.items(), Names{"Def"});
    EXPECT_EQ(w.ComboBox8.text(), "Def");
    EXPECT_EQ(w.Edit1.text(), "乙");
}

TEST_F(SettingsWindowTest, DeletingThePickedSectionOfTheCurrentNameInAnotherCaseMovesItToo) {
    writeSettings("[dqx]\r\nfwjg=DEF\r\n[Abc]\r\nname=甲\r\n[Def]\r\nname=乙\r\n[Ghi]\r\nname=丙\r\n");
    TForm10& w = open();
    // fwjg=DEF matches Def regardless of case, so deleting the picked Def also moves the current
    // name, here to Ghi, the last profile.
    w.ComboBox8.userPick(1);
    ASSERT_EQ(w.ComboBox8.text(), "Def");
    headless->queueMessageAnswer(ui::mrYes);
    user([&] { w.Button7.userClick(); });
    EXPECT_EQ(settings().readString("dqx", "fwjg", ""), "Ghi") << "fwjg names no deleted profile";
    EXPECT_EQ(w.ComboBox8.items(), (Names{"Abc", "Ghi"}));
    EXPECT_EQ(w.ComboBox8.text(), "Ghi");
}

TEST_F(SettingsWindowTest, TheProfileNameTakesNoPaste) {
    writeThreeProfiles();
    TForm10& w = open();
    headless->setClipboardText("丁局");
    w.ComboBox8.selectAll();
    // Pasting into the profile combo leaves its text unchanged.
    user([&] { w.ComboBox8.pasteFromClipboard(); });
    EXPECT_EQ(w.ComboBox8.text(), "乙局");
    w.Edit8.selectAll();
    headless->setClipboardText("3a5毫米");
    // Edit8's whole selection is replaced by the pasted text once it has been filtered.
    user([&] { w.Edit8.pasteFromClipboard(); });
    EXPECT_EQ(w.Edit8.text(), "35") << "the digit filter holds for pasted text";
}
