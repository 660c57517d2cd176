#include "platform/text/FolderLock.h"

#include "platform/text/TextFile.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace text {

namespace {

// The locks this process holds, by folder (device and inode, so that two spellings of one folder are
// one lock): the descriptor that holds the kernel's lock and how many holders share it. Two descriptors
// of one process would shut each other out, so the process takes each folder's lock once.
struct HeldLock {
    int fd = -1;
    int holders = 0;
};

struct ProcessLocks {
    // Held by the thread that holds any folder lock: threads of one process take turns here, and the
    // kernel's lock makes processes take turns.
    std::recursive_mutex turn;
    std::map<std::pair<unsigned long long, unsigned long long>, HeldLock> held;
};

ProcessLocks& processLocks() {
    static ProcessLocks instance;
    return instance;
}

std::atomic<long long> patienceMilliseconds = 10'000;

// Waits for the kernel's lock on the open folder; false when the patience ran out first.
bool lockWithPatience(int fd) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(patienceMilliseconds.load());
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true; // a file system without locks: writers go on as they would without one
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace

std::string FolderLock::folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

FolderLock::FolderLock(const std::string& folder) : m_inProcess(processLocks().turn) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    HeldLock& lock = processLocks().held[{m_device, m_inode}];
    if (lock.holders == 0) {
        lock.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (lock.fd < 0) {
            processLocks().held.erase({m_device, m_inode});
            return;
        }
        if (!lockWithPatience(lock.fd)) {
            ::close(lock.fd);
            processLocks().held.erase({m_device, m_inode});
            throw FileError("无法写入文件夹“" + folder + "”中的文件：另一个程序一直在写入那里，等待超时。");
        }
    }
    ++lock.holders;
    m_held = true;
}

FolderLock::~FolderLock() {
    if (!m_held)
        return;
    auto found = processLocks().held.find({m_device, m_inode});
    if (found == processLocks().held.end() || --found->second.holders > 0)
        return;
    // Closing the last descriptor of the open folder lets the kernel's lock go.
    ::close(found->second.fd);
    processLocks().held.erase(found);
}

void setFolderLockPatience(std::chrono::milliseconds patience) {
    patienceMilliseconds = patience.count();
}

} // namespace text
