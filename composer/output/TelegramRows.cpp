/*
 * Builds telegram slot rows as closures that capture their paragraph or shape numbers and act only
 * when the row runs. Rows that write paragraphs list their slot roles for the template check. The
 * shape rows list none.
 */
#include "composer/output/TelegramRows.h"

namespace composer::slot {

SlotRow authorityAndDate(int paragraph, DateFont font) {
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        // The authority and the date become two paragraphs, so afterwards the date stands at
        // paragraph + 1, where the font change goes.
        doc.insertBefore(paragraph, v.profile.section + "\r" + FormatDateAlone(v.style, v.date));
        if (font == DateFont::BodyInAdministrativeStyle && v.style == DocumentStyle::Administrative)
            doc.setFont(paragraph + 1, FontChange::named(v.profile.zwzt));
    };
    return {fill, {{SlotRole::Date, paragraph}}};
}

SlotRow shapeText(int shape, ValueText text) {
    // The text is computed from the values when the row runs, not when it is built.
    return {[=](const OutputValues& v, DocumentEditor& doc) { doc.setShapeText(shape, text(v)); }};
}

SlotRow shapeFontName(int shape, std::string AuthorityProfile::*font) {
    return {[=](const OutputValues& v, DocumentEditor& doc) {
        doc.setShapeFont(shape, FontChange::named(v.profile.*font));
    }};
}

SlotRow classifiedTelegram(int levelParagraph, int labelParagraph, int titleShape) {
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        // With no level, nothing is written, and the template's own label and title box stay.
        if (v.level.empty())
            return;
        doc.insertAfter(levelParagraph, v.level);
        doc.insertAfter(labelParagraph, "密级");
        doc.setShapeText(titleShape, "内部密电");
    };
    return {fill, {{SlotRole::Secrecy, levelParagraph}, {SlotRole::SecrecyLabel, labelParagraph}}};
}

} // namespace composer::slot
