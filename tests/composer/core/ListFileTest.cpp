/*
 * Tests the list reader and its two writers. readListFile splits a file into entries at CR LF, LF
 * or a lone CR, and reads files in the code page, UTF-8 or UTF-16. writeListText saves editor text
 * with CR LF between lines, and writeListFile saves a list with CR LF after every entry; both
 * write GB18030. Reader and writers share limits of 20000 entries and 1 MB, and a writer refuses
 * text over either limit before it touches the file.
 */
#include "composer/core/ListFile.h"

#include "platform/text/Encoding.h"
#include "platform/text/TextFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace composer;
using testsupport::TempFolder;
using Entries = std::vector<std::string>;

TEST(ListFile, ReadsEveryLineAsAnEntry) {
    TempFolder dir;
    // CR LF, a lone LF and a lone CR all end an entry, and the blank line between two CR LF pairs
    // stays as an empty entry.
    EXPECT_EQ(readListFile(dir.write("a.jg", text::utf8ToGb18030("某府\r\n某办\r\n\r\n某委\n某局\r末"))),
              (Entries{"某府", "某办", "", "某委", "某局", "末"}));
    // A trailing break makes no empty last entry, and an empty file gives no entries at all.
    EXPECT_EQ(readListFile(dir.write("b.jg", "a\r\n")), (Entries{"a"}));
    EXPECT_EQ(readListFile(dir.write("c.jg", "")), Entries{});
    // Spaces around an entry are kept as typed, not trimmed.
    EXPECT_EQ(readListFile(dir.write("d.jg", "  spaced  \r\n")), (Entries{"  spaced  "}));
}

TEST(ListFile, MissingFileRaisesTheOpenError) {
    TempFolder dir;
    // A missing file throws text::FileError rather than reading as an empty list.
    EXPECT_THROW(readListFile(dir.file("none.jg")), text::FileError);
}

TEST(ListFile, EditorTextIsWrittenWithCrLfBetweenLines) {
    TempFolder dir;
    // The editor's LF breaks are saved as CR LF and in GB18030, and they read back as the same
    // entries.
    writeListText(dir.file("e.jg"), "甲\n乙");
    EXPECT_EQ(dir.read("e.jg"), text::utf8ToGb18030("甲\r\n乙"));
    EXPECT_EQ(readListFile(dir.file("e.jg")), (Entries{"甲", "乙"}));
    // Empty text writes an empty file, with no lone break in it.
    writeListText(dir.file("e.jg"), "");
    EXPECT_EQ(dir.read("e.jg"), "");
    EXPECT_EQ(readListFile(dir.file("e.jg")), Entries{});
    writeListText(dir.file("e.jg"), "a\n\nb");
    EXPECT_EQ(readListFile(dir.file("e.jg")), (Entries{"a", "", "b"}));
    // The explicit length 5 keeps the NUL inside the string, which would otherwise end after "a".
    writeListText(dir.file("e.jg"), std::string("a\0b\nc", 5));
    EXPECT_EQ(readListFile(dir.file("e.jg")), (Entries{"ab", "c"})) << "a NUL is no text";
}

TEST(ListFile, PickerWritesABreakAfterEachEntry) {
    TempFolder dir;
    Entries units{"市政府办公室", "", "市委办公室"};
    writeListFile(dir.file("u.fs"), units);
    // The empty middle entry becomes an empty line, and the last entry gets a break too, unlike
    // writeListText.
    EXPECT_EQ(dir.read("u.fs"), text::utf8ToGb18030("市政府办公室\r\n\r\n市委办公室\r\n"));
    EXPECT_EQ(readListFile(dir.file("u.fs")), units);
    writeListFile(dir.file("u.fs"), {});
    EXPECT_EQ(readListFile(dir.file("u.fs")), Entries{});
}

TEST(ListFile, AListSavedInUtf8OrUtf16IsReadAsItsText) {
    TempFolder dir;
    // Text with no mark that is valid UTF-8 is taken as UTF-8, not as the code page.
    EXPECT_EQ(readListFile(dir.write("a.jg", "某政发\r\n某办发")), (Entries{"某政发", "某办发"}));
    // The UTF-8 byte order mark is dropped and not kept in the first entry.
    EXPECT_EQ(readListFile(dir.write("b.jg", "\xEF\xBB\xBF某政发\r\n")), (Entries{"某政发"}));
    // The length is given because the UTF-16 bytes hold NULs.
    EXPECT_EQ(readListFile(dir.write("c.jg", std::string("\xFF\xFE\xD0\x67\x3F\x65\x0D\x00\x0A\x00", 10))),
              (Entries{"某政"}));
    // Saved again, it is in the code page.
    writeListFile(dir.file("a.jg"), readListFile(dir.file("a.jg")));
    EXPECT_EQ(dir.read("a.jg"), text::utf8ToGb18030("某政发\r\n某办发\r\n"));
}

TEST(ListFile, ListsFarLongerThanAnyInUseAreRefusedAndNotWritten) {
    TempFolder dir;
    std::string tooMany;
    // The loop runs 20001 times, one entry over the limit.
    for (int i = 0; i <= 20'000; ++i)
        tooMany += "甲\r\n";
    const std::string path = dir.write("many.fs", text::utf8ToGb18030(tooMany));
    try {
        readListFile(path);
        FAIL();
    } catch (const text::FileTooLarge& error) {
        EXPECT_EQ(std::string(error.what()), "无法打开文件“" + path + "”：条目过多（超过 20000 条）。");
    }
    // "甲" is three bytes in UTF-8, so each entry with its CR LF is five bytes.
    tooMany.resize(tooMany.size() - 5); // the last entry goes: 20000 are read
    EXPECT_EQ(readListFile(dir.write("many.fs", text::utf8ToGb18030(tooMany))).size(), 20'000u);

    // A file of (1 << 20) + 1 bytes, one over 1 MB, is refused with the size message instead of
    // the count message.
    const std::string large = dir.write("large.fs", std::string((1 << 20) + 1, 'a'));
    try {
        readListFile(large);
        FAIL();
    } catch (const text::FileTooLarge& error) {
        EXPECT_EQ(std::string(error.what()), "无法打开文件“" + large + "”：文件过大（超过 1 MB）。");
    }
    // /dev/zero is not a regular file, so NotAFile is thrown before any reading.
    EXPECT_THROW(readListFile("/dev/zero"), text::NotAFile) << "a device that never ends";

    // What the reader would refuse is not written: the file stays as it was.
    dir.write("u.fs", "old");
    // A list of 20001 entries and text one byte over 1 MB are both refused by the writers.
    EXPECT_THROW(writeListFile(dir.file("u.fs"), Entries(20'001, "甲")), text::FileTooLarge);
    EXPECT_THROW(writeListText(dir.file("u.fs"), std::string((1 << 20) + 1, 'a')), text::FileTooLarge);
    EXPECT_EQ(dir.read("u.fs"), "old");
}
