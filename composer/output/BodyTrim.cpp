#include "composer/output/BodyTrim.h"

#include "platform/text/Lines.h"

namespace composer {

namespace {

// The line break that starts at `at`: CR LF, CR or LF, or nothing at the end of the text.
std::string_view breakAt(std::string_view text, std::size_t at) {
    if (at >= text.size())
        return {};
    return text.substr(at, text.compare(at, 2, "\r\n") == 0 ? 2 : 1);
}

} // namespace

std::string trimmedBodyText(std::string_view body) {
    std::string out;
    out.reserve(body.size());
    std::string_view before; // the break in front of the current line
    bool passOver = false;   // the line stands behind a joined break: the memo's trim passes over it
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view line = body.substr(start, end - start);
        const std::string_view after = breakAt(body, end);
        const std::string_view kept = passOver ? line : text::trimmedView(line);
        passOver = !passOver && kept.empty() && !line.empty() && before == "\r" && after == "\n";
        out += kept;
        out += after;
        before = after;
        start = end + after.size();
    }
    return out;
}

} // namespace composer
