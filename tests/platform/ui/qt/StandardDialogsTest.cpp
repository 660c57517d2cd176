// The standard dialogs on real windows under the C locale, as on a machine without a Chinese locale: their
// buttons and labels are Qt's Chinese texts all the same, and an input box shows its whole caption.
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/OpenDialog.h"
#include "platform/ui/qt/QtBackend.h"
#include "platform/ui/qt/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

// The application is built by the Qt back end from the argc and argv declared before it.
class StandardDialogs : public ::testing::Test {
protected:
    StandardDialogs() : app(ui::qt::makeBackend(argc, argv)) {}

    // Looks at the dialog that opens next, then closes it with Escape.
    template <class Dialog> void whenShown(std::function<void(Dialog&)> look) {
        QTimer::singleShot(0, [look] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            look(*dialog);
            dialog->reject();
        });
    }
    // Only visible buttons count, since a dialog can hold hidden buttons.
    static QStringList buttonTexts(const QWidget& dialog) {
        QStringList texts;
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (button->isVisible())
                texts << button->text();
        return texts;
    }

    int argc = 1;
    char name[8] = "dialogs";
    char* argv[2] = {name, nullptr};
    ui::Application app;
};

// An OpenDialog needs a form to own it, and this form supplies one.
class ImportForm : public ui::Form {
public:
    explicit ImportForm(ui::Form* owner)
        : ui::Form("TImport", owner), OpenDialog1(add<ui::OpenDialog>("OpenDialog1")) {}
    ui::OpenDialog& OpenDialog1;
};

// A prefix match, so a button still counts if its text carries more after the word.
bool hasButton(const QStringList& texts, const QString& start) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const QString& text) { return text.startsWith(start); });
}

} // namespace

// The system locale is not Chinese, but the program's default locale is Chinese.
TEST_F(StandardDialogs, TheMachineHasNoChineseLocale) {
    EXPECT_NE(QLocale::system().language(), QLocale::Chinese) << "ctest runs these under LANG=C";
    EXPECT_EQ(QLocale().language(), QLocale::Chinese) << "the program's own language";
}

TEST_F(StandardDialogs, MessageBoxesReadOkCancelYesAndNoInChinese) {
    QStringList okCancel;
    whenShown<QMessageBox>([&](QMessageBox& box) { okCancel = buttonTexts(box); });
    ui::messageBox("文本", "标题", ui::MessageButtons::OkCancel);
    EXPECT_TRUE(hasButton(okCancel, "确定")) << okCancel.join(',').toStdString();
    EXPECT_TRUE(hasButton(okCancel, "取消")) << okCancel.join(',').toStdString();

    QStringList yesNo;
    whenShown<QMessageBox>([&](QMessageBox& box) { yesNo = buttonTexts(box); });
    ui::messageBox("您确认要删除【某局】的配置吗？", "确认删除", ui::MessageButtons::YesNo);
    EXPECT_TRUE(hasButton(yesNo, "是")) << yesNo.join(',').toStdString();
    EXPECT_TRUE(hasButton(yesNo, "否")) << yesNo.join(',').toStdString();
}

TEST_F(StandardDialogs, TheInputBoxReadsOkAndCancelAndShowsItsWholeCaption) {
    const char* caption = "添加发文机关（如XX市人民政府）";
    QStringList buttons;
    int width = 0;
    whenShown<QInputDialog>([&](QInputDialog& box) {
        buttons = buttonTexts(box);
        width = box.width();
    });
    // Rejecting the input box makes inputQuery return no value.
    EXPECT_EQ(ui::inputQuery(caption, "请输入发文机关名称：             ", ""), std::nullopt);
    EXPECT_TRUE(hasButton(buttons, "确定")) << buttons.join(',').toStdString();
    EXPECT_TRUE(hasButton(buttons, "取消")) << buttons.join(',').toStdString();
    // The box must be at least as wide as the caption in the application's font plus the room for
    // the title bar's buttons.
    const int text = QFontMetrics(QApplication::font()).horizontalAdvance(QString(caption));
    EXPECT_GE(width, text + ui::qt::TitleBarButtonsWidth) << "the caption and the title bar's buttons fit";
}

TEST_F(StandardDialogs, TheFileDialogReadsLookInAndOpenInChinese) {
    QString lookIn;
    QStringList buttons;
    whenShown<QFileDialog>([&](QFileDialog& files) {
        if (const auto* label = files.findChild<QLabel*>("lookInLabel"))
            lookIn = label->text();
        buttons = buttonTexts(files);
    });
    // The dialog is owned by a form that the application creates; execute() returns false when the
    // dialog is cancelled.
    ui::OpenDialog& dialog = app.createForm<ImportForm>().OpenDialog1;
    dialog.setFilter("Word文档|*.doc;*.docx|文本文档|*.txt");
    EXPECT_FALSE(dialog.execute());
    EXPECT_TRUE(lookIn.startsWith("查找范围")) << lookIn.toStdString();
    EXPECT_TRUE(hasButton(buttons, "打开")) << buttons.join(',').toStdString();
    EXPECT_TRUE(hasButton(buttons, "取消")) << buttons.join(',').toStdString();
}
