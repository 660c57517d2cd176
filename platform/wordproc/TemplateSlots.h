#pragma once
// The slot table of a template: the paragraphs that the document forms fill, each by the role its source
// gives it (t:slot, templates/README.md), with the paragraph's number and the character where it starts,
// counted as "word.Application" and as "wps.Application" count. The packer writes it beside the package;
// the forms' plans are held against it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wordproc {

struct TemplateSlot {
    std::string role;
    int paragraph = 0; // Paragraphs.Item(n) of the main text
    int wordStart = 0; // the paragraph's first character in Document.Range, as Word counts
    int wpsStart = 0;  // as WPS counts: one more behind every table end
};

// In paragraph order; a role stands once.
using SlotTable = std::vector<TemplateSlot>;

// A table longer than this is no slot table.
inline constexpr std::size_t MaxSlotTableBytes = 64 * 1024;

// The table as text: a heading, then one line a slot, its fields separated by tabs.
std::string slotTableText(const SlotTable& slots);

// The table of slotTableText's text. Throws Error naming `what` and the line for text that is not one.
SlotTable parseSlotTable(std::string_view text, const std::string& what);

} // namespace wordproc
