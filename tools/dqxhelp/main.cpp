// dqxhelp: shows a help page of the installation, read-only, with its contents and links.
//
//     dqxhelp PAGE
//
// The window is Qt's, so it lives with the other real windows in platform/ui/qt; this program only
// starts it (HelpViewer.h says what the exit codes mean).
#include "platform/ui/qt/HelpViewer.h"

int main(int argc, char** argv) {
    return ui::qt::runHelpViewer(argc, argv);
}
