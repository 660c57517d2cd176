/*
 * Hands a path or address to the shell. When the shell cannot open it, the user sees a message
 * that names the item's kind and its location. openOnDesktop and showHelpPage differ only in the
 * shell call they make.
 */
#include "composer/core/DesktopOpen.h"

#include "composer/core/ShowMessage.h"
#include "platform/shell/DesktopOpener.h"
#include "platform/shell/HelpViewer.h"

namespace composer {

std::string notOpenedMessage(DesktopItem item, const std::string& pathOrAddress) {
    switch (item) {
    case DesktopItem::Document:
        return "无法启动文字处理程序，文档已保存在：\n" + pathOrAddress + "\n请用文字处理程序打开它。";
    case DesktopItem::HelpPage:
        return "无法启动打开帮助文档的程序，帮助文档位于：\n" + pathOrAddress + "\n请用浏览器打开它。";
    case DesktopItem::WebPage:
        // WebPage leaves the switch to reach the final return; an unmatched value gets the same
        // web-page message.
        break;
    }
    return "无法启动打开网页的程序，网页地址是：\n" + pathOrAddress + "\n请在浏览器中打开这个地址。";
}

void reportNotOpened(DesktopItem item, const std::string& pathOrAddress) {
    showMessage(notOpenedMessage(item, pathOrAddress));
}

void openOnDesktop(DesktopItem item, const std::string& pathOrAddress) {
    if (!shell::openOnDesktop(pathOrAddress))
        reportNotOpened(item, pathOrAddress);
}

void showHelpPage(const std::string& path) {
    if (!shell::showHelpFile(path))
        reportNotOpened(DesktopItem::HelpPage, path);
}

} // namespace composer
