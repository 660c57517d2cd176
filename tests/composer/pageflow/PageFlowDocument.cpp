/*
 * Builds a test's view of one document. It runs DQX_DOCDUMP with --layout on the .docx and parses
 * the dump into paragraphs, shape texts and section pages. It pairs these with the rendered PDF,
 * which is read page by page in reading order. The coloured texts and each page's black rules are
 * read from the PDF on first use and kept. The type-area edges of a page come from the section
 * whose orientation matches the page. The constructor throws when the dump fails or shows no
 * section, so every later query can rely on at least one section.
 */
#include "tests/composer/pageflow/PageFlowDocument.h"

#include "tests/platform/wordproc/WordprocFixtures.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace pageflow {

namespace {

// Points per centimetre, about 28.35, so a 2.5 cm margin becomes about 70.9 points.
constexpr double Centimetre = 72.0 / 2.54;

std::vector<FormattedText> groupsOf(const std::string& rest) {
    std::vector<FormattedText> groups;
    // Each "{format}text" pair becomes one group: "{b}ab{i}c" gives ("b", "ab") and ("i", "c").
    // Anything before the first brace is dropped.
    static const std::regex group(R"(\{([^}]*)\}([^{]*))");
    for (std::sregex_iterator it(rest.begin(), rest.end(), group), end; it != end; ++it)
        groups.push_back({(*it)[1], (*it)[2]});
    return groups;
}

// "P<n> <alignment> | groups", "S<n> <name> | <alignment> groups" and the sections of --layout.
void readDump(const std::string& dump, std::vector<HeldText>& paragraphs, std::vector<HeldText>& shapes,
              std::vector<SectionPage>& sections) {
    static const std::regex paragraph(R"(^P(\d+) (\d+) \| (.*)$)");
    // The shape's name is skipped lazily, up to the first " | ".
    static const std::regex shape(R"(^S(\d+) .*? \| (\d+) (.*)$)");
    // Searched rather than matched, so the section text may follow other text on its line. The
    // page size is read past, and the four margins are converted from centimetres to points.
    static const std::regex section(
        R"(^section \d+: (portrait|landscape) [0-9.]+ x [0-9.]+, margins ([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+))");
    std::istringstream in(dump);
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_match(line, match, paragraph))
            paragraphs.push_back({std::stoi(match[1]), std::stoi(match[2]), groupsOf(match[3])});
        else if (std::regex_match(line, match, shape))
            shapes.push_back({std::stoi(match[1]), std::stoi(match[2]), groupsOf(match[3])});
        else if (std::regex_search(line, match, section))
            sections.push_back({match[1] == "landscape", std::stod(match[2]) * Centimetre,
                                std::stod(match[3]) * Centimetre, std::stod(match[4]) * Centimetre,
                                std::stod(match[5]) * Centimetre});
    }
}

// Top to bottom; the lines of one row (tops within 3 points) left to right.
void sortForReading(std::vector<rendertest::RenderedLine>& lines) {
    // Sorts by top, then sorts each run of lines whose tops lie within 3 points of the run's first
    // line from left to right. With tops 100, 101.5, 102.9 and 104, the first three form one row.
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
    std::size_t row = 0;
    // Runs i up to the size so that the last row is sorted too.
    for (std::size_t i = 1; i <= lines.size(); ++i) {
        if (i < lines.size() && lines[i].top < lines[row].top + 3)
            continue;
        std::sort(lines.begin() + static_cast<long>(row), lines.begin() + static_cast<long>(i),
                  [](const auto& a, const auto& b) { return a.left < b.left; });
        row = i;
    }
}

} // namespace

std::string HeldText::text() const {
    std::string all;
    for (const FormattedText& group : groups)
        all += group.text;
    return all;
}

std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ')
            continue;
        // Drops ASCII spaces and the three bytes of U+3000; the i += 2 and the loop's ++i step
        // over all three. Tabs and other blanks stay.
        if (text.compare(i, 3, "\u3000") == 0) {
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string> charactersOf(const std::string& text) {
    std::vector<std::string> characters;
    for (char c : text) {
        // Splits UTF-8 into characters: a byte of the form 10xxxxxx joins the previous character,
        // unless there is none yet.
        if ((c & 0xC0) != 0x80 || characters.empty())
            characters.emplace_back(1, c);
        else
            characters.back() += c;
    }
    return characters;
}

PageFlowDocument::PageFlowDocument(const std::string& docx, rendertest::RenderedDocument pdf)
    : m_name(std::filesystem::path(docx).filename().string()), m_pdf(std::move(pdf)) {
    wordproctest::ProgramOutput dump = wordproctest::runCapturing({DQX_DOCDUMP, "--layout", docx});
    if (dump.exitCode != 0)
        throw std::runtime_error("dqx-docdump cannot read " + docx + ": " + dump.output);
    readDump(dump.output, m_paragraphs, m_shapes, m_sections);
    if (m_sections.empty())
        throw std::runtime_error("dqx-docdump printed no section of " + docx);
    // Holds one slot per page, indexed from 1, with slot 0 unused. A negative page count gives a
    // single slot.
    m_rules.resize(static_cast<std::size_t>(std::max(m_pdf.pages, 0)) + 1);
}

std::vector<rendertest::RenderedLine> PageFlowDocument::lines(int page) const {
    std::vector<rendertest::RenderedLine> lines = rendertest::bodyLines(m_pdf, page);
    sortForReading(lines);
    return lines;
}

std::vector<rendertest::RenderedLine> PageFlowDocument::allLines() const {
    std::vector<rendertest::RenderedLine> all;
    for (int page = 1; page <= pages(); ++page) {
        std::vector<rendertest::RenderedLine> ofPage = lines(page);
        all.insert(all.end(), ofPage.begin(), ofPage.end());
    }
    return all;
}

std::vector<rendertest::SetText> PageFlowDocument::texts(int page, const std::string& color) const {
    // The PDF's texts with their fonts are read once; each call then filters them by page and by
    // the exact colour string.
    if (!m_texts)
        m_texts = rendertest::textsWithFonts(m_pdf);
    std::vector<rendertest::SetText> found;
    for (const rendertest::SetText& text : *m_texts) {
        if (text.page == page && text.color == color)
            found.push_back(text);
    }
    return found;
}

const std::vector<double>& PageFlowDocument::blackRules(int page) const {
    std::optional<std::vector<double>>& rules = m_rules.at(static_cast<std::size_t>(page));
    if (!rules)
        rules = rendertest::blackRules(m_pdf, page, 0.9 * (typeAreaRight(page) - typeAreaLeft(page)));
    return *rules;
}

const rendertest::PageSize& PageFlowDocument::size(int page) const {
    // Pages count from 1; at() throws for a page the PDF lacks.
    return m_pdf.pageSizes.at(static_cast<std::size_t>(page - 1));
}

const SectionPage& PageFlowDocument::sectionOf(int page) const {
    // The orientation comes from the page's size. The last section with the same orientation wins,
    // or the last section when none matches, which the constructor guarantees exists.
    bool landscape = size(page).width > size(page).height;
    for (auto it = m_sections.rbegin(); it != m_sections.rend(); ++it) {
        if (it->landscape == landscape)
            return *it;
    }
    return m_sections.back();
}

double PageFlowDocument::typeAreaTop(int page) const {
    return sectionOf(page).top;
}

double PageFlowDocument::typeAreaBottom(int page) const {
    // The bottom edge is the page height less the section's bottom margin; the right edge is
    // worked out the same way from the width.
    return size(page).height - sectionOf(page).bottom;
}

double PageFlowDocument::typeAreaLeft(int page) const {
    return sectionOf(page).left;
}

double PageFlowDocument::typeAreaRight(int page) const {
    return size(page).width - sectionOf(page).right;
}

} // namespace pageflow
