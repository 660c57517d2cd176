#include "addin/PageNumberBox.h"

#include "addin/HostBuild.h"
#include "platform/automation/Application.h"
#include "platform/automation/Borders.h"
#include "platform/automation/Document.h"
#include "platform/automation/Error.h"
#include "platform/automation/Font.h"
#include "platform/automation/Frames.h"
#include "platform/automation/PageSetup.h"
#include "platform/automation/Paragraphs.h"
#include "platform/automation/Range.h"
#include "platform/automation/Sections.h"
#include "platform/automation/ShapeRange.h"
#include "platform/automation/Shapes.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace addin {

namespace {

using automation::WdHeaderFooterIndex;
using automation::WdParagraphAlignment;

constexpr std::string_view Dash = "—"; // U+2014
constexpr const char* EmptyNumber = "—  —";
constexpr int EmptyNumberLength = 4; // characters, as the hosts count them
constexpr int NumberOffset = 2;      // the field goes behind the dash and its blank
constexpr float BoxWidth = 22;       // points
constexpr const char* BoxChineseFont = "标准公文_仿宋";
constexpr const char* LatinFont = "Times New Roman";

struct PlacementRow {
    Paper paper;
    PageSide side;
    BoxPlacement placement;
};

// The box's top is the top margin that the landscape preset gives a page of that side, so that the box
// spans the type area from top to bottom.
constexpr PlacementRow Placements[] = {
    {Paper::Size16K, PageSide::Even, {2.4f, 1.8f, WdParagraphAlignment::Left}},
    {Paper::Size16K, PageSide::Odd, {2.4f, 2.3f, WdParagraphAlignment::Right}},
    {Paper::Size16K, PageSide::NotAlternating, {2.4f, 2.3f, WdParagraphAlignment::Center}},
    {Paper::A4, PageSide::Even, {2.3f, 2.6f, WdParagraphAlignment::Left}},
    {Paper::A4, PageSide::Odd, {2.3f, 2.8f, WdParagraphAlignment::Right}},
    {Paper::A4, PageSide::NotAlternating, {2.3f, 2.8f, WdParagraphAlignment::Center}},
};

// The height of the landscape type area: 18.4 - 2.3 - 1.8 cm on 16K, 21 - 2.8 - 2.6 cm on A4.
float boxHeight(Paper paper, const automation::Application& host) {
    constexpr float A4HeightPoints = 442.2f;
    return paper == Paper::A4 ? A4HeightPoints : host.CentimetersToPoints(14.3f);
}

float boxFontSize(Paper paper) {
    return paper == Paper::A4 ? 14 : 10.5f;
}

// The box's paragraph takes the look of the header it is put into: only the number shows, in the box's
// font, with no indent, spacing or border that would move it off its place.
void formatBoxParagraph(const automation::Range& paragraph, Paper paper) {
    automation::ParagraphFormat format = paragraph.ParagraphFormat();
    format.setCharacterUnitFirstLineIndent(0);
    format.setCharacterUnitLeftIndent(0);
    format.setLineSpacingRule(automation::WdLineSpacing::Single);
    format.setSpaceBefore(0);
    format.setSpaceAfter(0);
    automation::Borders borders = format.Borders();
    for (automation::WdBorderType side : {automation::WdBorderType::Top, automation::WdBorderType::Left,
                                          automation::WdBorderType::Bottom, automation::WdBorderType::Right})
        borders.Item(side).setLineStyle(automation::WdLineStyle::None);
    automation::Font font = paragraph.Font();
    font.setNameFarEast(BoxChineseFont);
    font.setNameAscii(LatinFont);
    font.setNameOther(LatinFont);
    font.setSize(boxFontSize(paper));
    font.setBold(false);
    font.setColor(automation::WdColor::Automatic);
}

// The framed paragraph's text, without its mark.
automation::Range frameText(const automation::Frame& frame) {
    automation::Range text = frame.Range().Duplicate();
    text.SetRange(text.start(), std::max(text.start(), text.end() - 1));
    return text;
}

void setAlignment(const automation::Range& text, WdParagraphAlignment alignment) {
    text.ParagraphFormat().setAlignment(alignment);
}

// The frames of a header that hold a page number.
std::vector<automation::Frame> boxesOf(const automation::HeaderFooter& header) {
    std::vector<automation::Frame> boxes;
    automation::Frames frames = header.Range().Frames();
    for (int i = 1; i <= frames.Count(); ++i) {
        automation::Frame frame = frames.Item(i);
        if (isPageNumberText(frameText(frame).text()))
            boxes.push_back(frame);
    }
    return boxes;
}

// One box in the header for the pages of the side: a new one in front of its first paragraph outside a
// table (a frame cannot stand in a table), or the one it holds already, from the section it showed the
// header of.
void putBox(const automation::HeaderFooter& header, Paper paper, PageSide side,
            const automation::Application& host) {
    if (std::vector<automation::Frame> boxes = boxesOf(header); !boxes.empty()) {
        writePageNumber(frameText(boxes.front()));
        placePageNumberBox({boxes.front(), side}, paper, side, host);
        return;
    }
    automation::Paragraphs paragraphs = header.Range().Paragraphs();
    int first = 1;
    while (first < paragraphs.Count() &&
           paragraphs.Item(first).Range().Information(automation::WdInformation::WithInTable) !=
               automation::number(automation::MsoTriState::False))
        ++first;
    automation::Range paragraph = paragraphs.Item(first).Range();
    paragraph.InsertBefore(std::string(EmptyNumber) + "\r");
    paragraph.SetRange(paragraph.start(), paragraph.start() + EmptyNumberLength + 1);
    automation::Frame frame = paragraph.Frames().Add(paragraph);
    formatBoxParagraph(paragraph, paper);
    writePageNumber(frameText(frame));
    frame.Range().setOrientation(automation::MsoTextOrientation::Downward);
    placePageNumberBox({frame, side}, paper, side, host);
}

// The section after the landscape one goes on showing the headers and footers that it showed, not the
// boxes and not footers without page numbers.
void keepFollowing(const automation::Document& document, int section, bool evenPages) {
    if (section >= document.Sections().Count())
        return;
    automation::Section next = document.Sections().Item(section + 1);
    for (const automation::HeadersFooters& kind : {next.Headers(), next.Footers()}) {
        for (WdHeaderFooterIndex type : {WdHeaderFooterIndex::Primary, WdHeaderFooterIndex::EvenPages}) {
            automation::HeaderFooter header = kind.Item(type);
            if ((type == WdHeaderFooterIndex::Primary || evenPages) && header.linkToPrevious())
                header.setLinkToPrevious(false);
        }
    }
}

// The landscape pages show their numbers in their boxes: the page numbers go from their footers, and
// the rest of the footers stays.
void clearFooterNumbers(const automation::Section& section, bool evenPages) {
    for (WdHeaderFooterIndex type : {WdHeaderFooterIndex::Primary, WdHeaderFooterIndex::EvenPages}) {
        if (type == WdHeaderFooterIndex::EvenPages && !evenPages)
            continue;
        automation::PageNumbers numbers = section.Footers().Item(type).PageNumbers();
        while (numbers.Count() > 0)
            numbers.Item(1).Delete();
    }
}

std::optional<PageNumberBox> boxInText(const automation::Section& section) {
    automation::ShapeRange shapes = section.Range().ShapeRange();
    for (int i = 1; i <= shapes.Count(); ++i) {
        automation::Shape shape = shapes.Item(i);
        std::string text;
        try {
            text = shape.TextFrame().TextRange().text();
        } catch (const automation::Error&) {
            continue; // a line or a picture holds no text
        }
        if (isPageNumberText(text))
            return PageNumberBox{shape, std::nullopt};
    }
    return std::nullopt;
}

} // namespace

BoxPlacement pageNumberBoxPlacement(Paper paper, PageSide side) {
    for (const PlacementRow& row : Placements) {
        if (row.paper == paper && row.side == side)
            return row.placement;
    }
    throw automation::Error("页码框没有这种位置。");
}

bool isPageNumberText(std::string_view text) {
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    const std::string open = std::string(Dash) + " ";
    const std::string close = " " + std::string(Dash);
    if (text.size() <= open.size() + close.size() || !text.starts_with(open) || !text.ends_with(close))
        return false;
    std::string_view digits = text.substr(open.size(), text.size() - open.size() - close.size());
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

void writePageNumber(const automation::Range& text) {
    text.setText(EmptyNumber);
    automation::Range number = text.Duplicate();
    number.SetRange(text.start() + NumberOffset, text.start() + NumberOffset);
    text.Fields().Add(number, automation::WdFieldType::Page);
}

automation::Range PageNumberBox::text() const {
    if (const automation::Frame* frame = std::get_if<automation::Frame>(&holder))
        return frameText(*frame);
    return std::get<automation::Shape>(holder).TextFrame().TextRange();
}

void addPageNumberBoxes(const automation::Application& host, const automation::Section& section,
                        Paper paper) {
    const bool alternate = pagesAlternate(host);
    automation::PageSetup page = section.PageSetup();
    if (alternate)
        page.setOddAndEvenPagesHeaderFooter(true);
    const bool evenPages = page.oddAndEvenPagesHeaderFooter();
    keepFollowing(host.ActiveDocument(), section.index(), evenPages);
    clearFooterNumbers(section, evenPages);
    automation::HeadersFooters headers = section.Headers();
    putBox(headers.Item(WdHeaderFooterIndex::Primary), paper,
           alternate ? PageSide::Odd : PageSide::NotAlternating, host);
    if (evenPages)
        putBox(headers.Item(WdHeaderFooterIndex::EvenPages), paper,
               alternate ? PageSide::Even : PageSide::NotAlternating, host);
}

std::vector<PageNumberBox> findPageNumberBoxes(const automation::Application& host,
                                               const automation::Section& section) {
    std::vector<PageNumberBox> boxes;
    // A landscape page always comes behind a section break: the first section holds no box of a header.
    const bool alternate = pagesAlternate(host);
    for (WdHeaderFooterIndex type : {WdHeaderFooterIndex::Primary, WdHeaderFooterIndex::EvenPages}) {
        automation::HeaderFooter header = section.Headers().Item(type);
        if (section.index() == 1 || header.linkToPrevious() || !header.exists())
            continue;
        PageSide side = !alternate                               ? PageSide::NotAlternating
                        : type == WdHeaderFooterIndex::EvenPages ? PageSide::Even
                                                                 : PageSide::Odd;
        for (const automation::Frame& frame : boxesOf(header))
            boxes.push_back({frame, side});
    }
    if (std::optional<PageNumberBox> old = boxInText(section))
        boxes.push_back(*old);
    return boxes;
}

void placePageNumberBox(const PageNumberBox& box, Paper paper, PageSide side,
                        const automation::Application& host) {
    const BoxPlacement placement = pageNumberBoxPlacement(paper, side);
    const float left = host.CentimetersToPoints(placement.left);
    const float top = host.CentimetersToPoints(placement.top);
    if (const automation::Frame* frame = std::get_if<automation::Frame>(&box.holder)) {
        frame->setRelativeHorizontalPosition(automation::WdRelativeHorizontalPosition::Page);
        frame->setRelativeVerticalPosition(automation::WdRelativeVerticalPosition::Page);
        frame->setHorizontalPosition(left);
        frame->setVerticalPosition(top);
        frame->setWidth(BoxWidth);
        frame->setHeight(boxHeight(paper, host));
    } else {
        const automation::Shape& shape = std::get<automation::Shape>(box.holder);
        shape.setRelativeHorizontalPosition(automation::WdRelativeHorizontalPosition::Page);
        shape.setRelativeVerticalPosition(automation::WdRelativeVerticalPosition::Page);
        shape.setLeft(left);
        shape.setTop(top);
        shape.setHeight(boxHeight(paper, host));
    }
    setAlignment(box.text(), placement.alignment);
}

} // namespace addin
