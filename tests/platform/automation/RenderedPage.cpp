/*
 * Converts .docx files to PDF with LibreOffice through corpus::convertAll, then runs pdftotext
 * -bbox-layout and reads its XHTML with a regex into pages and text lines with boxes in points. A
 * failure at either step is not thrown: it sets `problem` and leaves `ok` false, and renderAll
 * returns one entry per input, in input order. The queries then pick lines by page, split at a
 * band along the bottom 30 mm, or find the topmost line that holds a text.
 */
#include "tests/platform/automation/RenderedPage.h"

#include "platform/text/TextFile.h"
#include "tests/platform/wordproc/WordprocFixtures.h"
#include "tests/support/PublicCorpus.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

namespace rendertest {

namespace {

// Returns 0.0 when the attribute is missing; the pattern accepts a sign and decimals.
double number(const std::string& tag, const std::string& attribute) {
    std::smatch match;
    std::regex pattern(attribute + "=\"([-0-9.]+)\"");
    return std::regex_search(tag, match, pattern) ? std::stod(match[1]) : 0.0;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so each character counts
// once: "aé" is 3 bytes and 2 characters.
int codePoints(const std::string& text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Reads the <page>, <line> and <word> elements of pdftotext's -bbox-layout output.
void readLayout(const std::string& xhtml, RenderedDocument& document) {
    // The third group takes the text up to the next '<', which for a word element is the word
    // itself.
    std::regex element("<(page|line|word)([^>]*)>([^<]*)");
    int page = 0;
    // Points into document.lines, and is reset right after each push_back, so a reallocation never
    // leaves it pointing at the old storage. A word that comes before any line is dropped.
    RenderedLine* line = nullptr;
    for (std::sregex_iterator it(xhtml.begin(), xhtml.end(), element), end; it != end; ++it) {
        std::string name = (*it)[1];
        std::string attributes = (*it)[2];
        if (name == "page") {
            ++page;
            // These are overwritten for each page, so they end up holding the last page's size.
            document.pageWidth = number(attributes, "width");
            document.pageHeight = number(attributes, "height");
            document.pageSizes.push_back({document.pageWidth, document.pageHeight});
        } else if (name == "line") {
            document.lines.push_back({page, number(attributes, "xMin"), number(attributes, "xMax"),
                                      number(attributes, "yMin"), number(attributes, "yMax"), "", 0});
            line = &document.lines.back();
        } else if (line) {
            // Words are joined with no blank, and the character count is taken again over the
            // whole text.
            line->text += (*it)[3];
            line->characters = codePoints(line->text);
        }
    }
    document.pages = page;
}

} // namespace

RenderedDocument readPdf(const std::string& pdf, const std::string& folder) {
    RenderedDocument document;
    document.pdf = pdf;
    // The layout file is named after the PDF's stem, so two PDFs with the same stem overwrite each
    // other's layout in one folder.
    std::string layout = folder + "/" + std::filesystem::path(pdf).stem().string() + ".layout.html";
    wordproctest::ProgramOutput read = wordproctest::runCapturing({"pdftotext", "-bbox-layout", pdf, layout});
    if (read.exitCode != 0) {
        document.problem = "pdftotext failed: " + read.output;
        return document;
    }
    readLayout(text::readBinaryFile(layout), document);
    // Even a clean run of pdftotext is not ok unless it yields at least one page.
    document.ok = document.pages > 0;
    if (!document.ok)
        document.problem = "the PDF has no pages";
    return document;
}

std::vector<RenderedDocument> renderAll(const std::vector<std::string>& docx, const std::string& folder) {
    // One conversion covers every file. A file left out of the map reads as an empty string
    // through operator[] and is reported as not converted.
    std::map<std::string, std::string> pdfs =
        corpus::convertAll(docx, "pdf", folder, folder + "/libreoffice-profile");
    std::vector<RenderedDocument> documents;
    for (const std::string& file : docx) {
        if (pdfs[file].empty()) {
            RenderedDocument document;
            document.problem = "LibreOffice did not convert " + file;
            documents.push_back(document);
            continue;
        }
        documents.push_back(readPdf(pdfs[file], folder));
    }
    return documents;
}

RenderedDocument render(const std::string& docx, const std::string& folder) {
    // renderAll pushes one entry for each input, so front() is this document's entry.
    return renderAll({docx}, folder).front();
}

namespace {

// The lines of the page above (or in) its footer area, top to bottom.
std::vector<RenderedLine> linesOfPage(const RenderedDocument& document, int page, bool footer) {
    std::vector<RenderedLine> lines;
    // Uses the height of the requested page, or the last page's height when the number is out of
    // range.
    double height = page >= 1 && page <= static_cast<int>(document.pageSizes.size())
                        ? document.pageSizes[static_cast<std::size_t>(page - 1)].height
                        : document.pageHeight;
    // 30 mm is about 85.04 points, so on a page 841.89 points high the footer band starts near
    // 756.85.
    double footerArea = height - 30 * 72.0 / 25.4;
    for (const RenderedLine& line : document.lines) {
        // Keeps the lines on one side of the band edge; a line whose top lies exactly on the edge
        // counts as footer.
        if (line.page == page && (line.top >= footerArea) == footer)
            lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end(),
              [](const RenderedLine& a, const RenderedLine& b) { return a.top < b.top; });
    return lines;
}

} // namespace

std::vector<RenderedLine> bodyLines(const RenderedDocument& document, int page) {
    return linesOfPage(document, page, false);
}

std::vector<RenderedLine> footerLines(const RenderedDocument& document, int page) {
    return linesOfPage(document, page, true);
}

bool contains(const RenderedDocument& document, const std::string& text) {
    // The text must fall within a single line, since each line's text is searched on its own.
    return lineWith(document, text).has_value();
}

std::optional<RenderedLine> lineWith(const RenderedDocument& document, const std::string& text) {
    std::optional<RenderedLine> found;
    for (const RenderedLine& line : document.lines) {
        // Prefers a lower page number, then a smaller top on the same page; of two equal lines the
        // first one found stays.
        if (line.text.find(text) != std::string::npos &&
            (!found || line.page < found->page || (line.page == found->page && line.top < found->top)))
            found = line;
    }
    return found;
}

} // namespace rendertest
