/*
 * Makes the marks row. It wraps a plainText row that writes the secrecy mark and the urgency from
 * marksParagraphs, after first setting the slot paragraph to 黑体 and, for the body size, to the
 * profile's body point size.
 */
#include "composer/output/MarksRows.h"

#include "platform/text/Convert.h"

namespace composer::slot {

namespace {

constexpr const char* MarkFont = "黑体";

std::string marksText(const OutputValues& v) {
    MarksParagraphs marks = marksParagraphs(v.level, v.mark, v.urgency);
    // A non-empty second part goes on its own paragraph behind a "\r". Otherwise only the first
    // part is written.
    return marks.second.empty() ? marks.first : marks.first + "\r" + marks.second;
}

} // namespace

SlotRow marksAsOneText(int paragraph, Insert where, MarksSize size) {
    SlotRow marks = plainText({SlotRole::Marks, paragraph}, where, marksText);
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        doc.setFont(paragraph, FontChange::named(MarkFont));
        if (size == MarksSize::Body) {
            FontChange body;
            body.size = text::toInteger(v.profile.zwsize);
            doc.setFont(paragraph, body);
        }
        marks(v, doc);
    };
    // Reuses the wrapped row's slot list, so the Marks role and paragraph come from plainText.
    return {fill, marks.paragraphs};
}

} // namespace composer::slot
