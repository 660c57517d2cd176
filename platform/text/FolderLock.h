#pragma once
// The writers of the files in one folder take turns, across processes: whoever holds a folder's lock is
// the only one that replaces a file there. A reader needs no lock, since a file is only ever replaced
// whole (TextFile.h). A writer that reads a file, changes it and writes it back holds the lock from the
// read to the write, so that no other writer's change falls in between and is lost.

#include <chrono>
#include <mutex>
#include <string>

namespace text {

class FolderLock {
public:
    // Waits until no other process holds the lock of the folder, and takes it. The same process may
    // take a folder's lock again while it holds it (a write inside a read-modify-write); the lock goes
    // when the outermost holder lets go. Throws FileError naming the folder when another process keeps
    // it longer than the patience (setFolderLockPatience). A folder that cannot be opened (missing, not
    // readable) is not locked: writing into it fails or goes on as it would without the lock.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The folder that holds the file at the path ("." for a bare file name).
    static std::string folderOf(const std::string& path);

private:
    std::unique_lock<std::recursive_mutex> m_inProcess;
    bool m_held = false;
    unsigned long long m_device = 0;
    unsigned long long m_inode = 0;
};

// How long a writer waits for a lock that another process holds; ten seconds unless set.
void setFolderLockPatience(std::chrono::milliseconds patience);

} // namespace text
