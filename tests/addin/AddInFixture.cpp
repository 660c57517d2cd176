/*
 * Fixture for the add-in tests, run once per host build (Word and WPS) through GetParam(). Each
 * test gets a host application from the build's ProgId with a new document made from the built
 * "dqx0.dqx" template, a headless user interface that records message boxes, a program starter
 * that records launches instead of running them, and a reset menu bar. connect() loads the build's
 * add-in into that host, and the helpers find its menus and buttons on the "Menu Bar".
 */
#include "tests/addin/AddInFixture.h"

#include "platform/shell/DesktopOpener.h"

namespace addintest {

const BuildUnderTest& wordBuild() {
    static const BuildUnderTest build{"Word",
                                      DQX_ADDIN_MS,
                                      addinhost::guid("{97BF2852-A07B-422D-86C2-14CA5F2B512A}"),
                                      "MSAddins.Dqxhand",
                                      "word.Application",
                                      automation::CustomControlId};
    return build;
}

const BuildUnderTest& wpsBuild() {
    static const BuildUnderTest build{"Wps",
                                      DQX_ADDIN_KS,
                                      addinhost::guid("{29C4C16C-07A9-41E9-ACFB-E1FA3E4AA2F9}"),
                                      "KSAddins.Dqxhand",
                                      "wps.Application",
                                      10561};
    return build;
}

// Names each instantiation after its build, so test names end in "Word" or "Wps".
std::string buildName(const ::testing::TestParamInfo<BuildUnderTest>& info) {
    return info.param.name;
}

AddInTest::AddInTest()
    : app(automation::CreateObject(GetParam().hostProgId)),
      doc(app.Documents().Add(wordproctest::builtTemplate("dqx0.dqx"))) {
    auto backend = std::make_unique<ui::HeadlessBackend>();
    headless = backend.get();
    userInterface = std::make_unique<ui::Application>(std::move(backend));
    headless->onMessage = [this](const ui::HeadlessBackend::MessageRecord& record) {
        messages.push_back(record.request.caption + ": " + record.request.text);
    };
    // The starter reads programsStart at each launch, so a test can set it to false before
    // clicking to make starts fail.
    shell::setProgramStarter([this](const Argv& argv) {
        started.push_back(argv);
        return programsStart;
    });
    menuBar().Reset();
}

AddInTest::~AddInTest() {
    // The add-in goes first, while its host and the recording starter are still in place.
    addIn.reset();
    shell::setProgramStarter({});
    // A test may have ended the word processor: the next one starts afresh with a clean menu bar.
    automation::Application running = automation::CreateObject(GetParam().hostProgId);
    running.CommandBars().Item("Menu Bar").Reset();
    // Counts down because Documents is 1-based and closing one shifts the later indexes.
    for (int i = running.Documents().Count(); i >= 1; --i)
        running.Documents().Item(i).Close();
}

addinhost::HostedAddIn& AddInTest::connect(addinhost::ConnectMode mode) {
    // Built only once per test; later calls reconnect the same add-in, possibly in another mode.
    if (!addIn)
        addIn = std::make_unique<addinhost::HostedAddIn>(build().library, build().classId, build().progId);
    addIn->connect(app, mode);
    // Startup mode also gets the startup-complete call a host makes once it has loaded.
    if (mode == addinhost::ConnectMode::Startup)
        addIn->startupComplete();
    return *addIn;
}

std::vector<automation::CommandBarControl> AddInTest::menusCaptioned(const std::string& caption) const {
    std::vector<automation::CommandBarControl> found;
    automation::CommandBarControls controls = menuBar().Controls();
    // Collects every match, so a test can see a menu that was added twice.
    for (int i = 1; i <= controls.Count(); ++i) {
        if (controls.Item(i).caption() == caption)
            found.push_back(controls.Item(i));
    }
    return found;
}

automation::CommandBarControl AddInTest::button(const std::string& caption) const {
    return menuBar().Controls().Item("<Brevaro>").Controls().Item(caption);
}

} // namespace addintest
