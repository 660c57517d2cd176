#pragma once
// The help viewer program dqxhelp: the installation's stand-in for the desktop's help viewer, which
// the composer's help buttons and the add-in's help commands start with the full path of a help page.
// This header is free of Qt so that the program's main needs none.

namespace ui::qt {

// Runs the viewer: "dqxhelp PAGE" shows the page until the window is closed. Returns the exit code:
// 0 when the user was shown the page or a message box saying that it is missing (the program that
// started the viewer then has nothing more to tell), 2 for a command line without exactly one page.
int runHelpViewer(int& argc, char** argv);

} // namespace ui::qt
