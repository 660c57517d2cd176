// Writers of one folder take turns across processes, and the leftovers of writes that a killed program
// left behind go without touching a write that runs now.
#include "platform/text/FolderLock.h"
#include "platform/text/TextFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace text;
using testsupport::TempFolder;

namespace {

// Collects the name of each entry directly in the folder, directories and links included, without
// going into subfolders, so a test can compare the folder with an exact set.
std::set<std::string> filesIn(const TempFolder& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    return names;
}

// Another process that holds the folder's lock until it is told to go, and then runs `before` under the
// lock's end: a writer in the middle of its write.
class OtherWriter {
public:
    // Forks a child that takes the folder's lock, runs `whileHolding`, signals on `ready` and
    // blocks on `go`; once woken it runs `before` and leaves the lock's scope. The parent returns
    // only after the ready byte arrives, so the lock is surely held when the constructor ends.
    OtherWriter(const std::string& folder, std::function<void()> whileHolding, std::function<void()> before) {
        int ready[2];
        int go[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(go), 0);
        m_child = ::fork();
        if (m_child == 0) {
            {
                FolderLock lock(folder);
                whileHolding();
                char c = 'r';
                (void)!::write(ready[1], &c, 1);
                (void)!::read(go[0], &c, 1);
                before();
            }
            ::_exit(0);
        }
        char c;
        // Without this wait, the parent could try the lock before the child had taken it, and the
        // test would pass or fail by timing.
        EXPECT_EQ(::read(ready[0], &c, 1), 1);
        // Only the write end of `go` is kept: writing one byte to it is what wakes the child.
        m_go = go[1];
    }
    // Lets the other writer finish and waits for it.
    void finish() {
        // Wakes the child, then waits for it to exit, so its `before` step has run and its lock is
        // gone before the test goes on.
        char c = 'g';
        (void)!::write(m_go, &c, 1);
        int status = 0;
        ::waitpid(m_child, &status, 0);
    }

private:
    pid_t m_child = -1;
    int m_go = -1;
};

} // namespace

// A write made while the other process holds the lock times out and leaves the file unchanged;
// once the other process finishes, the same write goes through over the other's content.
TEST(FolderLock, AnotherProcessWaitsForTheLockAndGetsItWhenItGoes) {
    TempFolder dir;
    const std::string path = dir.write("dqx.ini", "[dqx]\r\nfwjg=old\r\n");
    OtherWriter other(
        dir.path().string(), [] {}, [&] { writeBinaryFileAtomically(path, "[dqx]\r\nfwjg=other\r\n"); });
    // Zero patience makes the blocked write give up at once instead of waiting; the patience is
    // process-wide, so it is set back to ten seconds before the test ends.
    setFolderLockPatience(std::chrono::milliseconds(0));
    try {
        writeBinaryFileAtomically(path, "[dqx]\r\nfwjg=mine\r\n");
        ADD_FAILURE() << "written while another process held the lock";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "无法写入文件夹“" + dir.path().string() +
                                                 "”中的文件：另一个程序一直在写入那里，等待超时。");
    }
    EXPECT_EQ(dir.read("dqx.ini"), "[dqx]\r\nfwjg=old\r\n");
    other.finish();
    writeBinaryFileAtomically(path, "[dqx]\r\nfwjg=mine\r\n");
    setFolderLockPatience(std::chrono::seconds(10));
    EXPECT_EQ(dir.read("dqx.ini"), "[dqx]\r\nfwjg=mine\r\n");
}

// With zero patience, a second lock on the same folder under another spelling, or the write's own
// lock inside it, would time out unless the process is given its own lock again.
TEST(FolderLock, OneProcessTakesItsOwnLockAgainUnderAnyName) {
    TempFolder dir;
    setFolderLockPatience(std::chrono::milliseconds(0));
    {
        FolderLock outer(dir.path().string());
        FolderLock inner(dir.path().string() + "/.");
        writeBinaryFileAtomically(dir.file("a.txt"), "a");
    }
    setFolderLockPatience(std::chrono::seconds(10));
    EXPECT_EQ(dir.read("a.txt"), "a");
    // folderOf gives the parent folder: "." for a bare name and "/" for a file in the root.
    EXPECT_EQ(FolderLock::folderOf("dqx.ini"), ".");
    EXPECT_EQ(FolderLock::folderOf("/dqx.ini"), "/");
    EXPECT_EQ(FolderLock::folderOf("/a/b/dqx.ini"), "/a/b");
}

TEST(LeftoverTemporaryFiles, OnlyTheFilesOfWritesThatEndedHalfWayGo) {
    TempFolder dir;
    const std::string path = dir.write("dqx.ini", "[dqx]\r\nfwjg=kept\r\n");
    // A writer killed after it made its temporary file.
    pid_t killed = ::fork();
    if (killed == 0) {
        FolderLock lock(dir.path().string());
        std::string temporary = path + ".tmp-XXXXXX";
        int fd = ::mkstemp(temporary.data());
        (void)!::write(fd, "[dqx]\r\nfw", 9);
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(killed, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The two files are the settings file and the half-written temporary file.
    ASSERT_EQ(filesIn(dir).size(), 2u) << "the killed write left its file";
    // Each decoy differs from the killed write's file in its name pattern, its base name or its
    // kind, and every one of them must survive.
    for (const char* name :
         {"dqx.ini.jg", "dqx.ini.backup1", "dqx.ini.a1B2c", "dqx.ini.a1-2c3", "other.ini.a1B2c3"})
        dir.write(name, "mine");
    std::filesystem::create_directory(dir.file("dqx.ini.Folder"));
    std::filesystem::create_symlink(path, dir.file("dqx.ini.Link01"));

    // The count returned is the number of files removed: only the killed write's temporary file.
    EXPECT_EQ(removeLeftoverTemporaryFiles(path), 1);
    EXPECT_EQ(filesIn(dir), (std::set<std::string>{"dqx.ini", "dqx.ini.jg", "dqx.ini.backup1",
                                                   "dqx.ini.a1B2c", "dqx.ini.a1-2c3", "other.ini.a1B2c3",
                                                   "dqx.ini.Folder", "dqx.ini.Link01"}));
    EXPECT_EQ(dir.read("dqx.ini"), "[dqx]\r\nfwjg=kept\r\n");
}

// While another process holds the lock during its write, cleanup removes nothing and leaves that
// write's temporary file for its rename.
TEST(LeftoverTemporaryFiles, AWriteThatRunsNowKeepsItsFile) {
    TempFolder dir;
    const std::string path = dir.write("dqx.ini", "[dqx]\r\nfwjg=old\r\n");
    const std::string writing = path + ".w2R1tE";
    OtherWriter other(
        dir.path().string(), [&] { dir.write("dqx.ini.w2R1tE", "[dqx]\r\nfwjg=new\r\n"); },
        [&] { std::filesystem::rename(writing, path); });
    setFolderLockPatience(std::chrono::milliseconds(0));
    // Under zero patience, cleanup that cannot get the lock returns 0 instead of throwing as a
    // write does.
    EXPECT_EQ(removeLeftoverTemporaryFiles(path), 0);
    setFolderLockPatience(std::chrono::seconds(10));
    EXPECT_TRUE(std::filesystem::exists(writing));
    other.finish();
    EXPECT_EQ(dir.read("dqx.ini"), "[dqx]\r\nfwjg=new\r\n") << "the other write went through";
    // After the rename there is nothing left to remove.
    EXPECT_EQ(removeLeftoverTemporaryFiles(path), 0);
}
