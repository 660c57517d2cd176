#pragma once
// What the user reads of an error. The system's own errors say what went wrong in the system's words;
// the standard library's (memory ran out, a system call failed, the program broke a rule of its own) do
// not, and are named in the system's words instead of by their what().

#include <exception>
#include <string>

namespace ui {

// The error's message with one closing mark (withClosingMark): what() for the system's own errors, a
// text of the system's own for the standard library's ("内存不足。", "系统错误：磁盘空间已满。").
std::string exceptionText(const std::exception& error);

// The text with one closing mark: unchanged when it ends in a sentence's mark ("。", "！", "？", "…",
// ".", "!", "?") or, as the framework has it, in any character up to '.'; otherwise followed by "。"
// when it holds Chinese, by "." when it does not.
std::string withClosingMark(std::string text);

} // namespace ui
