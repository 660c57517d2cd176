#include "platform/wordproc/HandOff.h"

#include "platform/shell/DesktopOpener.h"
#include "platform/shell/Shell.h"
#include "platform/wordproc/Document.h"
#include "platform/wordproc/Error.h"

#include <iostream>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace wordproc {

namespace {

using Listener = std::function<void(const std::string&)>;

struct HandOffSettings {
    std::mutex lock;
    std::string folder;
    Listener observer;
    Listener unopened;
    Listener unsaved;
    HandOffOpening opening = HandOffOpening::Desktop;
};

HandOffSettings& settings() {
    static HandOffSettings instance;
    return instance;
}

// Tells the listener as set now, or the standard error stream when none is; the listener is called
// outside the lock, so that it may set listeners itself.
void tell(Listener HandOffSettings::*listener, const std::string& what, const std::string& otherwise) {
    Listener current;
    {
        std::lock_guard guard(settings().lock);
        current = settings().*listener;
    }
    if (current)
        current(what);
    else if (!otherwise.empty())
        std::cerr << otherwise << '\n';
}

void openOnDesktop(const std::string& path, Flavour host) {
    const std::vector<std::string> preferred =
        host == Flavour::Wps ? std::vector<std::string>{"wps"} : std::vector<std::string>{};
    if (!shell::openOnDesktop(path, preferred))
        tell(&HandOffSettings::unopened, path, "无法启动文字处理程序，文档已保存在：" + path);
}

// Tells whoever listens that the document could not be saved; the standard error stream when nobody does.
void reportUnsaved(const std::string& message) noexcept {
    try {
        tell(&HandOffSettings::unsaved, message, message);
    } catch (...) {
        // Nothing is left to tell.
    }
}

} // namespace

void setDraftsFolder(std::string folder) {
    std::lock_guard guard(settings().lock);
    settings().folder = std::move(folder);
}

std::string draftsFolder() {
    std::lock_guard guard(settings().lock);
    if (!settings().folder.empty())
        return settings().folder;
    return shell::GetSpecialFolderPath(shell::ApplicationDataFolder) + "/dqx/drafts";
}

void setHandOffObserver(std::function<void(const std::string&)> observer) {
    std::lock_guard guard(settings().lock);
    settings().observer = std::move(observer);
}

void setHandOffOpening(HandOffOpening opening) {
    std::lock_guard guard(settings().lock);
    settings().opening = opening;
}

void setUnopenedObserver(std::function<void(const std::string&)> observer) {
    std::lock_guard guard(settings().lock);
    settings().unopened = std::move(observer);
}

void setUnsavedObserver(std::function<void(const std::string&)> observer) {
    std::lock_guard guard(settings().lock);
    settings().unsaved = std::move(observer);
}

void handOver(Document& document) noexcept {
    std::string path;
    try {
        path = saveDraft(draftsFolder(), document.toBytes());
    } catch (const Error& error) {
        reportUnsaved(error.what());
        return;
    } catch (const std::bad_alloc&) {
        reportUnsaved("内存不足，文档未能保存。");
        return;
    } catch (...) {
        reportUnsaved("文档未能保存。");
        return;
    }
    try {
        HandOffOpening opening;
        {
            std::lock_guard guard(settings().lock);
            opening = settings().opening;
        }
        tell(&HandOffSettings::observer, path, "");
        if (opening == HandOffOpening::Desktop)
            openOnDesktop(path, document.flavour());
    } catch (...) {
        // The draft is saved; whoever failed to hear of it or to open it has nobody left to tell.
        std::cerr << "文档已保存在：" << path << '\n';
    }
}

} // namespace wordproc
