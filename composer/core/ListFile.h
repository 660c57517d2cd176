#pragma once
// Pick-list files: one entry a line, in the system's 8-bit code page, beside the settings file.

#include <array>
#include <string>
#include <vector>

namespace composer {

// The suffixes of the pick lists: abbreviations, recipient units, left and right number parts, signers.
inline constexpr std::array ListSuffixes = {".jg", ".fs", ".l", ".r", ".qf"};

// The list file of the given suffix (".jg", ".fs", ".l", ".r", ".qf"): IniPath + suffix.
std::string listFilePath(const std::string& suffix);

// The list's text, as an editor shows it. A file saved in UTF-8 or UTF-16 is read as such. Throws
// text::FileError (the message names the file and the reason) when the file cannot be opened, and
// text::FileTooLarge for more than 1 MB or 20000 entries, far beyond any list in use.
std::string readListText(const std::string& path);

// Reads the entries: split at CR LF, CR or LF, an empty line giving an empty entry, a final break adding
// none. Throws as readListText.
std::vector<std::string> readListFile(const std::string& path);

// Replaces the whole file atomically with each entry followed by CR LF (the recipient picker's form).
// Throws text::FileError when it cannot be created, text::FileTooLarge for a list that readListFile
// would refuse.
void writeListFile(const std::string& path, const std::vector<std::string>& entries);

// Replaces the whole file atomically with an editor's text as it stands, every line break written as
// CR LF (so lines are separated by CR LF and nothing is added after the last). Throws as writeListFile.
void writeListText(const std::string& path, const std::string& text);

} // namespace composer
