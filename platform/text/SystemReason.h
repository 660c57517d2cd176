#pragma once
// Why the system refused a file operation, in the system's own (Chinese) words: what a message box shows
// after the file's name, in place of the C library's English texts.

#include <string>

namespace text {

// The reason for an errno value, without closing punctuation ("系统找不到指定的文件"); a value without
// words of its own is given by its number.
std::string systemReason(int code);

} // namespace text
