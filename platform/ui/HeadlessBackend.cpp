/*
 * Provides a backend without windows. It creates no peers, runs loops only through an optional
 * driver given a finished test, and answers dialogs from queues of prepared answers. Each default
 * or rejected answer is reported through onNote, so a caller can see where the program went on
 * without a prepared choice.
 */
#include "platform/ui/HeadlessBackend.h"

#include "platform/ui/Application.h"
#include "platform/ui/OpenDialog.h"

#include <algorithm>
#include <filesystem>

namespace ui {

const std::vector<std::string>& HeadlessBackend::fixedFonts() {
    static const std::vector<std::string> fonts = {"仿宋", "宋体", "标准公文_仿宋", "标准公文_小标宋",
                                                   "楷体", "黑体"};
    return fonts;
}

std::unique_ptr<Peer> HeadlessBackend::createPeer(Component&) {
    return nullptr;
}

void HeadlessBackend::note(Note kind, const std::string& text) {
    if (onNote)
        onNote(kind, text);
}

void HeadlessBackend::run(Form& mainForm) {
    // Without a driver the loop returns at once; with one it ends when the application terminates
    // or the main form is hidden.
    if (m_driver)
        m_driver(mainForm,
                 [&mainForm] { return Application::current().terminated() || !mainForm.visible(); });
}

void HeadlessBackend::runModal(Form& form) {
    const auto finished = [&form] { return form.modalDone(); };
    if (m_driver)
        m_driver(form, finished);
    // Form::showModal then turns the missing result into Cancel, which this note reports.
    if (!finished())
        note(Note::DefaultAnswer, form.className() + " closed with Cancel: nothing more acts on it");
}

void HeadlessBackend::processMessages() {
    // Only what is pending now: a task that posts itself again waits for the next round.
    auto pending = std::move(m_posted);
    // The moved-from vector is cleared so it is known to be empty before tasks post again.
    m_posted.clear();
    for (auto& task : pending)
        Application::current().deliver(task);
}

ModalResult HeadlessBackend::messageBox(const MessageRequest& request) {
    const auto allowed = buttonsOf(request.buttons);
    // The first allowed button is the default answer.
    ModalResult answer = allowed.front();
    std::string problem;
    bool queued = false;
    if (!m_messageAnswers.empty()) {
        const ModalResult wanted = m_messageAnswers.front();
        // A queued answer is used up even when the box has no such button; the default is then
        // pressed and a Problem note is sent.
        m_messageAnswers.pop_front();
        queued = std::find(allowed.begin(), allowed.end(), wanted) != allowed.end();
        if (queued)
            answer = wanted;
        else
            problem = "the message box has no button " + modalResultName(wanted) + "; pressed " +
                      modalResultName(answer);
    }
    m_lastMessage = MessageRecord{request, answer};
    // The record and onMessage come before the note.
    if (onMessage)
        onMessage(*m_lastMessage);
    if (!problem.empty())
        note(Note::Problem, problem);
    else if (!queued)
        note(Note::DefaultAnswer, "message box answered " + modalResultName(answer));
    return answer;
}

std::optional<std::string> HeadlessBackend::inputQuery(const InputRequest& request) {
    if (m_inputAnswers.empty()) {
        note(Note::DefaultAnswer, "input box \"" + request.caption + "\" cancelled");
        return std::nullopt;
    }
    auto answer = std::move(m_inputAnswers.front());
    m_inputAnswers.pop_front();
    return answer;
}

std::optional<std::string> HeadlessBackend::openFile(const OpenDialog& dialog) {
    if (m_openAnswers.empty()) {
        note(Note::DefaultAnswer, "open dialog cancelled");
        return std::nullopt;
    }
    auto answer = std::move(m_openAnswers.front());
    m_openAnswers.pop_front();
    // A path that cannot be followed (a symbolic link in a loop) exists no more than a missing one.
    std::error_code unreadable;
    // A queued empty answer stands for Cancel and returns with no note; the error_code overload
    // keeps exists() from throwing.
    if (answer && dialog.options().fileMustExist && !std::filesystem::exists(*answer, unreadable)) {
        note(Note::Problem, "the open dialog takes only an existing file, not " + *answer + "; cancelled");
        return std::nullopt;
    }
    return answer;
}

} // namespace ui
