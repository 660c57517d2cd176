/*
 * Keeps one process-wide current application that owns the backend and the forms without an owner,
 * and routes user events so their exceptions end in a dialog. The constructor registers the object
 * as current and the destructor clears it; every Form registers itself on construction and
 * unregisters on destruction, so this list and the main-form pointer follow the forms' lives.
 * run() hands the shown main form to the backend's loop, and deliver() wraps each user event.
 */
#include "platform/ui/Application.h"

#include "platform/ui/Backend.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionText.h"

#include <algorithm>

namespace ui {

namespace {

Application* currentApplication = nullptr;

} // namespace

Application::Application(std::unique_ptr<Backend> backend) : m_backend(std::move(backend)) {
    // A second application throws before taking over, so the existing one stays current.
    if (currentApplication)
        throw Error("An application exists already");
    currentApplication = this;
}

// Owned forms go last-adopted first; each Form destructor calls current() to unregister, so the
// pointer is cleared only at the end.
Application::~Application() {
    // Forms go while the backend that made their windows still exists.
    while (!m_ownedForms.empty())
        m_ownedForms.pop_back();
    m_backend.reset();
    currentApplication = nullptr;
}

Application& Application::current() {
    if (!currentApplication)
        throw Error("No application exists");
    return *currentApplication;
}

void Application::run() {
    // After terminate(), or with no main form, there is no loop to run.
    if (!m_mainForm || m_terminated)
        return;
    m_mainForm->show();
    m_backend->run(*m_mainForm);
}

void Application::processMessages() {
    m_backend->processMessages();
}

void Application::post(std::function<void()> task) {
    m_backend->post(std::move(task));
}

void Application::terminate() {
    m_terminated = true;
    m_backend->quit();
}

void Application::showException(const std::exception& error) {
    messageBox(exceptionText(error), m_title, MessageButtons::Ok, MessageIcon::Error);
}

void Application::deliver(const std::function<void()>& event) noexcept {
    if (!event)
        return;
    try {
        event();
    } catch (const std::exception& error) {
        reportSafely(error);
    } catch (...) {
        // Non-standard exceptions are reported as a ui::Error, whose what() is shown with a
        // closing mark added.
        reportSafely(Error("程序内部错误，操作未能完成"));
    }
}

void Application::reportSafely(const std::exception& error) noexcept {
    try {
        showException(error);
    } catch (...) {
        // The dialog itself failed; there is nobody left to tell.
    }
}

// Hidden forms are skipped. With stamps 3 and 5 the form with 5 wins; on equal stamps the earlier
// registered one stays.
Form* Application::topForm() const {
    Form* top = nullptr;
    for (Form* form : m_forms)
        if (form->visible() && (!top || form->showStamp() > top->showStamp()))
            top = form;
    return top;
}

void Application::adopt(std::unique_ptr<Form> form) {
    m_ownedForms.push_back(std::move(form));
}

void Application::registerForm(Form& form) {
    m_forms.push_back(&form);
}

void Application::unregisterForm(Form& form) {
    std::erase(m_forms, &form);
    // A later Application::createForm then makes its form the main one.
    if (m_mainForm == &form)
        m_mainForm = nullptr;
}

} // namespace ui
