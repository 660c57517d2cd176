// The down-going form on the headless backend: its start-up duties, its small handlers, and the output
// run around the slot map (host choice, template choice, placeholders, serial memory, failures).

#include "composer/forms/TForm2.h"
#include "composer/windows/TForm18.h"
#include "platform/shell/DesktopOpener.h"
#include "tests/composer/forms/OutputFormFixture.h"

#include <filesystem>

using namespace composer;
using testsupport::TempFolder;

// `open` creates a new `TForm2` each time, so settings written between calls are read again by the
// next form.
class DownGoingForm : public OutputFormTest {
protected:
    TForm2& open() { return ui::createForm<TForm2>(nullptr); }
};

TEST_F(DownGoingForm, StartsWithTodayAndTheProfilesWordProcessor) {
    TForm2& form = open();
    EXPECT_EQ(form.caption(), "Brevaro      下行（平行）文");
    EXPECT_EQ(form.Button5.caption(), "输出到Word >>");
    EXPECT_EQ(form.ComboBox1.items(), (std::vector<std::string>{"某府", "某办"}));
    EXPECT_EQ(form.Edit1.text(), "2026");
    EXPECT_EQ(form.Edit12.text(), " 2026年12月9日印发");
    EXPECT_FALSE(form.Edit12.visible());
    EXPECT_FALSE(form.Button4.visible());
    EXPECT_EQ(form.ComboBox10.text(), "二○二六年");
    // The year list starts at 2011, so 2026 sits at index 15, and the last entry is one year past
    // today.
    EXPECT_EQ(form.ComboBox10.itemIndex(), 2026 - 2011);
    EXPECT_EQ(form.ComboBox10.items().back(), "二○二七年");
    EXPECT_EQ(form.ComboBox11.text(), "十二月");
    EXPECT_EQ(form.ComboBox12.text(), "九日");

    // The word-processor choice compares the profile value case-sensitively: "wps" switches the
    // button to WPS, while "WPS" leaves it on Word.
    setting("dqx", "fwjg", "某某市人民政府");
    setting("某某市人民政府", "wwww", "wps");
    EXPECT_EQ(open().Button5.caption(), "输出到Wps >>");
    setting("某某市人民政府", "wwww", "WPS");
    EXPECT_EQ(open().Button5.caption(), "输出到Word >>");
}

TEST_F(DownGoingForm, MissingAbbreviationListIsReportedAndTheDateStillSet) {
    // Without the abbreviation list, opening reports one error and leaves only the editor entry in
    // the list. The date is still filled: day index 8 is the ninth.
    std::filesystem::remove(m_data.file("dqx.ini.jg"));
    TForm2& form = open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("无法打开文件"), std::string::npos) << messages[0];
    EXPECT_EQ(form.ComboBox1.items(), (std::vector<std::string>{"设置机关代字..."}));
    EXPECT_EQ(form.Edit12.text(), " 2026年12月9日印发");
    EXPECT_EQ(form.ComboBox12.itemIndex(), 8);
}

TEST_F(DownGoingForm, DigitFilterOnYearSerialAndCopiesHoldsForTypedAndPastedText) {
    TForm2& form = open();
    // The year, serial and copies edits keep only ASCII digits and '.', whether typed or pasted.
    // "1a2.三3" becomes "12.3", and a paste over a full selection of "二○一一年2011" becomes "2011".
    for (ui::Edit* edit : {&form.Edit1, &form.Edit4, &form.Edit10}) {
        edit->setText("");
        edit->userType("1a2.三3");
        EXPECT_EQ(edit->text(), "12.3");
        edit->selectAll();
        headless->setClipboardText("二○一一年2011");
        user([&] { edit->pasteFromClipboard(); });
        EXPECT_EQ(edit->text(), "2011") << edit->name();
    }
}

TEST_F(DownGoingForm, TabLeavesTheMemosAndTheBodyTakesPastedTextAsItIs) {
    TForm2& form = open();
    // Tab typed in either memo moves the focus and inserts nothing. A tab that arrives in pasted
    // text stays, and a pasted "\n" becomes "\r\n".
    for (ui::Memo* memo : {static_cast<ui::Memo*>(&form.Memo2), &form.fj}) {
        memo->userType("甲\t乙");
        EXPECT_EQ(memo->text(), "甲乙") << memo->name() << ": Tab moves the focus on";
    }
    headless->setClipboardText("\t第一段\n第二段");
    user([&] { form.Memo2.pasteFromClipboard(); });
    EXPECT_EQ(form.Memo2.text(), "甲乙\t第一段\r\n第二段");
}

TEST_F(DownGoingForm, HelpGoesToTheHelpViewerTheUpdatePageToTheDesktopOrTheUserLearnsWhereTheyAre) {
    std::vector<std::string> asked;
    bool starts = true;
    // The starter records the first and last argument of each launch and reports success or
    // failure through `starts`.
    shell::setProgramStarter([&](const std::vector<std::string>& argv) {
        asked.push_back(argv.front() + " " + argv.back());
        return starts;
    });
    TForm2& form = open();
    const std::string help = paths().InstallFolder + "/help.html";
    user([&] { form.Button1.click(); });
    EXPECT_EQ(asked, std::vector<std::string>{"dqxhelp " + help});
    EXPECT_TRUE(messages.empty());

    // With every launch failing, help makes one more attempt, with the help viewer only. The
    // update button tries two programs before both report where to go by hand, which makes four
    // attempts in all.
    starts = false;
    user([&] { form.Button1.click(); });
    user([&] { form.Button3.click(); });
    shell::setProgramStarter({});
    EXPECT_EQ(
        messages,
        (std::vector<std::string>{
            "Test program: 无法启动打开帮助文档的程序，帮助文档位于：\n" + help + "\n请用浏览器打开它。",
            "Test program: 无法启动打开网页的程序，网页地址是：\nhttps://brevaro.example.org/update\n"
            "请在浏览器中打开这个地址。"}));
    EXPECT_EQ(asked.size(), 4u) << "the help viewer alone; the desktop's handler, then LibreOffice";
    EXPECT_EQ(asked[1], "dqxhelp " + help) << "help never goes to the word processor";
}

// The editor changes the list, not the field: what the clerk typed or picked stays, in the list or not.
TEST_F(DownGoingForm, TheAbbreviationEditorKeepsTheTypedAbbreviation) {
    TForm2& form = open();
    // The empty string is included so that a blank field also survives the editor. The list index
    // is 0 only when the kept text happens to be the list's first entry.
    for (const char* typed : {"某府", "国办发", ""}) {
        form.ComboBox1.userSetText(typed);
        form.Edit4.setText("8");
        // The callback acts on the editor form that `Button6` opens: it replaces the list with two
        // lines and confirms.
        then([](ui::Form& editor) {
            dynamic_cast<TForm18&>(editor).Memo1.userSetText("某府\n某局");
            editor.pressDefaultButton();
        });
        user([&] { form.Button6.click(); });
        EXPECT_EQ(form.ComboBox1.items(), (std::vector<std::string>{"某府", "某局"}));
        EXPECT_EQ(form.ComboBox1.text(), typed);
        EXPECT_EQ(form.ComboBox1.itemIndex(), std::string(typed) == "某府" ? 0 : -1) << typed;
        EXPECT_EQ(form.Edit4.text(), "8") << "no new serial suggested";
    }
}

TEST_F(DownGoingForm, PickingAnAbbreviationSuggestsTheNextSerial) {
    // The "jg" section holds the last serial per abbreviation. 12 for "某府" suggests 13, and an
    // abbreviation with no entry suggests 1.
    setting("jg", "某府", "12");
    TForm2& form = open();
    user([&] { form.ComboBox1.userPick(0); });
    EXPECT_EQ(form.Edit4.text(), "13");
    user([&] { form.ComboBox1.userPick(1); });
    EXPECT_EQ(form.Edit4.text(), "1");

    // A remembered serial that is not an integer leaves the typed serial as it was and reports a
    // conversion error.
    setting("jg", "某办", "十二");
    form.Edit4.setText("7");
    user([&] { form.ComboBox1.userPick(1); });
    EXPECT_EQ(form.Edit4.text(), "7");
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("“十二”不是有效的整数"), std::string::npos) << messages.back();
}

TEST_F(DownGoingForm, AttachmentsAreNumberedFromTheSecond) {
    TForm2& form = open();
    // Each press asks for one name. Surrounding blanks are trimmed ("  通知.doc " becomes "通知.doc"),
    // and a cancelled dialog (nullopt) adds nothing, so three presses give two numbered lines.
    headless->queueInputAnswer("  通知.doc ");
    headless->queueInputAnswer("名单.xls");
    headless->queueInputAnswer(std::nullopt);
    for (int i = 0; i < 3; ++i)
        user([&] { form.Button9.click(); });
    EXPECT_EQ(form.fj.text(), "1．通知.doc\r\n2．名单.xls");
}

TEST_F(DownGoingForm, OutputChoosesHostAndTemplateAndFillsPlaceholders) {
    TForm2& form = open();
    form.ComboBox1.setText("某府");
    form.Edit4.setText("12");
    form.ComboBox13.setText("机密");
    form.Memo2.setText("  第一段  \r\n\t第二段");
    // The run also rewrites the form: the two-character secrecy mark gets two spaces inserted
    // ("机密" becomes "机  密"), and each body line is trimmed at both ends.
    user([&] { form.Button5.click(); });
    EXPECT_EQ(host.opened, (std::vector<std::string>{"Word dqx1.dqx"}));
    EXPECT_TRUE(host.released);
    EXPECT_EQ(form.windowState(), ui::WindowState::Minimised);
    EXPECT_EQ(form.ComboBox13.text(), "机  密");
    EXPECT_EQ(form.Memo2.text(), "第一段\r\n第二段");
    EXPECT_EQ(form.Edit7.text(), "");
    auto contains = [&](const std::string& line) {
        return std::find(host.log.begin(), host.log.end(), line) != host.log.end();
    };
    EXPECT_TRUE(contains("after 9 [此处输入文件标题]"));
    EXPECT_TRUE(contains("before 11 |[此处输入主送机关]："));
    // In the host log, body paragraphs are joined by '|'.
    EXPECT_TRUE(contains("before 12 第一段|第二段|"));
    EXPECT_TRUE(contains("after 17 主题词：[此处输入主题词]"));
    EXPECT_TRUE(contains("before 1 机  密"));
    EXPECT_TRUE(contains("shape 3 text 发文机关标识文件"));
    // The serial used for output is stored under the abbreviation, which is what lets the reopened
    // form below suggest 13.
    EXPECT_EQ(ini::IniFile(paths().IniPath).readString("jg", "某府", ""), "12");

    // Reopened, the remembered serial comes back one higher.
    TForm2& again = open();
    user([&] { again.ComboBox1.userPick(0); });
    EXPECT_EQ(again.Edit4.text(), "13");
}

TEST_F(DownGoingForm, TheBodyGoesInAsTypedAndOnlyAnEmptyOneTakesThePlaceholder) {
    TForm2& form = open();
    // Returns what follows the 10-character "before 12 " prefix of the body insertion, or "(none)"
    // if no body was inserted.
    const auto bodyInserted = [&](const std::string& typed) {
        form.Memo2.setText(typed);
        host.log.clear();
        user([&] { form.Button5.click(); });
        for (const std::string& line : host.log)
            if (line.starts_with("before 12 "))
                return line.substr(10);
        return std::string("(none)");
    };
    EXPECT_EQ(bodyInserted(""), "[此处输入正文内容]|");
    // One '|' is written per line break plus one at the end, so "\r\n\r\n" gives "|||". The
    // placeholder is used only when trimming leaves nothing.
    EXPECT_EQ(bodyInserted("\r\n\r\n"), "|||") << "line breaks are a body";
    EXPECT_EQ(bodyInserted("第一段\r\n"), "第一段||") << "a final line break stays";
    EXPECT_EQ(bodyInserted("  \r\n"), "||");
    EXPECT_EQ(bodyInserted("   "), "[此处输入正文内容]|") << "blanks are trimmed away first";
}

TEST_F(DownGoingForm, ASerialIsRememberedUnderTheAbbreviationThatTheSuggestionReads) {
    TForm2& form = open();
    // The trailing blank is trimmed before the serial is stored and before it is looked up, so
    // both the change handler and a pick find the key "某府".
    form.ComboBox1.setText("某府 ");
    form.Edit4.setText("12");
    user([&] { form.Button5.click(); });
    EXPECT_EQ(ini::IniFile(paths().IniPath).readString("jg", "某府", ""), "12");
    TForm2& again = open();
    again.ComboBox1.setText("某府 ");
    user([&] { again.ComboBox1.OnChange(); });
    EXPECT_EQ(again.Edit4.text(), "13");
    user([&] { again.ComboBox1.userPick(0); });
    EXPECT_EQ(again.Edit4.text(), "13");

    // An abbreviation of blanks only trims to empty, and no empty key is written.
    form.ComboBox1.setText("   ");
    form.Edit4.setText("5");
    user([&] { form.Button5.click(); });
    EXPECT_EQ(ini::IniFile(paths().IniPath).readString("jg", "", "(none)"), "(none)") << "blanks name no key";
}

TEST_F(DownGoingForm, WpsTakesItsTemplateByTheCopyToField) {
    setting("dqx", "fwjg", "某某市人民政府");
    setting("某某市人民政府", "wwww", "wps");
    shapes = 5;
    TForm2& form = open();
    // With WPS as the word processor, the template depends on the copy-to field: "wps1a" when it
    // is empty and "wps1b" once it is set.
    user([&] { form.Button5.click(); });
    form.Edit9.setText("市委办公室");
    user([&] { form.Button5.click(); });
    EXPECT_EQ(host.opened, (std::vector<std::string>{"Wps wps1a.dqx", "Wps wps1b.dqx"}));
}

TEST_F(DownGoingForm, DamagedTemplatesEndTheProgramWithoutReleasingTheDocument) {
    // The data folder holds no templates, so the output ends the whole program. The document is
    // not released, the form is not minimised, and the run stops at the log entry shown.
    paths().TemplateFolder = m_data.path().string();
    TForm2& form = open();
    user([&] { form.Button5.click(); });
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Test program: 文件已损坏！请重新安装程序!");
    EXPECT_TRUE(app->terminated());
    EXPECT_FALSE(host.released);
    EXPECT_EQ(form.windowState(), ui::WindowState::Normal);
    EXPECT_EQ(host.log.back(), "range 21-25 黑体");
}

TEST_F(DownGoingForm, ConversionErrorsStopTheRunAndAreReported) {
    setting("dqx", "fwjg", "某某市人民政府");
    // A font size that is not an integer stops the run before release, reports the value, and
    // leaves the form in its normal state.
    setting("某某市人民政府", "btsize", "二号");
    TForm2& form = open();
    user([&] { form.Button5.click(); });
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("“二号”不是有效的整数"), std::string::npos);
    EXPECT_FALSE(host.released);
    EXPECT_EQ(form.windowState(), ui::WindowState::Normal);
}

TEST_F(DownGoingForm, ASecondPressDuringTheRunStartsNoSecondRun) {
    TForm2& form = open();
    form.Memo2.setText("a\r\nb\r\nc");
    // The trimmer lets messages through; a press waiting among them must not start a run of its own.
    app->post([&] { form.Button5.click(); });
    user([&] { form.Button5.click(); });
    // Draining the queue afterwards means a second run started late would also appear in
    // `host.opened`.
    app->processMessages();
    EXPECT_EQ(host.opened.size(), 1u);
}

TEST_F(DownGoingForm, UnwritableSettingsStopTheRunBeforeTheWordProcessor) {
    m_data.write("dqx.ini", "");
    ::chmod(paths().IniPath.c_str(), 0444);
    TForm2& form = open();
    form.ComboBox1.setText("某府");
    form.Edit4.setText("3");
    user([&] { form.Button5.click(); });
    EXPECT_TRUE(host.opened.empty());
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("无法写入设置文件"), std::string::npos);
}
