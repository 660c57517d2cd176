#pragma once
// The public corpus of real .docx files (DQX_PUBLIC_CORPUS, README "Tests") and what the tests that
// read them share: LibreOffice's reading of many files in one run, and texts compared as a reader
// compares them, without the blanks and line ends that layouts differ in.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corpus {

// The .docx files in the folder and its subfolders, sorted; none when the folder is missing.
std::vector<std::string> documentsIn(const std::string& folder);

// The files as LibreOffice converts them to "txt" (UTF-8 text) or "pdf" into `folder`, in one run with
// the profile folder given: for each file, the path of what LibreOffice made of it, or "" when it made
// nothing. The files' names must differ.
std::map<std::string, std::string> convertAll(const std::vector<std::string>& files,
                                              const std::string& format, const std::string& folder,
                                              const std::string& profile);

// The text of a file LibreOffice made: a .txt as it is, a .pdf as pdftotext reads it.
std::string textOf(const std::string& converted);

// The text without the labels that LibreOffice's text export puts in front of list items ("    • ",
// "    1. "): the body import takes none, and on a page they are drawn in symbol fonts that pdftotext
// does not read back as text.
std::string withoutListLabels(const std::string& text);

// The characters of the text without blanks, line ends and byte-order marks, as code points.
std::u32string withoutBlanks(std::string_view text);

// Whether every character of `part` appears in `whole`, in the same order.
bool isSubsequence(std::u32string_view part, std::u32string_view whole);

// The characters of `whole` that are left over when each character of `part` takes one of its own
// kind (in any order), in the order they stand in `whole`; and whether `part` had characters that
// `whole` lacks.
struct Leftover {
    std::u32string unmatched; // of whole
    std::u32string missing;   // of part
};
Leftover leftover(std::u32string_view part, std::u32string_view whole);

// For messages: the code points as UTF-8.
std::string utf8(std::u32string_view text);

} // namespace corpus
