#pragma once
// One step of a form's output (a slot row) and the template places it relies on: the paragraphs by their
// roles, and the characters of a label it formats. The steps themselves are in SlotRows.h and its siblings.

#include "composer/output/DocumentEditor.h"
#include "composer/output/OutputValues.h"
#include "composer/output/SlotRoles.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace composer {

// The characters [first, last) that a label ("主题词：", "签发人：") occupies in each style.
struct LabelOffsets {
    std::pair<int, int> administrative;
    std::pair<int, int> party;
};

// A template paragraph that a row writes or formats: its role and its number as the plan gives it.
struct ParagraphSlot {
    SlotRole role;
    int paragraph;
};

// The characters of a label that a row formats by their offsets.
struct LabelSlot {
    SlotRole role;
    LabelOffsets characters;
};

using SlotFill = std::function<void(const OutputValues&, DocumentEditor&)>;

// One step of a slot map: what it does to the document (`fill`), and the template's paragraphs and label
// characters it relies on, which change nothing in what it does and are held against the templates' slot
// tables by a test.
struct SlotRow {
    SlotFill fill;
    std::vector<ParagraphSlot> paragraphs = {};
    std::optional<LabelSlot> label = std::nullopt;

    void operator()(const OutputValues& v, DocumentEditor& doc) const { fill(v, doc); }
};
using SlotMap = std::vector<SlotRow>;

// The rows of `head`, then those of `tail`: a host's own rows joined to the rows the hosts share.
inline SlotMap joined(SlotMap head, const SlotMap& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

} // namespace composer
