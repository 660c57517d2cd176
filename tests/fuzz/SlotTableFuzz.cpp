// A template's slot table on arbitrary bytes: a table that reads is written and read again to the same
// slots; anything else is refused with a message.
#include "platform/wordproc/Error.h"
#include "platform/wordproc/TemplateSlots.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    wordproc::SlotTable table;
    try {
        table = wordproc::parseSlotTable(input, "fuzz.slots");
    } catch (const wordproc::Error&) {
        return 0;
    }
    wordproc::SlotTable again = wordproc::parseSlotTable(wordproc::slotTableText(table), "again.slots");
    FUZZ_CHECK(again.size() == table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        FUZZ_CHECK(again[i].role == table[i].role && again[i].paragraph == table[i].paragraph);
        FUZZ_CHECK(again[i].wordStart == table[i].wordStart && again[i].wpsStart == table[i].wpsStart);
    }
    return 0;
}
