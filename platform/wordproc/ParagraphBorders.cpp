/*
 * Reads and writes paragraph border sides in w:pBdr, translating between WdBorderType and
 * WdLineStyle numbers and the file's side elements and line names. Reading goes through
 * StyleSheet::paragraphProperty, so a style's borders count too; writing changes only the
 * paragraph's own w:pPr.
 */
#include "platform/wordproc/ParagraphBorders.h"

#include "platform/wordproc/Error.h"
#include "platform/wordproc/ParagraphFormatting.h"
#include "platform/wordproc/RunFormatting.h"
#include "platform/wordproc/Xml.h"

#include <string_view>

namespace wordproc {

namespace {

// Indexed by WdLineStyle number: 0 writes nil, 1 to 8 the named lines.
constexpr const char* lineStyles[] = {"nil",     "single",     "dotted", "dashSmallGap", "dashed",
                                      "dotDash", "dotDotDash", "double", "triple"};
// Schema order of the sides, used when a missing side is added.
const xml::ChildOrder borderOrder = {"w:top", "w:left", "w:bottom", "w:right", "w:between", "w:bar"};

const char* sideName(automation::WdBorderType type) {
    static const char* sides[] = {"w:top", "w:left", "w:bottom", "w:right", "w:between"};
    const int border = automation::number(type);
    // Border types -1 to -5 map to top, left, bottom, right and between; -3, for example, gives
    // w:bottom.
    if (border > -1 || border < -5)
        throw Error("边框的位置无效（应为 -1 到 -5）。");
    return sides[-border - 1];
}

automation::WdLineStyle styleOf(std::string_view value) {
    using automation::WdLineStyle;
    // Known names return their index, so "double" reads as 7.
    if (value.empty() || value == "nil" || value == "none")
        return WdLineStyle::None;
    for (int i = 1; i < 9; ++i) {
        if (value == lineStyles[i])
            return static_cast<WdLineStyle>(i);
    }
    return WdLineStyle::Single; // the many other lines of the file format show as a line
}

} // namespace

automation::WdLineStyle paragraphBorderStyle(const StyleSheet& styles, pugi::xml_node paragraph,
                                             automation::WdBorderType border) {
    const char* side = sideName(border);
    pugi::xml_node borders = styles.paragraphProperty(paragraph, {"w:pBdr"});
    return styleOf(borders.child(side).attribute("w:val").value());
}

automation::WdColor paragraphBorderColor(const StyleSheet& styles, pugi::xml_node paragraph,
                                         automation::WdBorderType border) {
    const char* side = sideName(border);
    pugi::xml_node borders = styles.paragraphProperty(paragraph, {"w:pBdr"});
    return hexToColor(borders.child(side).attribute("w:color").value()); // "auto" and none: automatic
}

void setParagraphBorderStyle(const StyleSheet& styles, pugi::xml_node paragraph,
                             automation::WdBorderType border, automation::WdLineStyle lineStyle) {
    using automation::WdLineStyle;
    const char* side = sideName(border);
    // The side is checked before the line style, so a bad side throws first; the range matches the
    // lineStyles table.
    if (automation::number(lineStyle) < 0 || automation::number(lineStyle) > 8)
        throw Error("边框的线型无效（应为 0 到 8）。");
    pugi::xml_node own = paragraph.child("w:pPr").child("w:pBdr").child(side);
    if (lineStyle == WdLineStyle::None && own && border == automation::WdBorderType::Horizontal) {
        // LibreOffice draws a line between two paragraphs whenever the upper one names a line between,
        // even one turned off; unless its style draws one, the paragraph's own goes altogether.
        pugi::xml_node fromStyle =
            styles.styleProperty(styles.paragraphStyle(paragraph), "w:pPr", {"w:pBdr"}).child(side);
        // When the style draws a line between, the own element stays and gets nil below, so it
        // still turns the style's line off.
        if (styleOf(fromStyle.attribute("w:val").value()) == WdLineStyle::None) {
            own.parent().remove_child(own);
            return;
        }
    }
    // Turning off a side that neither the paragraph nor its style draws writes nothing, so no
    // needless w:pBdr is added.
    if (!own && lineStyle == WdLineStyle::None &&
        paragraphBorderStyle(styles, paragraph, border) == WdLineStyle::None)
        return;
    pugi::xml_node borders =
        xml::ensureChild(ensureParagraphProperties(paragraph), "w:pBdr", xml::paragraphPropertyOrder);
    pugi::xml_node line = xml::ensureChild(borders, side, borderOrder);
    xml::setAttribute(line, "w:val", lineStyles[automation::number(lineStyle)]);
    const std::pair<const char*, const char*> defaults[] = {
        {"w:sz", "4"}, {"w:space", "1"}, {"w:color", "auto"}};
    // Width 4, space 1 and automatic colour are added only where missing, so an existing border
    // keeps its width and colour.
    for (const auto& [name, value] : defaults) {
        if (!line.attribute(name))
            line.append_attribute(name) = value;
    }
}

} // namespace wordproc
