/*
 * Sets up the three mark combos of a form: a caption over each inside the given frame, and a fixed
 * choice list for each.
 */
#include "composer/forms/MarkCombos.h"

#include "composer/core/FormLayout.h"
#include "platform/ui/ComboBox.h"

namespace composer {

void setUpMarkCombos(ui::GroupBox& frame, ui::ComboBox& level, ui::ComboBox& period, ui::ComboBox& urgency) {
    captionsOverControls(frame, {{"密级", &level}, {"保密期限", &period}, {"紧急程度", &urgency}});
    level.setItems({"秘密", "机密", "绝密"});
    period.setItems({"一年", "二年", "三年", "五年", "十年", "二十年", "三十年", "长期"});
    urgency.setItems({"急  件", "特  急"});
}

} // namespace composer
