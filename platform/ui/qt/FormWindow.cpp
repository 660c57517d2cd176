/*
 * Connects a Form to a Qt window. FormWindow, a QDialog, turns key, close and window-state events
 * into Form calls. FormPeer turns each Property change reported by the form into window calls and
 * leaves the rest to QtPeer. The window is placed once, at its first show, from the form's
 * position setting, and a modal form's window is run with exec() so that setting a modal result
 * can end it.
 */
#include "platform/ui/qt/FormWindow.h"

#include "platform/ui/Application.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace ui::qt {

namespace {

// Outer sizes are given with the frame of a desktop window; the window system adds its own frame
// outside the client area, so that much comes off.
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 34;

} // namespace

FormWindow::FormWindow(ui::Form& form) : QDialog(nullptr), m_form(form) {}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier still counts as plain, so the keypad's Enter also presses the default
    // button.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        deliver([this] { m_form.pressDefaultButton(); });
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        deliver([this] { m_form.pressCancelButton(); });
        return;
    }
    // Past QDialog, whose own Enter and Escape handling would bypass the form.
    QWidget::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // Qt must not close the window itself; Form::close decides between hiding, ending a modal loop
    // and terminating.
    event->ignore();
    deliver([this] { m_form.close(); });
}

void FormWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto state = windowState();
    // When both flags are set, minimised wins.
    m_form.setWindowState(state & Qt::WindowMinimized   ? ui::WindowState::Minimised
                          : state & Qt::WindowMaximized ? ui::WindowState::Maximised
                                                        : ui::WindowState::Normal);
}

void FormWindow::showEvent(QShowEvent* event) {
    // Only the first show places the window; later shows keep where the user moved it.
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    QDialog::showEvent(event);
}

void FormWindow::placeOnScreen() {
    QRect area;
    switch (m_form.position()) {
    case ui::FormPosition::Designed:
        move(m_form.bounds().left, m_form.bounds().top);
        return;
    case ui::FormPosition::ScreenCenter:
        // With no primary screen the area stays an empty QRect and the window is not moved.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
        break;
    case ui::FormPosition::MainFormCenter:
    case ui::FormPosition::OwnerFormCenter: {
        ui::Form* over = m_form.position() == ui::FormPosition::OwnerFormCenter
                             ? m_form.owner()
                             : ui::Application::current().mainForm();
        auto* peer = over ? dynamic_cast<QtPeer*>(over->peer()) : nullptr;
        // A missing, hidden or minimised form, or one without a Qt peer, gives way to the primary
        // screen.
        if (peer && peer->widget()->isVisible() && !peer->widget()->isMinimized())
            area = peer->widget()->geometry();
        else if (QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
        break;
    }
    }
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

FormPeer::FormPeer(ui::Form& form) : QtPeer(form, new FormWindow(form)), m_form(form) {}

void FormPeer::update(ui::Property property) {
    switch (property) {
    case ui::Property::Caption:
        window().setWindowTitle(toQt(m_form.caption()));
        break;
    case ui::Property::Bounds:
        applySize();
        break;
    case ui::Property::FormStyle:
        applyStyle();
        break;
    case ui::Property::Visible:
        // A modal form is shown by its loop, which must set the modality before the window appears.
        if (!m_form.isModal())
            window().setVisible(m_form.visible());
        break;
    case ui::Property::WindowState:
        applyWindowState();
        break;
    case ui::Property::ZOrder:
        window().lower();
        break;
    case ui::Property::ModalResult:
        // done() is called only on a visible modal window; the result itself is read from the
        // form, not from the return code.
        if (m_form.isModal() && m_form.modalDone() && window().isVisible())
            window().done(0);
        break;
    default:
        QtPeer::update(property);
    }
}

void FormPeer::applySize() {
    // Limits from an earlier fixed size are lifted first, or the resize below could not take
    // effect.
    window().setMinimumSize(0, 0);
    window().setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const auto& b = m_form.bounds();
    if (const auto& client = m_form.clientSize()) {
        window().resize(client->width, client->height);
    } else if (b.width > 0 && b.height > 0) {
        const bool framed = m_form.borderStyle() != ui::BorderStyle::None;
        // Framed outer bounds of 400×300 resize the window to 392×266; zero width or height leaves
        // the size as it is.
        window().resize(b.width - (framed ? FrameWidth : 0), b.height - (framed ? FrameHeight : 0));
    }
    const auto style = m_form.borderStyle();
    if (style != ui::BorderStyle::Sizeable && style != ui::BorderStyle::SizeToolWindow)
        window().setFixedSize(window().size());
}

void FormPeer::applyStyle() {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const auto style = m_form.borderStyle();
    if (style == ui::BorderStyle::None)
        flags = Qt::Window | Qt::FramelessWindowHint;
    if (style == ui::BorderStyle::ToolWindow || style == ui::BorderStyle::SizeToolWindow)
        flags |= Qt::Tool;
    const auto& icons = m_form.borderIcons();
    if (icons.systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.minimise)
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons.maximise && (style == ui::BorderStyle::Sizeable || style == ui::BorderStyle::SizeToolWindow))
        flags |= Qt::WindowMaximizeButtonHint;
    window().setWindowFlags(flags);
    window().setSizeGripEnabled(false);
    // Size is reapplied because fixed-size rules depend on the border style.
    applySize();
}

void FormPeer::applyWindowState() {
    const bool minimised = m_form.windowState() == ui::WindowState::Minimised;
    const bool maximised = m_form.windowState() == ui::WindowState::Maximised;
    // Nothing is done when the window already has the state.
    if (window().isMinimized() == minimised && window().isMaximized() == maximised)
        return;
    if (!window().isVisible())
        window().setWindowState(minimised   ? Qt::WindowMinimized
                                : maximised ? Qt::WindowMaximized
                                            : Qt::WindowNoState);
    else if (minimised)
        window().showMinimized();
    else if (maximised)
        window().showMaximized();
    else
        window().showNormal();
}

void FormPeer::exec() {
    // Skipped when the result already exists or the application has terminated, since exec() would
    // otherwise block with nothing left to end it.
    if (m_form.modalDone())
        return;
    window().exec();
}

} // namespace ui::qt
