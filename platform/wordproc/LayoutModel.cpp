/*
 * Paginates the main story and gives each line its page, displayed page number and section.
 * Paginator builds one SectionGeometry per section, then walks the story's paragraphs in order. It
 * breaks each paragraph into lines with breakParagraph and places them down the current page,
 * starting new pages on overflow, page breaks and section starts. Table paragraphs are taken a row
 * at a time: a row is kept together when it fits, all its cells are laid from the row's top, and
 * the tallest cell decides how much of the page is used. Text frames are broken at their own width
 * and put on their anchor line's page.
 */
#include "platform/wordproc/LayoutModel.h"

#include "platform/wordproc/DocumentModel.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/LineBreaking.h"
#include "platform/wordproc/PageGeometry.h"
#include "platform/wordproc/RunFormatting.h"
#include "platform/wordproc/SectionOptions.h"
#include "platform/wordproc/ShapeIndex.h"
#include "platform/wordproc/Xml.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace wordproc {

namespace {

// Per-section values in twips: the line room (text width and grid pitch), the text height between
// the top and bottom margins, how the section starts, and the page number it restarts at, if any.
struct SectionGeometry {
    LineRoom room;
    int height = 0;
    automation::WdSectionStart start = automation::WdSectionStart::NewPage;
    std::optional<int> restart;
};

// Natural line height in twips of the default paragraph style's font: its size, 10 pt when unset,
// times 20 and 1.3. Example: 10.5 pt gives 273. It is the pitch of sections without a document
// grid.
int bodyNaturalLine(const StyleSheet& styles) {
    CharFormat format = resolveCharFormat([&](const PropertyKey& key) {
        return styles.styleProperty(styles.defaultStyle("paragraph"), "w:rPr", key);
    });
    return static_cast<int>(std::lround(format.size.value_or(10.0f) * 20 * 1.3));
}

SectionGeometry geometryOf(pugi::xml_node section, int bodyLine) {
    SectionGeometry geometry;
    geometry.room.width = std::max(1, textWidthTwips(section));
    pugi::xml_node margins = section.child("w:pgMar");
    // The text height is the page height less both margins, with defaults for missing attributes:
    // with all defaults, 16838 - 1440 - 1440 = 13958.
    long long height = xml::numberAttribute(section.child("w:pgSz"), "w:h", 16838) -
                       xml::numberAttribute(margins, "w:top", 1440) -
                       xml::numberAttribute(margins, "w:bottom", 1440);
    geometry.height = static_cast<int>(std::max(1LL, height));
    pugi::xml_node grid = section.child("w:docGrid");
    std::string_view type = grid.attribute("w:type").value();
    long long pitch = xml::numberAttribute(grid, "w:linePitch", 0);
    // A grid counts only when its type is given, is not default, and has a positive pitch;
    // otherwise lines are measured against the font's natural line.
    geometry.room.grid = !type.empty() && type != "default" && pitch > 0;
    geometry.room.pitch = geometry.room.grid ? static_cast<int>(pitch) : std::max(1, bodyLine);
    geometry.start = sectionStartOf(section);
    // The restart is only recorded here; startSection decides whether it applies.
    if (pugi::xml_attribute restart = section.child("w:pgNumType").attribute("w:start"))
        geometry.restart = restart.as_int();
    return geometry;
}

// The table that a paragraph of the main text stands in at the top level, or null.
pugi::xml_node outerTable(pugi::xml_node paragraph) {
    pugi::xml_node table;
    // Keeps the last w:tbl met on the way up, so a paragraph in a nested table gets the outermost
    // table and is laid out with the outer row.
    for (pugi::xml_node node = paragraph.parent(); node; node = node.parent()) {
        if (std::string_view(node.name()) == "w:tbl")
            table = node;
    }
    return table;
}

// The ancestor of the node that is a child of `parent`.
pugi::xml_node childOf(pugi::xml_node parent, pugi::xml_node node) {
    while (node && node.parent() != parent)
        node = node.parent();
    return node;
}

class Paginator {
public:
    // Throws when the document has no sections, because every step reads the current section's
    // geometry.
    Paginator(DocumentModel& model) : m_index(model.story({})), m_styles(model.styleSheet()) {
        int bodyLine = bodyNaturalLine(m_styles);
        for (pugi::xml_node section : model.sections())
            m_sections.push_back(geometryOf(section, bodyLine));
        if (m_sections.empty())
            throw Error("文档没有节，无法分页。");
    }

    LaidOut run() {
        startSection(0);
        // Paragraphs are consumed in story order; placeTable takes all paragraphs of one table at
        // once and returns the index after them.
        for (std::size_t i = 0; i < m_index.paragraphs.size();) {
            const ParagraphEntry& entry = m_index.paragraphs[i];
            pugi::xml_node table = outerTable(entry.node);
            if (table) {
                i = placeTable(i, table);
                continue;
            }
            place(breakParagraph(entry, m_styles, current().room));
            ++i;
            // A paragraph holding w:sectPr ends its section, so the next section starts after it;
            // the last section's mark starts none.
            if (entry.node.child("w:pPr").child("w:sectPr") && m_section + 1 < m_sections.size())
                startSection(m_section + 1);
        }
        m_result.pages = m_page;
        return std::move(m_result);
    }

private:
    const SectionGeometry& current() const { return m_sections[m_section]; }

    // m_page counts physical pages; m_number is the displayed page number, which a section may
    // restart.
    void newPage() {
        ++m_page;
        ++m_number;
        m_y = 0;
        m_filled = false;
    }

    // Works in this order: start a new page for a new-page, even or odd start if something already
    // stands on the page, then apply the restart, then add one more page if the number has the
    // wrong parity. Example: after a filled page numbered 3, an odd start moves to 4 and then on
    // to 5, leaving 4 empty. A continuous start breaks no page.
    void startSection(std::size_t section) {
        m_section = section;
        const SectionGeometry& geometry = current();
        using automation::WdSectionStart;
        bool newPageStart = geometry.start == WdSectionStart::NewPage ||
                            geometry.start == WdSectionStart::EvenPage ||
                            geometry.start == WdSectionStart::OddPage;
        if (section > 0 && newPageStart && m_filled)
            newPage();
        // A restart applies only on a page with nothing on it yet, so a continuous section that
        // begins mid-page keeps the running number.
        if (geometry.restart && (newPageStart || section == 0) && !m_filled)
            m_number = *geometry.restart;
        bool wrongParity = (geometry.start == WdSectionStart::EvenPage && m_number % 2 != 0) ||
                           (geometry.start == WdSectionStart::OddPage && m_number % 2 == 0);
        if (section > 0 && wrongParity)
            newPage();
    }

    // Sections are recorded counting from 1.
    void addLine(const BrokenLine& line, int page, int number) {
        m_result.lines.push_back(
            {line.start, line.end, line.lastCaret, page, number, static_cast<int>(m_section) + 1});
    }

    void place(const BrokenParagraph& paragraph) {
        // A page break before starts a new page only when the current one has content, so a
        // paragraph already at the top leaves no blank page.
        if (paragraph.pageBreakBefore && m_filled)
            newPage();
        m_y += paragraph.before;
        for (const BrokenLine& line : paragraph.lines) {
            // A line moves on when it would cross the text height, but never off an empty page, so
            // a line taller than the page is still placed. Spacing before and after is added even
            // at the top of a page.
            if (m_filled && m_y + paragraph.lineHeight > current().height)
                newPage();
            addLine(line, m_page, m_number);
            m_y += paragraph.lineHeight;
            m_filled = true;
            if (line.pageBreakAfter)
                newPage();
        }
        m_y += paragraph.after;
    }

    std::size_t placeTable(std::size_t first, pugi::xml_node table);
    void placeRow(const std::vector<std::vector<std::size_t>>& cells, pugi::xml_node row);
    // Lays a cell's lines out from the row's top, over the pages that they reach.
    void placeCell(const std::vector<BrokenParagraph>& cell);
    // Goes down by the height, on to the next pages where it runs over.
    void advance(int height);

    const StoryIndex& m_index;
    const StyleSheet& m_styles;
    std::vector<SectionGeometry> m_sections;
    std::size_t m_section = 0;
    int m_page = 1;
    int m_number = 1;
    int m_y = 0;
    bool m_filled = false; // something stands on the current page
    LaidOut m_result;
};

// Groups the table's consecutive paragraphs by row, the table child that holds them, and within a
// row by cell, the row child; a new cell list starts whenever that child changes. Returns the
// index of the first paragraph after the table.
std::size_t Paginator::placeTable(std::size_t first, pugi::xml_node table) {
    std::size_t i = first;
    while (i < m_index.paragraphs.size() && outerTable(m_index.paragraphs[i].node) == table) {
        pugi::xml_node row = childOf(table, m_index.paragraphs[i].node);
        std::vector<std::vector<std::size_t>> cells;
        pugi::xml_node cell;
        for (; i < m_index.paragraphs.size() && childOf(table, m_index.paragraphs[i].node) == row; ++i) {
            pugi::xml_node own = childOf(row, m_index.paragraphs[i].node);
            if (cells.empty() || own != cell)
                cells.emplace_back();
            cell = own;
            cells.back().push_back(i);
        }
        placeRow(cells, row);
    }
    return i;
}

// The width of a row's c-th cell: its w:tcW in twips, or the row's share of the type area.
int cellWidth(pugi::xml_node row, std::size_t c, std::size_t cells, int areaWidth) {
    pugi::xml_node cell = row.child("w:tc");
    for (std::size_t i = 0; i < c && cell; ++i)
        cell = cell.next_sibling("w:tc");
    pugi::xml_node width = cell.child("w:tcPr").child("w:tcW");
    long long given = xml::numberAttribute(width, "w:w", 0);
    // Only a positive width of type dxa is used; other types and missing cells take an even share.
    // Example: three cells in a width of 9000 get 3000 each.
    if (std::string_view(width.attribute("w:type").value()) == "dxa" && given > 0)
        return static_cast<int>(given);
    return areaWidth / static_cast<int>(cells);
}

// Each cell is broken at its own width, and the row's height is the largest sum of paragraph
// heights among its cells. The whole row moves to a new page when it does not fit and the page has
// content; then every cell starts from the same top, and advance moves past the row.
void Paginator::placeRow(const std::vector<std::vector<std::size_t>>& cells, pugi::xml_node row) {
    std::vector<std::vector<BrokenParagraph>> broken;
    int rowHeight = 0;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        LineRoom room = current().room;
        room.width = cellWidth(row, c, cells.size(), room.width);
        broken.emplace_back();
        int height = 0;
        for (std::size_t index : cells[c]) {
            broken.back().push_back(breakParagraph(m_index.paragraphs[index], m_styles, room));
            height += broken.back().back().height();
        }
        rowHeight = std::max(rowHeight, height);
    }
    if (m_filled && m_y + rowHeight > current().height)
        newPage();
    for (const std::vector<BrokenParagraph>& cell : broken)
        placeCell(cell);
    advance(rowHeight);
}

// Works on a local offset and leaves m_y alone, so each cell begins at the row's top; a line's
// page is how many whole page heights its offset has passed. Example: with a height of 13958 and
// the row at 13000, a line at 13900 stays on this page and one at 14200 goes to the next.
void Paginator::placeCell(const std::vector<BrokenParagraph>& cell) {
    int pageHeight = current().height;
    int offset = m_y;
    for (const BrokenParagraph& paragraph : cell) {
        offset += paragraph.before;
        for (const BrokenLine& line : paragraph.lines) {
            int pages = offset / pageHeight;
            addLine(line, m_page + pages, m_number + pages);
            offset += paragraph.lineHeight;
        }
        offset += paragraph.after;
    }
}

// Carries what runs over the bottom onto the following pages, so m_y ends at the row's bottom on
// the page where the row ends; every page reached counts as filled.
void Paginator::advance(int height) {
    m_y += height;
    m_filled = true;
    while (m_y > current().height) {
        int rest = m_y - current().height;
        newPage();
        m_y = rest;
        m_filled = true;
    }
}

// The width of a text box's text: across its lines, which run down the box for vertical text.
int frameWidth(pugi::xml_node anchor) {
    pugi::xml_node body = xml::firstDescendant(anchor, {"wps:bodyPr"});
    std::string_view direction = body.attribute("vert").value();
    bool vertical = !direction.empty() && direction != "horz";
    pugi::xml_node extent = anchor.child("wp:extent");
    // Extent and insets are in EMUs, with defaults for missing insets; the result is converted to
    // twips and kept at 1 or more.
    long long length = xml::numberAttribute(extent, vertical ? "cy" : "cx", 0);
    long long insets =
        vertical ? xml::numberAttribute(body, "tIns", 45720) + xml::numberAttribute(body, "bIns", 45720)
                 : xml::numberAttribute(body, "lIns", 91440) + xml::numberAttribute(body, "rIns", 91440);
    return static_cast<int>(std::max(1LL, (length - insets) / EmuPerTwip));
}

} // namespace

std::size_t LaidOut::lineAt(int position) const {
    auto after = std::upper_bound(lines.begin(), lines.end(), position,
                                  [](int value, const LaidLine& line) { return value < line.start; });
    return after == lines.begin() ? 0 : static_cast<std::size_t>(after - lines.begin()) - 1;
}

LaidOut layOutMainText(DocumentModel& model) {
    return Paginator(model).run();
}

// Lays out the whole main text only to find the line holding the frame's anchor; every line of the
// frame gets that line's page, page number and section. With a negative anchor position or no main
// lines, place keeps its default values.
LaidOut layOutTextFrame(DocumentModel& model, int shapeId) {
    pugi::xml_node anchor = model.shapeById(shapeId);
    LaidOut main = layOutMainText(model);
    LaidLine place;
    int position = anchorPosition(model.story({}), anchor);
    if (position >= 0 && !main.lines.empty())
        place = main.lines[main.lineAt(position)];
    const StyleSheet& styles = model.styleSheet();
    // The frame takes its width from the shape's extent and ignores the section's grid.
    LineRoom room{frameWidth(anchor), 240, false};
    LaidOut frame;
    frame.pages = main.pages;
    for (const ParagraphEntry& entry : model.story({StoryKind::TextFrame, shapeId}).paragraphs) {
        for (const BrokenLine& line : breakParagraph(entry, styles, room).lines)
            frame.lines.push_back(
                {line.start, line.end, line.lastCaret, place.page, place.pageNumber, place.section});
    }
    return frame;
}

} // namespace wordproc
