#include "platform/wordproc/Package.h"

#include "platform/text/SystemReason.h"
#include "platform/text/TextFile.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/PackageNames.h"

#include <algorithm>
#include <cerrno>

namespace wordproc {

std::string cannotOpen(const std::string& path) {
    return "无法打开文件“" + path + "”";
}

namespace {

std::string fileReason(int code) {
    switch (code) {
    case ENOENT:
        return "文件不存在";
    case EISDIR:
        return "这是一个文件夹，不是文档";
    default:
        return text::systemReason(code);
    }
}

// Office writes a document with an opening password, and the binary formats before OOXML, as an OLE
// compound file; only the first holds an "EncryptedPackage" stream (its name in UTF-16).
void refuseCompoundFile(std::string_view bytes, const std::string& what) {
    constexpr std::string_view CompoundFileMagic = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    if (!bytes.starts_with(CompoundFileMagic))
        return;
    constexpr char EncryptedPackage[] = "E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0";
    if (bytes.find(std::string_view(EncryptedPackage, sizeof EncryptedPackage - 1)) != std::string_view::npos)
        throw Error(what + "：文档已加密（设有打开密码），请先在 Word 中取消密码后再打开。");
    throw Error(what + "：这是 Word 97-2003 等旧版格式的文档，不是 OOXML 文档包；请先另存为 .docx 文档。");
}

} // namespace

Package Package::readFile(const std::string& path) {
    return fromBytes(readFileBytes(path), cannotOpen(path));
}

std::string Package::readFileBytes(const std::string& path) {
    try {
        // A package file is never larger than what it unpacks to, give or take its headers. Only an
        // ordinary file is read: a named pipe put in a template's place would keep the reader waiting.
        return text::readRegularFile(path, ZipLimits().packageBytes);
    } catch (const text::FileTooLarge&) {
        throw Error(cannotOpen(path) + "：文件过大（超过 " + std::to_string(ZipLimits().packageBytes >> 20) +
                    " MB）。");
    } catch (const text::NotAFile&) {
        throw Error(cannotOpen(path) + "：这不是普通文件（而是管道、设备或套接字），不能当作文档读取。");
    } catch (const text::FileError& error) {
        throw Error(cannotOpen(path) + "：" + fileReason(error.code()) + "。");
    }
}

Package Package::fromBytes(std::string_view bytes, const std::string& what) {
    refuseCompoundFile(bytes, what);
    Package package;
    package.m_parts = readZip(bytes, what);
    if (!package.contains(names::ContentTypesPart) || !package.contains(names::PackageRelationshipsPart))
        throw Error(what + "：不是 OOXML 文档包（缺少内容类型或关系部件）。");
    return package;
}

const std::string* Package::find(std::string_view name) const {
    auto it =
        std::find_if(m_parts.begin(), m_parts.end(), [&](const ZipEntry& part) { return part.name == name; });
    return it == m_parts.end() ? nullptr : &it->bytes;
}

void Package::setPart(std::string_view name, std::string bytes) {
    auto it =
        std::find_if(m_parts.begin(), m_parts.end(), [&](const ZipEntry& part) { return part.name == name; });
    if (it == m_parts.end())
        m_parts.push_back({std::string(name), std::move(bytes)});
    else if (it->bytes != bytes) // bytes that stay keep their packed form
        *it = {std::string(name), std::move(bytes)};
}

void Package::packParts(Compression compression) {
    for (ZipEntry& part : m_parts) {
        if (!part.packed || part.packed->compression != compression)
            part.packed = packBytes(part.bytes, compression);
    }
}

void Package::removePart(std::string_view name) {
    std::erase_if(m_parts, [&](const ZipEntry& part) { return part.name == name; });
}

std::vector<std::string> Package::partNames() const {
    std::vector<std::string> result;
    for (const ZipEntry& part : m_parts)
        result.push_back(part.name);
    return result;
}

std::string Package::toBytes(Compression compression) const {
    // Readers look for the content types first; keep it at the front whatever order the parts came in.
    std::vector<const ZipEntry*> ordered;
    ordered.reserve(m_parts.size());
    for (const ZipEntry& part : m_parts) {
        if (part.name == names::ContentTypesPart)
            ordered.insert(ordered.begin(), &part);
        else
            ordered.push_back(&part);
    }
    return writeZip(ordered, compression);
}

} // namespace wordproc
