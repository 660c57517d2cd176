#include "composer/output/HandOffReports.h"

#include "composer/core/DesktopOpen.h"
#include "composer/core/ShowMessage.h"
#include "platform/ui/Application.h"
#include "platform/wordproc/HandOff.h"

#include <string>
#include <utility>
#include <vector>

namespace composer {

namespace {

std::vector<std::string>& pending() {
    static std::vector<std::string> messages;
    return messages;
}

// The hand-off happens while a document is let go of, possibly in the middle of a failing run; the
// message waits for the message loop unless the output procedure shows it first.
void note(std::string message) {
    pending().push_back(std::move(message));
    ui::Application::current().post([] { reportHandOffFaults(); });
}

} // namespace

void watchHandOffs() {
    wordproc::setUnopenedObserver(
        [](const std::string& path) { note(notOpenedMessage(DesktopItem::Document, path)); });
    wordproc::setUnsavedObserver([](const std::string& message) { note(message); });
}

bool reportHandOffFaults() {
    std::vector<std::string> messages = std::exchange(pending(), {});
    for (const std::string& message : messages)
        showMessage(message);
    return !messages.empty();
}

} // namespace composer
