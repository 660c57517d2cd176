#include "platform/ui/qt/HelpViewer.h"

#include "platform/ui/qt/HelpWindow.h"
#include "platform/ui/qt/Localisation.h"

#include <QApplication>
#include <QTranslator>

#include <iostream>

namespace ui::qt {

// Runs a standalone help viewer. It sets up Chinese translations and font, and requires exactly
// one page argument, returning 2 with a usage line otherwise. It returns 0 when the page cannot be
// shown, and otherwise the event loop's result.
int runHelpViewer(int& argc, char** argv) {
    QApplication app(argc, argv);
    // Lives as long as the application, keeping the installed translations valid.
    QTranslator translations;
    speakChinese(translations);
    useChineseInterfaceFont();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::cerr << "usage: dqxhelp PAGE\n";
        return 2;
    }
    HelpWindow window;
    if (!window.showPage(arguments[1]))
        return 0;
    window.show();
    return QApplication::exec();
}

} // namespace ui::qt
