#include "tests/support/FaultyFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out.flush());
}

// A mount namespace of this process's own, where mounts stay private; once per process. An unprivileged
// user gets a user namespace around it, in which the user is root.
bool ownMountNamespace() {
    static const bool made = [] {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (uid == 0) {
            if (::unshare(CLONE_NEWNS) != 0)
                return false;
        } else {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return false;
            if (!writeFile("/proc/self/setgroups", "deny") ||
                !writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                return false;
        }
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return made;
}

// Writes into the file until the file system has no byte left.
void fill(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    static const std::string block(4096, 'x');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
    }
    if (fd >= 0)
        ::close(fd);
}

} // namespace

FaultyFolder::FaultyFolder(std::string path, Fault fault) : m_path(std::move(path)) {
    std::filesystem::create_directories(m_path);
    const unsigned long flags = fault == Fault::ReadOnly ? MS_RDONLY : 0;
    if (ownMountNamespace() && ::mount("tmpfs", m_path.c_str(), "tmpfs", flags, "size=64k") == 0) {
        m_mounted = true;
        if (fault == Fault::Full) {
            m_filler = m_path + "/filler";
            fill(m_filler);
            m_reason = "磁盘空间不足";
        } else {
            m_reason = "磁盘是只读的";
        }
        return;
    }
    const std::string cannotMount =
        std::string("no tmpfs can be mounted here (") + std::strerror(errno) + ")";
    if (fault == Fault::Full) {
        m_unavailable = cannotMount + ", and nothing else fills a disk";
        return;
    }
    if (::geteuid() == 0) {
        m_unavailable = cannotMount + ", and a folder's permissions stop no write of root's";
        return;
    }
    ::chmod(m_path.c_str(), 0555);
    m_reason = "拒绝访问";
}

FaultyFolder::~FaultyFolder() {
    if (m_mounted)
        ::umount2(m_path.c_str(), MNT_DETACH);
    else
        ::chmod(m_path.c_str(), 0755);
}

} // namespace testsupport
