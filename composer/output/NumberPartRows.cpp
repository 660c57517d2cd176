/*
 * Rows for the document kinds whose number is a free left part, a serial and a free right part.
 * Each factory captures paragraph numbers and returns a fill step together with the slots it
 * claims. The fill steps only insert text at those paragraphs or format them. narrowedForLongName
 * relies on issueLine.nameBytes, which prepareOutput has already computed.
 */
#include "composer/output/NumberPartRows.h"

namespace composer::slot {

namespace {

constexpr const char* NameLineFont = "楷体";

} // namespace

SlotRow numberParts(int paragraph) {
    auto fill = [paragraph](const OutputValues& v, DocumentEditor& doc) {
        doc.insertBefore(paragraph, v.leftPart + v.serial + v.rightPart);
        doc.setFont(paragraph, FontChange::named(v.profile.btzt));
    };
    return {fill, {{SlotRole::Number, paragraph}}};
}

SlotRow dateBesideName(int paragraph) {
    auto fill = [paragraph](const OutputValues& v, DocumentEditor& doc) {
        std::string date = FormatDateAlone(v.style, v.date);
        if (v.style == DocumentStyle::Administrative)
            doc.insertAfter(paragraph, date);
        else
            doc.insertBefore(paragraph, date);
    };
    return {fill, {{SlotRole::Date, paragraph}}};
}

SlotRow officeName(int paragraph) {
    auto fill = [paragraph](const OutputValues& v, DocumentEditor& doc) {
        doc.insertAfter(paragraph, v.profile.name);
    };
    return {fill, {{SlotRole::Office, paragraph}}};
}

SlotRow kaiLines(ParagraphSlot first, ParagraphSlot second) {
    auto fill = [=](const OutputValues&, DocumentEditor& doc) {
        doc.setFont(first.paragraph, FontChange::named(NameLineFont));
        doc.setFont(second.paragraph, FontChange::named(NameLineFont));
    };
    return {fill, {first, second}};
}

SlotRow narrowedForLongName(int name, int date) {
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        // Thresholds are checked in rising order, and each one passed narrows both lines again.
        // With 30 bytes: above 26 gives 85 %, not above 32 stops there. With 40 bytes: 85 % then
        // 75 %, so the later one is applied last. At 26 bytes or fewer nothing changes.
        for (auto [above, percent] : {std::pair{26u, 85}, {32u, 75}}) {
            if (v.issueLine.nameBytes <= above)
                return;
            doc.setFont(name, FontChange::scaled(percent));
            doc.setFont(date, FontChange::scaled(percent));
        }
    };
    return {fill, {{SlotRole::Office, name}, {SlotRole::Date, date}}};
}

SlotRow unitsLine(int paragraph, const char* label) {
    auto fill = [=](const OutputValues& v, DocumentEditor& doc) {
        // With no units the line is just the label followed by "。".
        doc.insertBefore(paragraph, label + v.units + "。");
    };
    return {fill, {{SlotRole::Units, paragraph}}};
}

SlotRow copyToBelowSplit(int paragraph) {
    auto fill = [paragraph](const OutputValues& v, DocumentEditor& doc) {
        if (v.copyTo.empty())
            return;
        // Empty copy-to units return before anything is inserted.
        doc.insertBefore(paragraph, "\r");
        // The "\r" just inserted moved the slot's own text one paragraph down, so the sentence
        // goes in front of it and the new empty paragraph stays at the slot's number.
        doc.insertBefore(paragraph + 1, "抄送：" + v.copyTo + "。");
    };
    return {fill, {{SlotRole::CopyTo, paragraph}}};
}

} // namespace composer::slot
