/*
 * Checks a rendered document, given as page sizes plus text lines with their page, position and
 * text, against what landscape-page insertion must produce. Inserted landscape pages are the
 * landscape pages that carry the title placeholder, and both checkLandscapeBoxes and
 * checkPageNumbers start from that list. A page-number line is any line made up wholly of digits
 * between two dashes. Each check collects readable problem lines that begin with the page, rather
 * than failing, so callers choose how to report them. checkTextKept compares plain texts with
 * blanks removed, after first taking out the placeholder and any aside texts.
 */
#include "tests/addin/userdocs/PageChecks.h"

#include "tests/support/PublicCorpus.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>

namespace userdocs {

namespace {

using rendertest::RenderedDocument;
using rendertest::RenderedLine;

// Pages are 1-based; at() throws std::out_of_range for page 0 or for a page beyond pageSizes.
const rendertest::PageSize& sizeOf(const RenderedDocument& document, int page) {
    return document.pageSizes.at(static_cast<std::size_t>(page - 1));
}

// A square page counts as portrait.
bool landscape(const RenderedDocument& document, int page) {
    return sizeOf(document, page).width > sizeOf(document, page).height;
}

// Scans every line of the document on each call, so a check that loops over all pages costs pages
// × lines.
std::vector<RenderedLine> linesOf(const RenderedDocument& document, int page) {
    std::vector<RenderedLine> lines;
    std::copy_if(document.lines.begin(), document.lines.end(), std::back_inserter(lines),
                 [page](const RenderedLine& line) { return line.page == page; });
    return lines;
}

// The number of a line that reads "— n —" (pdftotext leaves the blanks out).
std::optional<int> pageNumberOf(const RenderedLine& line) {
    // regex_match needs the whole line to match, so "—12—" gives 12 but a line with other text
    // around the number gives nothing. The pattern is static and compiled once.
    static const std::regex number("—([0-9]+)—");
    std::smatch match;
    if (!std::regex_match(line.text, match, number))
        return std::nullopt;
    return std::stoi(match[1]);
}

std::string at(int page) {
    return "page " + std::to_string(page) + ": ";
}

// Where along its box the number stands, from the middle of its line.
Sides sideShown(const RenderedLine& line, double height, bool& even) {
    // Uses the page height, since the box runs along the left edge. With a height of 595: a middle
    // of 100 is under 178.5, giving Alternating with even true; 300 gives Centred; 500 is over
    // 416.5, giving Alternating with even false. `even` is set in every case.
    double middle = (line.top + line.bottom) / 2;
    even = middle < height * 0.3;
    return middle < height * 0.3 || middle > height * 0.7 ? Sides::Alternating : Sides::Centred;
}

} // namespace

std::vector<int> insertedLandscapePages(const RenderedDocument& document) {
    std::vector<int> pages;
    // Every page is tested, so a landscape page with the placeholder counts however many there
    // are.
    for (int page = 1; page <= document.pages; ++page) {
        std::vector<RenderedLine> lines = linesOf(document, page);
        bool titled = std::any_of(lines.begin(), lines.end(), [](const RenderedLine& line) {
            return line.text.find(TitlePlaceholder) != std::string::npos;
        });
        if (landscape(document, page) && titled)
            pages.push_back(page);
    }
    return pages;
}

std::vector<std::string> checkLandscapeBoxes(const RenderedDocument& document, Sides sides, int expected) {
    std::vector<std::string> problems;
    std::vector<int> pages = insertedLandscapePages(document);
    // A wrong count is reported, but the pages that were found are still checked one by one.
    if (static_cast<int>(pages.size()) != expected)
        problems.push_back(std::to_string(pages.size()) + " landscape pages with a title, not " +
                           std::to_string(expected));
    for (int page : pages) {
        std::vector<RenderedLine> boxes;
        for (const RenderedLine& line : linesOf(document, page)) {
            // Only number lines that start within 100 units of the left edge count as the box,
            // which leaves out any number printed elsewhere on the page.
            if (line.left < 100 && pageNumberOf(line))
                boxes.push_back(line);
        }
        // No box, or several, gives one problem, and that page's value and side are not checked.
        if (boxes.size() != 1) {
            problems.push_back(at(page) + std::to_string(boxes.size()) + " page-number boxes");
            continue;
        }
        if (*pageNumberOf(boxes[0]) != page)
            problems.push_back(at(page) + "the box reads " + boxes[0].text);
        bool even = false;
        Sides shown = sideShown(boxes[0], sizeOf(document, page).height, even);
        // Centred expects the middle. Alternating also needs the top on even pages and the bottom
        // on odd ones: for example, page 7 with its number near the top is reported "at the top".
        if (shown != sides || (sides == Sides::Alternating && even != (page % 2 == 0)))
            problems.push_back(at(page) + "the number stands " +
                               (shown == Sides::Centred ? "in the middle"
                                : even                  ? "at the top"
                                                        : "at the bottom"));
    }
    return problems;
}

std::vector<std::string> checkPageNumbers(const RenderedDocument& document, bool everyPage) {
    std::vector<std::string> problems;
    std::vector<int> inserted = insertedLandscapePages(document);
    for (int page = 1; page <= document.pages; ++page) {
        // Landscape pages are skipped here because checkLandscapeBoxes checks their numbers.
        if (landscape(document, page))
            continue;
        bool shown = false;
        for (const RenderedLine& line : linesOf(document, page)) {
            std::optional<int> number = pageNumberOf(line);
            // A number that is not the page's own is a problem even when everyPage is false.
            if (number && *number != page)
                problems.push_back(at(page) + "the footer reads " + line.text);
            // Comparing an optional with an int is false when the optional is empty, so lines that
            // are not numbers never set `shown`.
            shown = shown || number == page;
        }
        // For example, with inserted pages {5}, page 6 must show its number.
        bool followsInserted = std::count(inserted.begin(), inserted.end(), page - 1) > 0;
        if (!shown && (everyPage || followsInserted))
            problems.push_back(at(page) + "no page number");
    }
    return problems;
}

std::vector<std::string> checkNumbersLevel(const RenderedDocument& document) {
    std::vector<std::string> problems;
    std::optional<double> level;
    for (const RenderedLine& line : document.lines) {
        // A line whose number is not its own page is skipped, because an empty optional never
        // equals the page.
        if (landscape(document, line.page) || pageNumberOf(line) != line.page)
            continue;
        // The first matching line in document order sets the reference height, so if that first
        // one is out of place, every other number is reported against it. The allowed difference
        // is 1 unit.
        if (!level)
            level = line.top;
        else if (std::fabs(line.top - *level) > 1)
            problems.push_back(at(line.page) + "the number stands at " + std::to_string(line.top) + ", not " +
                               std::to_string(*level));
    }
    return problems;
}

std::vector<std::string> checkUserFooter(const RenderedDocument& document, const std::string& before,
                                         const std::string& after) {
    std::vector<std::string> problems;
    for (int page = 1; page <= document.pages; ++page) {
        const std::string footer = before + std::to_string(page) + after;
        std::vector<RenderedLine> lines = linesOf(document, page);
        // Needs a line equal to the whole footer string, not one that only contains it.
        if (std::none_of(lines.begin(), lines.end(),
                         [&](const RenderedLine& line) { return line.text == footer; }))
            problems.push_back(at(page) + "no footer " + footer);
    }
    return problems;
}

std::vector<std::string> checkTextKept(const std::string& original, const std::string& result, int titles,
                                       const std::vector<std::string>& aside) {
    std::u32string before = corpus::withoutBlanks(original);
    std::u32string after = corpus::withoutBlanks(result);
    // Only the first occurrence is removed. An empty piece counts as not found, which keeps the
    // while loop below from running forever: an empty find would succeed at 0 and remove nothing.
    auto takeOut = [](std::u32string& text, std::u32string_view piece) {
        std::size_t at = piece.empty() ? std::u32string::npos : text.find(piece);
        if (at != std::u32string::npos)
            text.erase(at, piece.size());
        return at != std::u32string::npos;
    };
    // Each aside text is removed once from both sides before the titles are counted, so a shape's
    // text compares equal whichever side the plain-text export put it on.
    for (const std::string& text : aside) {
        const std::u32string piece = corpus::withoutBlanks(text);
        takeOut(before, piece);
        takeOut(after, piece);
    }
    int found = 0;
    // Counts every placeholder in the result, and removing each one leaves only the text that is
    // compared.
    while (takeOut(after, corpus::withoutBlanks(TitlePlaceholder)))
        ++found;
    std::vector<std::string> problems;
    if (found != titles)
        problems.push_back(std::to_string(found) + " title lines, not " + std::to_string(titles));
    if (before != after) {
        // Shows 60 characters starting up to 30 before the first difference. A difference at 100
        // shows 70 to 129; one at 10 starts from 0.
        auto kept = std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first;
        auto from = static_cast<std::size_t>(kept - before.begin());
        from -= std::min<std::size_t>(from, 30);
        problems.push_back("the text differs from \"" + corpus::utf8(before.substr(from, 60)) + "\" on: \"" +
                           corpus::utf8(after.substr(from, 60)) + "\"");
    }
    return problems;
}

} // namespace userdocs
