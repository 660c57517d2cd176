#pragma once
// Whole-file reads and writes of text kept in the system's 8-bit code page (GB18030 on disk, UTF-8 here).

#include "platform/text/SystemReason.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace text {

// A file that cannot be opened or created. what() is the message to show, naming the path and the
// system's reason ("无法打开文件“…”：系统找不到指定的文件。"); code() is the reason's errno value (0 when
// there is none), and reason() the reason alone in the system's words, for callers that say it in
// their own words.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, int code = 0, std::string reason = {})
        : std::runtime_error(message), m_code(code),
          m_reason(reason.empty() && code != 0 ? systemReason(code) : std::move(reason)) {}
    int code() const { return m_code; }
    const std::string& reason() const { return m_reason; }

private:
    int m_code;
    std::string m_reason;
};

// A file longer than its reader takes; the reason names the limit ("文件过大（超过 4 MB）").
class FileTooLarge : public FileError {
public:
    using FileError::FileError;
};

// A path that names no ordinary file: a named pipe, a device or a socket, whose reading could wait for
// ever or never end.
class NotAFile : public FileError {
public:
    using FileError::FileError;
};

// Reads an ordinary file of at most maxBytes kept in the code page, or saved by an editor in UTF-8 or
// UTF-16 instead (FileEncoding.h), as UTF-8. Throws as readRegularFile does.
std::string readCodePageFile(const std::string& path, std::size_t maxBytes);

// Reads the whole file as bytes. Throws FileError.
std::string readBinaryFile(const std::string& path);

// Reads at most maxBytes; a longer file (a device that never ends included) throws FileTooLarge before
// more than that is held.
std::string readBinaryFile(const std::string& path, std::size_t maxBytes);

// Reads at most maxBytes of an ordinary file. Throws NotAFile, without waiting, when the path names
// anything else (a folder throws FileError with EISDIR), FileTooLarge and FileError as above.
std::string readRegularFile(const std::string& path, std::size_t maxBytes);

// Throws as readRegularFile does when the path names no ordinary file that can be read.
void requireRegularFile(const std::string& path);

// A size as the messages give it: "4 MB", "64 KB" or "100 字节".
std::string sizeText(std::size_t bytes);

// Converts to GB18030 and replaces the file atomically (temporary file in the same folder, then rename).
// Throws FileError ("无法创建文件“…”：磁盘空间已满。").
void writeCodePageFile(const std::string& path, std::string_view utf8);

// Replaces the file atomically with the bytes as given: written to "<path>.tmp-XXXXXX" in the same folder,
// put on the disk, renamed over the file, and the folder put on the disk, all under the folder's lock
// (FolderLock.h). Throws FileError; the old file then stays as it was.
void writeBinaryFileAtomically(const std::string& path, std::string_view bytes);

// The steps of replacing a file, in their order, for tests to follow: the new bytes on the disk under the
// temporary name, the rename over the file, and the folder on the disk (only then does the new name
// survive a crash).
enum class ReplaceStep { Synced, Renamed, FolderSynced };
void setReplaceStepObserver(std::function<void(ReplaceStep step, const std::string& path)> observer);

// Removes what writes of the file that ended before their rename (a program killed half way) left in its
// folder: regular files named "<file name>.tmp-" and six letters or digits, or "<file name>." and six
// letters or digits as earlier versions named them (six lower-case letters, a word such as "backup",
// excepted). Under the folder's lock, so that no write that runs right now loses its file. Returns how
// many went; never throws.
int removeLeftoverTemporaryFiles(const std::string& path);

} // namespace text
