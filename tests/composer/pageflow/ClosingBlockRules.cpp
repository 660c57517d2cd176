// The closing block: found in what the word processor holds (the last paragraph that is a date alone, the
// note under it, and above it the paragraphs that belong to it), then found on the printed pages.
#include "tests/composer/pageflow/PageFlowRules.h"

#include <algorithm>
#include <optional>

namespace pageflow {

namespace {

using rendertest::RenderedLine;

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// Seal places: "发文机关" between blanks, nothing else.
bool sealPlaces(const std::string& characters) {
    if (characters.empty())
        return false;
    const std::string place = "发文机关";
    for (std::size_t at = 0; at < characters.size(); at += place.size()) {
        if (characters.compare(at, place.size(), place) != 0)
            return false;
    }
    return true;
}

// A paragraph of the closing block above its date: a blank line, a right-aligned line (an authority's
// name, a signature), a row of seal places, the attachment note or a line indented by blanks (a further
// attachment, the signer's post).
bool aboveTheDate(const HeldText& paragraph) {
    std::string text = paragraph.text();
    std::string characters = withoutBlanks(text);
    return characters.empty() || paragraph.alignment == 2 || sealPlaces(characters) ||
           startsWith(text, "    附件：") || startsWith(text, "      ");
}

struct ClosingBlock {
    std::vector<std::string> above; // the characters of its paragraphs above the date, without blanks
    std::string date, last;
};

std::optional<ClosingBlock> closingBlockOf(const std::vector<HeldText>& paragraphs) {
    std::optional<std::size_t> date;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (std::regex_match(withoutBlanks(paragraphs[i].text()), datePattern()))
            date = i;
    }
    if (!date)
        return std::nullopt;
    ClosingBlock block;
    block.date = block.last = withoutBlanks(paragraphs[*date].text());
    for (std::size_t i = *date; i-- > 0 && aboveTheDate(paragraphs[i]);) {
        std::string characters = withoutBlanks(paragraphs[i].text());
        if (!characters.empty())
            block.above.push_back(characters);
    }
    for (std::size_t i = *date + 1; i < paragraphs.size(); ++i) {
        std::string characters = withoutBlanks(paragraphs[i].text());
        if (characters.empty())
            continue;
        if (startsWith(characters, "（") && characters.size() > 6 &&
            characters.compare(characters.size() - 3, 3, "）") == 0)
            block.last = characters;
        break;
    }
    return block;
}

// The printed line shows the text, all of it or a first part of it (at least two characters): the first
// line of a paragraph that wraps, or one of the seal places of a row.
bool shows(const RenderedLine& line, const std::string& text) {
    if (line.text.empty())
        return false;
    if (line.text.find(text) != std::string::npos)
        return true;
    return line.characters >= 2 && startsWith(text, line.text);
}

// The printed lines of the closing block: its first line, its date, its last line.
struct PrintedBlock {
    RenderedLine first, date, last;
};

std::optional<PrintedBlock> printedBlock(const std::vector<RenderedLine>& lines, const ClosingBlock& block) {
    std::optional<std::size_t> date;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text == block.date)
            date = i;
    }
    if (!date)
        return std::nullopt; // a date broken over two lines: datesOnOneLine reports it
    PrintedBlock printed{lines[*date], lines[*date], lines[*date]};
    // Up from the date over the lines that show the block's paragraphs, to the body's last line.
    for (std::size_t i = *date; i-- > 0;) {
        bool ofTheBlock = std::any_of(block.above.begin(), block.above.end(),
                                      [&](const std::string& text) { return shows(lines[i], text); });
        if (!ofTheBlock)
            break;
        printed.first = lines[i];
    }
    for (std::size_t i = *date + 1; block.last != block.date && i < lines.size(); ++i) {
        if (shows(lines[i], block.last)) {
            printed.last = lines[i];
            break;
        }
    }
    return printed;
}

std::optional<PrintedBlock> printedClosingBlock(const PageFlowDocument& document) {
    std::optional<ClosingBlock> block = closingBlockOf(document.paragraphs());
    if (!block)
        return std::nullopt;
    return printedBlock(document.allLines(), *block);
}

} // namespace

void closingBlockOnOnePage(const PageFlowDocument& document, Findings& findings) {
    std::optional<PrintedBlock> block = printedClosingBlock(document);
    if (block && (block->first.page != block->date.page || block->last.page != block->date.page))
        findings.push_back("the closing block runs from page " + std::to_string(block->first.page) + " (" +
                           block->first.text + ") to page " + std::to_string(block->last.page) + " (" +
                           block->last.text + ")");
}

void closingBlockUnderBody(const PageFlowDocument& document, Findings& findings) {
    std::optional<PrintedBlock> block = printedClosingBlock(document);
    if (!block)
        return;
    for (const RenderedLine& line : document.lines(block->first.page)) {
        if (line.bottom <= block->first.top + 1)
            return;
    }
    findings.push_back("page " + std::to_string(block->first.page) + " begins with the closing block (" +
                       block->first.text + "): no body text above it");
}

} // namespace pageflow
