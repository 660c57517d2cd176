/*
 * Keeps the command bars and their controls as shared objects. A bar or control that is removed
 * stays usable by whoever still holds it, with its deleted flag set, and markDeleted spreads that
 * flag down through a popup's controls. The set starts with the built-in bars of a fixed table.
 * reset uses the same table to bring a built-in bar's controls back, pairing them by position.
 * Each control keeps a raw pointer to the list that holds it, which deleteControl uses to take it
 * out. Names compare case-insensitively through lowered.
 */
#include "platform/wordproc/CommandBarSet.h"

#include "platform/wordproc/Error.h"

#include <algorithm>
#include <cctype>

namespace wordproc {

namespace {

using automation::MsoControlType;

struct BuiltInControl {
    MsoControlType type;
    int id;
    const char* caption;
};

struct BuiltInBar {
    const char* name;
    std::vector<BuiltInControl> controls;
};

// The table is built once, on first use, and is shared by the constructor and reset.
const std::vector<BuiltInBar>& builtInBars() {
    static const std::vector<BuiltInBar> bars = {
        {"Menu Bar",
         {{MsoControlType::Popup, 30002, "文件(&F)"},
          {MsoControlType::Popup, 30003, "编辑(&E)"},
          {MsoControlType::Popup, 30004, "视图(&V)"},
          {MsoControlType::Popup, 30005, "插入(&I)"},
          {MsoControlType::Popup, 30006, "格式(&O)"},
          {MsoControlType::Popup, 30007, "工具(&T)"},
          {MsoControlType::Popup, 30008, "表格(&A)"},
          {MsoControlType::Popup, 30009, "窗口(&W)"},
          {MsoControlType::Popup, 30010, "帮助(&H)"}}},
        {"Standard",
         {{MsoControlType::Button, 2520, "新建(&N)"},
          {MsoControlType::Button, 23, "打开(&O)..."},
          {MsoControlType::Button, 3, "保存(&S)"},
          {MsoControlType::Button, 2521, "打印(&P)"}}},
        {"Formatting",
         {{MsoControlType::Button, 113, "加粗(&B)"},
          {MsoControlType::Button, 114, "倾斜(&I)"},
          {MsoControlType::Button, 115, "下划线(&U)"}}},
    };
    return bars;
}

// Whether a name is compared with its "&" accelerator marks.
enum class Ampersands { Kept, Dropped };

// Each byte goes through std::tolower as an unsigned char, which keeps the call defined for the
// bytes of Chinese UTF-8 text. With Dropped, "文件(&F)" and "文件(f)" both give "文件(f)".
std::string lowered(std::string_view text, Ampersands ampersands) {
    std::string result;
    for (char c : text) {
        if (ampersands == Ampersands::Dropped && c == '&')
            continue;
        result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// Deletes the whole subtree, then empties the popup, so a deleted popup holds no controls.
void markDeleted(CommandBarControl& control) {
    control.deleted = true;
    for (const std::shared_ptr<CommandBarControl>& child : control.controls)
        markDeleted(*child);
    control.controls.clear();
}

// Builds a control back from its definition. builtIn, owner and the click handlers are left as
// they are; a built-in control that was deleted comes back undeleted.
void restore(CommandBarControl& control, const BuiltInControl& definition) {
    for (const std::shared_ptr<CommandBarControl>& child : control.controls)
        markDeleted(*child);
    control.controls.clear();
    control.type = definition.type;
    control.id = definition.id;
    control.caption = definition.caption;
    control.tooltipText.clear();
    control.visible = true;
    control.beginGroup = false;
    control.deleted = false;
}

std::shared_ptr<CommandBar> makeBuiltIn(const BuiltInBar& definition) {
    auto bar = std::make_shared<CommandBar>();
    bar->name = definition.name;
    bar->builtIn = true;
    for (const BuiltInControl& control : definition.controls) {
        auto made = std::make_shared<CommandBarControl>();
        made->builtIn = true;
        restore(*made, control);
        made->owner = &bar->controls;
        bar->builtInControls.push_back(made);
    }
    // Both lists hold the same control objects, so reset can put the built-ins back by copying the
    // pointers.
    bar->controls = bar->builtInControls;
    return bar;
}

} // namespace

bool sameBarName(std::string_view a, std::string_view b) {
    // Unlike captions, bar names keep their "&" marks in the comparison.
    return lowered(a, Ampersands::Kept) == lowered(b, Ampersands::Kept);
}

bool sameCaption(std::string_view a, std::string_view b) {
    return lowered(a, Ampersands::Dropped) == lowered(b, Ampersands::Dropped);
}

CommandBarSet::CommandBarSet() {
    for (const BuiltInBar& bar : builtInBars())
        m_bars.push_back(makeBuiltIn(bar));
}

std::shared_ptr<CommandBar> CommandBarSet::find(std::string_view name) const {
    for (const std::shared_ptr<CommandBar>& bar : m_bars) {
        if (sameBarName(bar->name, name))
            return bar;
    }
    return nullptr;
}

std::shared_ptr<CommandBar> CommandBarSet::at(int index) const {
    // Counts from 1: with three bars, 0 and 4 both throw.
    if (index < 1 || index > count())
        throw Error("所要求的命令栏不存在：第 " + std::to_string(index) + " 个。");
    return m_bars[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<CommandBar> CommandBarSet::add(const std::string& name) {
    // An empty name is refused as well as a duplicate one.
    if (name.empty() || find(name))
        throw Error("已经有名为“" + name + "”的命令栏。");
    auto bar = std::make_shared<CommandBar>();
    bar->name = name;
    m_bars.push_back(bar);
    return bar;
}

void CommandBarSet::remove(std::string_view name) {
    // Removes every bar of that name. Their controls are marked deleted before the bars leave the
    // list.
    std::erase_if(m_bars, [&](const std::shared_ptr<CommandBar>& bar) {
        if (!sameBarName(bar->name, name))
            return false;
        for (const std::shared_ptr<CommandBarControl>& control : bar->controls)
            markDeleted(*control);
        bar->deleted = true;
        return true;
    });
}

void CommandBarSet::clear() {
    // Each pass removes at least the front bar, since its name matches itself, so the loop ends.
    while (!m_bars.empty()) {
        // A copy: removing the bar frees the name that it would otherwise be compared with.
        const std::string name = m_bars.front()->name;
        remove(name);
    }
}

void CommandBarSet::reset(CommandBar& bar) {
    for (const std::shared_ptr<CommandBarControl>& control : bar.controls) {
        // Only added controls are deleted; the built-in ones are kept for restoring below.
        if (!control->builtIn)
            markDeleted(*control);
    }
    // A custom bar has no built-in controls, so it is left empty.
    bar.controls = bar.builtInControls;
    bar.visible = true;
    for (const BuiltInBar& definition : builtInBars()) {
        // Only a built-in bar is matched to its definition by name. Its i-th built-in control gets
        // the i-th definition back.
        if (bar.builtIn && sameBarName(definition.name, bar.name)) {
            for (std::size_t i = 0; i < definition.controls.size() && i < bar.controls.size(); ++i)
                restore(*bar.controls[i], definition.controls[i]);
        }
    }
}

std::shared_ptr<CommandBarControl> CommandBarSet::addControl(ControlList& controls, MsoControlType type,
                                                             int id, int before,
                                                             automation::ControlLifetime lifetime) {
    if (type != MsoControlType::Button && type != MsoControlType::Popup)
        throw Error("不支持这种类型的控件（只有按钮 1 和弹出菜单 10）。");
    // With 3 controls, before may be 0 to 4. Both 0 and 4 append, since 4 gives begin() + 3, which
    // is end().
    if (before < 0 || before > static_cast<int>(controls.size()) + 1)
        throw Error("控件的插入位置无效。");
    auto control = std::make_shared<CommandBarControl>();
    control->type = type;
    control->id = id;
    // The lifetime is only recorded.
    control->temporary = lifetime == automation::ControlLifetime::Temporary;
    control->owner = &controls;
    auto at = before == 0 ? controls.end() : controls.begin() + (before - 1);
    controls.insert(at, control);
    return control;
}

std::shared_ptr<CommandBarControl> CommandBarSet::findControl(const ControlList& controls,
                                                              std::string_view caption) {
    for (const std::shared_ptr<CommandBarControl>& control : controls) {
        if (sameCaption(control->caption, caption))
            return control;
    }
    return nullptr;
}

void CommandBarSet::deleteControl(const std::shared_ptr<CommandBarControl>& control) {
    // A control without an owner list is only marked deleted.
    if (control->owner)
        std::erase(*control->owner, control);
    markDeleted(*control);
}

bool CommandBarSet::click(const std::shared_ptr<CommandBarControl>& control) {
    bool cancelDefault = false;
    // cancelDefault starts false, and any handler may set it through the reference.
    control->click.emit(control, cancelDefault);
    return cancelDefault;
}

} // namespace wordproc
