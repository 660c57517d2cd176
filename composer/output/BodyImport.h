#pragma once
// ImportBodyText: the body of a document form from a text file or a word-processor document.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui {
class Edit;
class Memo;
class OpenDialog;
} // namespace ui

namespace composer {

// A file that cannot be imported; what() is the message for the user, naming the file and the reason.
class ImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Asks for a file, in the folder of the last import of this run or else the user's home folder, shows its
// path and replaces the body with its lines. The body changes only when the
// file was read; a failure is raised as an error with its message and leaves the body as it was.
void ImportBodyText(ui::OpenDialog& dialog, ui::Edit& importPath, ui::Memo& body);

// The folder that the import's dialog opens in.
std::string importDialogFolder();
// Forgets the folder of the last import (for tests that start afresh).
void forgetImportFolder();

// The largest text file imported. A body of many pages is some tens of kilobytes; a file this size is
// no body, and its lines would only fill the memory.
constexpr std::size_t MaxImportedTextBytes = 8u << 20;

// The lines of a text file in UTF-8 or the system's code page. Throws ImportError for a file that is
// not an ordinary one, is larger than the limit or cannot be read.
std::vector<std::string> readTextFileLines(const std::string& path,
                                           std::size_t maxBytes = MaxImportedTextBytes);

// The paragraphs of a word-processor document as a reader sees them (readerLines), each trimmed and
// without leading full-width blanks. Throws ImportError, ConversionError or the word processor's error.
std::vector<std::string> readDocumentParagraphs(const std::string& path);

// A paragraph's text as the body takes it: trimmed, then every leading full-width blank removed.
std::string bodyLineOf(const std::string& paragraphText);

// The lines a reader sees in a paragraph's text as the word processor gives it: a line or page break
// inside it starts a new line, a non-breaking hyphen is a hyphen, and the marks that stand for notes,
// fields and pictures or that are never shown (soft hyphens) are left out; each line as bodyLineOf.
std::vector<std::string> readerLines(const std::string& paragraphText);

// Throws ImportError when the path names no ordinary file that can be read.
void requireImportableFile(const std::string& path);

} // namespace composer
