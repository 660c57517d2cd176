/*
 * Shows ui's message, input and open-file requests with Qt's dialogs, converting strings with toQt
 * and fromQt. A message box maps each ui result to a standard button and maps the clicked button
 * back to its result. An input box widens to show its caption. The open dialog turns a
 * "|"-separated filter string into Qt name filters and picks a starting folder and file.
 */
#include "platform/ui/qt/QtDialogs.h"

#include "platform/ui/qt/QtPeer.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace ui::qt {

namespace {

QMessageBox::StandardButton standardButton(ui::ModalResult result) {
    // at throws std::out_of_range for a result that has no standard button here.
    static const std::map<ui::ModalResult, QMessageBox::StandardButton> buttons = {
        {ui::ModalResult::Ok, QMessageBox::Ok},         {ui::ModalResult::Cancel, QMessageBox::Cancel},
        {ui::ModalResult::Yes, QMessageBox::Yes},       {ui::ModalResult::No, QMessageBox::No},
        {ui::ModalResult::Abort, QMessageBox::Abort},   {ui::ModalResult::Retry, QMessageBox::Retry},
        {ui::ModalResult::Ignore, QMessageBox::Ignore},
    };
    return buttons.at(result);
}

QMessageBox::Icon iconOf(ui::MessageIcon icon) {
    switch (icon) {
    case ui::MessageIcon::Error:
        return QMessageBox::Critical;
    case ui::MessageIcon::Question:
        return QMessageBox::Question;
    case ui::MessageIcon::Warning:
        return QMessageBox::Warning;
    case ui::MessageIcon::Information:
        return QMessageBox::Information;
    case ui::MessageIcon::None:
        break;
    }
    // None, and any value the switch does not name, give a box without an icon.
    return QMessageBox::NoIcon;
}

} // namespace

int widthForCaption(const QString& caption) {
    // The title bar's font is the window manager's; a bold one is up to a quarter wider than ours.
    const int text = QFontMetrics(QApplication::font()).horizontalAdvance(caption);
    // A caption 200 pixels wide gives 200 + 50 + 140 = 390.
    return text + text / 4 + TitleBarButtonsWidth;
}

ui::ModalResult showMessageBox(const ui::MessageRequest& request) {
    QMessageBox box(iconOf(request.icon), toQt(request.caption), toQt(request.text));
    const auto results = ui::buttonsOf(request.buttons);
    // clickedButton returns a button pointer, so this map turns the answer back into a ui result.
    std::map<QAbstractButton*, ui::ModalResult> resultOf;
    for (ui::ModalResult result : results)
        resultOf[box.addButton(standardButton(result))] = result;
    // The first result is the default button, so buttonsOf must give at least one.
    box.setDefaultButton(standardButton(results.front()));
    // Escape answers Cancel or No where there is one; with OK alone it answers OK.
    for (ui::ModalResult escape : {ui::ModalResult::Cancel, ui::ModalResult::No, ui::ModalResult::Ok})
        if (std::find(results.begin(), results.end(), escape) != results.end()) {
            box.setEscapeButton(box.button(standardButton(escape)));
            break;
        }
    box.exec();
    const auto found = resultOf.find(box.clickedButton());
    // A click on no button of ours answers with the last button's result.
    return found == resultOf.end() ? results.back() : found->second;
}

std::optional<std::string> showInputBox(const ui::InputRequest& request) {
    QInputDialog dialog;
    dialog.setWindowTitle(toQt(request.caption));
    dialog.setLabelText(toQt(request.prompt));
    dialog.setTextValue(toQt(request.value));
    // An input box is as wide as its prompt, and the window system cuts a longer caption short, though
    // a caption may carry an example ("添加发文机关（如XX市人民政府）"). The dialog's layout sets its minimum
    // size from its fields, so the answer field is widened.
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        // The margins are subtracted so that the field plus the margins, not the field alone,
        // reaches the caption's width.
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        field->setMinimumWidth(widthForCaption(dialog.windowTitle()) - margins.left() - margins.right());
    }
    // Cancel or closing the box gives no value, unlike an answer left empty.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQt(dialog.textValue());
}

QStringList nameFilters(const std::string& filter) {
    const QStringList parts = toQt(filter).split('|');
    QStringList result;
    // Parts are read in pairs of description and patterns; an odd part left over is dropped, so
    // "文本|*.txt|全部" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern.trimmed() == "*.*")
                pattern = "*";
        result << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return result;
}

std::optional<std::string> showOpenDialog(const ui::OpenDialog& dialog) {
    QFileDialog files(nullptr, toQt(dialog.title()));
    // Qt's own dialog rather than the desktop's, so it uses the translations and font set for the
    // application.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    files.setFileMode(dialog.options().fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = nameFilters(dialog.filter());
    if (!filters.isEmpty()) {
        files.setNameFilters(filters);
        // filterIndex counts from 1; an index outside the list, 0 for one, falls back to the first
        // filter.
        files.selectNameFilter(filters.value(dialog.filterIndex() - 1, filters.front()));
    }
    const QString current = toQt(dialog.fileName());
    // An initial folder wins; without one, the dialog opens in the folder of the given file name.
    if (!dialog.initialDir().empty())
        files.setDirectory(toQt(dialog.initialDir()));
    else if (!current.isEmpty())
        files.setDirectory(QFileInfo(current).absolutePath());
    if (!current.isEmpty())
        files.selectFile(current);
    // Rejected, or accepted with nothing chosen, gives no value.
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return std::nullopt;
    return fromQt(files.selectedFiles().front());
}

} // namespace ui::qt
