// The settings file on arbitrary bytes: every section and the profile keys read as the forms read
// them, then a value written, a key deleted and a section erased through the file as the settings window
// does, each change read back. The same text saved by an editor in UTF-8 or UTF-16 reads the same; a
// refused file reads as empty and no write touches it.
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniFile.h"
#include "platform/text/CodePoints.h"
#include "platform/text/Encoding.h"
#include "platform/text/FileEncoding.h"
#include "platform/text/Lines.h"
#include "platform/text/TextFile.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const Keys[] = {"fwjg", "name", "fontsize", "xz", "wwww", "top"};

// The files live in memory where the system offers a memory file system: every write replaces them.
const std::string& settingsFolder() {
    static const std::string folder = [] {
        std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string made = base + "/dqx-fuzz-settings-XXXXXX";
        FUZZ_CHECK(::mkdtemp(made.data()) != nullptr);
        static const std::string remove = made;
        std::atexit([] { std::filesystem::remove_all(remove); });
        return made;
    }();
    return folder;
}

std::string settingsFile(std::string_view bytes, const char* name = "dqx.ini") {
    std::string path = settingsFolder() + "/" + name;
    text::writeBinaryFileAtomically(path, bytes);
    return path;
}

void checkReads(const ini::IniFile& settings) {
    int sections = 0;
    for (const std::string& section : settings.sectionNames()) {
        FUZZ_CHECK(settings.sectionExists(section));
        if (++sections > 16)
            break;
        for (const char* key : Keys) {
            std::string value = settings.readString(section, key, "默认");
            FUZZ_CHECK(text::isValidUtf8(value));
            // At most 2047 bytes of the file are read; a byte that is no character reads as U+FFFD,
            // three bytes of UTF-8.
            FUZZ_CHECK(value.size() <= 3 * 2047);
            settings.readInteger(section, key, 7);
            settings.readBool(section, key, true);
        }
    }
}

// Two readings of one text: the same sections, the same values.
void checkSameReading(const ini::IniFile& a, const ini::IniFile& b) {
    FUZZ_CHECK(a.sectionNames() == b.sectionNames());
    for (const std::string& section : a.sectionNames()) {
        for (const char* key : Keys)
            FUZZ_CHECK(a.readString(section, key, "无") == b.readString(section, key, "无"));
    }
}

std::string utf16(const std::string& utf8, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    auto unit = [&](unsigned u) {
        bytes += static_cast<char>(bigEndian ? u >> 8 : u & 0xFF);
        bytes += static_cast<char>(bigEndian ? u & 0xFF : u >> 8);
    };
    for (char32_t c : text::decodeUtf8(utf8)) {
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return bytes;
}

// The text the file holds, saved in UTF-8 with a mark and in UTF-16 both ways, reads as that text does in
// the code page. Text whose code-page bytes are themselves UTF-8 of Chinese characters (the garbage of
// UTF-8 read as GB18030) reads as the UTF-8 it spells in the code page: nobody types such text.
void checkEditorEncodings(std::string_view bytes) {
    const std::string utf8 = text::gb18030ToUtf8(text::toCodePageBytes(bytes).bytes);
    const std::string codePage = text::utf8ToGb18030(utf8);
    if (text::toCodePageBytes(codePage).encoding != text::FileEncoding::CodePage)
        return;
    const ini::IniFile reference(settingsFile(codePage, "reference.ini"));
    if (reference.refusal())
        return; // the text in the code page is refused as well, say for its length
    checkSameReading(reference, ini::IniFile(settingsFile("\xEF\xBB\xBF" + utf8, "utf8.ini")));
    checkSameReading(reference, ini::IniFile(settingsFile(utf16(utf8, false), "utf16le.ini")));
    checkSameReading(reference, ini::IniFile(settingsFile(utf16(utf8, true), "utf16be.ini")));
    // The bytes taken for UTF-16: read or refused, never more.
    checkReads(ini::IniFile(settingsFile("\xFF\xFE" + std::string(bytes), "marked.ini")));
}

// A value the way a user types one (no NUL): Chinese text around the first line of the input's text. Its
// bytes in the code page are never UTF-8 ("甲" begins with a byte that no UTF-8 character begins with), as no
// Chinese text that anyone types is.
std::string typedValue(std::string_view bytes) {
    std::string text;
    try {
        text = text::gb18030ToUtf8(text::toCodePageBytes(bytes.substr(0, 64)).bytes);
    } catch (const text::EncodingError&) {
        text = text::gb18030ToUtf8(bytes.substr(0, 64));
    }
    std::vector<std::string> lines = text::splitLines(text.substr(0, text.find('\0')));
    return "甲" + (lines.empty() ? std::string() : lines.front()) + "甲";
}

void checkWrites(std::string_view bytes) {
    const std::string path = settingsFolder() + "/dqx.ini";
    std::string value = typedValue(bytes);
    ini::IniFile settings(path);
    settings.writeString("dqx", "fwjg", value);
    FUZZ_CHECK(ini::IniFile(path).readString("DQX", "FWJG", "") == text::cutToBytes(value, 2047));
    // A section may hold a key twice, as a hand-edited file may; deleting removes the first, which is
    // the one that reads, and erasing the section removes every one.
    settings.deleteKey("dqx", "fwjg");
    settings.eraseSection("dqx");
    FUZZ_CHECK(ini::IniFile(path).readString("dqx", "fwjg", "无") == "无");
    std::vector<std::string> sections = settings.sectionNames();
    if (!sections.empty()) {
        settings.eraseSection(sections.front());
        FUZZ_CHECK(!ini::IniFile(path).sectionExists(sections.front()));
    }
}

// A refused file reads as empty, and every write fails and leaves it as it is.
void checkRefused(ini::IniFile& settings, std::string_view bytes) {
    FUZZ_CHECK(settings.sectionNames().empty());
    FUZZ_CHECK(settings.readString("dqx", "fwjg", "无") == "无");
    bool written = true;
    try {
        settings.writeString("dqx", "fwjg", "甲");
    } catch (const ini::Error&) {
        written = false;
    }
    FUZZ_CHECK(!written);
    FUZZ_CHECK(text::readBinaryFile(settings.path()) == bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Lines that no edit touched keep their bytes.
    FUZZ_CHECK(ini::IniDocument(bytes).bytes() == bytes);
    ini::IniFile settings(settingsFile(bytes));
    if (settings.refusal()) {
        checkRefused(settings, bytes);
        return 0;
    }
    checkReads(settings);
    checkEditorEncodings(bytes);
    checkWrites(bytes);
    return 0;
}
