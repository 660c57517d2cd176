/*
 * Reads a document's paragraphs through the word processor: it checks the path, converts a .doc
 * into a temporary .docx, opens the file, gathers each paragraph's reader lines and closes the
 * document.
 */
#include "composer/output/BodyImport.h"

#include "composer/output/DocConversion.h"
#include "platform/automation/Application.h"
#include "platform/automation/Automation.h"
#include "platform/automation/Paragraphs.h"
#include "platform/automation/Range.h"

#include <optional>

namespace composer {

std::vector<std::string> readDocumentParagraphs(const std::string& path) {
    // Checked first, so a pipe or device never reaches LibreOffice or the word processor.
    requireImportableFile(path);
    // The word processor reads .docx packages; an old binary document is converted first.
    std::optional<ConvertedDocument> converted;
    // The conversion lives until the function returns, so its temporary file outlasts Close.
    if (isBinaryWordDocument(path))
        converted.emplace(path);
    automation::Application word = automation::CreateObject("Word.Application");
    automation::Document document = word.Documents().Open(converted ? converted->path() : path);
    std::vector<std::string> lines;
    automation::Paragraphs paragraphs = document.Paragraphs();
    int n = paragraphs.Count();
    // Paragraphs are counted from 1 through Count.
    for (int i = 1; i <= n; ++i) {
        std::vector<std::string> seen = readerLines(paragraphs.Item(i).Range().text());
        lines.insert(lines.end(), seen.begin(), seen.end());
    }
    document.Close();
    return lines;
}

} // namespace composer
