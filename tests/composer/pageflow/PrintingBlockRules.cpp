// The printing block (版记): found by its subject line "主题词：" on the printed pages, measured by the
// black rules across its page.
#include "tests/composer/pageflow/PageFlowRules.h"

#include <cmath>
#include <optional>
#include <sstream>

namespace pageflow {

namespace {

using rendertest::RenderedLine;

// Where the last rule may lie from the foot of the type area: a rule is drawn a pixel (a point) wide.
constexpr double FootTolerance = 2.5;
// What a block needs under the text besides its own height (measured from its rules).
constexpr double RoomMargin = 6;

std::string millimetres(double points) {
    std::ostringstream out;
    out.precision(1);
    out << std::fixed << points / Millimetre << " mm";
    return out.str();
}

struct PrintedBlock {
    int page = 0;
    double firstRule = 0, lastRule = 0;
};

// The block's page and its outer rules; nothing where the document has no subject line.
std::optional<PrintedBlock> printedBlock(const PageFlowDocument& document, Findings& findings) {
    for (int page = 1; page <= document.pages(); ++page) {
        for (const RenderedLine& line : document.lines(page)) {
            if (line.text.compare(0, 12, "主题词：") != 0)
                continue;
            const std::vector<double>& rules = document.blackRules(page);
            PrintedBlock block{page, 0, 0};
            for (double rule : rules) {
                if (rule < line.top)
                    block.firstRule = rule;
            }
            if (rules.size() < 2 || block.firstRule == 0) {
                findings.push_back("no rules around the printing block on page " + std::to_string(page));
                return std::nullopt;
            }
            block.lastRule = rules.back();
            return block;
        }
    }
    return std::nullopt;
}

// The page's lines above the block, and whether one runs into it.
std::vector<RenderedLine> linesAbove(const PageFlowDocument& document, const PrintedBlock& block,
                                     Findings* findings) {
    std::vector<RenderedLine> above;
    for (const RenderedLine& line : document.lines(block.page)) {
        if (line.bottom <= block.firstRule + 1)
            above.push_back(line);
        else if (findings && line.top < block.firstRule)
            findings->push_back(line.text + " runs into the printing block on page " +
                                std::to_string(block.page));
    }
    return above;
}

} // namespace

void printingBlockAtTheFoot(const PageFlowDocument& document, Findings& findings) {
    std::optional<PrintedBlock> block = printedBlock(document, findings);
    if (!block)
        return;
    if (block->page != document.pages())
        findings.push_back("the printing block stands on page " + std::to_string(block->page) + " of " +
                           std::to_string(document.pages()));
    double foot = document.typeAreaBottom(block->page);
    if (std::abs(block->lastRule - foot) > FootTolerance)
        findings.push_back("the printing block's last rule lies " + millimetres(block->lastRule - foot) +
                           " from the foot of the type area on page " + std::to_string(block->page));
    linesAbove(document, *block, &findings);
}

void printingBlockAloneOnlyWithoutRoom(const PageFlowDocument& document, Findings& findings) {
    Findings ignored;
    std::optional<PrintedBlock> block = printedBlock(document, ignored);
    if (!block || block->page == 1 || !linesAbove(document, *block, nullptr).empty())
        return;
    // A page of another orientation (a landscape table) is another section: the block cannot stand there.
    const rendertest::PageSize& here = document.pdf().pageSizes.at(static_cast<std::size_t>(block->page - 1));
    const rendertest::PageSize& there =
        document.pdf().pageSizes.at(static_cast<std::size_t>(block->page - 2));
    if ((here.width > here.height) != (there.width > there.height))
        return;
    std::vector<RenderedLine> before = document.lines(block->page - 1);
    if (before.empty())
        return;
    double lowest = 0;
    for (const RenderedLine& line : before)
        lowest = std::max(lowest, line.bottom);
    double free = document.typeAreaBottom(block->page - 1) - lowest;
    double needed = block->lastRule - block->firstRule;
    // The last line's own room under its characters (a point or two on the grid) and the one-point
    // paragraphs in front of the block take the rest of a margin of 6 points.
    if (free >= needed + RoomMargin)
        findings.push_back("the printing block stands alone on page " + std::to_string(block->page) +
                           " while page " + std::to_string(block->page - 1) + " has " + millimetres(free) +
                           " free under its text (the block takes " + millimetres(needed) + ")");
}

} // namespace pageflow
