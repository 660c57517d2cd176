#include "composer/core/ListFile.h"

#include "composer/core/ProcessPaths.h"
#include "platform/text/Encoding.h"
#include "platform/text/Lines.h"
#include "platform/text/TextFile.h"

#include <cerrno>

namespace composer {

namespace {

// A list holds some dozens of abbreviations or some hundreds of units. Far longer files are refused
// before a combo box is filled with them.
constexpr std::size_t MaxListBytes = std::size_t{1} << 20;
constexpr std::size_t MaxListEntries = 20'000;

std::string tooManyEntries() {
    return "条目过多（超过 " + std::to_string(MaxListEntries) + " 条）";
}

// A list that its reader would refuse is not written either: what the user gave stays readable.
void checkWritable(const std::string& path, const std::string& gb18030, std::size_t entries) {
    std::string reason;
    if (gb18030.size() > MaxListBytes)
        reason = "列表过长（超过 " + text::sizeText(MaxListBytes) + "）";
    else if (entries > MaxListEntries)
        reason = tooManyEntries();
    if (!reason.empty())
        throw text::FileTooLarge("无法创建文件“" + path + "”：" + reason + "。", EFBIG, reason);
}

// No text holds a NUL, and a list with one would be refused when it is read: NULs are left out.
void writeList(const std::string& path, std::string text) {
    std::erase(text, '\0');
    const std::string bytes = text::utf8ToGb18030(text);
    checkWritable(path, bytes, text::splitLines(text).size());
    text::writeBinaryFileAtomically(path, bytes);
}

} // namespace

std::string listFilePath(const std::string& suffix) {
    return paths().IniPath + suffix;
}

std::string readListText(const std::string& path) {
    std::string text = text::readCodePageFile(path, MaxListBytes);
    if (text::splitLines(text).size() > MaxListEntries) {
        const std::string reason = tooManyEntries();
        throw text::FileTooLarge("无法打开文件“" + path + "”：" + reason + "。", EFBIG, reason);
    }
    return text;
}

std::vector<std::string> readListFile(const std::string& path) {
    return text::splitLines(readListText(path));
}

void writeListFile(const std::string& path, const std::vector<std::string>& entries) {
    std::string content;
    for (const std::string& entry : entries)
        content += entry + "\r\n";
    writeList(path, content);
}

void writeListText(const std::string& path, const std::string& text) {
    writeList(path, text::withCrLf(text));
}

} // namespace composer
