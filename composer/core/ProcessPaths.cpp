/*
 * Keeps one process-wide path record and fills it at start-up: a data folder under the user's
 * application-data folder, the settings file in it, and a template folder chosen by the current
 * profile. initialiseProcessPaths must run before templatePath is used.
 */
#include "composer/core/ProcessPaths.h"

#include "composer/core/AuthorityProfile.h"
#include "composer/core/ListFile.h"
#include "platform/ini/IniFile.h"
#include "platform/shell/Shell.h"
#include "platform/text/TextFile.h"

namespace composer {

ProcessPaths& paths() {
    // A function-local static is built once, on the first call, so InstallFolder is set before any
    // caller sees the record.
    static ProcessPaths instance = [] {
        ProcessPaths initial;
        initial.InstallFolder = DQX_INSTALL_FOLDER;
        return initial;
    }();
    return instance;
}

std::string deriveDataFolder() {
    // Without an application-data folder the path falls back to "/dqx", as the desktop's root.
    std::string folder = shell::GetSpecialFolderPath(shell::ApplicationDataFolder) + "/dqx";
    shell::createFolderWithParents(folder);
    return folder;
}

std::string templateFolderFor(const std::string& dataFolder, bool administrativeStyle) {
    return administrativeStyle ? dataFolder : dataFolder + "/dang";
}

void removeLeftoverTemporaries(const std::string& iniPath) {
    text::removeLeftoverTemporaryFiles(iniPath);
    for (const char* suffix : ListSuffixes)
        text::removeLeftoverTemporaryFiles(iniPath + suffix);
}

void initialiseProcessPaths() {
    ProcessPaths& p = paths();
    p.DataFolder = deriveDataFolder();
    p.IniPath = p.DataFolder + "/dqx.ini";
    // Leftover temporaries are removed before the settings file is opened and read.
    removeLeftoverTemporaries(p.IniPath);
    ini::IniFile settings(p.IniPath);
    std::string profile = currentProfileName(settings, "");
    p.TemplateFolder = templateFolderFor(p.DataFolder, settings.readBool(profile, "xz", true));
}

std::string templatePath(const std::string& fileName) {
    return paths().TemplateFolder + "/" + fileName;
}

} // namespace composer
