#pragma once
// The help viewer's window: a help page of the installation, read-only, with the contents of the page
// (its headings) in a list beside it, its links followed in the same window, and back, forward and home
// buttons. A page or a linked page that is missing is reported in a message box.

#include <QMainWindow>
#include <QString>
#include <QUrl>

class QAction;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui::qt {

// The message for a help page that is not there; it names the page's full path.
QString missingPageMessage(const QString& path);

class HelpWindow : public QMainWindow {
public:
    HelpWindow();

    // Shows the page. False, after the missing-page message, when it is not a readable file.
    bool showPage(const QString& path);
    // Follows a link of the page shown: a local page in this window, anything else on the desktop.
    void followLink(const QUrl& link);
    // Brings the heading of a contents entry to the top of the page.
    void showHeading(const QTreeWidgetItem& entry);

    QTextBrowser& page() const { return *m_page; }
    QTreeWidget& contents() const { return *m_contents; }

private:
    void addButtons();
    void pageChanged();
    void fillContents();

    QTextBrowser* m_page;
    QTreeWidget* m_contents;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
};

} // namespace ui::qt
