/*
 * Builds the rows that fill a joint document's masthead table and its block of seal placeholders.
 * mastheadCells gives one list of cells, and the same list drives the writing pass and each
 * formatting pass, so the text and the formats always land on the same cells. The first cell holds
 * the profile's section, the second the fixed "文件", and the rest hold authority placeholders. The
 * seal block is built once and reused by every row that inserts it.
 */
#include "composer/output/JointRows.h"

#include "platform/text/Encoding.h"

#include <vector>

namespace composer {

namespace {

constexpr const char* Seal = "发文机关";
// A name wider than this (in code-page bytes, ten Chinese characters) no longer fits its cell.
constexpr std::size_t FullWidthNameBytes = 20;
// Width in percent given to the first cell when the first authority's name is too long for it.
constexpr int HalfWidth = 50;
// The masthead is the document's first table.
constexpr int MastheadTable = 1;

std::string ideographicBlanks(int count) {
    std::string blanks;
    for (int i = 0; i < count; ++i)
        blanks += "\u3000";
    return blanks;
}

struct MastheadCell {
    int row;
    int column;
    std::string text;
};

// The cells in the order they are written and formatted: the first authority, "文件", the others.
std::vector<MastheadCell> mastheadCells(const std::string& firstAuthority, int authorities) {
    // Two or fewer authorities give three cells. Three or more add the third authority's row,
    // giving four cells.
    std::vector<MastheadCell> cells = {
        {1, 1, firstAuthority}, {1, 2, "文件"}, {2, 1, placeholder::SecondAuthority}};
    if (authorities > 2)
        cells.push_back({3, 1, placeholder::ThirdAuthority});
    return cells;
}

} // namespace

const std::string& SealPlaceholderBlock() {
    // Built on the first call and kept: two breaks, a line of three seal placeholders with six
    // ideographic blanks between them, four breaks, a line of two, then three breaks.
    static const std::string block = "\r\r" + ideographicBlanks(2) + Seal + ideographicBlanks(6) + Seal +
                                     ideographicBlanks(6) + Seal + "\r\r\r\r" + ideographicBlanks(7) + Seal +
                                     ideographicBlanks(6) + Seal + "\r\r\r";
    return block;
}

namespace slot {

SlotRow jointMasthead(int authorities) {
    return {[authorities](const OutputValues& v, DocumentEditor& doc) {
        const std::string& first = v.profile.section;
        std::vector<MastheadCell> cells = mastheadCells(first, authorities);
        for (const MastheadCell& cell : cells)
            doc.setCellText(MastheadTable, cell.row, cell.column, cell.text);
        // Only the first cell's name is measured. For example, eleven Chinese characters make 22
        // bytes, which is over 20, so that cell is narrowed to 50 %.
        if (text::gbkLength(first) > FullWidthNameBytes)
            doc.setCellFont(MastheadTable, 1, 1, FontChange::scaled(HalfWidth));
        for (const MastheadCell& cell : cells)
            doc.setCellFont(MastheadTable, cell.row, cell.column, FontChange::named(v.profile.fwzt));
        // A change that carries only the profile's bold flag, applied to every cell after the font
        // name.
        FontChange bold;
        bold.bold = v.profile.fwbold;
        for (const MastheadCell& cell : cells)
            doc.setCellFont(MastheadTable, cell.row, cell.column, bold);
    }};
}

SlotRow sealPlaceholders(int paragraph) {
    auto fill = [paragraph](const OutputValues&, DocumentEditor& doc) {
        doc.insertBefore(paragraph, SealPlaceholderBlock());
    };
    return {fill, {{SlotRole::Seals, paragraph}}};
}

} // namespace slot

} // namespace composer
