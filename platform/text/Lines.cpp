/*
 * Splits text into lines, joins lines, rewrites line breaks and trims blanks. splitLines and
 * withLineBreak both count CR LF as one break, and a lone CR or LF as one break too.
 */
#include "platform/text/Lines.h"

namespace text {

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        // Skips the LF of a CR LF so that it does not end a second, empty line: "a\r\nb" gives "a"
        // and "b", while "a\r\rb" gives "a", "" and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // After a final break, start equals the size, so no empty last entry is added.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string joinLinesCrLf(const std::vector<std::string>& lines) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            joined += "\r\n";
        joined += lines[i];
    }
    return joined;
}

std::string withLineBreak(std::string_view text, std::string_view lineBreak) {
    std::string out;
    // Adds room for about one break in sixteen bytes growing from LF to CR LF.
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += lineBreak;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string withCrLf(std::string_view text) {
    return withLineBreak(text, "\r\n");
}

std::string trimmed(std::string_view text) {
    return std::string(trimmedView(text));
}

std::string_view trimmedView(std::string_view text) {
    // The cast keeps bytes from 0x80 up, such as UTF-8 and GB18030 bytes, from counting as blanks.
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace text
