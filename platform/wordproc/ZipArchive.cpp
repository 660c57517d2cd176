#include "platform/wordproc/ZipArchive.h"

#include "platform/wordproc/Error.h"

#include <memory>
#include <set>
#include <string_view>
#include <zip.h>

namespace wordproc {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using EntryFile = std::unique_ptr<zip_file_t, FileCloser>;
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

// Why libzip refused the archive or one of its entries, in the system's words; `part` names the entry
// where one is known.
std::string reasonFor(int code, const std::string& part) {
    const std::string where = part.empty() ? std::string() : "部件“" + part + "”";
    switch (code) {
    case ZIP_ER_NOZIP:
        return "不是 OOXML 文档包";
    case ZIP_ER_MULTIDISK:
        return "这是分卷压缩的文档包，无法读取";
    case ZIP_ER_CRC:
        return "文档包已损坏（" + where + "校验和不符）";
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        return "文档包已损坏（" + where + "压缩数据有误）";
    case ZIP_ER_EOF:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
        return "文档包已损坏（文件不完整）";
    case ZIP_ER_INCONS:
        return "文档包已损坏（目录与内容不一致）";
    case ZIP_ER_COMPNOTSUPP:
        return "文档包" + where + "使用了无法读取的压缩方式";
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return "文档包已加密，需要密码才能读取";
    case ZIP_ER_MEMORY:
        return "内存不足，无法读取文档包";
    default:
        return "无法读取文档包（错误代码 " + std::to_string(code) + "）";
    }
}

[[noreturn]] void fail(const std::string& what, int code, const std::string& part = {}) {
    throw Error(what + "：" + reasonFor(code, part) + "。");
}

[[noreturn]] void failWith(const std::string& what, const std::string& reason) {
    throw Error(what + "：" + reason + "。");
}

std::string megabytes(std::uint64_t bytes) {
    return std::to_string(bytes >> 20) + " MB";
}

// The entry's unpacked bytes, read in pieces so that no more is held than was actually inflated, and
// never more than the `size` its headers claim.
std::string inflate(zip_file_t* file, zip_uint64_t size, const std::string& what, const std::string& part) {
    std::string bytes;
    bytes.reserve(size);
    char buffer[65536];
    for (;;) {
        zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            int code = zip_error_code_zip(zip_file_get_error(file));
            fail(what, code != ZIP_ER_OK ? code : ZIP_ER_CRC, part);
        }
        if (got == 0)
            break;
        // Data that inflates to more than its header said is damaged, whatever the checksum says.
        if (bytes.size() + static_cast<std::size_t>(got) > size)
            failWith(what, "文档包已损坏（部件“" + part + "”解压后比记录的大小长）");
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (bytes.size() != size)
        failWith(what, "文档包已损坏（部件“" + part + "”解压后比记录的大小短）");
    return bytes;
}

// The entry's bytes. The sizes that its headers claim are checked before anything is allocated for
// them: against the limit of a part and against `room`, what the package may still unpack, which then
// shrinks by the entry's size.
std::string readEntry(zip_t* archive, zip_uint64_t index, const std::string& part, const std::string& what,
                      const ZipLimits& limits, std::uint64_t& room) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        fail(what, zip_error_code_zip(zip_get_error(archive)), part);
    if (stat.size > limits.partBytes)
        failWith(what, "文档包过大（部件“" + part + "”解压后超过 " + megabytes(limits.partBytes) + "）");
    if (stat.size > room)
        failWith(what, "文档包过大（解压后超过 " + megabytes(limits.packageBytes) + "）");
    EntryFile file(zip_fopen_index(archive, index, 0));
    if (!file)
        fail(what, zip_error_code_zip(zip_get_error(archive)), part);
    std::string bytes = inflate(file.get(), stat.size, what, part);
    room -= stat.size;
    return bytes;
}

// Part names are the same when they differ only in the case of ASCII letters: a package may hold one
// part of a name.
std::string foldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// Two entries of one name make the package ambiguous: readers differ in the one they take (libzip the
// first, Python's zipfile the last), and a copy saved from one would not hold what the other shows.
// An entry is known by the name that its Unicode path field gives as well as by its bytes.
void refuseDuplicates(zip_t* archive, zip_int64_t count, const std::string& what) {
    for (zip_flags_t encoding : {ZIP_FL_ENC_GUESS, ZIP_FL_ENC_RAW}) {
        std::set<std::string> seen;
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), encoding);
            if (name && !seen.insert(foldedName(name)).second)
                failWith(what, "文档包里有两个同名的部件“" + std::string(name) + "”，无法确定该读哪一个");
        }
    }
}

bool isFolderEntry(std::string_view name) {
    return name.ends_with('/');
}

} // namespace

std::vector<ZipEntry> readZip(std::string_view bytes, const std::string& what, const ZipLimits& limits) {
    zip_error_t error;
    zip_error_init(&error);
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error));
    if (!source)
        fail(what, zip_error_code_zip(&error));
    // Without ZIP_CHECKCONS: it also refuses archives whose local headers give another time than the
    // central directory, which many writers produce and every other reader takes. What matters is
    // still checked: each entry's data against its checksum and its sizes as it is read.
    Archive archive(zip_open_from_source(source.get(), ZIP_RDONLY, &error));
    if (!archive) {
        int code = zip_error_code_zip(&error);
        zip_error_fini(&error);
        // A file that begins as a zip but has no directory at its end was cut short.
        if (code == ZIP_ER_NOZIP && bytes.starts_with("PK\x03\x04"))
            failWith(what, "文档包已损坏（文件不完整，可能没有完整复制或下载）");
        fail(what, code);
    }
    source.release(); // the archive owns the source now
    std::vector<ZipEntry> entries;
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (static_cast<std::uint64_t>(count) > limits.parts)
        failWith(what, "文档包里的部件过多（超过 " + std::to_string(limits.parts) + " 个）");
    refuseDuplicates(archive.get(), count, what);
    std::uint64_t room = limits.packageBytes;
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        if (!name)
            fail(what, zip_error_code_zip(zip_get_error(archive.get())));
        std::string bytes = readEntry(archive.get(), index, name, what, limits, room);
        // A folder's entry is no part; some zip programs write one for each folder.
        if (isFolderEntry(name) && bytes.empty())
            continue;
        entries.push_back({name, std::move(bytes)});
    }
    return entries;
}

} // namespace wordproc
