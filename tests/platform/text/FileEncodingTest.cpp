// Files kept in the code page as editors save them: GB18030 as it is, UTF-8 and UTF-16 read as the text
// they hold, a UTF-8 file with code-page lines added read line by line, and what cannot be told refused.
#include "platform/text/FileEncoding.h"

#include "platform/text/CodePoints.h"
#include "platform/text/Encoding.h"

#include <gtest/gtest.h>

#include <string>

using namespace text;

namespace {

const std::string Settings =
    "[dqx]\r\nfwjg=某市人民政府\r\n[某市人民政府]\r\nname=某市人民政府办公室\r\nzwzt=标准公文_仿宋\r\n";

std::string utf16(const std::string& utf8, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    auto unit = [&](unsigned u) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    for (char32_t c : decodeUtf8(utf8)) {
        if (c < 0x10000) {
            unit(c);
            continue;
        }
        unit(0xD800 + ((c - 0x10000) >> 10));
        unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    return bytes;
}

std::string refusal(std::string_view bytes) {
    try {
        toCodePageBytes(bytes);
    } catch (const EncodingError& error) {
        return error.what();
    }
    return "(read)";
}

} // namespace

TEST(FileEncoding, CodePageFilesKeepEveryByte) {
    const std::string gb = utf8ToGb18030(Settings);
    EXPECT_EQ(toCodePageBytes(gb).bytes, gb);
    EXPECT_EQ(toCodePageBytes(gb).encoding, FileEncoding::CodePage);
    // Damaged bytes stay as they are: only their own value reads as U+FFFD.
    const std::string damaged = "[x]\r\nk=\x81\xFF\r\nfwjg=\x81\x30";
    EXPECT_EQ(toCodePageBytes(damaged).bytes, damaged);
    // "某委通知" in GB18030 is well-formed UTF-8 of four characters below U+0800: it is GB18030.
    const std::string lookalike = utf8ToGb18030("[dqx]\r\nfwjg=某委通知\r\n");
    ASSERT_TRUE(isValidUtf8(lookalike));
    EXPECT_EQ(toCodePageBytes(lookalike).bytes, lookalike);
}

TEST(FileEncoding, Utf8AndUtf16AreReadAsTheTextTheyHold) {
    const std::string gb = utf8ToGb18030(Settings);
    EXPECT_EQ(toCodePageBytes(Settings).bytes, gb);
    EXPECT_EQ(toCodePageBytes(Settings).encoding, FileEncoding::Utf8);
    EXPECT_EQ(toCodePageBytes("\xEF\xBB\xBF" + Settings).bytes, gb);
    // After a mark, UTF-8 without a Chinese character is UTF-8 too.
    EXPECT_EQ(toCodePageBytes("\xEF\xBB\xBF[p]\r\nname=Café").bytes, utf8ToGb18030("[p]\r\nname=Café"));
    for (bool bigEndian : {false, true}) {
        const std::string withBeyondTheBasicPlane = Settings + "name=𠀀\r\n";
        EXPECT_EQ(toCodePageBytes(utf16(withBeyondTheBasicPlane, bigEndian)).bytes,
                  utf8ToGb18030(withBeyondTheBasicPlane));
        EXPECT_EQ(toCodePageBytes(utf16(Settings, bigEndian)).encoding, FileEncoding::Utf16);
    }
}

TEST(FileEncoding, AMarkWrittenTwiceIsOneMark) {
    const std::string gb = utf8ToGb18030(Settings);
    EXPECT_EQ(toCodePageBytes("\xEF\xBB\xBF\xEF\xBB\xBF" + Settings).bytes, gb);
    EXPECT_EQ(toCodePageBytes(utf16("\uFEFF" + Settings, true)).bytes, gb);
    // GB18030's own mark.
    EXPECT_EQ(toCodePageBytes("\x84\x31\x95\x33" + gb).bytes, gb);
}

TEST(FileEncoding, AUtf8FileWithCodePageLinesAddedIsReadLineByLine) {
    // What a save used to make of a UTF-8 file: its own lines in UTF-8, the new ones in GB18030.
    const std::string mixed =
        "\xEF\xBB\xBF[dqx]\r\nfwjg=某市人民政府\r\n" + utf8ToGb18030("[jg]\r\n某府=12\r\n");
    const CodePageBytes read = toCodePageBytes(mixed);
    EXPECT_EQ(read.bytes, utf8ToGb18030("[dqx]\r\nfwjg=某市人民政府\r\n[jg]\r\n某府=12\r\n"));
    EXPECT_EQ(read.encoding, FileEncoding::Mixed);
    EXPECT_EQ(toCodePageBytes(mixed.substr(3)).bytes, read.bytes) << "without the mark too";
}

TEST(FileEncoding, WhatCannotBeToldIsRefusedNamingTheLine) {
    // UTF-16 without a mark: every ASCII character is followed by a NUL.
    std::string unmarked = utf16("[dqx]\r\nfwjg=甲\r\n", false).substr(2);
    EXPECT_EQ(refusal(unmarked), "第 1 行含有空字符，可能是没有字节顺序标记的 UTF-16 编码（程序只读取 "
                                 "GB18030、UTF-8 和带标记的 UTF-16 编码）");
    EXPECT_EQ(refusal(std::string("[dqx]\r\nfwjg=a\r\nx=\0", 18)).substr(0, 24), "第 3 行含有空字符");
    std::string oddLength = utf16("[dqx]\r\nfwjg=甲\r\n", false) + "x";
    EXPECT_EQ(refusal(oddLength), "文件开头标明是 UTF-16 编码，但第 3 行不是有效的 UTF-16 文本");
    std::string loneSurrogate = utf16("a\nb\n", true) + "\xD8\x00\x00\x41";
    EXPECT_EQ(refusal(loneSurrogate), "文件开头标明是 UTF-16 编码，但第 3 行不是有效的 UTF-16 文本");
    EXPECT_EQ(refusal("\xEF\xBB\xBF\xFE\xFF\xBF号\n"), "文件开头有两种字节顺序标记，无法判断编码");
    EXPECT_EQ(refusal(std::string("\xFF\xFE\0\0[\0\0\0", 8)),
              "文件是 UTF-32 编码（程序只读取 GB18030、UTF-8 和 UTF-16 编码）");
}
