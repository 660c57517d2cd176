// The down-going form end to end: the form filled on the headless backend, the document made by the
// embedded word processor from the installed templates, and the saved .docx read back paragraph by
// paragraph.

#include "composer/core/ProcessPaths.h"
#include "composer/forms/TForm2.h"
#include "composer/forms/TForm9.h"
#include "platform/automation/Application.h"
#include "platform/automation/Automation.h"
#include "platform/automation/Font.h"
#include "platform/automation/Paragraphs.h"
#include "platform/automation/Range.h"
#include "platform/automation/Shapes.h"
#include "platform/automation/Tables.h"
#include "platform/clock/SystemClock.h"
#include "platform/ini/IniFile.h"
#include "platform/shell/DesktopOpener.h"
#include "platform/wordproc/HandOff.h"
#include "tests/composer/forms/DownGoingFixture.h"
#include "tests/support/FaultyFolder.h"

#include <filesystem>
#include <iostream>

using automation::WdColor;
using automation::WdParagraphAlignment;

using namespace composer;

TEST_F(DownGoingDocument, WordAdministrativeStyleLandsInEverySlot) {
    automation::Document doc = produce(false, true);
    // Paragraphs count from 1. The secrecy mark and the urgency open the document, and paragraph 1
    // is right aligned in 黑体.
    EXPECT_EQ(text(doc, 1), "机密★一年");
    EXPECT_EQ(text(doc, 2), "特  急");
    EXPECT_EQ(doc.Paragraphs().Item(1).Range().ParagraphFormat().alignment(), WdParagraphAlignment::Right);
    EXPECT_EQ(doc.Paragraphs().Item(1).Range().Font().nameFarEast(), "黑体");
    // The serial is the abbreviation, the year in 〔〕 and the number, and it is centred.
    EXPECT_EQ(text(doc, 7), "某府〔2026〕12号");
    EXPECT_EQ(doc.Paragraphs().Item(7).Range().ParagraphFormat().alignment(), WdParagraphAlignment::Center);
    EXPECT_EQ(text(doc, 10), "关于做好冬季安全生产工作的通知");
    // The title is 22 points and is followed by one empty paragraph before the addressee.
    EXPECT_EQ(doc.Paragraphs().Item(10).Range().Font().size(), 22);
    EXPECT_EQ(text(doc, 11), "");
    EXPECT_EQ(text(doc, 12), "各区县人民政府：");
    EXPECT_EQ(text(doc, 13), "第一段。");
    EXPECT_EQ(text(doc, 14), "第二段。");
    // Two empty paragraphs separate the body from the attachment list.
    EXPECT_EQ(text(doc, 15), "");
    EXPECT_EQ(text(doc, 16), "");
    EXPECT_EQ(text(doc, 17), "    附件：1．检查表");
    // The second item is indented by 10 spaces: 4 before "附件：" plus 6 for its three full-width
    // characters, so "2．" lines up under "1．".
    EXPECT_EQ(text(doc, 18), "          2．名单");
    // The administrative style writes the date in Chinese numerals, with ○ for zero.
    EXPECT_EQ(text(doc, 21), "二○二六年十二月九日");
    EXPECT_EQ(text(doc, 22), "    （此件公开发布）");
    EXPECT_EQ(text(doc, 25), "主题词：安全生产 通知");
    EXPECT_EQ(text(doc, 26), "抄送：市委办公室。");
    // The printing line is the office, 12 spaces, then a space and the date.
    EXPECT_EQ(text(doc, 27), "某某市人民政府办公室            " + std::string(" 2026年12月9日印发"));
    EXPECT_EQ(text(doc, 28), "（共印100份）");
    EXPECT_EQ(doc.Paragraphs().Item(28).Range().ParagraphFormat().alignment(), WdParagraphAlignment::Right);
    automation::Shapes shapes = doc.Shapes();
    // The floating shapes are checked by name in the engine's order; the masthead WJBT comes last.
    ASSERT_EQ(shapes.Count(), 3);
    EXPECT_EQ(shapes.Item(1).name(), "BTBX");
    EXPECT_EQ(shapes.Item(2).name(), "GWXH");
    EXPECT_EQ(shapes.Item(3).name(), "WJBT");
    automation::Range masthead = shapes.Item(3).TextFrame().TextRange();
    // Only the masthead's first line, up to the first CR, is compared.
    EXPECT_EQ(masthead.text().substr(0, masthead.text().find('\r')), "某某市人民政府文件");
    EXPECT_EQ(masthead.Font().color(), WdColor::Red);
    EXPECT_EQ(masthead.Font().scaling(), 75);
}

// In the party style the signature at 21 is the authority's name, the date at 22 is in digits, and
// the printing line at 28 has 16 spaces instead of 12.
TEST_F(DownGoingDocument, PartyStyleDatesInDigitsAndNamesTheStar) {
    automation::Document doc = produce(true, true);
    EXPECT_EQ(text(doc, 21), "某某市人民政府");
    EXPECT_EQ(text(doc, 22), "2026年12月9日");
    EXPECT_EQ(text(doc, 28), "某某市人民政府办公室" + std::string(16, ' ') + " 2026年12月9日印发");
    automation::Shapes shapes = doc.Shapes();
    // Three spacers and the two DANG shapes sit between GWXH and WJBT, so there are eight shapes
    // in all.
    ASSERT_EQ(shapes.Count(), 8);
    std::vector<std::string> names;
    for (int i = 1; i <= shapes.Count(); ++i)
        names.push_back(shapes.Item(i).name());
    EXPECT_EQ(names, (std::vector<std::string>{"BTBX", "GWXH", "Spacer3", "Spacer4", "Spacer5", "DANG1",
                                               "DANG2", "WJBT"}));
}

TEST_F(DownGoingDocument, WpsWithoutCopyToKeepsTheTemplateShapeNumbers) {
    profile("wwww", "wps");
    automation::Document doc = produce(false, false);
    // With no copy-to paragraph, the printing line moves up to 26 and the copy count to 27.
    EXPECT_EQ(text(doc, 25), "主题词：安全生产 通知");
    EXPECT_EQ(text(doc, 26), "某某市人民政府办公室            " + std::string(" 2026年12月9日印发"));
    EXPECT_EQ(text(doc, 27), "（共印100份）");
    automation::Shapes shapes = doc.Shapes();
    std::vector<std::string> names;
    for (int i = 1; i <= shapes.Count(); ++i)
        names.push_back(shapes.Item(i).name());
    // The line of no length drawn after the printing line comes last; the template's shapes keep their
    // numbers and their names.
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0], "BTBX");
    EXPECT_EQ(names[1], "GWXH");
    // WJBT is fifth; the names at indexes 2 and 3 are not checked.
    EXPECT_EQ(names[4], "WJBT");
    automation::Range masthead = shapes.Item(5).TextFrame().TextRange();
    EXPECT_EQ(masthead.text().substr(0, masthead.text().find('\r')), "某某市人民政府文件");
    // The sixth shape is the one with zero width.
    EXPECT_EQ(shapes.Item(6).width(), 0);
}

TEST_F(DownGoingDocument, WpsWithCopyToUsesTheTemplatesCopyToLine) {
    profile("wwww", "wps");
    automation::Document doc = produce(false, true);
    // With a copy-to on WPS, the printing line starts with two spaces and is left aligned, while
    // the copy count stays right aligned.
    EXPECT_EQ(text(doc, 26), "抄送：市委办公室。");
    EXPECT_EQ(text(doc, 27), "  某某市人民政府办公室            " + std::string(" 2026年12月9日印发"));
    EXPECT_EQ(doc.Paragraphs().Item(27).Range().ParagraphFormat().alignment(), WdParagraphAlignment::Left);
    EXPECT_EQ(text(doc, 28), "（共印100份）");
    EXPECT_EQ(doc.Paragraphs().Item(28).Range().ParagraphFormat().alignment(), WdParagraphAlignment::Right);
    automation::Shapes shapes = doc.Shapes();
    // Every template shape moves one place later here, so BTBX is second.
    EXPECT_EQ(shapes.Item(2).name(), "BTBX");
    EXPECT_EQ(shapes.Item(3).name(), "GWXH");
    EXPECT_EQ(shapes.Item(5).name(), "WJBT");
}

TEST_F(DownGoingDocument, ADocumentThatNoWordProcessorShowsIsNamedToTheUserAndTheFormStays) {
    std::vector<std::vector<std::string>> asked;
    // The starter records each command and reports failure, so the hand-off tries xdg-open and
    // then libreoffice --writer.
    shell::setProgramStarter([&](const std::vector<std::string>& argv) {
        asked.push_back(argv);
        return false;
    });
    // Desktop opening is on only for this output. Afterwards it is set back to Suppressed and the
    // starter is cleared, so later tests start no programs.
    wordproc::setHandOffOpening(wordproc::HandOffOpening::Desktop);
    ui::Form& form = outputHearingHandOffs();
    wordproc::setHandOffOpening(wordproc::HandOffOpening::Suppressed);
    shell::setProgramStarter({});

    ASSERT_EQ(drafts.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(drafts[0])) << "the document is kept";
    EXPECT_EQ(messages, std::vector<std::string>{"Test program: 无法启动文字处理程序，文档已保存在：\n" +
                                                 drafts[0] + "\n请用文字处理程序打开它。"})
        << "once, with the full path";
    EXPECT_EQ(asked, (std::vector<std::vector<std::string>>{{"xdg-open", drafts[0]},
                                                            {"libreoffice", "--writer", drafts[0]}}));
    EXPECT_EQ(form.windowState(), ui::WindowState::Normal) << "the user is not left without a window";
}

// A drafts folder on a full disk or a read-only one: the clerk is told where and why, once, the form
// stays as it was for another try, and nothing of the draft is left there.
TEST_F(DownGoingDocument, ADraftThatCannotBeSavedIsNamedWithItsFolderAndReasonAndTheFormStays) {
    // Both faults run the same checks. When FaultyFolder cannot make a fault here, that round is
    // skipped with a note on the output.
    for (auto fault : {testsupport::FaultyFolder::Fault::Full, testsupport::FaultyFolder::Fault::ReadOnly}) {
        const std::string folder = m_data.file("drafts");
        testsupport::FaultyFolder faulty(folder, fault);
        if (!faulty.unavailable().empty()) {
            std::cout << "[  SKIPPED ] " << faulty.unavailable() << '\n';
            continue;
        }
        messages.clear();
        // The entries are counted first, so the check afterwards shows whether a partial draft
        // stayed.
        const auto before = std::distance(std::filesystem::directory_iterator(folder), {});
        ui::Form& form = outputHearingHandOffs();

        // The message names the folder, gives the reason and ends with a full stop.
        EXPECT_EQ(messages, std::vector<std::string>{"Test program: 无法在文件夹“" + folder +
                                                     "”中保存文档：" + faulty.reason() + "。"});
        EXPECT_EQ(form.windowState(), ui::WindowState::Normal)
            << "the form is not minimised as after a good run";
        EXPECT_TRUE(drafts.empty());
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), before)
            << "nothing is left";
    }
}

// The joint forms' Word copy reports a failure itself: the word processor keeps the half made document,
// which is handed over like a finished one, and the form is minimised.
TEST_F(DownGoingDocument, AJointFormHandsOverTheHalfMadeDocumentOfAFailedRun) {
    // The templates come from the build tree. "二号" is not an integer, so the run fails partway
    // when it sets the title size.
    paths().TemplateFolder = DQX_BUILT_TEMPLATES;
    profile("btsize", "二号");
    TForm9& form = ui::createForm<TForm9>(nullptr);
    form.Edit10.setText("30");
    user([&] { form.Button5.click(); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("“二号”不是有效的整数"), std::string::npos) << messages[0];
    EXPECT_EQ(form.windowState(), ui::WindowState::Minimised);
    ASSERT_EQ(drafts.size(), 1u);
    // The kept draft is opened through automation to see how far it was filled.
    automation::Document doc = automation::CreateObject("word.Application").Documents().Open(drafts.back());
    // Filled from the printing block up to the title, whose size failed; nothing above it.
    EXPECT_EQ(text(doc, 17), "[此处输入文件标题]");
    EXPECT_EQ(text(doc, 14), "");
    // "\r\a" is the word processor's end-of-cell mark alone, so the first cell is empty.
    EXPECT_EQ(doc.Tables().Item(1).Cell(1, 1).Range().text(), "\r\a");
    std::string printing = doc.Tables().Item(2).Cell(2, 1).Range().text();
    // The printing cell holds the date and the 30 copies typed into Edit10, which shows the block
    // below the title was filled.
    EXPECT_NE(printing.find("2026年12月9日印发\r（共印30份）"), std::string::npos) << printing;
}
