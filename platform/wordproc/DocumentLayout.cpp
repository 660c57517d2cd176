/*
 * Reads and writes each section's page setup in its w:sectPr: page size and orientation, margins,
 * line grid and different first page. PageFormat carries points, while the XML holds twips (20 to
 * a point). apply writes the set fields of a format into each section of a range through
 * applyToSection, then sets the document-wide parts: mirrored margins in the settings, even pages
 * of their own, the other document options and the character grid. pageFormat reads one section
 * back into a complete PageFormat, using the same defaults for any measure the XML lacks.
 */
#include "platform/wordproc/DocumentLayout.h"

#include "platform/wordproc/DocumentHeadersFooters.h"
#include "platform/wordproc/DocumentModel.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/PageGeometry.h"
#include "platform/wordproc/SectionOptions.h"
#include "platform/wordproc/Xml.h"

#include <cmath>
#include <string_view>

namespace wordproc {

namespace {

// Rounds to the nearest twip: 10.5 points gives 210 twips, and 10.52 points gives 210.4, stored as
// 210.
long long twips(float points) {
    return std::lround(points * 20.0f);
}

// Whole twips divided by 20: 1440 twips reads back as 72 points.
float points(long long twips) {
    return static_cast<float>(twips) / 20.0f;
}

// Returns the section's w:pgMar, made in schema order when missing, with every one of the seven
// measures filled in. Later reads and single-measure writes therefore never meet a half-filled
// element.
pugi::xml_node pageMargins(pugi::xml_node section) {
    pugi::xml_node margins = xml::ensureChild(section, "w:pgMar", xml::sectionPropertyOrder);
    // The schema wants all seven measures; these are the hosts' defaults for a missing one.
    static const std::pair<const char*, long long> defaults[] = {
        {"w:top", 1440},   {"w:right", 1800}, {"w:bottom", 1440}, {"w:left", 1800},
        {"w:header", 851}, {"w:footer", 992}, {"w:gutter", 0}};
    for (const auto& [name, value] : defaults) {
        if (!margins.attribute(name))
            margins.append_attribute(name) = value;
    }
    return margins;
}

void setMeasure(pugi::xml_node node, const char* name, float value) {
    // The range is checked in points, before conversion: the upper bound of 1584 points is 31680
    // twips. Negative values are rejected, so no margin or size can be set below zero here.
    if (value < 0 || value > 1584)
        throw Error("页面尺寸超出范围（0 到 1584 磅）。");
    xml::setAttribute(node, name, twips(value));
}

void setOrientation(pugi::xml_node section, automation::WdOrientation orientation) {
    using automation::WdOrientation;
    // Any value other than the two orientations throws before the page is touched.
    if (orientation != WdOrientation::Portrait && orientation != WdOrientation::Landscape)
        throw Error("页面方向无效（0 纵向，1 横向）。");
    pugi::xml_node size = xml::ensureChild(section, "w:pgSz", xml::sectionPropertyOrder);
    long long width = xml::numberAttribute(size, "w:w", 11906);
    long long height = xml::numberAttribute(size, "w:h", 16838);
    bool landscape = orientation == WdOrientation::Landscape;
    // Turning the page exchanges its width and height, as the hosts do.
    if ((width > height) != landscape)
        std::swap(width, height);
    // A square page counts as portrait, so turning it to landscape swaps two equal values and only
    // adds w:orient. Width and height are written back even when unchanged, so w:pgSz holds both
    // afterwards.
    xml::setAttribute(size, "w:w", width);
    xml::setAttribute(size, "w:h", height);
    // The old w:orient goes first because append_attribute would otherwise add a second one.
    // Portrait then leaves none, and landscape leaves exactly one.
    size.remove_attribute("w:orient");
    if (landscape)
        size.append_attribute("w:orient") = "landscape";
}

// The pitch divides the text area (page height less the top and bottom margins) evenly among the
// lines, with integer division. A page 16838 twips high with 1440-twip margins leaves 13958 twips;
// 40 lines give a pitch of 348.
void setLinesPage(pugi::xml_node section, int lines) {
    if (lines < 1 || lines > 200)
        throw Error("每页行数超出范围。");
    long long height = xml::numberAttribute(section.child("w:pgSz"), "w:h", 16838);
    // pageMargins fills in missing margins first, so the defaults read next agree with what the
    // section will then hold.
    pugi::xml_node margins = pageMargins(section);
    long long area = height - xml::numberAttribute(margins, "w:top", 1440) -
                     xml::numberAttribute(margins, "w:bottom", 1440);
    pugi::xml_node grid = xml::ensureChild(section, "w:docGrid", xml::sectionPropertyOrder);
    std::string_view type = grid.attribute("w:type").value();
    // A grid that already has a type other than default keeps it. Only an absent or default type
    // becomes lines.
    if (type.empty() || type == "default")
        xml::setAttribute(grid, "w:type", "lines");
    xml::setAttribute(grid, "w:linePitch", area / lines);
}

// Writes only the fields the format sets; an empty optional leaves that part of the section
// unchanged. Orientation comes first, so an explicit width or height in the same format wins over
// the swapped sizes.
void applyToSection(pugi::xml_node section, const PageFormat& format) {
    if (format.orientation)
        setOrientation(section, *format.orientation);
    pugi::xml_node size = xml::ensureChild(section, "w:pgSz", xml::sectionPropertyOrder);
    if (format.pageWidth)
        setMeasure(size, "w:w", *format.pageWidth);
    if (format.pageHeight)
        setMeasure(size, "w:h", *format.pageHeight);
    pugi::xml_node margins = pageMargins(section);
    // The pairs refer to the format's own optionals, and each set one is range-checked by
    // setMeasure.
    const std::pair<const std::optional<float>&, const char*> measures[] = {
        {format.topMargin, "w:top"},         {format.bottomMargin, "w:bottom"},
        {format.leftMargin, "w:left"},       {format.rightMargin, "w:right"},
        {format.headerDistance, "w:header"}, {format.footerDistance, "w:footer"},
        {format.gutter, "w:gutter"}};
    for (const auto& [value, name] : measures) {
        if (value)
            setMeasure(margins, name, *value);
    }
    if (format.linesPage)
        setLinesPage(section, *format.linesPage);
    // w:titlePg is removed and then added again only for true, so false leaves none and true
    // leaves exactly one.
    if (format.differentFirstPage) {
        section.remove_child("w:titlePg");
        if (*format.differentFirstPage)
            xml::ensureChild(section, "w:titlePg", xml::sectionPropertyOrder);
    }
    // Section options such as the section start come last, after the page setup.
    applySectionOptions(section, format);
}

} // namespace

int DocumentLayout::sectionCount() const {
    return static_cast<int>(m_model.sections().size());
}

void DocumentLayout::apply(int first, int last, const PageFormat& format) {
    std::vector<pugi::xml_node> sections = m_model.sections();
    // Sections are numbered from 1 and the range is inclusive. An out-of-range request throws
    // before any section changes.
    if (first < 1 || last < first || last > static_cast<int>(sections.size()))
        throw Error("所要求的节不存在。");
    for (int i = first; i <= last; ++i)
        applyToSection(sections[static_cast<std::size_t>(i - 1)], format);
    // Mirrored margins are document-wide and live in the settings. They are set in the same
    // remove-then-add way as w:titlePg.
    if (format.mirrorMargins) {
        pugi::xml_node settings = m_model.settingsRoot();
        settings.remove_child("w:mirrorMargins");
        if (*format.mirrorMargins)
            xml::ensureChild(settings, "w:mirrorMargins", xml::settingsOrder);
    }
    // Even pages of their own start as their sections' other pages are: nothing that a page shows is lost.
    if (format.oddAndEvenPages.value_or(false))
        DocumentHeadersFooters(m_model).useEvenPages();
    // When the format sets no characters per line, the stored value, if any, is applied again to
    // the pages just changed.
    applyDocumentOptions(m_model, format);
    if (format.charsLine)
        applyCharacterGrid(m_model, *format.charsLine);
    else
        refreshCharacterGrid();
}

// Fills every field. A missing w:pgSz, w:pgMar or attribute reads as the defaults that pageMargins
// writes.
PageFormat DocumentLayout::pageFormat(int section) const {
    std::vector<pugi::xml_node> sections = m_model.sections();
    if (section < 1 || section > static_cast<int>(sections.size()))
        throw Error("所要求的节不存在。");
    pugi::xml_node node = sections[static_cast<std::size_t>(section - 1)];
    pugi::xml_node size = node.child("w:pgSz");
    pugi::xml_node margins = node.child("w:pgMar");
    PageFormat format;
    format.pageWidth = points(xml::numberAttribute(size, "w:w", 11906));
    format.pageHeight = points(xml::numberAttribute(size, "w:h", 16838));
    format.orientation = std::string_view(size.attribute("w:orient").value()) == "landscape"
                             ? automation::WdOrientation::Landscape
                             : automation::WdOrientation::Portrait;
    format.topMargin = points(xml::numberAttribute(margins, "w:top", 1440));
    format.bottomMargin = points(xml::numberAttribute(margins, "w:bottom", 1440));
    format.leftMargin = points(xml::numberAttribute(margins, "w:left", 1800));
    format.rightMargin = points(xml::numberAttribute(margins, "w:right", 1800));
    format.headerDistance = points(xml::numberAttribute(margins, "w:header", 851));
    format.footerDistance = points(xml::numberAttribute(margins, "w:footer", 992));
    format.gutter = points(xml::numberAttribute(margins, "w:gutter", 0));
    // Characters per line come from the value stored in the model, or are worked out from the
    // document when none is stored.
    format.charsLine = m_model.charsLine ? *m_model.charsLine : charactersPerLine(m_model);
    long long pitch = xml::numberAttribute(node.child("w:docGrid"), "w:linePitch", 0);
    long long area = xml::numberAttribute(size, "w:h", 16838) - xml::numberAttribute(margins, "w:top", 1440) -
                     xml::numberAttribute(margins, "w:bottom", 1440);
    // The inverse of setLinesPage, also with integer division: 13958 / 348 gives 40 lines. A grid
    // without a pitch reads as 0 lines.
    format.linesPage = pitch > 0 ? static_cast<int>(area / pitch) : 0;
    format.mirrorMargins = xml::isOn(m_model.existingSettings().child("w:mirrorMargins"));
    format.differentFirstPage = xml::isOn(node.child("w:titlePg"));
    readSectionOptions(node, m_model.existingSettings(), format);
    return format;
}

void DocumentLayout::refreshCharacterGrid() {
    // Does nothing when the model stores no characters per line.
    if (m_model.charsLine)
        applyCharacterGrid(m_model, *m_model.charsLine);
}

} // namespace wordproc
