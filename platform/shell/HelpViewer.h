#pragma once
// Showing help pages: the help viewer "dqxhelp" that the installation puts beside its programs, started
// with the page's full path, as the desktop's help viewer is started with a help file's.

#include <string>
#include <vector>

namespace shell {

inline constexpr const char* HelpViewerName = "dqxhelp";

// The viewer's full path where it stands beside the running program (the composer or the add-in's
// host, installed in one folder); else its name, which the start looks up on PATH.
std::string helpViewerProgram();

// The argument vector that starts the viewer on the page.
std::vector<std::string> helpViewerCommand(const std::string& page);

// Starts the viewer on the page, with the program starter in use, and does not wait for it; the viewer
// itself tells the user of a page that is missing. False when the viewer could not be started.
bool showHelpFile(const std::string& page);

} // namespace shell
