/*
 * Implements a window as a Container that owns its components and the forms it owns, and registers
 * itself with the current Application for its whole life. Creation runs in a fixed order through
 * createForm: the constructor adds components, the owner adopts the form, then completeCreation
 * makes peers and runs OnCreate. A component added after that gets its peer at once. Setters store
 * the value and report a Property to the peer. Modal showing runs the backend's modal loop until
 * modalDone().
 */
#include "platform/ui/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Button.h"

namespace ui {

Form::Form(std::string className, Form* owner)
    : Container(nullptr, std::move(className), nullptr), m_owner(owner) {
    setForm(this);
    // The base setter is called directly so that hiding at construction consumes no show stamp.
    Control::setVisible(false);
    Application::current().registerForm(*this);
}

// Teardown order: owned forms, then component peers newest first, then the form's own peer, then
// the components, then unregistering.
Form::~Form() {
    while (!m_ownedForms.empty())
        m_ownedForms.pop_back();
    // Children's windows go before their parents'.
    for (auto it = m_components.rbegin(); it != m_components.rend(); ++it)
        (*it)->detachPeer();
    detachPeer();
    while (!m_components.empty())
        m_components.pop_back();
    Application::current().unregisterForm(*this);
}

void Form::checkNewComponent(const std::string& name, const Container& parent) const {
    // An empty name, the class name or a taken name all throw.
    if (name.empty() || name == className() || findComponent(name))
        throw Error("A component named " + name + " already exists");
    if (&parent.form() != this)
        throw Error("The parent of " + name + " belongs to another form");
}

Component* Form::findComponent(std::string_view name) const {
    for (const auto& component : m_components)
        if (component->name() == name)
            return component.get();
    return nullptr;
}

void Form::realise(Component& component) {
    component.attachPeer(Application::current().backend().createPeer(component));
}

void Form::adopt(std::unique_ptr<Form> form) {
    m_ownedForms.push_back(std::move(form));
}

void adoptForm(Form* owner, std::unique_ptr<Form> form) {
    if (owner)
        owner->adopt(std::move(form));
    else
        Application::current().adopt(std::move(form));
}

void Form::completeCreation() {
    // The form's peer comes first, then components in creation order, so a parent, which must
    // exist before its children are added, is realised before them.
    realise(*this);
    for (const auto& component : m_components)
        realise(*component);
    m_realised = true;
    // Through deliver, so an exception in OnCreate is reported and creation still completes.
    Application::current().deliver(OnCreate);
}

void Form::setClientSize(int width, int height) {
    m_clientSize = Bounds{0, 0, width, height};
    changed(Property::Bounds);
}

void Form::setPosition(FormPosition position) {
    m_position = position;
    changed(Property::Bounds);
}

void Form::setBorderStyle(BorderStyle style) {
    m_borderStyle = style;
    changed(Property::FormStyle);
}

void Form::setBorderIcons(BorderIcons icons) {
    m_borderIcons = icons;
    changed(Property::FormStyle);
}

void Form::setWindowState(WindowState state) {
    // No change is reported when the state is unchanged, as when the window reports the state it
    // has just taken.
    if (state == m_windowState)
        return;
    m_windowState = state;
    changed(Property::WindowState);
}

void Form::setModalResult(ModalResult result) {
    m_modalResult = result;
    changed(Property::ModalResult);
}

bool Form::modalDone() const {
    return m_modalResult != ModalResult::None || Application::current().terminated();
}

void Form::setVisible(bool visible) {
    // Only a hidden-to-visible change takes a new stamp, so re-showing a visible form keeps its
    // place.
    if (visible && !this->visible())
        m_showStamp = Application::current().nextShowStamp();
    Control::setVisible(visible);
}

void Form::sendToBack() {
    // Below every stamp given so far, so that no form counts as being under this one.
    m_showStamp = -Application::current().nextShowStamp();
    changed(Property::ZOrder);
}

void Form::close() {
    if (m_modal) {
        setModalResult(ModalResult::Cancel);
        return;
    }
    hide();
    if (Application::current().mainForm() == this)
        Application::current().terminate();
}

ModalResult Form::showModal() {
    if (visible() || m_modal)
        throw Error("Cannot make a visible window modal");
    m_modalResult = ModalResult::None;
    m_modal = true;
    // Runs on an exception from runModal too; m_modal is cleared before hiding so that the hide
    // reaches the window.
    struct EndModal {
        Form& form;
        ~EndModal() {
            form.m_modal = false;
            form.setVisible(false);
        }
    } endModal{*this};
    setVisible(true);
    Application::current().backend().runModal(*this);
    // A loop that ends without a result, for example on terminate(), counts as Cancel.
    if (m_modalResult == ModalResult::None)
        m_modalResult = ModalResult::Cancel;
    return m_modalResult;
}

template <class T> bool Form::clickButton(bool (T::*test)() const) {
    for (const auto& component : m_components) {
        auto* button = dynamic_cast<Button*>(component.get());
        // The first matching button in creation order wins.
        if (button && (button->*test)() && button->showing() && button->usable()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool Form::pressDefaultButton() {
    return clickButton(&Button::isDefault);
}

bool Form::pressCancelButton() {
    return clickButton(&Button::isCancel);
}

} // namespace ui
