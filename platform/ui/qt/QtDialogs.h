#pragma once
// The standard dialogs on Qt: message box, input box and file-open dialog.

#include "platform/ui/Dialogs.h"
#include "platform/ui/OpenDialog.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace ui::qt {

ui::ModalResult showMessageBox(const ui::MessageRequest& request);
std::optional<std::string> showInputBox(const ui::InputRequest& request);
std::optional<std::string> showOpenDialog(const ui::OpenDialog& dialog);

// Room that the window system's title bar keeps for its icon and buttons beside the caption.
constexpr int TitleBarButtonsWidth = 140;

// The width at which a dialog shows the whole of its caption in the title bar.
int widthForCaption(const QString& caption);

// "Word文档|*.doc;*.docx|*.*|*.*" -> {"Word文档 (*.doc *.docx)", "*.* (*)"}.
QStringList nameFilters(const std::string& filter);

} // namespace ui::qt
