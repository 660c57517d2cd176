/*
 * Derives page measures from section properties and sets characters per line through the body
 * style. sectionsOf gathers section properties in document order, textWidthTwips gives the first
 * section's text width, and bodyCharacter reads the body style's font size and character spacing
 * in twips. applyCharacterGrid writes the spacing that fits a count into that width, and
 * charactersPerLine reads the count back from the same values.
 */
#include "platform/wordproc/PageGeometry.h"

#include "platform/wordproc/DocumentModel.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/RunFormatting.h"
#include "platform/wordproc/StyleSheet.h"
#include "platform/wordproc/Xml.h"

#include <cmath>
#include <string_view>

namespace wordproc {

namespace {

struct BodyCharacter {
    pugi::xml_node style;
    int sizeTwips;
    int spacingTwips;
};

// The body style's character; a document without one (no styles part, or no paragraph style) has the
// document defaults', and `style` null.
BodyCharacter bodyCharacter(DocumentModel& model) {
    // Size and spacing come out in points; times 20 and rounded they are twips, so 10.5 points
    // gives 210.
    const StyleSheet& styles = model.styleSheet();
    pugi::xml_node normal = styles.defaultStyle("paragraph");
    CharFormat format =
        resolveCharFormat([&](const PropertyKey& key) { return styles.styleProperty(normal, "w:rPr", key); });
    return {normal, static_cast<int>(std::lround(*format.size * 20)),
            static_cast<int>(std::lround(*format.spacing * 20))};
}

} // namespace

std::vector<pugi::xml_node> sectionsOf(pugi::xml_node body) {
    static const pugi::xpath_query query(".//w:pPr/w:sectPr");
    // Section breaks inside paragraphs come in document order; the body's own w:sectPr, the last
    // section, is added after them.
    std::vector<pugi::xml_node> sections = xml::select(body, query);
    if (pugi::xml_node last = body.child("w:sectPr"))
        sections.push_back(last);
    return sections;
}

int lineUnitTwips(pugi::xml_node body) {
    pugi::xml_node grid = body.child("w:sectPr").child("w:docGrid");
    std::string_view type = grid.attribute("w:type").value();
    long long pitch = xml::numberAttribute(grid, "w:linePitch", 0);
    // A type of "default", no type, or a missing or nonpositive pitch gives 240 twips; only the
    // body's last section is read.
    return (type.empty() || type == "default" || pitch <= 0) ? 240 : static_cast<int>(pitch);
}

int textWidthTwips(pugi::xml_node section) {
    // Missing w:pgSz or w:pgMar attributes fall back to 11906, 1800 and 1800, so all defaults give
    // 8306; the gutter narrows the text as well.
    long long width = xml::numberAttribute(section.child("w:pgSz"), "w:w", 11906);
    pugi::xml_node margins = section.child("w:pgMar");
    return static_cast<int>(width - xml::numberAttribute(margins, "w:left", 1800) -
                            xml::numberAttribute(margins, "w:right", 1800) -
                            xml::numberAttribute(margins, "w:gutter", 0));
}

void applyCharacterGrid(DocumentModel& model, int charsLine) {
    if (charsLine < 1 || charsLine > 500)
        throw Error("每行字数超出范围。");
    std::vector<pugi::xml_node> sections = model.sections();
    if (sections.empty())
        throw Error("文档没有节，无法设置每行字数。");
    BodyCharacter body = bodyCharacter(model);
    if (!body.style)
        throw Error("文档没有正文样式，无法设置每行字数。");
    // Example: 40 characters in 8306 twips is a pitch of 207.65; with a 210-twip font, floor gives
    // -3 twips, written as -0.15 points of spacing.
    double pitch = static_cast<double>(textWidthTwips(sections.front())) / charsLine;
    CharFormat spacing;
    spacing.spacing = static_cast<float>(std::floor(pitch - body.sizeTwips)) / 20.0f;
    applyCharFormat(ensureStyleRunProperties(body.style), spacing);
    for (pugi::xml_node section : sections) {
        pugi::xml_node grid = section.child("w:docGrid");
        std::string_view type = grid.attribute("w:type").value();
        // A grid that sets its own character pitch becomes a plain line grid, so the width per
        // character comes only from the style's spacing.
        if (type == "linesAndChars" || type == "snapToChars") {
            xml::setAttribute(grid, "w:type", "lines");
            grid.remove_attribute("w:charSpace");
        }
    }
    model.charsLine = charsLine;
}

int charactersPerLine(DocumentModel& model) {
    std::vector<pugi::xml_node> sections = model.sections();
    if (sections.empty())
        return 0;
    BodyCharacter body = bodyCharacter(model);
    // The minimum of 1 keeps the division defined when negative spacing cancels the size; 8306 /
    // 210 gives 39.
    int pitch = std::max(1, body.sizeTwips + body.spacingTwips);
    return textWidthTwips(sections.front()) / pitch;
}

} // namespace wordproc
