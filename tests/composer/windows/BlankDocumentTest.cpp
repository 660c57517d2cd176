// The chooser's blank documents, made by the embedded word processor and read back from the draft.
#include "tests/composer/support/FormFixture.h"

#include "composer/output/HandOffReports.h"
#include "composer/windows/TForm1.h"
#include "platform/automation/Automation.h"
#include "platform/shell/DesktopOpener.h"
#include "platform/wordproc/HandOff.h"
#include "tests/platform/wordproc/WordprocFixtures.h"

using namespace composer;

namespace {

// A saved document keeps its margins in twentieths of a point.
constexpr float Twip = 0.05f;

// The fixture copies both built templates into the data folder and quits any running Word or WPS,
// so that running() later sees only instances that the chooser itself started.
class BlankDocumentTest : public FormTest {
protected:
    BlankDocumentTest() {
        for (const char* name : {"dqx0.dqx", "dqxhp.dqx"})
            std::filesystem::copy_file(wordproctest::builtTemplate(name), paths().DataFolder + "/" + name);
        for (const char* progId : {"word.Application", "wps.Application"}) {
            try {
                // GetActiveObject throws automation::Error when no instance runs; that case is
                // ignored, since there is nothing to quit.
                automation::GetActiveObject(progId).Quit();
            } catch (const automation::Error&) {
            }
        }
    }

    // Chooses the radio button, presses "下一步 >>" and opens the draft that the word processor kept.
    automation::Document make(ui::RadioButton& choice) {
        choice.userClick();
        user([&] { chooser.Button1.userClick(); });
        // Exactly one hand-off must be recorded; when there is none, the failure shows the last
        // message the program put up, if it put one up.
        EXPECT_EQ(recorder.paths().size(), 1u) << (messages.empty() ? "" : messages.back());
        EXPECT_EQ(chooser.windowState(), ui::WindowState::Normal);
        // The draft is opened through Word's automation even when the profile chose WPS, so the
        // same Document calls read either host's output.
        return automation::CreateObject("word.Application").Documents().Open(recorder.onlyDraft());
    }
    // The only sign of a running instance used here is whether GetActiveObject succeeds.
    static bool running(const char* progId) {
        try {
            automation::GetActiveObject(progId);
            return true;
        } catch (const automation::Error&) {
            return false;
        }
    }
    std::string settingsPart() const {
        return wordproctest::readPart(recorder.onlyDraft(), "word/settings.xml");
    }

    wordproctest::HandOffRecorder recorder;
    TForm1& chooser = ui::createForm<TForm1>(nullptr);
};

} // namespace

TEST_F(BlankDocumentTest, WithoutAProfileTheStandardLayoutIsMadeInWord) {
    automation::Document doc = make(chooser.RadioButton10);
    // Twip gives a tolerance of 0.05 pt, twice the largest rounding to a twentieth of a point. For
    // example, 37 mm is 104.882 pt, saved as 2098 twips, which read back as 104.9 pt, 0.018 pt
    // off.
    EXPECT_NEAR(doc.PageSetup().topMargin(), automation::MillimetersToPoints(37), Twip);
    EXPECT_NEAR(doc.PageSetup().bottomMargin(), automation::MillimetersToPoints(35), Twip);
    EXPECT_NEAR(doc.PageSetup().leftMargin(), automation::MillimetersToPoints(28), Twip);
    EXPECT_NEAR(doc.PageSetup().rightMargin(), automation::MillimetersToPoints(26), Twip);
    automation::Font body = doc.Styles().Item("正文").Font();
    EXPECT_EQ(body.nameFarEast(), "标准公文_仿宋");
    EXPECT_FLOAT_EQ(body.size(), 16);
    EXPECT_FALSE(running("wps.Application"));
    // These two settings elements are expected when Word made the draft; the WPS test below checks
    // that they are absent.
    EXPECT_NE(settingsPart().find("<w:hideSpellingErrors/><w:hideGrammaticalErrors/>"), std::string::npos);
}

TEST_F(BlankDocumentTest, TheProfilesLayoutAndHostAreUsed) {
    // The [dqx] section's fwjg names the section that holds the layout. Here wwww=wps picks WPS,
    // top and right are margins in millimetres, and zwzt and zwsize set the 正文 style's font and
    // size.
    writeSettings("[dqx]\r\nfwjg=某局\r\n[某局]\r\nwwww=wps\r\ntop=30\r\nfoot=20\r\nleft=25\r\nright=15\r\n"
                  "zwzt=仿宋\r\nzwsize=14\r\n");
    automation::Document doc = make(chooser.RadioButton10);
    EXPECT_NEAR(doc.PageSetup().topMargin(), automation::MillimetersToPoints(30), Twip);
    EXPECT_NEAR(doc.PageSetup().rightMargin(), automation::MillimetersToPoints(15), Twip);
    EXPECT_EQ(doc.Styles().Item("正文").Font().nameFarEast(), "仿宋");
    EXPECT_FLOAT_EQ(doc.Styles().Item("正文").Font().size(), 14);
    EXPECT_TRUE(running("wps.Application"));
    EXPECT_EQ(settingsPart().find("hideSpellingErrors"), std::string::npos) << "Word's options only in Word";
}

TEST_F(BlankDocumentTest, WpsInCapitalsMeansWord) {
    // Only the lowercase value starts WPS: "WPS" leaves the document to Word.
    writeSettings("[dqx]\r\nfwjg=某局\r\n[某局]\r\nwwww=WPS\r\n");
    make(chooser.RadioButton10);
    EXPECT_FALSE(running("wps.Application"));
}

TEST_F(BlankDocumentTest, OnlyTheLandscapePageTakesTheTitleFontInItsFirstParagraph) {
    // btzt sets the title font. The landscape choice (RadioButton22) applies it to its first
    // paragraph, while the portrait choice in the next test does not.
    writeSettings("[dqx]\r\nfwjg=某局\r\n[某局]\r\nbtzt=黑体\r\n");
    automation::Document landscape = make(chooser.RadioButton22);
    EXPECT_EQ(landscape.Paragraphs().Item(1).Range().Font().name(), "黑体");
    EXPECT_GT(landscape.PageSetup().pageWidth(), landscape.PageSetup().pageHeight());
}

TEST_F(BlankDocumentTest, ThePortraitPageKeepsItsParagraphs) {
    writeSettings("[dqx]\r\nfwjg=某局\r\n[某局]\r\nbtzt=黑体\r\n");
    automation::Document portrait = make(chooser.RadioButton10);
    EXPECT_NE(portrait.Paragraphs().Item(1).Range().Font().name(), "黑体");
}

TEST_F(BlankDocumentTest, AMarginThatIsNoWholeNumberIsReportedAndTheChooserComesBack) {
    // A margin of 37.5 is rejected with the message below. The draft that was already handed off
    // stays recorded.
    writeSettings("[dqx]\r\nfwjg=某局\r\n[某局]\r\ntop=37.5\r\n");
    chooser.RadioButton10.userClick();
    user([&] { chooser.Button1.userClick(); });
    EXPECT_EQ(messages, std::vector<std::string>{"Test program: “37.5”不是有效的整数。"});
    EXPECT_EQ(chooser.windowState(), ui::WindowState::Normal);
    EXPECT_EQ(recorder.paths().size(), 1u) << "what the word processor made stays made";
}

TEST_F(BlankDocumentTest, ABlankDocumentThatNothingShowsIsNamedToTheUser) {
    // The program starter always fails and hand-offs open through the desktop, so the document
    // cannot be shown and the user must be told where it was saved.
    shell::setProgramStarter([](const std::vector<std::string>&) { return false; });
    wordproc::setHandOffOpening(wordproc::HandOffOpening::Desktop);
    watchHandOffs();
    chooser.show();
    // The stamp is taken after the first show; if it is unchanged at the end, the chooser was not
    // shown again behind the word processor.
    const long shown = chooser.showStamp();
    chooser.RadioButton10.userClick();
    user([&] { chooser.Button1.userClick(); });
    // This lets the queued message from the failed opening appear before the hooks are reset and
    // the messages are compared.
    app->processMessages();
    wordproc::setUnopenedObserver({});
    wordproc::setHandOffOpening(wordproc::HandOffOpening::Suppressed);
    shell::setProgramStarter({});
    EXPECT_EQ(messages, std::vector<std::string>{"Test program: 无法启动文字处理程序，文档已保存在：\n" +
                                                 recorder.onlyDraft() + "\n请用文字处理程序打开它。"});
    EXPECT_EQ(chooser.windowState(), ui::WindowState::Normal);
    EXPECT_EQ(chooser.showStamp(), shown) << "in front, with the message";
}

// The chooser is back, but behind every window that was up: the word processor shows the document.
TEST_F(BlankDocumentTest, TheChooserComesBackBehindTheWordProcessor) {
    // The second form is shown first, so the chooser starts in front of it. After make, the
    // chooser's stamp must fall below the other form's stamp while the chooser stays visible.
    TForm1& other = ui::createForm<TForm1>(nullptr);
    other.show();
    chooser.show();
    ASSERT_GT(chooser.showStamp(), other.showStamp());
    make(chooser.RadioButton22);
    EXPECT_LT(chooser.showStamp(), other.showStamp());
    EXPECT_TRUE(chooser.visible());
}
