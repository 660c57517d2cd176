/*
 * Writes a ParaFormat into paragraph or style properties and resolves one back from the properties
 * in effect. applyParaFormat writes only the fields that are set, each setter creating its child
 * element in schema order. resolveParaFormat asks a lookup for the nearest node carrying each
 * attribute and fills every field, turning hundredths of a character or line and twentieths of a
 * point back into numbers. Character and line sizes come from UnitMeasures, in twips.
 */
#include "platform/wordproc/ParagraphFormatting.h"

#include "platform/wordproc/Error.h"
#include "platform/wordproc/RunFormatting.h"
#include "platform/wordproc/Xml.h"

#include <cmath>
#include <string_view>

namespace wordproc {

namespace {

// Indexed by WdParagraphAlignment number 0 to 4; alignmentOf reads the same table back.
constexpr const char* alignments[] = {"left", "center", "right", "both", "distribute"};

void setAlignment(pugi::xml_node properties, automation::WdParagraphAlignment paragraphAlignment) {
    const int alignment = automation::number(paragraphAlignment);
    if (alignment < 0 || alignment > 4)
        throw Error("段落对齐方式无效（应为 0 到 4）。");
    xml::setAttribute(xml::ensureChild(properties, "w:jc", xml::paragraphPropertyOrder), "w:val",
                      alignments[alignment]);
}

// A first-line indent in characters; negative values hang the other lines that far in.
void setFirstLineIndent(pugi::xml_node properties, float characters, const UnitMeasures& units) {
    pugi::xml_node indent = xml::ensureChild(properties, "w:ind", xml::paragraphPropertyOrder);
    // All four go first, so a first-line and a hanging indent never stand together.
    for (const char* attribute : {"w:firstLine", "w:firstLineChars", "w:hanging", "w:hangingChars"})
        indent.remove_attribute(attribute);
    long long hundredths = std::lround(std::fabs(characters) * 100);
    // Example: 2 characters at 210 twips give 420 twips and 200 hundredths; -2 writes the same
    // numbers as left and hanging.
    long long twips = std::lround(std::fabs(characters) * static_cast<float>(units.character));
    if (characters >= 0) {
        // Also no indent is said outright: a style's first-line indent would come through otherwise.
        xml::setAttribute(indent, "w:firstLine", twips);
        xml::setAttribute(indent, "w:firstLineChars", hundredths);
    } else if (characters < 0) {
        // The first line stays at the margin and the others stand in, as the hosts show a hanging indent.
        xml::setAttribute(indent, "w:left", twips);
        xml::setAttribute(indent, "w:leftChars", hundredths);
        xml::setAttribute(indent, "w:hanging", twips);
        xml::setAttribute(indent, "w:hangingChars", hundredths);
    }
}

void setLeftIndent(pugi::xml_node properties, float characters, const UnitMeasures& units) {
    pugi::xml_node indent = xml::ensureChild(properties, "w:ind", xml::paragraphPropertyOrder);
    // The sign is kept here; 1.5 characters at 210 twips give 315 and 150.
    xml::setAttribute(indent, "w:left", std::lround(characters * static_cast<float>(units.character)));
    xml::setAttribute(indent, "w:leftChars", std::lround(characters * 100));
}

void setLineSpacing(pugi::xml_node spacing, const ParaFormat& format) {
    using automation::WdLineSpacing;
    // -1 means no rule was given; then only w:line is written and w:lineRule stays as it was.
    int rule = format.lineSpacingRule ? automation::number(*format.lineSpacingRule) : -1;
    if (format.lineSpacingRule && (rule < 0 || rule > 5))
        throw Error("行距规则无效（应为 0 到 5）。");
    // Single, one and a half and double lines.
    static constexpr long long fixedLines[] = {240, 360, 480};
    // Single, one and a half and double ignore lineSpacing and write their fixed value with rule
    // auto.
    if (rule >= 0 && rule <= 2) {
        xml::setAttribute(spacing, "w:line", fixedLines[rule]);
        xml::setAttribute(spacing, "w:lineRule", "auto");
        return;
    }
    const char* ruleName = format.lineSpacingRule == WdLineSpacing::AtLeast   ? "atLeast"
                           : format.lineSpacingRule == WdLineSpacing::Exactly ? "exact"
                                                                              : "auto";
    if (format.lineSpacingRule)
        xml::setAttribute(spacing, "w:lineRule", ruleName);
    // Points at least or exactly; for "multiple" 12 points are one line, which the file counts in 240ths:
    // twentieths of a point either way.
    if (format.lineSpacing)
        xml::setAttribute(spacing, "w:line", std::lround(*format.lineSpacing * 20));
}

void setKeepWithNext(pugi::xml_node properties, bool keep) {
    pugi::xml_node toggle = xml::ensureChild(properties, "w:keepNext", xml::paragraphPropertyOrder);
    // A w:keepNext without w:val is on; off is written as val 0 rather than removed, so it
    // overrides a style that keeps with next.
    toggle.remove_attribute("w:val");
    if (!keep)
        toggle.append_attribute("w:val") = "0";
}

void setSpacing(pugi::xml_node properties, const ParaFormat& format, const UnitMeasures& units) {
    pugi::xml_node spacing = xml::ensureChild(properties, "w:spacing", xml::paragraphPropertyOrder);
    if (format.lineSpacingRule || format.lineSpacing)
        setLineSpacing(spacing, format);
    auto setLines = [&](const char* linesAttribute, const char* twipsAttribute, float lines) {
        xml::setAttribute(spacing, linesAttribute, std::lround(lines * 100));
        xml::setAttribute(spacing, twipsAttribute, std::lround(lines * static_cast<float>(units.line)));
    };
    auto setPoints = [&](const char* linesAttribute, const char* twipsAttribute, float points) {
        // Removing the lines attribute leaves the points as the only measure of that space.
        spacing.remove_attribute(linesAttribute);
        xml::setAttribute(spacing, twipsAttribute, std::lround(points * 20));
    };
    if (format.spaceBefore)
        setPoints("w:beforeLines", "w:before", *format.spaceBefore);
    if (format.spaceAfter)
        setPoints("w:afterLines", "w:after", *format.spaceAfter);
    // Lines are written after points, so when both are given for a side the line count wins; 0.5
    // lines of 312 twips give 50 and 156.
    if (format.lineUnitBefore)
        setLines("w:beforeLines", "w:before", *format.lineUnitBefore);
    if (format.lineUnitAfter)
        setLines("w:afterLines", "w:after", *format.lineUnitAfter);
}

automation::WdParagraphAlignment alignmentOf(std::string_view value) {
    using automation::WdParagraphAlignment;
    for (int i = 0; i < 5; ++i) {
        if (value == alignments[i])
            return static_cast<WdParagraphAlignment>(i);
    }
    // Unknown values, empty included, read as left; "end" reads as right.
    return value == "end" ? WdParagraphAlignment::Right : WdParagraphAlignment::Left;
}

automation::WdLineSpacing lineSpacingRuleOf(pugi::xml_node spacing) {
    using automation::WdLineSpacing;
    std::string_view rule = spacing.attribute("w:lineRule").value();
    // A missing w:line counts as 240, so a node without spacing reads as single.
    long long line = xml::numberAttribute(spacing, "w:line", 240);
    if (rule == "atLeast")
        return WdLineSpacing::AtLeast;
    if (rule == "exact")
        return WdLineSpacing::Exactly;
    // For auto or no rule the value decides: 240, 360 and 480 give single, one and a half and
    // double, anything else multiple.
    return line == 240   ? WdLineSpacing::Single
           : line == 360 ? WdLineSpacing::OnePointFive
           : line == 480 ? WdLineSpacing::Double
                         : WdLineSpacing::Multiple;
}

} // namespace

pugi::xml_node ensureParagraphProperties(pugi::xml_node paragraph) {
    if (pugi::xml_node existing = paragraph.child("w:pPr"))
        return existing;
    // Prepended because w:pPr must be a paragraph's first child.
    return paragraph.prepend_child("w:pPr");
}

pugi::xml_node ensureStyleParagraphProperties(pugi::xml_node style) {
    // The run properties are made first so the paragraph properties can go right before them.
    pugi::xml_node runProperties = ensureStyleRunProperties(style);
    if (pugi::xml_node existing = style.child("w:pPr"))
        return existing;
    return style.insert_child_before("w:pPr", runProperties);
}

void applyParaFormat(pugi::xml_node properties, const ParaFormat& format, const UnitMeasures& units) {
    if (format.alignment)
        setAlignment(properties, *format.alignment);
    if (format.characterUnitLeftIndent)
        setLeftIndent(properties, *format.characterUnitLeftIndent, units);
    if (format.characterUnitFirstLineIndent)
        setFirstLineIndent(properties, *format.characterUnitFirstLineIndent, units);
    if (format.lineSpacingRule || format.lineSpacing || format.spaceBefore || format.spaceAfter ||
        format.lineUnitBefore || format.lineUnitAfter)
        setSpacing(properties, format, units);
    if (format.keepWithNext)
        setKeepWithNext(properties, *format.keepWithNext);
}

ParaFormat resolveParaFormat(const std::function<pugi::xml_node(const PropertyKey& key)>& find) {
    auto hundredths = [&](const char* name, const char* attribute) {
        // Each lookup finds the nearest node that sets the attribute; hundredths turn leftChars
        // 150 into 1.5, twentieths turn 240 twips into 12 points.
        return static_cast<float>(xml::numberAttribute(find({name, {attribute}}), attribute, 0)) / 100.0f;
    };
    auto twentieths = [&](const char* name, const char* attribute, long long fallback) {
        return static_cast<float>(xml::numberAttribute(find({name, {attribute}}), attribute, fallback)) /
               20.0f;
    };
    ParaFormat format;
    format.alignment = alignmentOf(find({"w:jc"}).attribute("w:val").value());
    // A first-line indent and a hanging one exclude each other: the nearest that sets either wins.
    pugi::xml_node indent = find({"w:ind", {"w:firstLineChars", "w:hangingChars"}});
    float hanging = static_cast<float>(xml::numberAttribute(indent, "w:hangingChars", 0)) / 100.0f;
    float firstLine = static_cast<float>(xml::numberAttribute(indent, "w:firstLineChars", 0)) / 100.0f;
    // A hanging indent reads as negative, hangingChars 200 giving -2; only the character
    // attributes are read, not the twips ones.
    format.characterUnitFirstLineIndent = hanging > 0 ? -hanging : firstLine;
    format.characterUnitLeftIndent = hundredths("w:ind", "w:leftChars");
    pugi::xml_node line = find({"w:spacing", {"w:line", "w:lineRule"}});
    format.lineSpacingRule = lineSpacingRuleOf(line);
    format.lineSpacing = static_cast<float>(xml::numberAttribute(line, "w:line", 240)) / 20.0f;
    format.lineUnitBefore = hundredths("w:spacing", "w:beforeLines");
    format.lineUnitAfter = hundredths("w:spacing", "w:afterLines");
    format.spaceBefore = twentieths("w:spacing", "w:before", 0);
    format.spaceAfter = twentieths("w:spacing", "w:after", 0);
    format.keepWithNext = xml::isOn(find({"w:keepNext"}));
    return format;
}

} // namespace wordproc
