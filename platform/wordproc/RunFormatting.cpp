/*
 * Writes character formatting into run properties (w:rPr) and reads it back. The ensure functions
 * find or create the w:rPr that a run, a paragraph mark or a style holds. applyCharFormat checks
 * the values, then writes each set field through ensureChild with the run property order, so new
 * children land where the schema wants them. resolveCharFormat asks a caller's lookup for each
 * property and fills every field, with defaults where nothing is found. The colour functions
 * convert between the host's BGR number and the RRGGBB text of w:val.
 */
#include "platform/wordproc/RunFormatting.h"

#include "platform/wordproc/Error.h"
#include "platform/wordproc/Xml.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace wordproc {

namespace {

// Returns the child if there is one, else creates it as the first child, which is where w:rPr sits
// in a run and w:pPr in a paragraph.
pugi::xml_node ensureFirst(pugi::xml_node parent, const char* name) {
    if (pugi::xml_node existing = parent.child(name))
        return existing;
    return parent.prepend_child(name);
}

// A toggle without w:val reads as on. Switching on drops any old w:val (such as "0") rather than
// writing "1", and switching off writes "0".
void setToggle(pugi::xml_node properties, const char* name, bool on) {
    pugi::xml_node toggle = xml::ensureChild(properties, name, xml::runPropertyOrder);
    toggle.remove_attribute("w:val");
    if (!on)
        toggle.append_attribute("w:val") = "0";
}

void setValue(pugi::xml_node properties, const char* name, long long value) {
    xml::setAttribute(xml::ensureChild(properties, name, xml::runPropertyOrder), "w:val", value);
}

// Applied from broad to narrow, so a specific name overrides the general one: with name "A" and
// nameFarEast "B", ascii and hAnsi get "A" and eastAsia gets "B". nameOther is applied after
// nameAscii, so it wins for hAnsi.
void setFonts(pugi::xml_node properties, const CharFormat& format) {
    pugi::xml_node fonts = xml::ensureChild(properties, "w:rFonts", xml::runPropertyOrder);
    // A theme font would win over the name written here.
    auto setFont = [&](const char* attribute, const char* themeAttribute, const std::string& name) {
        fonts.remove_attribute(themeAttribute);
        xml::setAttribute(fonts, attribute, name);
    };
    if (format.name) {
        setFont("w:ascii", "w:asciiTheme", *format.name);
        setFont("w:hAnsi", "w:hAnsiTheme", *format.name);
        setFont("w:eastAsia", "w:eastAsiaTheme", *format.name);
    }
    if (format.nameAscii) {
        setFont("w:ascii", "w:asciiTheme", *format.nameAscii);
        setFont("w:hAnsi", "w:hAnsiTheme", *format.nameAscii);
    }
    if (format.nameOther)
        setFont("w:hAnsi", "w:hAnsiTheme", *format.nameOther);
    if (format.nameFarEast)
        setFont("w:eastAsia", "w:eastAsiaTheme", *format.nameFarEast);
}

// Theme attributes are dropped so the explicit w:val is the colour that shows; the automatic
// colour writes "auto".
void setColor(pugi::xml_node properties, automation::WdColor bgr) {
    pugi::xml_node color = xml::ensureChild(properties, "w:color", xml::runPropertyOrder);
    for (const char* theme : {"w:themeColor", "w:themeTint", "w:themeShade"})
        color.remove_attribute(theme);
    xml::setAttribute(color, "w:val", colorToHex(bgr));
}

} // namespace

pugi::xml_node ensureRunProperties(pugi::xml_node run) {
    return ensureFirst(run, "w:rPr");
}

pugi::xml_node ensureMarkProperties(pugi::xml_node paragraph) {
    pugi::xml_node properties = ensureFirst(paragraph, "w:pPr");
    return xml::ensureChild(properties, "w:rPr", xml::paragraphPropertyOrder);
}

pugi::xml_node ensureStyleRunProperties(pugi::xml_node style) {
    static const xml::ChildOrder styleOrder = {"w:name",          "w:aliases",
                                               "w:basedOn",       "w:next",
                                               "w:link",          "w:autoRedefine",
                                               "w:hidden",        "w:uiPriority",
                                               "w:semiHidden",    "w:unhideWhenUsed",
                                               "w:qFormat",       "w:locked",
                                               "w:personal",      "w:personalCompose",
                                               "w:personalReply", "w:rsid",
                                               "w:pPr",           "w:rPr",
                                               "w:tblPr",         "w:trPr",
                                               "w:tcPr",          "w:tblStylePr"};
    return xml::ensureChild(style, "w:rPr", styleOrder);
}

void applyCharFormat(pugi::xml_node properties, const CharFormat& format) {
    // All checks run before any write, so a rejected format leaves the properties as they were.
    // The automatic colour is exempt from the 0 to 0xFFFFFF range.
    if (format.size && (*format.size < 1 || *format.size > 1638))
        throw Error("字号超出范围（1 到 1638 磅）。");
    if (format.scaling && (*format.scaling < 1 || *format.scaling > 600))
        throw Error("字符缩放超出范围（1% 到 600%）。");
    if (format.color && *format.color != automation::WdColor::Automatic &&
        (automation::number(*format.color) < 0 || automation::number(*format.color) > 0xFFFFFF))
        throw Error("颜色值无效。");
    if (format.name || format.nameAscii || format.nameOther || format.nameFarEast)
        setFonts(properties, format);
    if (format.bold) {
        setToggle(properties, "w:b", *format.bold);
        setToggle(properties, "w:bCs", *format.bold);
    }
    if (format.italic) {
        setToggle(properties, "w:i", *format.italic);
        setToggle(properties, "w:iCs", *format.italic);
    }
    if (format.color)
        setColor(properties, *format.color);
    // Points become twentieths of a point, rounded: 1.5 pt gives 30.
    if (format.spacing)
        setValue(properties, "w:spacing", std::lround(*format.spacing * 20));
    if (format.scaling)
        setValue(properties, "w:w", *format.scaling);
    if (format.size) {
        // w:sz and w:szCs are in half-points: 10.5 pt gives 21. lround rounds halves away from
        // zero, so 10.25 pt also gives 21.
        setValue(properties, "w:sz", std::lround(*format.size * 2));
        setValue(properties, "w:szCs", std::lround(*format.size * 2));
    }
}

// Every field gets a value. Missing font attributes read as empty strings, and nameAscii copies
// the w:ascii name. The defaults are a size of 10 pt (20 half-points), a scaling of 100, a spacing
// of 0, and the automatic colour when there is no w:color.
CharFormat resolveCharFormat(const PropertyLookup& find) {
    CharFormat format;
    format.name = find({"w:rFonts", {"w:ascii"}}).attribute("w:ascii").value();
    format.nameAscii = format.name;
    format.nameOther = find({"w:rFonts", {"w:hAnsi"}}).attribute("w:hAnsi").value();
    format.nameFarEast = find({"w:rFonts", {"w:eastAsia"}}).attribute("w:eastAsia").value();
    format.size = static_cast<float>(xml::numberAttribute(find({"w:sz"}), "w:val", 20)) / 2.0f;
    format.bold = xml::isOn(find({"w:b"}));
    format.italic = xml::isOn(find({"w:i"}));
    pugi::xml_node color = find({"w:color"});
    // A w:color whose value is not six hex digits, "auto" among them, also yields the automatic
    // colour through hexToColor.
    format.color = color ? hexToColor(color.attribute("w:val").value()) : automation::WdColor::Automatic;
    format.scaling = static_cast<int>(xml::numberAttribute(find({"w:w"}), "w:val", 100));
    format.spacing = static_cast<float>(xml::numberAttribute(find({"w:spacing"}), "w:val", 0)) / 20.0f;
    return format;
}

// The low byte of the host number is red and goes first: 0x0000FF gives "FF0000".
std::string colorToHex(automation::WdColor color) {
    if (color == automation::WdColor::Automatic)
        return "auto";
    const int bgr = automation::number(color);
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    return text;
}

// Reverses colorToHex by swapping the outer bytes: "FF0000" gives 0x0000FF. Text of another
// length, or text with a character that is not hex, gives the automatic colour.
automation::WdColor hexToColor(std::string_view hex) {
    if (hex.size() != 6)
        return automation::WdColor::Automatic;
    char* end = nullptr;
    std::string digits(hex);
    long rgb = std::strtol(digits.c_str(), &end, 16);
    if (*end != '\0')
        return automation::WdColor::Automatic;
    return static_cast<automation::WdColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

} // namespace wordproc
