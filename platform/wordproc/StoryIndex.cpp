/*
 * Maps character positions in a story to the paragraphs that hold them. Indexer walks the block
 * content in document order, through tables, content controls and custom XML. It gives each
 * paragraph a start, the length of its text and one character for its mark, so the entries are in
 * position order, which the binary search in find needs. remeasureParagraphs keeps the index in
 * step after a paragraph is split, and holding returns the entry for a position.
 */
#include "platform/wordproc/StoryIndex.h"

#include "platform/wordproc/Error.h"
#include "platform/wordproc/InlineText.h"

#include <algorithm>
#include <string_view>

namespace wordproc {

namespace {

class Indexer {
public:
    explicit Indexer(Flavour flavour) : m_flavour(flavour) {}

    // Only paragraphs, tables and the wrappers are counted; other children add no characters.
    void blocks(pugi::xml_node container) {
        for (pugi::xml_node child : container.children()) {
            std::string_view name = child.name();
            if (name == "w:p")
                paragraph(child);
            else if (name == "w:tbl")
                table(child);
            else if (name == "w:sdt")
                blocks(child.child("w:sdtContent"));
            else if (name == "w:customXml")
                blocks(child);
        }
    }

    // The story's last paragraph ends in StoryEnd even when it closed a table cell. The index is
    // moved out, so the Indexer cannot be used again.
    StoryIndex finish() {
        if (!m_index.paragraphs.empty())
            m_index.paragraphs.back().mark = MarkKind::StoryEnd;
        m_index.length = m_position;
        return std::move(m_index);
    }

private:
    // The +1 is the paragraph mark: "abc" at 0 gives the next paragraph a start of 4.
    void paragraph(pugi::xml_node node) {
        ParagraphEntry entry;
        entry.node = node;
        entry.start = m_position;
        entry.textLength = inlineLength(node);
        m_position += entry.textLength + 1;
        m_index.paragraphs.push_back(entry);
    }

    // Counts a character behind the last paragraph indexed so far.
    void trailer() {
        // When no paragraph has been indexed yet, the character is not counted at all.
        if (!m_index.paragraphs.empty()) {
            ++m_index.paragraphs.back().trailer;
            ++m_position;
        }
    }

    // A table counts its cells' paragraph marks, as the paragraphs count its cells; WPS counts one
    // character more at its end, which every character offset behind a table shows.
    void table(pugi::xml_node node) {
        for (pugi::xml_node row : tableRows(node)) {
            for (pugi::xml_node cell : rowCells(row)) {
                std::size_t before = m_index.paragraphs.size();
                blocks(cell);
                // A cell without paragraphs marks nothing. Otherwise its last paragraph ends the
                // cell, even when that paragraph belongs to a nested table.
                if (m_index.paragraphs.size() > before)
                    m_index.paragraphs.back().mark = MarkKind::CellEnd;
            }
        }
        if (m_flavour == Flavour::Wps)
            trailer();
    }

    Flavour m_flavour;
    StoryIndex m_index;
    int m_position = 0;
};

// The children of that name, also those inside content controls and custom XML elements.
void collectWrapped(pugi::xml_node parent, std::string_view name, std::vector<pugi::xml_node>& found) {
    for (pugi::xml_node child : parent.children()) {
        std::string_view childName = child.name();
        if (childName == name)
            found.push_back(child);
        else if (childName == "w:sdt")
            collectWrapped(child.child("w:sdtContent"), name, found);
        else if (childName == "w:customXml")
            collectWrapped(child, name, found);
    }
}

} // namespace

std::vector<pugi::xml_node> tableRows(pugi::xml_node table) {
    std::vector<pugi::xml_node> rows;
    collectWrapped(table, "w:tr", rows);
    return rows;
}

std::vector<pugi::xml_node> rowCells(pugi::xml_node row) {
    std::vector<pugi::xml_node> cells;
    collectWrapped(row, "w:tc", cells);
    return cells;
}

bool inTableCell(pugi::xml_node paragraph) {
    // Any w:tc ancestor counts, so the paragraphs of nested tables are in a cell too.
    for (pugi::xml_node node = paragraph.parent(); node; node = node.parent()) {
        if (std::string_view(node.name()) == "w:tc")
            return true;
    }
    return false;
}

std::size_t StoryIndex::find(int position) const {
    // Picks the first paragraph whose end lies beyond the position. A position at or past the last
    // end falls to the last paragraph, and an empty index gives 0, which holding guards against.
    auto after = std::upper_bound(paragraphs.begin(), paragraphs.end(), position,
                                  [](int value, const ParagraphEntry& entry) { return value < entry.end(); });
    if (after == paragraphs.end())
        return paragraphs.empty() ? 0 : paragraphs.size() - 1;
    return static_cast<std::size_t>(after - paragraphs.begin());
}

// The paragraph at `at` was split into added + 1 sibling paragraphs, ending with its original
// node. The walk back by previous_sibling("w:p") needs the split-off paragraphs to be its directly
// preceding w:p siblings. Their lengths are measured afresh, and the difference between the new
// and old end shifts every later start and the story length.
void remeasureParagraphs(StoryIndex& index, std::size_t at, int added) {
    ParagraphEntry original = index.paragraphs[at];
    std::vector<ParagraphEntry> fresh(static_cast<std::size_t>(added) + 1);
    pugi::xml_node node = original.node;
    for (auto it = fresh.rbegin(); it != fresh.rend(); ++it, node = node.previous_sibling("w:p"))
        it->node = node;
    // The original node keeps its mark and what follows it; the parts split off end in ordinary marks.
    fresh.back().mark = original.mark;
    fresh.back().trailer = original.trailer;
    int position = original.start;
    for (ParagraphEntry& entry : fresh) {
        entry.start = position;
        entry.textLength = inlineLength(entry.node);
        position = entry.end();
    }
    int shift = position - original.end();
    index.paragraphs.erase(index.paragraphs.begin() + static_cast<std::ptrdiff_t>(at));
    index.paragraphs.insert(index.paragraphs.begin() + static_cast<std::ptrdiff_t>(at), fresh.begin(),
                            fresh.end());
    for (std::size_t i = at + fresh.size(); i < index.paragraphs.size(); ++i)
        index.paragraphs[i].start += shift;
    index.length += shift;
}

const ParagraphEntry& StoryIndex::holding(int position) const {
    if (paragraphs.empty())
        throw Error("这段文字里没有段落。");
    return paragraphs[find(position)];
}

StoryIndex buildStoryIndex(pugi::xml_node container, Flavour flavour) {
    Indexer indexer(flavour);
    indexer.blocks(container);
    return indexer.finish();
}

} // namespace wordproc
