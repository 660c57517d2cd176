#include "platform/text/FileEncoding.h"

#include "platform/text/CodePoints.h"
#include "platform/text/Encoding.h"

#include <algorithm>
#include <optional>

namespace text {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Gb18030Mark = "\x84\x31\x95\x33";
constexpr std::string_view Utf16LittleMark = "\xFF\xFE";
constexpr std::string_view Utf16BigMark = "\xFE\xFF";
constexpr std::string_view Utf32LittleMark = std::string_view("\xFF\xFE\0\0", 4);
constexpr std::string_view Utf32BigMark = std::string_view("\0\0\xFE\xFF", 4);

// The line (1 for the first) on which the byte at `at` stands; CR LF, CR and LF each end one.
int lineAt(std::string_view text, std::size_t at) {
    int line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}

std::string onLine(int line) {
    return "第 " + std::to_string(line) + " 行";
}

// Well-formed UTF-8 with a character of three or four bytes, that is from U+0800 up.
bool isWideUtf8(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0xE0; }) &&
           isValidUtf8(bytes);
}

unsigned unitAt(std::string_view bytes, std::size_t at, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return bigEndian ? (first << 8 | second) : (second << 8 | first);
}

// UTF-16 after its mark as UTF-8; throws EncodingError at the first unit that is not well-formed.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::u32string text;
    auto refuse = [&] {
        const std::string read = encodeUtf8(text);
        throw EncodingError("文件开头标明是 UTF-16 编码，但" + onLine(lineAt(read, read.size())) +
                            "不是有效的 UTF-16 文本");
    };
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        char32_t unit = unitAt(bytes, at, bigEndian);
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            refuse();
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const unsigned low = at + 3 < bytes.size() ? unitAt(bytes, at + 2, bigEndian) : 0;
            if (low < 0xDC00 || low > 0xDFFF)
                refuse();
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            at += 2;
        }
        text.push_back(unit);
    }
    if (at != bytes.size())
        refuse();
    return encodeUtf8(text);
}

// Calls the action with each line, without its break, and the break that follows it.
template <class Action> void forEachLine(std::string_view bytes, Action action) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        std::size_t next = end;
        while (next < bytes.size() && (bytes[next] == '\r' || bytes[next] == '\n'))
            ++next;
        action(bytes.substr(start, end - start), bytes.substr(end, next - end));
        start = next;
    }
}

// Line by line: UTF-8 lines converted, every other line's bytes kept. A file without a UTF-8 line, which
// every file the system wrote is, is taken as it is.
CodePageBytes lineByLine(std::string_view bytes) {
    bool anyUtf8 = false;
    forEachLine(bytes,
                [&](std::string_view line, std::string_view) { anyUtf8 = anyUtf8 || isWideUtf8(line); });
    if (!anyUtf8)
        return {std::string(bytes), FileEncoding::CodePage};
    CodePageBytes result{{}, FileEncoding::Mixed};
    forEachLine(bytes, [&](std::string_view line, std::string_view lineBreak) {
        result.bytes += isWideUtf8(line) ? utf8ToGb18030(line) : std::string(line);
        result.bytes += lineBreak;
    });
    return result;
}

} // namespace

CodePageBytes toCodePageBytes(std::string_view bytes) {
    if (bytes.starts_with(Utf32LittleMark) || bytes.starts_with(Utf32BigMark))
        throw EncodingError("文件是 UTF-32 编码（程序只读取 GB18030、UTF-8 和 UTF-16 编码）");
    if (bytes.starts_with(Utf16LittleMark) || bytes.starts_with(Utf16BigMark)) {
        const std::string decoded = utf16ToUtf8(bytes.substr(2), bytes.starts_with(Utf16BigMark));
        std::string_view utf8 = decoded;
        while (utf8.starts_with(Utf8Mark)) // the mark written twice is a mark
            utf8.remove_prefix(Utf8Mark.size());
        if (const std::size_t nul = utf8.find('\0'); nul != std::string::npos)
            throw EncodingError(onLine(lineAt(utf8, nul)) + "含有空字符，不是文本");
        return {utf8ToGb18030(utf8), FileEncoding::Utf16};
    }
    // Marks of UTF-8 and of GB18030, once or more (a mark written twice is a mark).
    bool marked = false;
    bool utf8Marked = false;
    for (;;) {
        const std::string_view mark = bytes.starts_with(Utf8Mark)      ? Utf8Mark
                                      : bytes.starts_with(Gb18030Mark) ? Gb18030Mark
                                                                       : std::string_view();
        if (mark.empty())
            break;
        utf8Marked = utf8Marked || mark == Utf8Mark;
        marked = true;
        bytes.remove_prefix(mark.size());
    }
    // Behind a mark, the bytes of a UTF-16 mark are no text: written back, the file would start with them.
    if (marked && (bytes.starts_with(Utf16LittleMark) || bytes.starts_with(Utf16BigMark)))
        throw EncodingError("文件开头有两种字节顺序标记，无法判断编码");
    // No text holds a NUL; without a mark, NULs are the high halves of UTF-16's ASCII characters.
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
        throw EncodingError(onLine(lineAt(bytes, nul)) +
                            "含有空字符，可能是没有字节顺序标记的 UTF-16 编码（程序只读取 GB18030、UTF-8 "
                            "和带标记的 UTF-16 编码）");
    if ((utf8Marked && isValidUtf8(bytes)) || isWideUtf8(bytes))
        return {utf8ToGb18030(bytes), FileEncoding::Utf8};
    CodePageBytes result = lineByLine(bytes);
    if (utf8Marked) // a UTF-8 file, maybe empty, that a code-page writer added lines to
        result.encoding = FileEncoding::Mixed;
    return result;
}

} // namespace text
