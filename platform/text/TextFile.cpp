#include "platform/text/TextFile.h"

#include "platform/text/Encoding.h"
#include "platform/text/FileEncoding.h"
#include "platform/text/FolderLock.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace text {

namespace {

FileError openError(const std::string& path, int code, const std::string& reason = {}) {
    const FileError error("", code, reason);
    return FileError("无法打开文件“" + path + "”：" + error.reason() + "。", code, error.reason());
}

FileError createError(const std::string& path, int code) {
    const std::string reason = systemReason(code);
    return FileError("无法创建文件“" + path + "”：" + reason + "。", code, reason);
}

// The code is taken before the message is made, which may change errno.
[[noreturn]] void failOpening(const std::string& path, int code) {
    throw openError(path, code);
}

[[noreturn]] void failCreating(const std::string& path, int code) {
    throw createError(path, code);
}

// A file longer than its reader takes; the message names the limit.
[[noreturn]] void failTooLarge(const std::string& path, std::size_t maxBytes) {
    const FileError error = openError(path, EFBIG, "文件过大（超过 " + sizeText(maxBytes) + "）");
    throw FileTooLarge(error.what(), EFBIG, error.reason());
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Removes the temporary file unless the write was committed.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : m_path(std::move(path)) {}
    ~TemporaryFile() {
        if (!m_committed)
            ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return m_path; }
    void commit() { m_committed = true; }

private:
    std::string m_path;
    bool m_committed = false;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A file without any write permission counts as read-only even for the superuser, as the desktop's
// read-only attribute does.
bool isReadOnlyFile(const struct stat& info) {
    return (info.st_mode & 0222) == 0;
}

struct ReplaceSteps {
    std::mutex lock;
    std::function<void(ReplaceStep, const std::string&)> observer;
};

ReplaceSteps& replaceSteps() {
    static ReplaceSteps instance;
    return instance;
}

void observe(ReplaceStep step, const std::string& path) {
    std::function<void(ReplaceStep, const std::string&)> observer;
    {
        std::lock_guard guard(replaceSteps().lock);
        observer = replaceSteps().observer;
    }
    if (observer)
        observer(step, path);
}

// The rename is a change of the folder: it survives a crash only once the folder is on the disk. A file
// system that cannot sync a folder (EINVAL) keeps it as well as it can.
void syncFolder(const std::string& folder, const std::string& path) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return;
    if (::fsync(fd.get()) != 0 && errno != EINVAL)
        throw createError(path, errno);
    observe(ReplaceStep::FolderSynced, folder);
}

// The temporary files of a file's writes: "<name>.tmp-" and the six letters or digits that mkstemp puts
// in place of "XXXXXX".
const std::string TemporaryInfix = ".tmp-";

// The six characters that mkstemp chose, or an empty view when the name has other ones there.
std::string_view randomPart(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix))
        return {};
    const std::string_view part = name.substr(prefix.size());
    for (char c : part) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return {};
    }
    return part;
}

// A leftover of a write: "<name>.tmp-XXXXXX", or "<name>.XXXXXX" as writes of earlier versions named
// them. Six lower-case letters there ("dqx.ini.backup") are a word that someone chose rather than
// mkstemp's choice, which they are once in two hundred times; such a file stays.
bool isLeftoverName(std::string_view name, std::string_view file) {
    const std::string ours = std::string(file) + TemporaryInfix;
    if (!randomPart(name, ours).empty())
        return true;
    const std::string_view earlier = randomPart(name, std::string(file) + ".");
    return !earlier.empty() &&
           !std::all_of(earlier.begin(), earlier.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

} // namespace

std::string readBinaryFile(const std::string& path) {
    return readBinaryFile(path, std::numeric_limits<std::size_t>::max());
}

namespace {

// Reads the open file to its end, at most maxBytes.
std::string readAll(int fd, const std::string& path, std::size_t maxBytes) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failOpening(path, errno);
        if (got == 0)
            break;
        if (static_cast<std::size_t>(got) > maxBytes - bytes.size())
            failTooLarge(path, maxBytes);
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

} // namespace

std::string readBinaryFile(const std::string& path, std::size_t maxBytes) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        failOpening(path, errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        failOpening(path, errno);
    if (S_ISDIR(info.st_mode))
        failOpening(path, EISDIR);
    return readAll(fd.get(), path, maxBytes);
}

namespace {

// Opens an ordinary file for reading, blocking as usual. Opening a named pipe for reading waits for a
// writer; with O_NONBLOCK it returns at once, and the file's kind is known before anything is read.
FileDescriptor openRegularFile(const std::string& path, struct stat& info) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0)
        failOpening(path, errno);
    if (::fstat(fd.get(), &info) != 0)
        failOpening(path, errno);
    if (S_ISDIR(info.st_mode))
        failOpening(path, EISDIR);
    if (!S_ISREG(info.st_mode))
        throw NotAFile(openError(path, ENXIO).what(), ENXIO);
    int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        failOpening(path, errno);
    return fd;
}

} // namespace

void requireRegularFile(const std::string& path) {
    struct stat info {};
    openRegularFile(path, info);
}

std::string readRegularFile(const std::string& path, std::size_t maxBytes) {
    struct stat info {};
    FileDescriptor fd = openRegularFile(path, info);
    // A file that says it is too long is refused before anything of it is read.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        failTooLarge(path, maxBytes);
    return readAll(fd.get(), path, maxBytes);
}

std::string sizeText(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0)
        return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0)
        return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " 字节";
}

std::string readCodePageFile(const std::string& path, std::size_t maxBytes) {
    const std::string bytes = readRegularFile(path, maxBytes);
    try {
        return gb18030ToUtf8(toCodePageBytes(bytes).bytes);
    } catch (const EncodingError& error) {
        throw openError(path, 0, error.what());
    }
}

void writeBinaryFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string folder = FolderLock::folderOf(path);
    FolderLock lock(folder);
    struct stat existing {};
    bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        failCreating(path, EISDIR);
    if (exists && isReadOnlyFile(existing))
        failCreating(path, EACCES);

    std::string pattern = path + TemporaryInfix + "XXXXXX";
    FileDescriptor fd(::mkstemp(pattern.data()));
    if (fd.get() < 0)
        failCreating(path, errno);
    TemporaryFile temporary(pattern);
    mode_t mode = exists ? (existing.st_mode & 07777) : 0644;
    if (::fchmod(fd.get(), mode) != 0 || !writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0)
        failCreating(path, errno);
    observe(ReplaceStep::Synced, temporary.path());
    if (::close(fd.release()) != 0)
        failCreating(path, errno);
    if (::rename(temporary.path().c_str(), path.c_str()) != 0)
        failCreating(path, errno);
    temporary.commit();
    observe(ReplaceStep::Renamed, path);
    syncFolder(folder, path);
}

void setReplaceStepObserver(std::function<void(ReplaceStep, const std::string&)> observer) {
    std::lock_guard guard(replaceSteps().lock);
    replaceSteps().observer = std::move(observer);
}

int removeLeftoverTemporaryFiles(const std::string& path) {
    const std::string folder = FolderLock::folderOf(path);
    const std::string file = path.substr(path.find_last_of('/') + 1);
    int removed = 0;
    try {
        FolderLock lock(folder);
        std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
        if (!listing)
            return 0;
        while (const dirent* entry = ::readdir(listing.get())) {
            const std::string name = entry->d_name;
            struct stat info {};
            const std::string leftover = folder + "/" + name;
            if (isLeftoverName(name, file) && ::lstat(leftover.c_str(), &info) == 0 &&
                S_ISREG(info.st_mode) && ::unlink(leftover.c_str()) == 0)
                ++removed;
        }
    } catch (const FileError&) {
        // Another writer kept the folder: its leftovers, if any, go at the next start.
    }
    return removed;
}

void writeCodePageFile(const std::string& path, std::string_view utf8) {
    writeBinaryFileAtomically(path, utf8ToGb18030(utf8));
}

} // namespace text
