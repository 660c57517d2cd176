/*
 * Breaks a paragraph into lines by counting character cells, not by measuring glyphs. Each
 * character fills one or two half cells, and a line holds as many half cells as the text width
 * less the indent allows. A new line starts before the first character that would overflow it, or
 * after a line or page break. breakParagraph then adds the line height from the spacing rule, the
 * grid and inline drawings, and the spacing before and after. Lengths are twips; positions are
 * UTF-16 units in the story.
 */
#include "platform/wordproc/LineBreaking.h"

#include "platform/text/CodePoints.h"
#include "platform/wordproc/InlineText.h"
#include "platform/wordproc/ParagraphFormatting.h"
#include "platform/wordproc/RunFormatting.h"
#include "platform/wordproc/Xml.h"

#include <algorithm>
#include <cmath>

namespace wordproc {

namespace {

constexpr double NaturalLineFactor = 1.3; // a line of a font is this many times its size

// How many half cells a character fills.
int halfCells(char32_t c) {
    if (c == U'\t')
        return 2;
    bool halfWidthForm = (c >= 0xFF61 && c <= 0xFFDC) || (c >= 0xFFE8 && c <= 0xFFEE);
    return c >= 0x2000 && !halfWidthForm ? 2 : 1;
}

struct Metrics {
    int cell;    // one character cell: font size and spacing
    int natural; // the natural height of one line of the font
};

// Measures only the font at the paragraph's start; sizes are points times 20. Example: 12 pt with
// no spacing gives a cell of 240 and a natural line of 312.
Metrics metricsOf(const ParagraphEntry& entry, const StyleSheet& styles) {
    pugi::xml_node properties = formatSourceAt(entry.node, 0);
    CharFormat format = resolveCharFormat(
        [&](const PropertyKey& key) { return styles.runProperty(properties, entry.node, key); });
    int size = static_cast<int>(std::lround(format.size.value_or(10.0f) * 20));
    int spacing = static_cast<int>(std::lround(format.spacing.value_or(0.0f) * 20));
    return {std::max(1, size + spacing), static_cast<int>(std::lround(size * NaturalLineFactor))};
}

int lineHeight(const ParaFormat& format, const Metrics& metrics, const LineRoom& room) {
    using automation::WdLineSpacing;
    WdLineSpacing rule = format.lineSpacingRule.value_or(WdLineSpacing::Single);
    int points = static_cast<int>(std::lround(format.lineSpacing.value_or(12.0f) * 20));
    // On a grid a line takes whole pitches: a natural line of 312 on a pitch of 300 needs 2, a
    // unit of 600.
    int lines = room.grid ? std::max(1, (metrics.natural + room.pitch - 1) / room.pitch) : 1;
    int unit = room.grid ? room.pitch * lines : metrics.natural;
    // Exactly uses the given height, ignoring grid and font; AtLeast never goes below the unit;
    // Multiple reads the value as points over 12, so 24 pt doubles the unit.
    if (rule == WdLineSpacing::Exactly)
        return std::max(1, points);
    if (rule == WdLineSpacing::AtLeast)
        return std::max(points, unit);
    double factor = rule == WdLineSpacing::OnePointFive ? 1.5
                    : rule == WdLineSpacing::Double     ? 2.0
                    : rule == WdLineSpacing::Multiple   ? points / 240.0
                                                        : 1.0;
    return std::max(1, static_cast<int>(std::lround(factor * unit)));
}

// Height in twips of the tallest inline drawing; floating drawings do not raise the line.
int inlineDrawingHeight(pugi::xml_node paragraph) {
    long long tallest = 0;
    for (pugi::xpath_node hit : paragraph.select_nodes(".//wp:inline/wp:extent"))
        tallest = std::max(tallest, xml::numberAttribute(hit.node(), "cy", 0));
    return static_cast<int>(tallest / EmuPerTwip);
}

// Half cells that fit after the indent, at least 1; the small epsilon keeps exact multiples from
// flooring one short. Example: a width of 8000, a cell of 200 and an indent of 2 characters give
// 76.
int capacity(int width, float indentCharacters, int cell) {
    double room = width - static_cast<double>(indentCharacters) * cell;
    return std::max(1, static_cast<int>(std::floor(2.0 * room / cell + 1e-9)));
}

void breakText(const ParagraphEntry& entry, int firstCapacity, int otherCapacity, BrokenParagraph& result) {
    std::u32string characters = text::decodeUtf8(inlineText(entry.node, 0, entry.textLength));
    int start = entry.start;
    int position = entry.start;
    int used = 0;
    int room = firstCapacity;
    // Each break starts the next line at the current position, with the room of the later lines.
    auto endLine = [&](bool pageBreak) {
        result.lines.push_back({start, position, position - 1, pageBreak});
        start = position;
        used = 0;
        room = otherCapacity;
    };
    for (char32_t c : characters) {
        int units = c >= 0x10000 ? 2 : 1;
        // A line or page break ends the line after itself; a page break also asks for a new page.
        if (c == U'\v' || c == U'\f') {
            position += units;
            endLine(c == U'\f');
            continue;
        }
        int cells = halfCells(c);
        // A line breaks before a character that would overflow it, but always takes at least one,
        // so a character wider than the line is still placed.
        if (used > 0 && used + cells > room)
            endLine(false);
        used += cells;
        position += units;
    }
    // The last line runs to the paragraph's end, and its last caret is the paragraph mark.
    result.lines.push_back({start, entry.end(), entry.markPosition(), false});
}

} // namespace

BrokenParagraph breakParagraph(const ParagraphEntry& entry, const StyleSheet& styles, const LineRoom& room) {
    Metrics metrics = metricsOf(entry, styles);
    ParaFormat format =
        resolveParaFormat([&](const PropertyKey& key) { return styles.paragraphProperty(entry.node, key); });
    BrokenParagraph result;
    // The first-line indent adds to the left indent, so a hanging indent reduces it; both are kept
    // at 0 or more.
    float left = std::max(0.0f, format.characterUnitLeftIndent.value_or(0.0f));
    float first = std::max(0.0f, left + format.characterUnitFirstLineIndent.value_or(0.0f));
    breakText(entry, capacity(room.width, first, metrics.cell), capacity(room.width, left, metrics.cell),
              result);
    result.lineHeight = std::max(lineHeight(format, metrics, room), inlineDrawingHeight(entry.node));
    // Spacing in lines, times the pitch, takes precedence over spacing in points when it is
    // positive.
    auto spacing = [&](float lines, float points) {
        return lines > 0 ? static_cast<int>(std::lround(lines * room.pitch))
                         : static_cast<int>(std::lround(points * 20));
    };
    result.before = spacing(format.lineUnitBefore.value_or(0), format.spaceBefore.value_or(0));
    result.after = spacing(format.lineUnitAfter.value_or(0), format.spaceAfter.value_or(0));
    result.pageBreakBefore = xml::isOn(styles.paragraphProperty(entry.node, {"w:pageBreakBefore"}));
    return result;
}

} // namespace wordproc
