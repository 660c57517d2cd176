/*
 * Carries the toolkit-independent ui layer onto Qt. makeBackend builds one QtBackend, which owns
 * the QApplication. It makes a peer for each form, timer or control, runs the main and modal
 * loops, and passes the standard dialogs and clipboard calls through to Qt. Work that arrives from
 * Qt, namely timer ticks and posted tasks, goes through deliver. Closing windows never ends the
 * loop; only quit does.
 */
#include "platform/ui/qt/QtBackend.h"

#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "platform/ui/qt/FormWindow.h"
#include "platform/ui/qt/Localisation.h"
#include "platform/ui/qt/QtDialogs.h"
#include "platform/ui/qt/QtPeer.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QTimer>

namespace ui::qt {

namespace {

class TimerPeer : public ui::Peer {
public:
    explicit TimerPeer(ui::Timer& timer) : m_timer(timer) {
        // Each timeout reaches the ui::Timer's tick through deliver.
        QObject::connect(&m_qtimer, &QTimer::timeout, [this] { deliver([this] { m_timer.tick(); }); });
        // Matches the QTimer to the ui::Timer's interval and enabled state from the moment the
        // peer exists.
        update(ui::Property::Timer);
    }
    void update(ui::Property property) override {
        if (property != ui::Property::Timer)
            return;
        m_qtimer.setInterval(m_timer.interval());
        // An interval of 0 or less stops the timer even when it is enabled; a QTimer with interval
        // 0 would fire on every pass of the event loop.
        if (m_timer.enabled() && m_timer.interval() > 0)
            m_qtimer.start();
        else
            m_qtimer.stop();
    }

private:
    ui::Timer& m_timer;
    QTimer m_qtimer;
};

class QtBackend : public ui::Backend {
public:
    QtBackend(int& argc, char** argv) : m_app(argc, argv) {
        // The program ends only through quit; closing or hiding the last form leaves the loop
        // running.
        QApplication::setQuitOnLastWindowClosed(false);
        // The result is ignored, so without Qt's translations its texts stay English.
        // m_translations is built after m_app and destroyed before it, so the translator outlives
        // every window.
        speakChinese(m_translations);
        useChineseInterfaceFont();
    }

    std::unique_ptr<ui::Peer> createPeer(ui::Component& component) override {
        // A form's peer is initialised once it exists; a component of none of the three kinds gets
        // no peer.
        if (auto* form = dynamic_cast<ui::Form*>(&component)) {
            auto peer = std::make_unique<FormPeer>(*form);
            peer->initialise();
            return peer;
        }
        if (auto* timer = dynamic_cast<ui::Timer*>(&component))
            return std::make_unique<TimerPeer>(*timer);
        if (auto* control = dynamic_cast<ui::Control*>(&component))
            return makeControlPeer(*control);
        return nullptr;
    }

    void run(ui::Form&) override {
        // The loop is not entered when the application has already ended during start-up, since
        // nothing would then call quit.
        if (!ui::Application::current().terminated())
            QApplication::exec();
    }

    void runModal(ui::Form& form) override {
        // A form without a FormPeer returns at once without showing anything.
        if (auto* peer = dynamic_cast<FormPeer*>(form.peer()))
            peer->exec();
    }

    void processMessages() override { QApplication::processEvents(); }

    void post(std::function<void()> task) override {
        // A zero-delay single shot runs the task on a later pass of the event loop, after the
        // current event. Using m_app as the context ties the task to the application object.
        QTimer::singleShot(0, &m_app, [task = std::move(task)] { deliver(task); });
    }

    // Leaves the main loop and every modal loop inside it.
    void quit() override { QApplication::exit(0); }

    ui::ModalResult messageBox(const ui::MessageRequest& request) override { return showMessageBox(request); }
    std::optional<std::string> inputQuery(const ui::InputRequest& request) override {
        return showInputBox(request);
    }
    std::optional<std::string> openFile(const ui::OpenDialog& dialog) override {
        return showOpenDialog(dialog);
    }

    std::vector<std::string> fontNames() override {
        std::vector<std::string> names;
        // Every family Qt's font database knows, in its order.
        for (const QString& family : QFontDatabase::families())
            names.push_back(fromQt(family));
        return names;
    }
    std::string clipboardText() override { return fromQt(QApplication::clipboard()->text()); }
    void setClipboardText(const std::string& text) override {
        QApplication::clipboard()->setText(toQt(text));
    }

private:
    QApplication m_app;
    QTranslator m_translations;
};

} // namespace

std::unique_ptr<ui::Backend> makeBackend(int& argc, char** argv) {
    return std::make_unique<QtBackend>(argc, argv);
}

} // namespace ui::qt
