// The help viewer's window on the offscreen platform: a page read-only with its headings as contents, a
// link clicked in the page followed in the window and back, a contents entry that brings its heading up,
// a missing page or link reported in a message box; and the installation's own help pages.
#include "platform/ui/qt/HelpWindow.h"
#include "platform/ui/qt/Localisation.h"
#include "tests/support/TempFolder.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using ui::qt::HelpWindow;

namespace {

// Sixty paragraphs below the heading make the page taller than the window, so there is room to
// scroll to the second heading.
std::string longSection(const char* heading) {
    std::string html = std::string("<h2>") + heading + "</h2>";
    for (int i = 0; i < 60; ++i)
        html += "<p>正文段落。</p>";
    return html;
}

// The members are built in declaration order: argc and argv exist before the QApplication, which
// keeps a reference to argc, and the application exists before the window and the pages.
class HelpViewer : public ::testing::Test {
protected:
    HelpViewer() {
        window.show();
        // index.html links to more.html, which is written, and to gone.html, which is not.
        folder.write("index.html",
                     "<html><head><title>公文排版 帮助</title></head><body><h1>公文排版 帮助</h1>"
                     "<p>见<a href=\"more.html\">相关知识</a>和<a href=\"gone.html\">旧页</a>。</p>" +
                         longSection("一、生成公文") + longSection("二、常用列表") + "</body></html>");
        folder.write("more.html", "<html><head><title>相关知识</title></head><body><h1>相关知识</h1>"
                                  "<h2>纸张</h2><h3>A4</h3><p>210 mm</p></body></html>");
    }

    QString path(const char* name) const { return QString::fromStdString(folder.file(name)); }
    // Walks the tree in display order and indents any item that has a parent by two spaces, so a
    // third-level entry reads like a second-level one.
    QStringList entries() const {
        QStringList texts;
        for (QTreeWidgetItemIterator it(&window.contents()); *it; ++it)
            texts << QString((*it)->parent() ? "  " : "") + (*it)->text(0);
        return texts;
    }
    // Clicks the link with that text where the page shows it.
    void clickLink(const QString& text) {
        QTextBrowser& page = window.page();
        // The cursor is put one character into the found text so the click lands inside the link
        // rather than on its edge.
        const int at = page.document()->find(text).selectionStart();
        ASSERT_GE(at, 0) << text.toStdString();
        QTextCursor cursor(page.document());
        cursor.setPosition(at + 1);
        const QPoint point = page.cursorRect(cursor).center();
        QTest::mouseClick(page.viewport(), Qt::LeftButton, {}, point);
    }
    // The text of the message box that the action shows, closed at once; empty when none shows.
    QString messageOf(const std::function<void()>& action) {
        // A zero-delay timer fires inside the message box's own event loop, reads the box and
        // accepts it; if no box opens, the timer fires in processEvents afterwards, finds no modal
        // widget and leaves the text empty.
        QString text;
        QTimer::singleShot(0, [&text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->accept();
            }
        });
        action();
        QApplication::processEvents();
        return text;
    }

    int argc = 1;
    char name[5] = "help";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
    testsupport::TempFolder folder;
    HelpWindow window;
};

} // namespace

// The window title comes from the page's title, and headings become contents entries with the h1
// at the top and the h2s under it.
TEST_F(HelpViewer, APageShowsReadOnlyWithItsHeadingsAsContents) {
    ASSERT_TRUE(window.showPage(path("index.html")));
    EXPECT_EQ(window.windowTitle(), QString("公文排版 帮助"));
    EXPECT_TRUE(window.page().isReadOnly());
    EXPECT_EQ(entries(), (QStringList{"公文排版 帮助", "  一、生成公文", "  二、常用列表"}));
    EXPECT_EQ(window.contents().headerItem()->text(0), QString("目录"));
}

// Following the link replaces the title and the contents, and adds a history entry that backward()
// returns to.
TEST_F(HelpViewer, AClickedLinkIsFollowedAndBackReturns) {
    ASSERT_TRUE(window.showPage(path("index.html")));
    clickLink("相关知识");
    EXPECT_EQ(window.page().source().toLocalFile(), path("more.html"));
    EXPECT_EQ(window.windowTitle(), QString("相关知识"));
    EXPECT_EQ(entries(), (QStringList{"相关知识", "  纸张", "  A4"})) << "the contents follow the page";
    ASSERT_TRUE(window.page().isBackwardAvailable());
    window.page().backward();
    EXPECT_EQ(window.page().source().toLocalFile(), path("index.html"));
}

// Selecting the second section's entry scrolls the view until that heading's block is at the top.
TEST_F(HelpViewer, AContentsEntryBringsItsHeadingToTheTop) {
    ASSERT_TRUE(window.showPage(path("index.html")));
    const QTreeWidgetItem* second = window.contents().topLevelItem(0)->child(1);
    ASSERT_NE(second, nullptr);
    window.showHeading(*second);
    QTextDocument& page = *window.page().document();
    // The heading's block is found through its position in the plain text, and the scroll value
    // must equal that block's top.
    const QTextBlock heading = page.findBlock(page.toPlainText().indexOf("二、常用列表"));
    EXPECT_EQ(window.page().verticalScrollBar()->value(),
              int(page.documentLayout()->blockBoundingRect(heading).top()));
    EXPECT_GT(window.page().verticalScrollBar()->value(), 0);
}

// A missing page passed to showPage gives a message with the path and false; a link to a missing
// page gives the missing-page message and the current page stays.
TEST_F(HelpViewer, AMissingPageOrLinkedPageIsReportedInAMessageBox) {
    bool shown = true;
    EXPECT_EQ(messageOf([&] { shown = window.showPage(path("absent.html")); }),
              QString("找不到帮助文件：\n") + path("absent.html"));
    EXPECT_FALSE(shown);

    ASSERT_TRUE(window.showPage(path("index.html")));
    EXPECT_EQ(messageOf([&] { clickLink("旧页"); }), ui::qt::missingPageMessage(path("gone.html")));
    EXPECT_EQ(window.page().source().toLocalFile(), path("index.html")) << "the page stays";
}

// The pages the installation brings: contents in Chinese, and each links to the other.
TEST_F(HelpViewer, TheInstallationsHelpPagesLinkToEachOther) {
    // DQX_SOURCE_DIR is the source tree's root, defined for the build.
    const QString help = QString(DQX_SOURCE_DIR) + "/help/help.html";
    ASSERT_TRUE(window.showPage(help));
    EXPECT_EQ(window.windowTitle(), QString("Brevaro 公文排版 帮助"));
    EXPECT_TRUE(entries().contains("  三、常规设置")) << entries().join('|').toStdString();
    clickLink("相关知识");
    EXPECT_EQ(window.page().source().toLocalFile(), QString(DQX_SOURCE_DIR) + "/help/dqx.html");
    clickLink("帮助手册");
    EXPECT_EQ(window.page().source().toLocalFile(), help);
}
