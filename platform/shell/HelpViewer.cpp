/*
 * Finds the help viewer beside the running program, or falls back to its bare name, and passes the
 * two-element argument vector of viewer and page to launchProgram.
 */
#include "platform/shell/HelpViewer.h"

#include "platform/shell/DesktopOpener.h"

#include <filesystem>
#include <unistd.h>

namespace shell {

std::string helpViewerProgram() {
    std::error_code error;
    // /proc/self/exe links to the running program's file; when it cannot be read, the bare name is
    // used.
    const std::filesystem::path running = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::string beside = (running.parent_path() / HelpViewerName).string();
        if (access(beside.c_str(), X_OK) == 0)
            return beside;
    }
    return HelpViewerName;
}

std::vector<std::string> helpViewerCommand(const std::string& page) {
    return {helpViewerProgram(), page};
}

bool showHelpFile(const std::string& page) {
    return launchProgram(helpViewerCommand(page));
}

} // namespace shell
