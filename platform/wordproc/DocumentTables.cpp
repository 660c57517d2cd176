/*
 * Finds the tables and bookmarks of the body and turns them into spans of main-text character
 * positions. Tables are gathered by walking the body's children, going into content controls and
 * custom XML, and are counted from 1 in document order; rows and cells come from tableRows and
 * rowCells. Spans come from matching paragraph nodes against the entries of the main StoryIndex.
 * Bookmark text is replaced by erasing the old span, finding the bookmark again and inserting
 * after its start with the old format, then reporting the insertion to the tracker.
 */
#include "platform/wordproc/DocumentTables.h"

#include "platform/wordproc/DocumentModel.h"
#include "platform/wordproc/DocumentText.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/InlineText.h"
#include "platform/wordproc/ParagraphEdits.h"
#include "platform/wordproc/StoryIndex.h"
#include "platform/wordproc/TextInsertion.h"

#include <string>
#include <vector>

namespace wordproc {

namespace {

// Does not look inside a table, so a table nested in a cell is not counted on its own.
void collectTables(pugi::xml_node container, std::vector<pugi::xml_node>& tables) {
    for (pugi::xml_node child : container.children()) {
        std::string_view name = child.name();
        if (name == "w:tbl")
            tables.push_back(child);
        else if (name == "w:sdt")
            collectTables(child.child("w:sdtContent"), tables);
        else if (name == "w:customXml")
            collectTables(child, tables);
    }
}

// The list is rebuilt on each call; a number outside 1 to count throws, and the message gives the
// count.
pugi::xml_node tableAt(const DocumentModel& model, int table) {
    std::vector<pugi::xml_node> tables;
    collectTables(model.body(), tables);
    if (table < 1 || table > static_cast<int>(tables.size()))
        throw Error("所要求的表格不存在：第 " + std::to_string(table) + " 个（共 " +
                    std::to_string(tables.size()) + " 个）。");
    return tables[static_cast<std::size_t>(table - 1)];
}

// The n-th node, counted from 1, or null.
pugi::xml_node nth(const std::vector<pugi::xml_node>& nodes, int n) {
    // Bounds-checked, so callers can test for a missing row or cell instead of catching an
    // exception.
    return n >= 1 && n <= static_cast<int>(nodes.size()) ? nodes[static_cast<std::size_t>(n - 1)]
                                                         : pugi::xml_node();
}

const ParagraphEntry* entryOf(const StoryIndex& index, pugi::xml_node paragraph) {
    for (const ParagraphEntry& entry : index.paragraphs) {
        if (entry.node == paragraph)
            return &entry;
    }
    return nullptr;
}

// The position in the main text of a node that takes no room (a bookmark's start or end).
int positionOf(DocumentModel& model, pugi::xml_node node) {
    const StoryIndex& index = model.story({});
    pugi::xml_node paragraph = node;
    // Walks up to the enclosing paragraph; a node outside any paragraph ends at null, which has no
    // entry.
    while (paragraph && std::string_view(paragraph.name()) != "w:p")
        paragraph = paragraph.parent();
    // Inside a paragraph, the position is the paragraph's start plus the node's offset within it.
    if (const ParagraphEntry* entry = entryOf(index, paragraph))
        return entry->start + offsetOfNode(entry->node, node);
    // Between paragraphs: the start of the next one, or the end of the text.
    for (pugi::xml_node sibling = node.next_sibling(); sibling; sibling = sibling.next_sibling()) {
        // A sibling that is, or contains, a paragraph gives that paragraph's start; for example, a
        // bookmark end just before a table resolves to the start of the table's first paragraph.
        if (const ParagraphEntry* entry =
                entryOf(index, sibling.select_node("descendant-or-self::w:p").node()))
            return entry->start;
    }
    return index.length;
}

struct BookmarkNodes {
    pugi::xml_node start;
    pugi::xml_node end;
};

BookmarkNodes findBookmark(const DocumentModel& model, std::string_view name) {
    // The first start with the name wins. Its end is matched by w:id anywhere in the body, and is
    // a null node when there is none.
    for (pugi::xpath_node hit : model.body().select_nodes(".//w:bookmarkStart")) {
        if (name != hit.node().attribute("w:name").value())
            continue;
        std::string query =
            ".//w:bookmarkEnd[@w:id='" + std::string(hit.node().attribute("w:id").value()) + "']";
        return {hit.node(), model.body().select_node(query.c_str()).node()};
    }
    throw Error("文档中没有名为“" + std::string(name) + "”的书签。");
}

} // namespace

int DocumentTables::count() const {
    std::vector<pugi::xml_node> tables;
    collectTables(m_model.body(), tables);
    return static_cast<int>(tables.size());
}

int DocumentTables::rowCount(int table) const {
    return static_cast<int>(tableRows(tableAt(m_model, table)).size());
}

int DocumentTables::cellCount(int table, int row) const {
    pugi::xml_node cells = nth(tableRows(tableAt(m_model, table)), row);
    // A row number out of range gives 0 instead of throwing, but a table number out of range still
    // throws.
    return cells ? static_cast<int>(rowCells(cells).size()) : 0;
}

Span DocumentTables::table(int table) const {
    pugi::xml_node node = tableAt(m_model, table);
    const StoryIndex& index = m_model.story({});
    const ParagraphEntry* first = nullptr;
    const ParagraphEntry* last = nullptr;
    // A paragraph belongs to the table when the table is one of its ancestors, so paragraphs of
    // nested tables count too; first and last follow the index order.
    for (const ParagraphEntry& entry : index.paragraphs) {
        bool inside = false;
        for (pugi::xml_node up = entry.node.parent(); up && !inside; up = up.parent())
            inside = up == node;
        if (inside) {
            first = first ? first : &entry;
            last = &entry;
        }
    }
    if (!first)
        throw Error("这个表格没有段落。");
    return {{}, first->start, last->end()};
}

Span DocumentTables::cell(int table, int row, int column) const {
    pugi::xml_node rowNode = nth(tableRows(tableAt(m_model, table)), row);
    pugi::xml_node cell = rowNode ? nth(rowCells(rowNode), column) : pugi::xml_node();
    if (!cell)
        throw Error("表格中没有第 " + std::to_string(row) + " 行第 " + std::to_string(column) +
                    " 列的单元格。");
    // Paragraphs of text boxes inside the cell are left out, since they are not part of the main
    // story.
    pugi::xpath_node_set paragraphs = cell.select_nodes(".//w:p[not(ancestor::w:txbxContent)]");
    const StoryIndex& index = m_model.story({});
    const ParagraphEntry* first = paragraphs.empty() ? nullptr : entryOf(index, paragraphs.first().node());
    const ParagraphEntry* last =
        paragraphs.empty() ? nullptr : entryOf(index, paragraphs[paragraphs.size() - 1].node());
    if (!first || !last)
        throw Error("单元格已损坏（没有段落）。");
    // The span ends just past the last paragraph's mark: a cell whose only paragraph starts at 10
    // with its mark at 14 gives 10 to 15.
    return {{}, first->start, last->markPosition() + 1};
}

int DocumentBookmarks::count() const {
    return static_cast<int>(m_model.body().select_nodes(".//w:bookmarkStart").size());
}

std::string DocumentBookmarks::name(int index) const {
    pugi::xpath_node_set starts = m_model.body().select_nodes(".//w:bookmarkStart");
    if (index < 1 || index > static_cast<int>(starts.size()))
        throw Error("所要求的书签不存在：第 " + std::to_string(index) + " 个（共 " +
                    std::to_string(starts.size()) + " 个）。");
    return starts[static_cast<std::size_t>(index - 1)].node().attribute("w:name").value();
}

bool DocumentBookmarks::exists(std::string_view name) const {
    for (pugi::xpath_node hit : m_model.body().select_nodes(".//w:bookmarkStart")) {
        if (name == hit.node().attribute("w:name").value())
            return true;
    }
    return false;
}

Span DocumentBookmarks::span(std::string_view name) const {
    BookmarkNodes nodes = findBookmark(m_model, name);
    int start = positionOf(m_model, nodes.start);
    // A bookmark without an end collapses to its start, and max keeps the end from falling before
    // the start.
    int end = nodes.end ? positionOf(m_model, nodes.end) : start;
    return {{}, start, std::max(start, end)};
}

void DocumentBookmarks::setText(std::string_view name, std::string_view text) {
    Span old = span(name);
    pugi::xml_document scratch;
    // The format is copied into a scratch document, since the erase may remove the node it came
    // from. It is the format of the character there for a non-empty bookmark, or of inserted text
    // for an empty one.
    pugi::xml_node format = scratch.append_copy(formatAtPosition(
        m_model, {}, old.start, old.end > old.start ? FormatOf::CharacterThere : FormatOf::InsertedText));
    m_text.erase({}, old.start, old.end);
    // The bookmark is looked up again after the erase, because the edit may have moved or rebuilt
    // its nodes.
    BookmarkNodes nodes = findBookmark(m_model, name);
    pugi::xml_node paragraph = nodes.start.parent();
    while (paragraph && std::string_view(paragraph.name()) != "w:p")
        paragraph = paragraph.parent();
    // The text goes in right after the bookmark start within its parent; a start outside any
    // paragraph falls back to inserting at the old start position.
    int length = paragraph ? insertAtPoint(m_model, {}, paragraph,
                                           {nodes.start.parent(), nodes.start.next_sibling()}, text, format)
                           : insertAtPosition(m_model, {}, old.start, Bias::After, text, format);
    // The tracker is told of the inserted length at the old start, where the new text now begins.
    m_model.tracker().inserted({}, old.start, length, nullptr);
}

} // namespace wordproc
