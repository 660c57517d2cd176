/*
 * Carries the section options of a PageFormat to and from w:sectPr, and the document-wide print
 * and header options to and from the settings part. Host enum numbers index name tables in both
 * directions, so a number's place in a table is its meaning. Writers check the number and throw
 * Error. Where a value equals what the reader assumes when the element is absent, the element is
 * removed instead of written, so a write followed by a read gives the value back.
 * readSectionOptions assigns every field, taking those defaults for missing elements.
 */
#include "platform/wordproc/SectionOptions.h"

#include "platform/wordproc/DocumentModel.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/Xml.h"

#include <string_view>

namespace wordproc {

namespace {

// Order matters in both tables: the index of a name is the number of the host constant
// (sectionStarts[2] is "nextPage").
constexpr const char* sectionStarts[] = {"continuous", "nextColumn", "nextPage", "evenPage", "oddPage"};
constexpr const char* verticalAlignments[] = {"top", "center", "both", "bottom"};
constexpr long long DefaultLinePitch = 312; // 15.6 pt, the pitch the hosts give a new line grid

// The constant whose number is the place of the value among the names.
template <class Constant>
Constant indexOf(std::string_view value, const char* const* names, int count, Constant fallback) {
    for (int i = 0; i < count; ++i) {
        if (value == names[i])
            return static_cast<Constant>(i);
    }
    return fallback;
}

// An on/off element of a properties group: present when on.
void setPresence(pugi::xml_node parent, const char* name, bool on, const xml::ChildOrder& order) {
    // All elements of that name are removed first, so no duplicate outlives a switch to off.
    xml::removeChildren(parent, name);
    if (on)
        xml::ensureChild(parent, name, order);
}

// A value kept in an element's w:val that is left out when it is the default.
void setValueElement(pugi::xml_node section, const char* name, const char* value, const char* fallback) {
    // For example, a section start of nextPage removes w:type, since sectionStartOf reads a
    // missing w:type as a new page.
    xml::removeChildren(section, name);
    if (std::string_view(value) != fallback)
        xml::setAttribute(xml::ensureChild(section, name, xml::sectionPropertyOrder), "w:val", value);
}

// Negative numbers are rejected. The printer's default bin is written by leaving the attribute
// out, and w:paperSrc is removed once neither tray attribute remains.
void setTray(pugi::xml_node section, const char* attribute, automation::WdPaperTray bin) {
    const int tray = automation::number(bin);
    if (tray < 0)
        throw Error("纸盒编号无效。");
    pugi::xml_node source = xml::ensureChild(section, "w:paperSrc", xml::sectionPropertyOrder);
    source.remove_attribute(attribute);
    if (bin != automation::WdPaperTray::PrinterDefaultBin)
        xml::setAttribute(source, attribute, tray);
    if (!source.first_attribute())
        section.remove_child(source);
}

void setLayoutMode(pugi::xml_node section, automation::WdLayoutMode layoutMode) {
    using automation::WdLayoutMode;
    const int mode = automation::number(layoutMode);
    if (mode < 0 || mode > 3)
        throw Error("版式模式无效（应为 0 到 3）。");
    pugi::xml_node grid = xml::ensureChild(section, "w:docGrid", xml::sectionPropertyOrder);
    // The engine lays characters out by the body style's spacing (PageGeometry.h), so the grid keeps
    // lines only: Grid and LineGrid are the same line grid.
    const char* types[] = {"default", "lines", "lines", "snapToChars"};
    // The mode number, checked above to be 0 to 3, picks the w:type from this table.
    xml::setAttribute(grid, "w:type", types[mode]);
    // A grid mode needs a line pitch: an existing w:linePitch is kept, and only a missing one gets
    // the default. Character spacing stays for Genko alone.
    if (layoutMode != WdLayoutMode::Default && !grid.attribute("w:linePitch"))
        xml::setAttribute(grid, "w:linePitch", DefaultLinePitch);
    if (layoutMode != WdLayoutMode::Genko)
        grid.remove_attribute("w:charSpace");
}

// Each field acts only when set. Switching line numbering on keeps an existing w:lnNumType and its
// settings, adding w:countBy=1 only when it has none. A Right gutter is the presence of
// w:rtlGutter, while Top is kept in the settings by applyDocumentOptions.
void applyToggles(pugi::xml_node section, const PageFormat& format) {
    if (format.lineNumbering) {
        if (!*format.lineNumbering)
            xml::removeChildren(section, "w:lnNumType");
        else if (pugi::xml_node numbers = xml::ensureChild(section, "w:lnNumType", xml::sectionPropertyOrder);
                 !numbers.attribute("w:countBy"))
            xml::setAttribute(numbers, "w:countBy", 1);
    }
    if (format.suppressEndnotes)
        setPresence(section, "w:noEndnote", *format.suppressEndnotes, xml::sectionPropertyOrder);
    if (format.gutterPos)
        setPresence(section, "w:rtlGutter", *format.gutterPos == automation::WdGutterStyle::Right,
                    xml::sectionPropertyOrder);
}

} // namespace

// Null for numbers outside 0 to 4, which applySectionOptions turns into an Error.
const char* sectionStartName(automation::WdSectionStart sectionStart) {
    const int start = automation::number(sectionStart);
    return start >= 0 && start <= 4 ? sectionStarts[start] : nullptr;
}

automation::WdSectionStart sectionStartOf(pugi::xml_node section) {
    return indexOf(section.child("w:type").attribute("w:val").value(), sectionStarts, 5,
                   automation::WdSectionStart::NewPage);
}

void applySectionOptions(pugi::xml_node section, const PageFormat& format) {
    // Each field's check runs just before that field is written, after the fields above it.
    // gutterPos is checked here for applyToggles and for applyDocumentOptions.
    if (format.gutterPos &&
        (automation::number(*format.gutterPos) < 0 || automation::number(*format.gutterPos) > 2))
        throw Error("装订线位置无效（应为 0 到 2）。");
    if (format.sectionStart) {
        const char* start = sectionStartName(*format.sectionStart);
        if (!start)
            throw Error("节的起始位置无效（应为 0 到 4）。");
        setValueElement(section, "w:type", start, "nextPage");
    }
    if (format.verticalAlignment) {
        const int alignment = automation::number(*format.verticalAlignment);
        if (alignment < 0 || alignment > 3)
            throw Error("垂直对齐方式无效（应为 0 到 3）。");
        setValueElement(section, "w:vAlign", verticalAlignments[alignment], "top");
    }
    if (format.firstPageTray)
        setTray(section, "w:first", *format.firstPageTray);
    if (format.otherPagesTray)
        setTray(section, "w:other", *format.otherPagesTray);
    if (format.layoutMode)
        setLayoutMode(section, *format.layoutMode);
    applyToggles(section, format);
}

// Document-wide options go into the settings part in settingsOrder. Each set toggle becomes the
// presence or absence of its element.
void applyDocumentOptions(DocumentModel& model, const PageFormat& format) {
    const std::pair<const std::optional<bool>&, const char*> toggles[] = {
        {format.oddAndEvenPages, "w:evenAndOddHeaders"},
        {format.twoPagesOnOne, "w:printTwoOnOne"},
        {format.bookFoldPrinting, "w:bookFoldPrinting"},
        {format.bookFoldRevPrinting, "w:bookFoldRevPrinting"}};
    for (const auto& [value, name] : toggles) {
        if (value)
            setPresence(model.settingsRoot(), name, *value, xml::settingsOrder);
    }
    if (format.gutterPos)
        setPresence(model.settingsRoot(), "w:gutterAtTop",
                    *format.gutterPos == automation::WdGutterStyle::Top, xml::settingsOrder);
    // One sheet is what readSectionOptions assumes without the element, so a value of 1 removes
    // it; 0 is accepted and written.
    if (format.bookFoldPrintingSheets) {
        int sheets = *format.bookFoldPrintingSheets;
        if (sheets < 0)
            throw Error("书籍折页的每册页数无效。");
        pugi::xml_node settings = model.settingsRoot();
        xml::removeChildren(settings, "w:bookFoldPrintingSheets");
        if (sheets != 1)
            xml::setAttribute(xml::ensureChild(settings, "w:bookFoldPrintingSheets", xml::settingsOrder),
                              "w:val", sheets);
    }
}

// Assigns every field. With a null settings node its children are null too, so the settings fields
// read as off, the sheets as 1, and the gutter as Left unless w:rtlGutter says Right.
void readSectionOptions(pugi::xml_node section, pugi::xml_node settings, PageFormat& format) {
    using automation::WdLayoutMode;
    format.sectionStart = sectionStartOf(section);
    format.verticalAlignment = indexOf(section.child("w:vAlign").attribute("w:val").value(),
                                       verticalAlignments, 4, automation::WdVerticalAlignment::Top);
    pugi::xml_node source = section.child("w:paperSrc");
    format.firstPageTray = static_cast<automation::WdPaperTray>(xml::numberAttribute(source, "w:first", 0));
    format.otherPagesTray = static_cast<automation::WdPaperTray>(xml::numberAttribute(source, "w:other", 0));
    pugi::xml_node grid = section.child("w:docGrid");
    std::string_view type = grid.attribute("w:type").value();
    // "linesAndChars" also reads as Grid, though setLayoutMode never writes it; any other type, or
    // none, reads as Default.
    format.layoutMode = type == "lines" || type == "linesAndChars" ? WdLayoutMode::Grid
                        : type == "snapToChars"                    ? WdLayoutMode::Genko
                                                                   : WdLayoutMode::Default;
    // Presence alone counts, unlike the isOn toggles below.
    format.lineNumbering = static_cast<bool>(section.child("w:lnNumType"));
    format.suppressEndnotes = xml::isOn(section.child("w:noEndnote"));
    format.oddAndEvenPages = xml::isOn(settings.child("w:evenAndOddHeaders"));
    format.twoPagesOnOne = xml::isOn(settings.child("w:printTwoOnOne"));
    format.bookFoldPrinting = xml::isOn(settings.child("w:bookFoldPrinting"));
    format.bookFoldRevPrinting = xml::isOn(settings.child("w:bookFoldRevPrinting"));
    format.bookFoldPrintingSheets =
        static_cast<int>(xml::numberAttribute(settings.child("w:bookFoldPrintingSheets"), "w:val", 1));
    // w:rtlGutter wins over w:gutterAtTop when both are on.
    format.gutterPos = xml::isOn(section.child("w:rtlGutter"))      ? automation::WdGutterStyle::Right
                       : xml::isOn(settings.child("w:gutterAtTop")) ? automation::WdGutterStyle::Top
                                                                    : automation::WdGutterStyle::Left;
}

} // namespace wordproc
