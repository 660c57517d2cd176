/*
 * Writes and reads the slot table as tab-separated text. The table opens with a '#' heading,
 * followed by one line per slot: role, paragraph number, Word start and WPS start. parseSlotTable
 * skips empty and '#' lines and requires four fields on every other line. It also rejects
 * duplicate roles, so slotTableText's output reads back to the same slots.
 */
#include "platform/wordproc/TemplateSlots.h"

#include "platform/wordproc/Error.h"

#include <charconv>
#include <set>

namespace wordproc {

namespace {

constexpr const char* Heading = "# role\tparagraph\tfirst character (word.Application)\t"
                                "first character (wps.Application)\n";

// The fields of one line, split at its tabs.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    // Each tab ends a field, so "a\t\tb" gives three fields with an empty middle one, and a
    // trailing tab gives an empty last field.
    for (std::size_t at = 0;;) {
        std::size_t tab = line.find('\t', at);
        // When no tab is left, substr(at, npos) takes the rest of the line.
        fields.push_back(line.substr(at, tab == std::string_view::npos ? tab : tab - at));
        if (tab == std::string_view::npos)
            return fields;
        at = tab + 1;
    }
}

// A count of decimal digits and nothing else, at least `least`.
bool readCount(std::string_view field, int least, int& value) {
    const char* end = field.data() + field.size();
    auto [stop, error] = std::from_chars(field.data(), end, value);
    // from_chars accepts a leading '-' for int, so it is refused here. "+5", " 5" and "5x" also
    // fail, and a value too large for int is an error.
    return error == std::errc() && stop == end && !field.empty() && field.front() != '-' && value >= least;
}

} // namespace

std::string slotTableText(const SlotTable& slots) {
    std::string text = Heading;
    for (const TemplateSlot& slot : slots) {
        text += slot.role + '\t' + std::to_string(slot.paragraph) + '\t' + std::to_string(slot.wordStart) +
                '\t' + std::to_string(slot.wpsStart) + '\n';
    }
    return text;
}

SlotTable parseSlotTable(std::string_view text, const std::string& what) {
    // The size cap is checked before any line is read.
    if (text.size() > MaxSlotTableBytes)
        throw Error(what + "：槽位表超过 " + std::to_string(MaxSlotTableBytes / 1024) + " KB，不是槽位表。");
    SlotTable slots;
    std::set<std::string, std::less<>> roles;
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without '\n' is taken whole. A "\r" before '\n' stays in the last field and
        // makes readCount fail.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Comment and empty lines are counted too, so messages give the line's number in the file.
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string_view> fields = fieldsOf(line);
        TemplateSlot slot;
        // Paragraph numbers start at 1, character positions at 0.
        if (fields.size() != 4 || fields[0].empty() || !readCount(fields[1], 1, slot.paragraph) ||
            !readCount(fields[2], 0, slot.wordStart) || !readCount(fields[3], 0, slot.wpsStart))
            throw Error(what + "：第 " + std::to_string(number) +
                        " 行不是槽位（应为角色、段落号和两个字符位置，以制表符分隔）。");
        slot.role = fields[0];
        if (!roles.insert(slot.role).second)
            throw Error(what + "：角色“" + slot.role + "”出现了两次。");
        slots.push_back(std::move(slot));
    }
    return slots;
}

} // namespace wordproc
