/*
 * Shows one local help page in a read-only QTextBrowser beside a tree of its headings, and keeps
 * the two in step. showPage checks the file and loads it. Every later change of source reaches
 * pageChanged through the browser's sourceChanged signal, whether it comes from showPage, from
 * followLink or from the back, forward and home buttons; pageChanged then retitles the window and
 * rebuilds the tree. Each tree entry keeps its heading's character position, which showHeading
 * turns back into a scroll offset. The toolbar actions drive the browser's history, and the
 * browser's availability signals switch them on and off.
 */
#include "platform/ui/qt/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeySequence>
#include <QMessageBox>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>

#include <array>

namespace ui::qt {

namespace {

// Serves as the window's title until a page is shown, and as the caption of each missing-page
// message box.
constexpr const char* MessageCaption = "帮助";
// The heading levels that the contents list: the page title and two levels of sections.
constexpr int DeepestListedHeading = 3;
// The item data role under which each contents entry keeps its heading's character position in the
// page's document.
constexpr int ContentsRole = Qt::UserRole;

} // namespace

QString missingPageMessage(const QString& path) {
    return QString("找不到帮助文件：\n") + path;
}

HelpWindow::HelpWindow() : m_page(new QTextBrowser), m_contents(new QTreeWidget) {
    setWindowTitle(MessageCaption);
    m_contents->setHeaderLabel("目录");
    m_contents->setObjectName("contents");
    m_page->setObjectName("page");
    // Links are ours to follow: a missing page is reported instead of showing an empty one.
    m_page->setOpenLinks(false);
    auto* split = new QSplitter;
    split->addWidget(m_contents);
    split->addWidget(m_page);
    // Only the page (index 1) widens when the window grows; the contents, with the default factor
    // 0, keep their width.
    split->setStretchFactor(1, 1);
    split->setSizes({240, 720});
    setCentralWidget(split);
    addButtons();
    resize(960, 680);
    // sourceChanged fires for setSource, backward, forward and home alike, so pageChanged runs for
    // every page that is shown.
    connect(m_page, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { followLink(link); });
    connect(m_page, &QTextBrowser::sourceChanged, this, [this] { pageChanged(); });
    connect(m_contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* entry) { showHeading(*entry); });
    connect(m_contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* entry) { showHeading(*entry); });
}

void HelpWindow::addButtons() {
    QToolBar* bar = addToolBar("导航");
    bar->setMovable(false);
    m_back = bar->addAction("后退");
    m_back->setShortcut(QKeySequence::Back);
    m_back->setEnabled(false);
    m_forward = bar->addAction("前进");
    m_forward->setShortcut(QKeySequence::Forward);
    m_forward->setEnabled(false);
    QAction* home = bar->addAction("主页");
    connect(m_back, &QAction::triggered, m_page, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_page, &QTextBrowser::forward);
    connect(home, &QAction::triggered, m_page, &QTextBrowser::home);
    // The buttons start disabled and from then on follow the browser's history, so Back lights up
    // only once a link has been followed.
    connect(m_page, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_page, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
}

bool HelpWindow::showPage(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        QMessageBox::critical(this, MessageCaption, missingPageMessage(file.absoluteFilePath()));
        return false;
    }
    m_page->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    // After this the given page is the only entry in the history, so Back stays disabled and Home
    // returns to it.
    m_page->clearHistory();
    return true;
}

void HelpWindow::followLink(const QUrl& link) {
    const QUrl target = m_page->source().resolved(link);
    // Web and mail links go to the desktop's handler for their scheme, and the help page stays as
    // it is.
    if (!target.isLocalFile()) {
        QDesktopServices::openUrl(target);
        return;
    }
    const QFileInfo file(target.toLocalFile());
    if (!file.isFile() || !file.isReadable()) {
        // A warning rather than the critical box of showPage, because the current page stays on
        // screen.
        QMessageBox::warning(this, MessageCaption, missingPageMessage(file.absoluteFilePath()));
        return;
    }
    m_page->setSource(target);
}

void HelpWindow::showHeading(const QTreeWidgetItem& entry) {
    // The position was stored by fillContents, which runs on every page change, so it refers to
    // the document now shown; findBlock returns the block holding it.
    const QTextBlock heading = m_page->document()->findBlock(entry.data(0, ContentsRole).toInt());
    const QRectF box = m_page->document()->documentLayout()->blockBoundingRect(heading);
    // The block's top is in document coordinates, which the scroll bar's value measures. A heading
    // near the end stops short of the top where the scroll bar's maximum is reached.
    m_page->verticalScrollBar()->setValue(int(box.top()));
}

void HelpWindow::pageChanged() {
    const QString title = m_page->documentTitle();
    // A page without a title shows its file name instead, such as "intro.html".
    setWindowTitle(title.isEmpty() ? QFileInfo(m_page->source().toLocalFile()).fileName() : title);
    fillContents();
}

void HelpWindow::fillContents() {
    m_contents->clear();
    // The last entry of each heading level: a heading goes under the nearest one above its level.
    std::array<QTreeWidgetItem*, DeepestListedHeading + 1> lastAt{};
    for (QTextBlock block = m_page->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // Level 0 marks an ordinary paragraph; headings of level 4 and deeper are left out of the
        // contents.
        if (level < 1 || level > DeepestListedHeading)
            continue;
        QTreeWidgetItem* parent = nullptr;
        // Looks upward for the nearest shallower heading. A level-3 heading that follows only a
        // level-1 heading goes under that level-1 heading; with none above it, it goes at the top.
        for (int up = level - 1; up >= 1 && !parent; --up)
            parent = lastAt[up];
        auto* entry = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_contents);
        entry->setText(0, block.text().trimmed());
        // The block's character offset from the start of the document, read back by showHeading.
        entry->setData(0, ContentsRole, block.position());
        lastAt[level] = entry;
        // Forgets deeper entries, so a level-3 heading after a new level-2 heading does not go
        // under the previous section's level-2 heading.
        for (int below = level + 1; below <= DeepestListedHeading; ++below)
            lastAt[below] = nullptr;
    }
    m_contents->expandAll();
}

} // namespace ui::qt
