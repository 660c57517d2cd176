/*
 * Turns an exception into the text a user reads. It first sorts errors into the standard library's
 * and the program's own. The library's get a fixed text chosen by type, and the program's show
 * their what(). Every result then passes through withClosingMark, which decodes the UTF-8 text to
 * code points to read its last character.
 */
#include "platform/ui/ExceptionText.h"

#include "platform/text/CodePoints.h"
#include "platform/text/SystemReason.h"

#include <algorithm>
#include <new>
#include <regex>
#include <stdexcept>
#include <system_error>
#include <typeinfo>

namespace ui {

namespace {

// Every error type of the system's own derives from std::runtime_error and carries a message in the
// system's words; the standard library's runtime errors are these few.
bool isLibraryError(const std::exception& error) {
    // Anything outside runtime_error (bad_alloc, logic_error) and a plain runtime_error count as
    // the library's; ui::Error shows its what().
    if (!dynamic_cast<const std::runtime_error*>(&error) || typeid(error) == typeid(std::runtime_error))
        return true;
    return dynamic_cast<const std::system_error*>(&error) || dynamic_cast<const std::range_error*>(&error) ||
           dynamic_cast<const std::overflow_error*>(&error) ||
           dynamic_cast<const std::underflow_error*>(&error) || dynamic_cast<const std::regex_error*>(&error);
}

std::string libraryErrorText(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return "内存不足";
    // Only the generic and system categories map to systemReason; other categories and the
    // remaining types get the generic text.
    if (const auto* system = dynamic_cast<const std::system_error*>(&error);
        system && (system->code().category() == std::generic_category() ||
                   system->code().category() == std::system_category()))
        return "系统错误：" + text::systemReason(system->code().value());
    return "程序内部错误，操作未能完成";
}

bool endsASentence(char32_t last) {
    static constexpr std::u32string_view marks = U"。！？….!?";
    // Also accepts every code point up to '.', such as a space, ',' or '!'.
    return last <= U'.' || marks.find(last) != std::u32string_view::npos;
}

bool holdsChinese(const std::u32string& codePoints) {
    // Any code point from U+2E80 up counts.
    return std::any_of(codePoints.begin(), codePoints.end(), [](char32_t c) { return c >= 0x2E80; });
}

} // namespace

std::string exceptionText(const std::exception& error) {
    return withClosingMark(isLibraryError(error) ? libraryErrorText(error) : std::string(error.what()));
}

std::string withClosingMark(std::string text) {
    const std::u32string codePoints = text::decodeUtf8(text);
    // Empty text gets no mark.
    if (codePoints.empty() || endsASentence(codePoints.back()))
        return text;
    // "Disk full" becomes "Disk full."; text with any Chinese character gets "。".
    return text + (holdsChinese(codePoints) ? "。" : ".");
}

} // namespace ui
