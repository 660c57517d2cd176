/*
 * Tests for IniFile writes. Outside a WriteGroup, each writeString, deleteKey or eraseSection
 * reaches the disk at once and starts from what is on disk, so writes made through another object
 * are kept. Inside a group, changes stay in the object until commit: a commit writes them all, and
 * a failed or uncommitted group leaves the file as it was. Edits change only the lines they touch,
 * create a missing file in GB18030, refuse names the syntax cannot hold, and leave the file
 * untouched when nothing changes or a write fails.
 */
#include "platform/ini/IniFile.h"

#include "platform/text/Encoding.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using ini::IniFile;
using testsupport::TempFolder;

TEST(IniWrite, FirstWriteCreatesTheFileInTheCodePage) {
    TempFolder dir;
    IniFile settings(dir.file("dqx.ini"));
    settings.writeString("dqx", "fwjg", "某府");
    EXPECT_EQ(dir.read("dqx.ini"), text::utf8ToGb18030("[dqx]\r\nfwjg=某府\r\n"));
    EXPECT_EQ(IniFile(dir.file("dqx.ini")).readString("dqx", "fwjg", ""), "某府");
}

TEST(IniWrite, EditsKeepTheRestOfTheFileByteForByte) {
    TempFolder dir;
    std::string original =
        "; kept comment\r\n[dqx]\r\nfwjg=old\r\n\r\n[p]\r\nname=x\r\n  odd line\r\n[jg]\r\nA=1";
    std::string path = dir.write("dqx.ini", original);
    IniFile settings(path);
    // Names match without regard to ASCII case, so "DQX"/"FWJG" updates "fwjg=old" and the file
    // keeps its own spelling.
    settings.writeString("DQX", "FWJG", "new");
    settings.writeString("p", "top", "30");
    settings.writeString("jg", "B", "2");
    // "top=30" goes after the last line of [p], which is the unparsed "  odd line", and before
    // [jg]. "A=1" had no line break, so one is added before "B=2".
    EXPECT_EQ(dir.read("dqx.ini"),
              "; kept comment\r\n[dqx]\r\nfwjg=new\r\n\r\n[p]\r\nname=x\r\n  odd line\r\n"
              "top=30\r\n[jg]\r\nA=1\r\nB=2\r\n");
}

TEST(IniWrite, EveryWriteIsOnDiskAtOnceAndSeesOtherWriters) {
    TempFolder dir;
    IniFile first(dir.file("dqx.ini"));
    IniFile second(dir.file("dqx.ini"));
    first.writeString("jg", "a", "1");
    // second was opened before first wrote, yet both keys survive, so a write merges with the file
    // on disk rather than the object's older copy.
    second.writeString("jg", "b", "2");
    IniFile reader(dir.file("dqx.ini"));
    EXPECT_EQ(reader.readString("jg", "a", ""), "1");
    EXPECT_EQ(reader.readString("jg", "b", ""), "2");
}

TEST(IniWrite, LineBreaksInAValueAreWrittenAsBlanks) {
    TempFolder dir;
    IniFile settings(dir.file("dqx.ini"));
    settings.writeString("p", "name", "第一行\r\n第二行\n[evil]\rx=1");
    IniFile reader(dir.file("dqx.ini"));
    // Each of CRLF, LF and CR becomes one space, so "[evil]" cannot start a section and the file
    // keeps only [p].
    EXPECT_EQ(reader.readString("p", "name", ""), "第一行 第二行 [evil] x=1");
    EXPECT_EQ(reader.sectionNames(), (std::vector<std::string>{"p"}));
    // A value ends at a NUL, as a C string does: a file with a NUL would be refused.
    settings.writeString("p", "top", std::string("37\0 mm", 6));
    EXPECT_EQ(IniFile(dir.file("dqx.ini")).readString("p", "top", ""), "37");
    // A NUL in a key throws, whereas a value is cut at its NUL.
    EXPECT_THROW(settings.writeString("p", std::string("k\0", 2), "v"), ini::Error);
}

TEST(IniWrite, NamesTheSyntaxCannotHoldAreRefusedAndNothingIsWritten) {
    TempFolder dir;
    IniFile settings(dir.file("dqx.ini"));
    settings.writeString("jg", "ok", "1");
    std::string before = dir.read("dqx.ini");
    // These are the refused forms: "]" or a leading blank in a section name, an empty section name
    // or key, a key holding "=" or a line break, and a key starting with ";" or "[".
    EXPECT_THROW(settings.writeString("a]b", "k", "v"), ini::Error);
    EXPECT_THROW(settings.writeString("", "k", "v"), ini::Error);
    EXPECT_THROW(settings.writeString(" padded", "k", "v"), ini::Error);
    EXPECT_THROW(settings.writeString("s", "k=v", "v"), ini::Error);
    EXPECT_THROW(settings.writeString("s", ";k", "v"), ini::Error);
    EXPECT_THROW(settings.writeString("s", "[k", "v"), ini::Error);
    EXPECT_THROW(settings.writeString("s", "k\nx", "v"), ini::Error);
    EXPECT_THROW(settings.writeString("s", "", "v"), ini::Error);
    EXPECT_EQ(dir.read("dqx.ini"), before);
    // A bracket inside a key and a "[" inside a section are fine.
    settings.writeString("a[b", "x]y", "v");
    EXPECT_EQ(IniFile(dir.file("dqx.ini")).readString("a[b", "x]y", ""), "v");
}

TEST(IniWrite, UnwritableFileGivesTheMessageAndKeepsTheFile) {
    TempFolder dir;
    std::string path = dir.write("dqx.ini", "[dqx]\r\nfwjg=a\r\n");
    ::chmod(path.c_str(), 0444);
    IniFile settings(path);
    try {
        settings.writeString("dqx", "fwjg", "b");
        FAIL();
    } catch (const ini::Error& error) {
        // The message names the path, and the object keeps the value it had read.
        EXPECT_EQ(std::string(error.what()), "无法写入设置文件“" + path + "”：拒绝访问。");
    }
    EXPECT_EQ(settings.readString("dqx", "fwjg", ""), "a");
    EXPECT_EQ(dir.read("dqx.ini"), "[dqx]\r\nfwjg=a\r\n");
    // A write does not create a missing folder, so the path under it throws.
    EXPECT_THROW(IniFile(dir.file("missing/dqx.ini")).writeString("a", "b", "c"), ini::Error);
}

TEST(IniWrite, EraseSectionAndDeleteKey) {
    TempFolder dir;
    std::string path = dir.write(
        "dqx.ini",
        text::utf8ToGb18030("[dqx]\r\nfwjg=甲\r\n[甲]\r\nname=1\r\n[乙]\r\nname=2\r\n[甲]\r\nname=3\r\n"));
    IniFile settings(path);
    // Both [甲] sections are removed, not just the first one.
    settings.eraseSection("甲");
    EXPECT_EQ(settings.sectionNames(), (std::vector<std::string>{"dqx", "乙"}));
    EXPECT_EQ(settings.readString("甲", "name", "gone"), "gone");
    // deleteKey removes the line but leaves the [dqx] header, and a key in a missing section is
    // ignored.
    settings.deleteKey("DQX", "FWJG");
    EXPECT_EQ(settings.readString("dqx", "fwjg", "none"), "none");
    EXPECT_TRUE(settings.sectionExists("dqx"));
    settings.deleteKey("nosuch", "k");
    EXPECT_EQ(dir.read("dqx.ini"), text::utf8ToGb18030("[dqx]\r\n[乙]\r\nname=2\r\n"));
}

TEST(IniWrite, DamagedBytesElsewhereSurviveAWrite) {
    TempFolder dir;
    // "\x81\xFF" is not valid GB18030, yet the bytes pass through a write unchanged.
    std::string damaged = "[x]\r\nk=\x81\xFF\r\n";
    dir.write("dqx.ini", damaged);
    IniFile settings(dir.file("dqx.ini"));
    settings.writeString("jg", "a", "1");
    EXPECT_EQ(dir.read("dqx.ini"), damaged + "[jg]\r\na=1\r\n");
}

TEST(IniWrite, LargeFileKeepsEverything) {
    TempFolder dir;
    std::string big;
    // The loop stops at the first size of at least 4,000,000 bytes.
    for (int i = 0; big.size() < 4'000'000; ++i)
        big += "[s" + std::to_string(i) + "]\r\nkey=" + std::string(100, 'v') + "\r\n";
    dir.write("dqx.ini", big);
    IniFile settings(dir.file("dqx.ini"));
    settings.writeString("s5", "key", "changed");
    std::string after = dir.read("dqx.ini");
    // Replacing the 100-byte value with the 7 bytes of "changed" shrinks the file by 93 bytes and
    // keeps every other record.
    EXPECT_EQ(after.size(), big.size() - 100 + 7);
    EXPECT_EQ(IniFile(dir.file("dqx.ini")).readString("s5", "key", ""), "changed");
}

namespace {

ino_t inodeOf(const std::string& path) {
    // A new inode after a write means the file was replaced, and an unchanged one means it was
    // left alone.
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
}

} // namespace

TEST(IniWrite, AWriteThatChangesNothingLeavesTheFileAlone) {
    TempFolder dir;
    // The spaces around "=" are not part of the key or the value, so writing "12" changes nothing.
    std::string path = dir.write("dqx.ini", text::utf8ToGb18030("[jg]\r\n某府 = 12\r\n"));
    const ino_t before = inodeOf(path);
    IniFile settings(path);
    settings.writeString("jg", "某府", "12");
    settings.deleteKey("jg", "missing");
    settings.eraseSection("missing");
    EXPECT_EQ(inodeOf(path), before) << "the file was replaced";
    // Deleting from a missing file has nothing to write, so no file is created.
    IniFile(dir.file("absent.ini")).deleteKey("jg", "x");
    EXPECT_FALSE(std::filesystem::exists(dir.file("absent.ini"))) << "nothing to write creates nothing";
    settings.writeString("jg", "某府", "13");
    EXPECT_NE(inodeOf(path), before);
}

TEST(IniWrite, AGroupOfWritesReachesTheDiskAtOnceOnCommit) {
    TempFolder dir;
    std::string path = dir.write("dqx.ini", "[p]\r\nname=old\r\n");
    IniFile settings(path);
    {
        // While the group is open, the object reads its own pending changes, and another IniFile
        // still reads the disk.
        IniFile::WriteGroup group(settings);
        settings.writeString("p", "name", "new");
        settings.writeString("dqx", "fwjg", "p");
        settings.eraseSection("gone");
        EXPECT_EQ(settings.readString("p", "name", ""), "new") << "the group's own reads see its writes";
        EXPECT_EQ(IniFile(path).readString("p", "name", ""), "old") << "nothing on disk before the commit";
        group.commit();
    }
    // The new section [dqx] is appended at the end, and erasing the absent [gone] adds nothing.
    EXPECT_EQ(dir.read("dqx.ini"), "[p]\r\nname=new\r\n[dqx]\r\nfwjg=p\r\n");
    settings.writeString("p", "top", "30");
    EXPECT_EQ(IniFile(path).readString("p", "top", ""), "30") << "after the group, writes go to disk again";
}

TEST(IniWrite, AGroupThatFailsPartWayLeavesTheFileAsItWas) {
    TempFolder dir;
    const std::string original = "[p]\r\nname=old\r\n";
    std::string path = dir.write("dqx.ini", original);
    IniFile settings(path);
    // The bad key throws inside the group, which then ends without a commit and discards its two
    // earlier writes.
    try {
        IniFile::WriteGroup group(settings);
        settings.writeString("p", "name", "new");
        settings.writeString("p", "top", "30");
        settings.writeString("p", "=bad", "x");
        group.commit();
        FAIL() << "the key name is refused";
    } catch (const ini::Error&) {
    }
    EXPECT_EQ(dir.read("dqx.ini"), original);
    // After the discard, the object reads "old" from disk rather than its own discarded "new".
    EXPECT_EQ(settings.readString("p", "name", ""), "old") << "the object reads the file again";

    ::chmod(path.c_str(), 0444);
    // Here every name is valid, and only the commit fails, because the file is read-only.
    IniFile::WriteGroup group(settings);
    settings.writeString("p", "name", "new");
    EXPECT_THROW(group.commit(), ini::Error);
    EXPECT_EQ(dir.read("dqx.ini"), original);
    EXPECT_EQ(settings.readString("p", "name", ""), "old");
}
