// Settings files that an editor saved in UTF-8 or UTF-16 are read whole and written back in the code
// page; files that cannot be read right, or that are far larger than any settings file, are refused:
// they read as empty and no write touches them.
#include "platform/ini/IniFile.h"

#include "platform/text/CodePoints.h"
#include "platform/text/Encoding.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using ini::IniFile;
using testsupport::TempFolder;

namespace {

// Section names, keys and values mix ASCII and Chinese, so a file read in the wrong encoding
// changes what readString returns. Lines end in CRLF, as written files do.
const std::string Settings = "[dqx]\r\nfwjg=某市人民政府\r\n[某市人民政府]\r\nname=某市人民政府办公室\r\nxz="
                             "1\r\n[jg]\r\n某政发=12\r\n";

std::string utf16LittleEndian(const std::string& utf8) {
    // Every character of Settings lies below U+10000, so each becomes exactly two bytes, the low
    // byte first, after the FF FE mark.
    std::string bytes = "\xFF\xFE";
    for (char32_t c : text::decodeUtf8(utf8)) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

void expectTheWholeFile(const IniFile& settings) {
    // The section list is compared in file order, and each lookup has a non-ASCII section, key or
    // value.
    EXPECT_EQ(settings.refusal(), std::nullopt);
    EXPECT_EQ(settings.sectionNames(), (std::vector<std::string>{"dqx", "某市人民政府", "jg"}));
    EXPECT_EQ(settings.readString("dqx", "fwjg", ""), "某市人民政府");
    EXPECT_EQ(settings.readString("某市人民政府", "name", ""), "某市人民政府办公室");
    EXPECT_EQ(settings.readString("jg", "某政发", ""), "12");
}

} // namespace

TEST(IniEncoding, Utf8AndUtf16FilesAreReadWholeAndWrittenBackInTheCodePage) {
    TempFolder dir;
    // The same settings are saved plain, with a UTF-8 mark, and as marked UTF-16. In every case
    // the write appends the key at the end of [jg] and leaves the whole file in GB18030, which
    // reads back the same.
    for (const std::string& saved : {Settings, "\xEF\xBB\xBF" + Settings, utf16LittleEndian(Settings)}) {
        const std::string path = dir.write("dqx.ini", saved);
        IniFile settings(path);
        expectTheWholeFile(settings);
        settings.writeString("jg", "某办发", "3");
        EXPECT_EQ(dir.read("dqx.ini"), text::utf8ToGb18030(Settings + "某办发=3\r\n"))
            << "one encoding in the file after the write";
        expectTheWholeFile(IniFile(path));
    }
}

TEST(IniEncoding, AUtf8FileThatASaveAddedCodePageLinesToIsReadLineByLine) {
    TempFolder dir;
    // The file holds UTF-8 lines followed by GB18030 lines. The encoding is judged line by line,
    // and the write re-encodes everything in the code page.
    const std::string path = dir.write("dqx.ini", Settings + text::utf8ToGb18030("[left]\r\n第=4\r\n"));
    IniFile settings(path);
    EXPECT_EQ(settings.sectionNames(), (std::vector<std::string>{"dqx", "某市人民政府", "jg", "left"}));
    EXPECT_EQ(settings.readString("某市人民政府", "name", ""), "某市人民政府办公室");
    EXPECT_EQ(settings.readString("left", "第", ""), "4");
    settings.writeString("left", "第", "5");
    EXPECT_EQ(dir.read("dqx.ini"), text::utf8ToGb18030(Settings + "[left]\r\n第=5\r\n"));
}

TEST(IniEncoding, AFileOfUnknownEncodingIsRefusedAndNeverWritten) {
    TempFolder dir;
    // UTF-16 without its mark.
    const std::string unmarked = utf16LittleEndian(Settings).substr(2);
    const std::string path = dir.write("dqx.ini", unmarked);
    IniFile settings(path);
    ASSERT_TRUE(settings.refusal());
    // The message names the path and the line and says the file will not be rewritten. The same
    // text comes back as what() of the refused write.
    EXPECT_EQ(*settings.refusal(),
              "无法读取设置文件“" + path +
                  "”：第 1 行含有空字符，可能是没有字节顺序标记的 UTF-16 编码（程序只读取 GB18030、UTF-8 "
                  "和带标记的 UTF-16 编码）。为免丢失其中的设置，程序不会改写这个文件；请修复或移走它。");
    EXPECT_EQ(settings.sectionNames(), std::vector<std::string>{}) << "nothing of it is read";
    EXPECT_EQ(settings.readString("dqx", "fwjg", "默认"), "默认");
    try {
        settings.writeString("jg", "某办发", "3");
        FAIL() << "a refused file was written";
    } catch (const ini::Error& error) {
        EXPECT_EQ(std::string(error.what()), *settings.refusal());
    }
    // A write inside a WriteGroup is refused as well, and the unmarked bytes stay on disk
    // unchanged.
    EXPECT_THROW(
        {
            IniFile::WriteGroup group(settings);
            settings.eraseSection("dqx");
            group.commit();
        },
        ini::Error);
    EXPECT_EQ(dir.read("dqx.ini"), unmarked);
}

TEST(IniEncoding, FilesFarLargerThanAnySettingsFileAreRefused) {
    TempFolder dir;
    // Two million empty sections: 21 MB.
    std::string sections;
    // The names repeat every 100000, but each "[n]\r\n" line is 3 to 9 bytes, so two million of
    // them make about 21 MB.
    for (int i = 0; i < 2'000'000; ++i)
        sections += "[" + std::to_string(i % 100000) + "]\r\n";
    std::string path = dir.write("dqx.ini", sections);
    IniFile huge(path);
    ASSERT_TRUE(huge.refusal());
    EXPECT_NE(huge.refusal()->find("：文件过大（超过 4 MB）。"), std::string::npos) << *huge.refusal();
    // A refused file is never rewritten, so its size on disk stays the same.
    EXPECT_THROW(huge.writeString("dqx", "fwjg", "甲"), ini::Error);
    EXPECT_EQ(dir.read("dqx.ini").size(), sections.size());

    // Within 4 MB, but more lines than a hundred thousand.
    path = dir.write("dqx.ini", sections.substr(0, 3 << 20));
    ASSERT_TRUE(IniFile(path).refusal());
    EXPECT_NE(IniFile(path).refusal()->find("：行数过多（超过 100000 行）。"), std::string::npos);
    // A named pipe, which would keep the reader waiting for a writer.
    std::filesystem::remove(path);
    // A FIFO is refused as not being a regular file, so the reader never waits for a writer.
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    ASSERT_TRUE(IniFile(path).refusal());
    EXPECT_NE(IniFile(path).refusal()->find("：这不是普通文件"), std::string::npos)
        << *IniFile(path).refusal();
    std::filesystem::remove(path);
    // A hundred thousand lines are read.
    std::string lines;
    // 50,000 pairs of lines give exactly 100,000 lines, and the file is still read, so the line
    // bound includes its limit.
    for (int i = 0; i < 50'000; ++i)
        lines += "[s" + std::to_string(i) + "]\r\nk=v\r\n";
    path = dir.write("dqx.ini", lines);
    IniFile full(path);
    EXPECT_EQ(full.refusal(), std::nullopt);
    EXPECT_EQ(full.readString("s49999", "k", ""), "v");
}
