#pragma once
// The documents that users bring to the add-in, and dqxhost run on them as a user runs it: documents as
// LibreOffice saves them (made here at test time from flat ODF text), notices that the composer produces,
// and the public corpus of real .docx files.

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace userdocs {

enum class Build { Word, Wps };
const char* buildName(Build build);
// How the tests' names show a build.
inline void PrintTo(Build build, std::ostream* out) {
    *out << buildName(build);
}

// What one run of dqxhost printed, and how it ended.
struct HostRun {
    int exitCode = -1;
    std::string output;
    bool showedMessage() const { return output.find("message: ") != std::string::npos; }
};

// Opens the document in dqxhost with the build, puts the cursor where `place` says ("--at-page", "3" or
// "--at-paragraph", "12"; nothing: at the start), clicks the buttons in order and saves to `saved`. The
// registry and data folders are the folder's own.
HostRun runHost(Build build, const std::string& document, const std::vector<std::string>& place,
                const std::vector<std::string>& clicks, const std::string& saved,
                const std::filesystem::path& folder);

// Whether LibreOffice and poppler's pdftotext are installed.
bool rendererInstalled();

// The plain text of the documents' bodies as LibreOffice reads them, with one start of LibreOffice
// (PublicCorpus.h; profile and files in the folder, the documents' names must differ). A document that
// LibreOffice cannot read has no text.
std::vector<std::optional<std::string>> plainTexts(const std::vector<std::string>& documents,
                                                   const std::filesystem::path& folder);

// What a document made by LibreOffice holds besides its paragraphs of body text.
enum class Content { TextOnly, HeadingsTableImageFootnote };

// The footer of the documents made by libreOfficeDocument: "用户页脚 第 N 页", text and a page field.
inline constexpr const char* UserFooterBefore = "用户页脚第";
inline constexpr const char* UserFooterAfter = "页";

// A .docx saved by LibreOffice: `paragraphs` paragraphs of Chinese body text with a first-line indent
// (eight fill an A4 page) under the user's footer. Throws std::runtime_error when LibreOffice fails.
std::string libreOfficeDocument(const std::filesystem::path& folder, const std::string& name, int paragraphs,
                                Content content);

// A notice of the down-going form with `items` numbered body paragraphs, produced by the composer for
// the build's word processor (as the section tests make theirs). Throws std::runtime_error on failure.
std::string producedNotice(const std::filesystem::path& folder, Build build, int items);

// What the engine lays out: the pages, for each page the first paragraph of body text (outside tables;
// one with text where the page has one) that starts on it or 0, and whether the document has mirror
// margins.
struct EngineView {
    int pages = 0;
    std::vector<int> bodyParagraphOnPage; // [page - 1]
    bool mirrorMargins = false;
};
// `paragraphs`: also find the body paragraphs (slow on long documents).
EngineView engineView(const std::string& document, bool paragraphs);

// The text of every footer the document holds, a paragraph at a time without its digits; the page
// numbers in the form "— 1 —" left out.
std::set<std::string> footerTexts(const std::string& document);

// The text of each floating shape of the body, in the engine's order.
std::vector<std::string> shapeTexts(const std::string& document);

} // namespace userdocs
