#include "platform/ini/IniFile.h"

#include "platform/ini/IniDocument.h"
#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/FileEncoding.h"
#include "platform/text/FolderLock.h"
#include "platform/text/TextFile.h"

#include <algorithm>
#include <filesystem>

namespace ini {

namespace {

// The reader sees a value through a buffer of this many bytes, its terminating NUL included.
constexpr std::size_t ValueBufferBytes = 2048;

// A settings file holds a few profiles of twenty lines and a line per number prefix: some kilobytes.
// Far larger files are refused before they cost seconds and hundreds of megabytes to read.
constexpr std::size_t MaxFileBytes = std::size_t{4} << 20;
constexpr std::size_t MaxLines = 100'000;

std::size_t lineCount(std::string_view bytes) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lines;
    }
    return lines + (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r' ? 1 : 0);
}

std::string refusalMessage(const std::string& path, const std::string& reason) {
    return "无法读取设置文件“" + path + "”：" + reason +
           "。为免丢失其中的设置，程序不会改写这个文件；请修复或移走它。";
}

std::string_view withoutBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string_view withoutEnclosingQuotes(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// The value as one line of the file: it ends at a NUL, as the system's values are C strings, and no text
// holds one (a file with a NUL is refused when it is read).
std::string onOneLine(std::string_view value) {
    value = value.substr(0, value.find('\0'));
    std::string line;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
            continue; // CR LF is one break, one blank
        line += (value[i] == '\r' || value[i] == '\n') ? ' ' : value[i];
    }
    return line;
}

bool hasLineBreak(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool hasSurroundingBlanks(std::string_view s) {
    return withoutBlanks(s).size() != s.size();
}

void refuseName(std::string_view kind, std::string_view name, std::string_view reason) {
    throw Error("设置文件不能保存名称为“" + std::string(name) + "”的" + std::string(kind) + "：" +
                std::string(reason) + "。");
}

} // namespace

IniFile::IniFile(std::string path) : m_path(std::move(path)) {
    reload();
}

IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

void IniFile::reload() {
    std::string text;
    m_loaded.reset();
    m_refusal.reset();
    try {
        std::string bytes = text::readRegularFile(m_path, MaxFileBytes);
        text = text::toCodePageBytes(bytes).bytes;
        if (lineCount(text) > MaxLines)
            throw text::EncodingError("行数过多（超过 " + std::to_string(MaxLines) + " 行）");
        m_loaded = std::move(bytes);
    } catch (const text::FileTooLarge& error) {
        m_refusal = refusalMessage(m_path, error.reason());
    } catch (const text::NotAFile& error) {
        // A named pipe would keep every reader waiting, a device never end.
        m_refusal = refusalMessage(m_path, error.reason());
    } catch (const text::EncodingError& error) {
        // Read as it is, the file would give some of its settings and lose the others at the next write.
        text.clear();
        m_refusal = refusalMessage(m_path, error.what());
    } catch (const text::FileError&) {
        // A missing or unreadable file reads as empty: every reader gets its default. Only a missing one
        // counts as known to be empty; a write over an unreadable one is always tried, so that it fails.
        std::error_code ignored;
        if (!std::filesystem::exists(m_path, ignored))
            m_loaded = std::string();
    }
    m_document = std::make_unique<IniDocument>(text);
}

std::unique_ptr<text::FolderLock> IniFile::lockFolder() const {
    try {
        return std::make_unique<text::FolderLock>(text::FolderLock::folderOf(m_path));
    } catch (const text::FileError&) {
        throw Error("无法写入设置文件“" + m_path + "”：另一个程序一直在写入，等待超时。");
    }
}

void IniFile::change(const std::function<bool()>& edit) {
    std::unique_ptr<text::FolderLock> lock;
    if (!m_grouped) {
        lock = lockFolder();
        reload();
    }
    if (m_refusal)
        throw Error(*m_refusal);
    if (edit())
        commit();
}

void IniFile::commit() {
    if (m_grouped)
        return;
    std::string bytes = m_document->bytes();
    if (m_loaded && bytes == *m_loaded)
        return;
    try {
        text::writeBinaryFileAtomically(m_path, bytes);
    } catch (const text::FileError& error) {
        reload();
        const std::string reason = error.reason().empty() ? std::string("无法写入") : error.reason();
        throw Error("无法写入设置文件“" + m_path + "”：" + reason + "。");
    }
    m_loaded = std::move(bytes);
}

void IniFile::beginGroup() {
    m_groupLock = lockFolder();
    reload();
    m_grouped = true;
}

void IniFile::endGroup(bool keep) {
    m_grouped = false;
    // The lock goes after the group's one write, or after the file is read again without it.
    std::unique_ptr<text::FolderLock> lock = std::move(m_groupLock);
    if (keep)
        commit();
    else
        reload();
}

IniFile::WriteGroup::WriteGroup(IniFile& file) : m_file(file) {
    m_file.beginGroup();
}

IniFile::WriteGroup::~WriteGroup() {
    if (m_open)
        m_file.endGroup(false);
}

void IniFile::WriteGroup::commit() {
    m_open = false;
    m_file.endGroup(true);
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    auto raw = m_document->rawValue(section, key);
    if (!raw)
        return std::string(fallback);
    // Blanks and quotes are ASCII bytes that no GB18030 character contains, so the raw bytes are
    // trimmed and cut before the one conversion.
    std::string_view value = withoutEnclosingQuotes(withoutBlanks(*raw));
    return text::gb18030ToUtf8(value.substr(0, text::gb18030PrefixLength(value, ValueBufferBytes - 1)));
}

int IniFile::readInteger(std::string_view section, std::string_view key, int fallback) const {
    if (!m_document->rawValue(section, key))
        return fallback;
    return text::toIntegerOr(readString(section, key, ""), fallback);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::sectionExists(std::string_view section) const {
    return m_document->hasSection(section);
}

std::vector<std::string> IniFile::sectionNames() const {
    return m_document->sectionNames();
}

std::string IniFile::lookupName(std::string_view name) {
    return std::string(withoutBlanks(name));
}

void IniFile::checkSectionName(std::string_view section) {
    if (section.empty())
        refuseName("节", section, "名称是空的");
    if (section.find(']') != std::string_view::npos)
        refuseName("节", section, "节的名称不能含有“]”");
    if (hasLineBreak(section))
        refuseName("节", section, "名称不能含有换行或空字符");
    if (hasSurroundingBlanks(section))
        refuseName("节", section, "名称不能以空格开头或结尾");
}

void IniFile::checkKeyName(std::string_view key) {
    if (key.empty())
        refuseName("键", key, "名称是空的");
    if (key.find('=') != std::string_view::npos)
        refuseName("键", key, "键的名称不能含有“=”");
    if (key.starts_with(';') || key.starts_with('['))
        refuseName("键", key, "键的名称不能以“;”或“[”开头");
    if (hasLineBreak(key))
        refuseName("键", key, "名称不能含有换行或空字符");
    if (hasSurroundingBlanks(key))
        refuseName("键", key, "名称不能以空格开头或结尾");
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    checkSectionName(section);
    checkKeyName(key);
    const std::string line = onOneLine(value);
    change([&] {
        // A key that already holds these bytes (blanks around them aside) reads the same after the write:
        // the file keeps its own spelling of the line and is not rewritten.
        if (auto raw = m_document->rawValue(section, key);
            raw && withoutBlanks(*raw) == withoutBlanks(text::utf8ToGb18030(line)))
            return false;
        m_document->setValue(section, key, line);
        return true;
    });
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::eraseSection(std::string_view section) {
    change([&] {
        m_document->eraseSection(section);
        return true;
    });
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    change([&] {
        m_document->deleteKey(section, key);
        return true;
    });
}

} // namespace ini
