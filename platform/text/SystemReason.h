#pragma once
// The system's reasons for a failed file operation, in the system's own words (Chinese), for the
// messages that name a file and say why it could not be read or written.

#include <string>

namespace text {

// The reason for the error number (errno), without a closing mark: "磁盘空间已满", "文件或文件夹不存在".
// An error number without a text of its own is named by its number.
std::string systemReason(int error);

} // namespace text
