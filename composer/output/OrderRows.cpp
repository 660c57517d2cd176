/*
 * Rows of the order: its centred number line, the signer's post line, and a row that sets a slot
 * in a font the caller picks from the profile by member pointer.
 */
#include "composer/output/OrderRows.h"

namespace composer::slot {

namespace {

constexpr const char* NumberFont = "黑体";
constexpr const char* PostIndent = "        "; // eight blanks

} // namespace

SlotRow orderNumber(int paragraph) {
    auto fill = [paragraph](const OutputValues& v, DocumentEditor& doc) {
        doc.insertBefore(paragraph, "第" + v.serial + "号");
        doc.setFont(paragraph, FontChange::named(NumberFont));
        doc.setAlignment(paragraph, Alignment::Center);
    };
    return {fill, {{SlotRole::Number, paragraph}}};
}

SlotRow signerPostLine(int paragraph) {
    auto fill = [paragraph](const OutputValues& v, DocumentEditor& doc) {
        // The trailing "\r" closes the post's own paragraph, so the slot's original text starts on
        // the line below it.
        doc.insertBefore(paragraph, PostIndent + v.signerPost + "\r");
    };
    return {fill, {{SlotRole::SignerPost, paragraph}}};
}

SlotRow paragraphFont(ParagraphSlot slot, std::string AuthorityProfile::*font) {
    // The member pointer is read from the run's profile only when the row fills, so one factory
    // serves any font-name field of AuthorityProfile.
    auto fill = [paragraph = slot.paragraph, font](const OutputValues& v, DocumentEditor& doc) {
        doc.setFont(paragraph, FontChange::named(v.profile.*font));
    };
    return {fill, {slot}};
}

} // namespace composer::slot
