// What must print whole: the red masthead, every date, the page counters.
#include "tests/composer/pageflow/PageFlowRules.h"

#include <algorithm>
#include <map>

namespace pageflow {

namespace {

using rendertest::RenderedLine;

// The red characters of the paragraphs and the shapes' texts, without blanks.
std::string heldRedText(const PageFlowDocument& document) {
    std::string red;
    // Looks at every formatted group of the paragraphs first, then of the shape texts.
    for (const std::vector<HeldText>* texts : {&document.paragraphs(), &document.shapeTexts()}) {
        for (const HeldText& held : *texts) {
            for (const FormattedText& group : held.groups) {
                // A group counts as red when its format string contains " color 255" anywhere.
                if (group.format.find(" color 255") != std::string::npos)
                    red += withoutBlanks(group.text);
            }
        }
    }
    return red;
}

// The characters of `wanted` that `printed` lacks, as often as it lacks them.
std::string missing(const std::string& wanted, const std::string& printed) {
    // Takes away the printed characters from the wanted ones, counting repeats: with wanted "红头红"
    // and printed "红头", the second 红 finds its count at 0 and is returned as lacking.
    std::map<std::string, int> count;
    for (const std::string& character : charactersOf(printed))
        ++count[character];
    std::string lacking;
    for (const std::string& character : charactersOf(wanted)) {
        if (count[character]-- <= 0)
            lacking += character;
    }
    return lacking;
}

// The texts of the row of the line (tops within 4 points), left to right, joined.
std::string rowOf(const std::vector<RenderedLine>& lines, const RenderedLine& line) {
    std::vector<RenderedLine> row;
    for (const RenderedLine& other : lines) {
        // Lines whose tops are within 4 points of this one, but less than twice as tall, form its
        // row; the line itself is always among them.
        if (std::abs(other.top - line.top) < 4 && other.bottom - other.top < 2 * (line.bottom - line.top))
            row.push_back(other);
    }
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
    std::string text;
    for (const RenderedLine& piece : row)
        text += piece.text;
    return text;
}

} // namespace

const std::regex& datePattern() {
    // Four digits or Chinese numerals and 年, then one to three digits or numerals before 月 and
    // before 日. Callers match it against text with the blanks taken out.
    static const std::regex pattern("(?:[0-9]|〇|○|零|一|二|三|四|五|六|七|八|九){4}年"
                                    "(?:[0-9]|一|二|三|四|五|六|七|八|九|十){1,3}月"
                                    "(?:[0-9]|一|二|三|四|五|六|七|八|九|十){1,3}日");
    return pattern;
}

void mastheadWhole(const PageFlowDocument& document, Findings& findings) {
    // A document with no red text has no masthead, so nothing is checked.
    std::string held = heldRedText(document);
    if (held.empty())
        return;
    std::string printed;
    // Only page 1 text whose colour is exactly "#ff0000" counts as the printed masthead.
    for (const rendertest::SetText& text : document.texts(1, "#ff0000"))
        printed += text.text;
    std::string lacking = missing(held, printed);
    if (!lacking.empty())
        findings.push_back("the masthead " + held + " prints without " + lacking + " on page 1");
}

void datesOnOneLine(const PageFlowDocument& document, Findings& findings) {
    // Every date in the held text, each listed once, in the order first found.
    std::vector<std::string> dates;
    for (const std::vector<HeldText>* texts : {&document.paragraphs(), &document.shapeTexts()}) {
        for (const HeldText& held : *texts) {
            std::string characters = withoutBlanks(held.text());
            for (std::sregex_iterator it(characters.begin(), characters.end(), datePattern()), end; it != end;
                 ++it) {
                if (std::find(dates.begin(), dates.end(), it->str()) == dates.end())
                    dates.push_back(it->str());
            }
        }
    }
    std::vector<RenderedLine> lines = document.allLines();
    for (const std::string& date : dates) {
        // A date is whole when some printed line on any page contains all of it.
        bool whole = std::any_of(lines.begin(), lines.end(), [&](const RenderedLine& line) {
            return line.text.find(date) != std::string::npos;
        });
        if (!whole)
            findings.push_back("the date " + date + " is broken over two lines");
    }
}

void pageCountersFilled(const PageFlowDocument& document, Findings& findings) {
    // The page numbers may be empty, and then they never equal the page.
    static const std::regex counters("第([0-9]*)页共([0-9]*)页");
    for (int page = 1; page <= document.pages(); ++page) {
        std::vector<RenderedLine> lines = document.lines(page);
        for (const RenderedLine& line : lines) {
            // Only lines with 共 start a search. The counter is read from the joined row because
            // its parts can print as separate lines.
            if (line.text.find("共") == std::string::npos)
                continue;
            std::string row = rowOf(lines, line);
            std::smatch match;
            if (!std::regex_search(row, match, counters))
                continue;
            // Reports a counter whose page number or page total differs from this page and the
            // PDF's page count.
            if (match[1] != std::to_string(page) || match[2] != std::to_string(document.pages()))
                findings.push_back("page " + std::to_string(page) + " of " +
                                   std::to_string(document.pages()) + " counts itself as " + match.str());
        }
    }
}

} // namespace pageflow
