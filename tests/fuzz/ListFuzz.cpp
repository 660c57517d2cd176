// Pick-list files on arbitrary bytes: read as the lists are read (the file's encoding told, then lines),
// written back in both of the editors' forms, and read again to the same entries.
#include "platform/text/Encoding.h"
#include "platform/text/FileEncoding.h"
#include "platform/text/Lines.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::optional<std::vector<std::string>> readList(std::string_view fileBytes) {
    try {
        return text::splitLines(text::gb18030ToUtf8(text::toCodePageBytes(fileBytes).bytes));
    } catch (const text::EncodingError&) {
        return std::nullopt; // refused with its reason
    }
}

// Entries written in the code page read back as they were, unless a line of them is, byte for byte,
// well-formed UTF-8 of Chinese characters, or the text begins with the bytes of a UTF-8 mark: text that
// only mistakes of another encoding make (the garbage of UTF-8 read as GB18030, "锘" from a mark), which
// then reads as the UTF-8 that it spells.
void checkReadsBack(const std::string& written, const std::vector<std::string>& expected) {
    const std::string bytes = text::utf8ToGb18030(written);
    if (text::toCodePageBytes(bytes).encoding != text::FileEncoding::CodePage)
        return;
    FUZZ_CHECK(readList(bytes) == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<std::vector<std::string>> read = readList(bytes);
    if (!read)
        return 0;
    const std::vector<std::string>& entries = *read;
    for (const std::string& entry : entries)
        FUZZ_CHECK(text::isValidUtf8(entry));

    // The recipient picker's form: every entry followed by CR LF.
    std::string picker;
    for (const std::string& entry : entries)
        picker += entry + "\r\n";
    checkReadsBack(picker, entries);

    // The editors' form: the edit box's lines joined by CR LF, nothing after the last; a last entry that
    // is empty is then no entry, as in the editor's box.
    std::string edited = text::withCrLf(text::joinLinesCrLf(entries));
    std::vector<std::string> expected = entries;
    if (!expected.empty() && expected.back().empty())
        expected.pop_back();
    checkReadsBack(edited, expected);
    return 0;
}
