/*
 * Drives a word processor through automation with the add-in loaded and a headless UI, for
 * scripted checks. runHost queues the input answers, prints messages to out, and opens the
 * document. It then connects the add-in, places the selection, optionally prints the add-in's
 * menus, clicks buttons by caption, saves if asked and disconnects. Each step that can fail
 * reports a HostFailure naming what could not be done, through attempt or directly. The document
 * is opened before the add-in connects, and its window is activated only after.
 */
#include "tools/dqxhost/HostSession.h"

#include "platform/addinhost/HostedAddIn.h"
#include "platform/automation/Automation.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Application.h"
#include "platform/ui/HeadlessBackend.h"
#include "platform/wordproc/HandOff.h"
#include "tools/dqx-script/ScriptLine.h"
#include "tools/dqxhost/AddInLocation.h"

#include <functional>
#include <vector>

namespace dqxhost {

namespace {

// Runs a step; its failure becomes a HostFailure that says what could not be done.
template <class Step> auto attempt(const std::string& what, Step step) {
    // A HostFailure passes through unchanged, so it is not prefixed a second time. Other
    // std::exceptions are wrapped with what was being done, and anything else propagates as it is.
    try {
        return step();
    } catch (const HostFailure&) {
        throw;
    } catch (const std::exception& error) {
        throw HostFailure(what + ": " + error.what());
    }
}

// The document as the word processor holds it; closed unsaved at the end, so that nothing is written
// but what --save asks for.
class OpenDocument {
public:
    OpenDocument(const automation::Application& app, const std::string& path)
        : m_document(attempt("cannot open the document " + path, [&] { return app.Documents().Add(path); })) {
    }
    // Close errors are swallowed, because this destructor also runs while a HostFailure unwinds,
    // and a throw from it then would end the program.
    ~OpenDocument() {
        try {
            m_document.Close();
        } catch (...) {
        }
    }
    // Not copyable, so Close runs once for the one document.
    OpenDocument(const OpenDocument&) = delete;
    OpenDocument& operator=(const OpenDocument&) = delete;
    const automation::Document& operator*() const { return m_document; }
    const automation::Document* operator->() const { return &m_document; }

private:
    automation::Document m_document;
};

// Registration comes before the add-in is built. connect and startupComplete are called in that
// order, as at a host's startup, and the connected add-in is handed to the caller.
std::unique_ptr<addinhost::HostedAddIn> connectAddIn(const automation::Application& app,
                                                     const AddInBuild& build) {
    return attempt("cannot load the add-in " + std::string(build.progId), [&] {
        ensureRegistered(build);
        registry::Registry store;
        auto addIn = std::make_unique<addinhost::HostedAddIn>(store, build.progId);
        addIn->connect(app, addinhost::ConnectMode::Startup);
        addIn->startupComplete();
        return addIn;
    });
}

// DocumentStart does nothing and leaves the selection where opening put it. Paragraph collapses
// the selection onto the paragraph's start, and Page jumps to the page's start. Both check the
// count first and fail with a message naming it.
void placeSelection(const automation::Document& document, Place place, int number) {
    if (place == Place::Paragraph) {
        automation::Paragraphs paragraphs = document.Paragraphs();
        if (number > paragraphs.Count())
            throw HostFailure("the document has no paragraph " + std::to_string(number) + " (it has " +
                              std::to_string(paragraphs.Count()) + ")");
        int start = paragraphs.Item(number).Range().start();
        document.Range(start, start).Select();
    } else if (place == Place::Page) {
        automation::Selection selection = document.ActiveWindow().Selection();
        int pages = selection.Information(automation::WdInformation::NumberOfPagesInDocument);
        if (number > pages)
            throw HostFailure("the document has no page " + std::to_string(number) + " (it has " +
                              std::to_string(pages) + ")");
        selection.GoTo(automation::WdGoToItem::Page, automation::WdGoToDirection::Absolute, number);
    }
}

// The popups that the add-in put on the menu bar: every popup there that is not the word processor's own.
std::vector<automation::CommandBarControl> addInMenus(const automation::Application& app) {
    // Throws when no such popup is found, so printMenus and click both fail when the add-in added
    // no menu.
    std::vector<automation::CommandBarControl> menus;
    automation::CommandBarControls bar = app.CommandBars().Item("Menu Bar").Controls();
    for (int i = 1; i <= bar.Count(); ++i) {
        automation::CommandBarControl control = bar.Item(i);
        if (control.type() == automation::MsoControlType::Popup && !control.builtIn())
            menus.push_back(control);
    }
    if (menus.empty())
        throw HostFailure("the add-in put no menu on the menu bar");
    return menus;
}

void printMenus(const automation::Application& app, std::ostream& out) {
    for (const automation::CommandBarControl& menu : addInMenus(app)) {
        out << "menu: " << dqxscript::escape(menu.caption()) << '\n';
        automation::CommandBarControls buttons = menu.Controls();
        for (int i = 1; i <= buttons.Count(); ++i) {
            automation::CommandBarControl button = buttons.Item(i);
            // "group" is printed before the item that begins a group.
            if (button.beginGroup())
                out << "group\n";
            out << "item: " << dqxscript::escape(button.caption()) << '\n';
        }
    }
}

// Searches only the buttons directly under each add-in popup, in bar order. The first exact
// caption match is executed, and a caption found nowhere fails.
void click(const automation::Application& app, const std::string& caption) {
    for (const automation::CommandBarControl& menu : addInMenus(app)) {
        automation::CommandBarControls buttons = menu.Controls();
        for (int i = 1; i <= buttons.Count(); ++i) {
            automation::CommandBarControl button = buttons.Item(i);
            if (button.caption() == caption) {
                button.Execute();
                return;
            }
        }
    }
    throw HostFailure("no button \"" + caption + "\" in the add-in's menu");
}

} // namespace

void runHost(const HostArguments& arguments, std::ostream& out) {
    // The reference is taken before the pointer is moved into ui, so answers can still be queued
    // and onMessage set on the backend afterwards.
    auto backend = std::make_unique<ui::HeadlessBackend>();
    ui::HeadlessBackend& headless = *backend;
    ui::Application ui(std::move(backend));
    for (const std::string& answer : arguments.answers)
        headless.queueInputAnswer(answer);
    headless.onMessage = [&out](const ui::HeadlessBackend::MessageRecord& record) {
        out << "message: " << dqxscript::escape(record.request.caption) << ": "
            << dqxscript::escape(record.request.text) << '\n';
    };
    // Nothing goes to the desktop: a document is written only where --save says.
    wordproc::setHandOffOpening(wordproc::HandOffOpening::Suppressed);

    const AddInBuild& build = addInBuild(arguments.host);
    automation::Application app = automation::CreateObject(build.hostProgId);
    // Declared before addIn, so on any exit the add-in object is destroyed first and the document
    // closed after it.
    OpenDocument document(app, arguments.document);
    std::unique_ptr<addinhost::HostedAddIn> addIn = connectAddIn(app, build);
    // The document's window comes up once the add-in is there, as it does when the host starts with it.
    document->Activate();
    placeSelection(*document, arguments.place, arguments.placeNumber);
    if (arguments.menu == MenuListing::Printed)
        printMenus(app, out);
    // Clicks run in the order given on the command line, each after the previous one's effects.
    for (const std::string& caption : arguments.clicks)
        click(app, caption);
    if (arguments.savePath) {
        attempt("cannot save the document as " + *arguments.savePath,
                [&] { document->SaveAs(*arguments.savePath); });
        out << "saved: " << *arguments.savePath << '\n';
    }
    // Reached only when every step succeeded; after a throw the add-in is destroyed without this
    // call.
    addIn->disconnect(addinhost::DisconnectMode::HostShutdown);
}

} // namespace dqxhost
