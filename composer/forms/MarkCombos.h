#pragma once
// The frame of the three mark combos that every document form has: secrecy level, secrecy period and
// urgency, each with its caption over it and its fixed items.

namespace ui {
class ComboBox;
class GroupBox;
} // namespace ui

namespace composer {

// Puts "密级", "保密期限" and "紧急程度" over the three combos in the frame (captionsOverControls) and fills
// their items: 秘密 to 绝密, 一年 to 长期, "急  件" and "特  急".
void setUpMarkCombos(ui::GroupBox& frame, ui::ComboBox& level, ui::ComboBox& period, ui::ComboBox& urgency);

} // namespace composer
