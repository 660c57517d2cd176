/*
 * Exercises whole-file reads and writes: text converted to code-page bytes and back, open failures
 * that carry the path and the system's reason in Chinese, reads bounded by a byte limit, and
 * atomic replacement. Replacement writes a temporary file, syncs it, renames it over the target
 * and syncs the folder; on failure it leaves the old file and no temporary behind, and it keeps
 * the target's permissions. An observer hook reports each of those steps in the order they happen.
 */
#include "platform/text/TextFile.h"

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace text;
using testsupport::TempFolder;

TEST(TextFile, CodePageRoundTrip) {
    TempFolder dir;
    writeCodePageFile(dir.file("a.txt"), "某府\r\n");
    // Two characters give four code-page bytes; the CRLF is written unchanged.
    EXPECT_EQ(dir.read("a.txt"), "\xC4\xB3\xB8\xAE\r\n");
    // The second argument is the byte limit for the read; this file is well below it.
    EXPECT_EQ(readCodePageFile(dir.file("a.txt"), 100), "某府\r\n");
}

TEST(TextFile, OpenErrorsNameThePathAndTheReason) {
    TempFolder dir;
    try {
        readBinaryFile(dir.file("missing"));
        FAIL();
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "无法打开文件“" + dir.file("missing") + "”：系统找不到指定的文件。");
        EXPECT_EQ(error.reason(), "系统找不到指定的文件");
    }
    // A folder path opens with a FileError, like a missing file.
    EXPECT_THROW(readBinaryFile(dir.path().string()), FileError);
}

TEST(TextFile, ABoundedReadStopsAtItsLimit) {
    TempFolder dir;
    std::string path = dir.write("ten", "0123456789");
    // The limit is inclusive: ten bytes pass a limit of ten, and a limit of nine refuses them.
    EXPECT_EQ(readBinaryFile(path, 10), "0123456789");
    try {
        readBinaryFile(path, 9);
        FAIL();
    } catch (const FileTooLarge& error) {
        EXPECT_EQ(std::string(error.what()), "无法打开文件“" + path + "”：文件过大（超过 9 字节）。");
    }
    // A device that never ends is refused as soon as it has given more than the limit.
    EXPECT_THROW(readBinaryFile("/dev/zero", 1 << 20), FileTooLarge);
    // 4 << 20 is 4194304 bytes, shown as "4 MB"; 64 << 10 is 65536 bytes, shown as "64 KB".
    EXPECT_EQ(sizeText(4 << 20), "4 MB");
    EXPECT_EQ(sizeText(64 << 10), "64 KB");
}

TEST(TextFile, FailedWriteLeavesTheOldFileAndNoTemporary) {
    TempFolder dir;
    std::string path = dir.write("keep.txt", "old");
    ::chmod(path.c_str(), 0444);
    try {
        // The target was made read-only just before this, so the write fails with the create
        // message.
        writeBinaryFileAtomically(path, "new");
        FAIL();
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "无法创建文件“" + path + "”：拒绝访问。");
    }
    EXPECT_EQ(dir.read("keep.txt"), "old");
    // A missing folder and a target that is itself a folder both fail.
    EXPECT_THROW(writeBinaryFileAtomically(dir.file("no/such/folder/x"), "x"), FileError);
    EXPECT_THROW(writeBinaryFileAtomically(dir.path().string(), "x"), FileError);
    int entries = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    // Only keep.txt is left: none of the three failed writes leaves a temporary file.
    EXPECT_EQ(entries, 1);
}

TEST(TextFile, ReplacingKeepsThePermissions) {
    TempFolder dir;
    std::string path = dir.write("p.txt", "old");
    ::chmod(path.c_str(), 0600);
    // The file was set to 0600 just before, and the replacement must keep that mode.
    writeBinaryFileAtomically(path, "new");
    struct stat info {};
    ::stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(dir.read("p.txt"), "new");
}

TEST(TextFile, ReplacingPutsTheBytesThenTheRenameOnTheDisk) {
    TempFolder dir;
    std::vector<std::string> steps;
    // Records each step with the file's name; `names` is indexed by the step's enum value, in the
    // order synced, renamed, folder synced.
    setReplaceStepObserver([&](ReplaceStep step, const std::string& path) {
        static const char* const names[] = {"synced", "renamed", "folder synced"};
        steps.push_back(std::string(names[static_cast<int>(step)]) + " " +
                        std::filesystem::path(path).filename().string());
    });
    writeBinaryFileAtomically(dir.file("dqx.ini"), "[dqx]\r\n");
    // The observer writes into the local `steps`, so it is cleared before the vector goes away.
    setReplaceStepObserver({});
    ASSERT_EQ(steps.size(), 3u);
    // "synced " plus "dqx.ini." is 15 characters: the synced file is the temporary file, not the
    // target.
    EXPECT_EQ(steps[0].substr(0, 15), "synced dqx.ini.") << "the temporary file first";
    EXPECT_EQ(
        std::vector<std::string>(steps.begin() + 1, steps.end()),
        (std::vector<std::string>{"renamed dqx.ini", "folder synced " + dir.path().filename().string()}));
}
