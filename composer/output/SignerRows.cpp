#include "composer/output/SignerRows.h"

namespace composer {

namespace {

constexpr const char* SignerFont = "楷体";

} // namespace

namespace slot {

SlotRow signerLine(int paragraph, std::pair<int, int> label) {
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        doc.setFont(paragraph, FontChange::named(SignerFont));
        doc.insertAfter(paragraph, joinedParagraphs(v.signers));
        doc.setRangeFontName(label.first, label.second, v.profile.zwzt);
    };
    // The label stands in the template, at the same characters in both styles.
    return {fill, {{SlotRole::Signers, paragraph}}, LabelSlot{SlotRole::SignerLabel, {label, label}}};
}

} // namespace slot

} // namespace composer
