// The page-number commands: page numbers in the footer of the selection's section, centred, right,
// outside or inside. No menu entry reaches them; they run for a button assigned to their variables.
#include "addin/Dqxhand.h"
#include "addin/HostBuild.h"
#include "addin/Traps.h"
#include "platform/automation/Selection.h"

namespace addin {

namespace {

using automation::WdPageNumberAlignment;

// Numbers at the outer edge of facing pages need mirrored margins; centred ones do not.
void putFooterPageNumbers(WdPageNumberAlignment alignment) noexcept {
    endSilently([alignment] {
        addFooterPageNumbers(hostGlobal().Selection(), alignment,
                             alignment == WdPageNumberAlignment::Center ? MirrorMargins::Off
                                                                        : MirrorMargins::On);
    });
}

} // namespace

void Dqxhand::gNjz_Click(const automation::CommandBarControl&, bool&) noexcept {
    putFooterPageNumbers(WdPageNumberAlignment::Center);
}

void Dqxhand::gNyc_Click(const automation::CommandBarControl&, bool&) noexcept {
    putFooterPageNumbers(WdPageNumberAlignment::Right);
}

void Dqxhand::gNwc_Click(const automation::CommandBarControl&, bool&) noexcept {
    putFooterPageNumbers(WdPageNumberAlignment::Outside);
}

void Dqxhand::gNnc_Click(const automation::CommandBarControl&, bool&) noexcept {
    putFooterPageNumbers(WdPageNumberAlignment::Inside);
}

} // namespace addin
