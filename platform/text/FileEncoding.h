#pragma once
// Files that the system keeps in its code page (GB18030) as a text editor may have saved them instead:
// in UTF-8, with or without a byte-order mark, or in UTF-16 with one. They are read as the text they
// hold, or refused; never read in part, never read as another encoding's garbage.

#include <stdexcept>
#include <string>
#include <string_view>

namespace text {

// What a file was in: the code page, UTF-8, UTF-16, or code-page lines among UTF-8 lines or behind a
// UTF-8 mark (a UTF-8 file that a code-page writer added lines to).
enum class FileEncoding { CodePage, Utf8, Utf16, Mixed };

struct CodePageBytes {
    std::string bytes; // the text in GB18030
    FileEncoding encoding = FileEncoding::CodePage;
};

// A file whose encoding cannot be told or that its mark belies. what() is the reason in the system's
// words, naming the line, without a closing mark.
class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's text in GB18030. How the encoding is told:
// - A byte-order mark decides: UTF-8 (EF BB BF), UTF-16 little-endian (FF FE) or big-endian (FE FF);
//   GB18030's own (84 31 95 33) is dropped. A mark written twice is one mark. UTF-16 that is not
//   well-formed, UTF-32, and a UTF-16 mark behind another mark are refused.
// - No text holds a NUL character: a file with one is refused. Without a mark, NUL bytes mean UTF-16 or
//   UTF-32 without a mark.
// - Well-formed UTF-8 that holds a character from U+0800 up (every Chinese character is one) is UTF-8,
//   and so is well-formed UTF-8 after a mark. GB18030 text is practically never such UTF-8: a Chinese
//   character's two GB18030 bytes form at most a two-byte UTF-8 sequence (a character below U+0800),
//   and a three-byte one needs a rare character's lead byte followed by two bytes that Chinese text
//   seldom has there, which sampled Chinese text never showed.
// - Otherwise each line is told apart by the same rule: a UTF-8 line among code-page lines is UTF-8,
//   every other line is GB18030 and keeps its bytes, damaged ones too (they read as U+FFFD).
CodePageBytes toCodePageBytes(std::string_view fileBytes);

} // namespace text
