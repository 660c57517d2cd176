// What the user reads of an error: the system's own messages with one closing mark, and the standard
// library's errors in the system's words instead of their what().
#include "platform/ui/ExceptionText.h"

#include "platform/ui/Types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

using ui::exceptionText;
using ui::withClosingMark;

TEST(ExceptionText, OneClosingMarkAndNeverTwo) {
    EXPECT_EQ(withClosingMark("无法写入设置文件“/x/dqx.ini”：磁盘空间不足"),
              "无法写入设置文件“/x/dqx.ini”：磁盘空间不足。");
    for (const char* ended :
         {"文件已损坏！请重新安装程序!", "设置出错！", "是否继续？", "已保存。", "稍候…", "done.", ""})
        EXPECT_EQ(withClosingMark(ended), ended);
    // A Chinese text that ends in a bracket or a quote still ends its sentence after it.
    EXPECT_EQ(withClosingMark("文件过大（超过 4 MB）"), "文件过大（超过 4 MB）。");
    EXPECT_EQ(withClosingMark("无法打开文件“/x/a b”"), "无法打开文件“/x/a b”。");
    // Text without Chinese keeps the framework's rule: a full stop after a letter, nothing after a
    // character up to '.'.
    EXPECT_EQ(withClosingMark("List index out of bounds (3)"), "List index out of bounds (3)");
    EXPECT_EQ(withClosingMark("out of bounds"), "out of bounds.");
}

TEST(ExceptionText, TheSystemsOwnErrorsSayWhatTheySay) {
    EXPECT_EQ(exceptionText(ui::Error("“二号”不是有效的整数")), "“二号”不是有效的整数。");
    EXPECT_EQ(exceptionText(ui::Error("设置出错！")), "设置出错！");
}

TEST(ExceptionText, TheLibrarysErrorsAreNamedInTheSystemsWords) {
    EXPECT_EQ(exceptionText(std::bad_alloc()), "内存不足。");
    EXPECT_EQ(exceptionText(std::system_error(ENOSPC, std::generic_category(), "write")),
              "系统错误：磁盘空间不足。");
    EXPECT_EQ(exceptionText(std::filesystem::filesystem_error(
                  "remove", std::make_error_code(std::errc::read_only_file_system))),
              "系统错误：磁盘是只读的。");
    const std::string internal = "程序内部错误，操作未能完成。";
    EXPECT_EQ(exceptionText(std::out_of_range("basic_string::substr")), internal);
    EXPECT_EQ(exceptionText(std::invalid_argument("stoi")), internal);
    EXPECT_EQ(exceptionText(std::runtime_error("locale::facet::_S_create_c_locale")), internal);
}
