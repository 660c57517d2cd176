#pragma once
// Runs one of the add-in's commands as the host runs it: through a button of one's own on the host's
// "Standard" bar, assigned to the command's variable and clicked, then taken away again.

#include "addin/Dqxhand.h"
#include "platform/automation/Application.h"
#include "platform/automation/CommandBars.h"

using automation::ControlLifetime;
using automation::MsoControlType;

namespace addintest {

inline void clickThrough(const automation::Application& app, addin::ButtonVariable& variable) {
    automation::CommandBarControl button = app.CommandBars()
                                               .Item("Standard")
                                               .Controls()
                                               .Add(MsoControlType::Button, 1, 0, ControlLifetime::Temporary);
    variable.set(button);
    button.Execute();
    button.Delete();
    variable.clear();
}

} // namespace addintest
