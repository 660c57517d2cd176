#pragma once
// A folder that refuses writes as a full disk or a read-only one does, for tests of what a writer tells
// the user then. Where the test process may mount (root, or an unprivileged user namespace), the folder
// gets a tmpfs of its own, in a mount namespace of the process's own, so that nothing outside the test
// sees it: a small one filled to the last byte, or a read-only one. Elsewhere a folder without write
// permission stands in for the read-only one; as root, where permissions stop nothing, and for a full
// disk, there is then no such folder and the test skips with the reason.

#include <string>

namespace testsupport {

class FaultyFolder {
public:
    enum class Fault { Full, ReadOnly };

    // Makes the folder (it must not exist yet) with the fault.
    FaultyFolder(std::string path, Fault fault);
    ~FaultyFolder();
    FaultyFolder(const FaultyFolder&) = delete;
    FaultyFolder& operator=(const FaultyFolder&) = delete;

    // Why no such folder could be made; empty when it stands.
    const std::string& unavailable() const { return m_unavailable; }
    // The system's reason that a write there fails with: "磁盘空间不足", "磁盘是只读的" or "拒绝访问".
    const std::string& reason() const { return m_reason; }
    // The file that fills a full folder; empty otherwise.
    const std::string& filler() const { return m_filler; }

private:
    std::string m_path;
    std::string m_unavailable;
    std::string m_reason;
    std::string m_filler;
    bool m_mounted = false;
};

} // namespace testsupport
