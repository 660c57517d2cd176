/*
 * Keeps the document's selection: a Span held in the model, plus this object's own state (which
 * end is active, a selected shape, and character formats waiting for typed text). Moves go through
 * moveSteps with a step function, or through the layout for lines and pages, and all end in
 * moveActiveEnd, which either collapses to the new place or extends from the anchor. select resets
 * the shape, the active end and the pending formats. Typing and formatting go to m_text, and
 * section breaks go to DocumentSections.
 */
#include "platform/wordproc/DocumentSelection.h"

#include "platform/wordproc/DocumentModel.h"
#include "platform/wordproc/DocumentSections.h"
#include "platform/wordproc/DocumentShapes.h"
#include "platform/wordproc/DocumentText.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/LayoutModel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace wordproc {

namespace {

// The format that `top` gives over `base`, font names spreading as RunFormatting writes them: Name to
// every script, NameAscii to Latin text.
void overlay(CharFormat& base, const CharFormat& top) {
    // Copies a field only when top sets it, so an unset field of top leaves base as it was.
    auto take = [](auto& into, const auto& from) {
        if (from)
            into = from;
    };
    // The order matters. With top setting name to A and nameAscii to B, all four fonts first
    // become A, then name, nameAscii and nameOther become B, and nameFarEast stays A. The specific
    // names are applied last.
    for (auto* font : {&base.name, &base.nameAscii, &base.nameOther, &base.nameFarEast})
        take(*font, top.name);
    for (auto* font : {&base.name, &base.nameAscii, &base.nameOther})
        take(*font, top.nameAscii);
    take(base.nameOther, top.nameOther);
    take(base.nameFarEast, top.nameFarEast);
    take(base.size, top.size);
    take(base.bold, top.bold);
    take(base.italic, top.italic);
    take(base.color, top.color);
    take(base.scaling, top.scaling);
    take(base.spacing, top.spacing);
}

// The next place of an insertion point to the right or left by one character, or -1 at the story's end.
int characterStep(const StoryIndex& index, int position, DocumentSelection::Direction direction) {
    std::size_t i = index.find(position);
    const ParagraphEntry& entry = index.paragraphs[i];
    // Forward, the caret steps one character at a time up to the paragraph's mark, and from the
    // mark it jumps to the next paragraph's start.
    if (direction == DocumentSelection::Direction::Forward) {
        if (position < entry.markPosition())
            return position + 1;
        return i + 1 < index.paragraphs.size() ? index.paragraphs[i + 1].start : -1;
    }
    // Backward, the caret moves one character but never past the paragraph's mark. From a
    // paragraph's start it goes to the mark of the paragraph in front, or -1 in the first
    // paragraph.
    if (position > entry.start)
        return std::min(position - 1, entry.markPosition());
    return i > 0 ? index.paragraphs[i - 1].markPosition() : -1;
}

// The paragraph start that a move by paragraphs reaches from the position, or -1.
int paragraphStep(const StoryIndex& index, int position, DocumentSelection::Direction direction) {
    std::size_t i = index.find(position);
    if (direction == DocumentSelection::Direction::Forward)
        return i + 1 < index.paragraphs.size() ? index.paragraphs[i + 1].start : -1;
    // Backward from inside a paragraph, the move reaches that paragraph's start. From a start, it
    // reaches the start of the paragraph in front.
    if (position > index.paragraphs[i].start)
        return index.paragraphs[i].start;
    return i > 0 ? index.paragraphs[i - 1].start : -1;
}

} // namespace

const Span& DocumentSelection::span() const {
    return m_model.selection();
}

void DocumentSelection::select(const Span& span) {
    int length = m_model.story(span.story).length;
    // Both ends are clamped into the story, and the end is never in front of the start. In a story
    // 20 long, {8, 3} becomes 8–8 and {-5, 30} becomes 0–20.
    int start = std::clamp(span.start, 0, length);
    m_model.selection() = {span.story, start, std::clamp(span.end, start, length)};
    m_shape.reset();
    m_activeAtStart = false;
    m_pending = {};
}

void DocumentSelection::selectShape(int id) {
    DocumentShapes shapes(m_model);
    int position = shapes.anchorPosition(id);
    select({{}, position, position});
    // select clears m_shape, so the shape is recorded after the caret has been put at its anchor.
    m_shape = id;
}

int DocumentSelection::activeEnd() const {
    const Span& selected = span();
    return m_activeAtStart ? selected.start : selected.end;
}

void DocumentSelection::moveActiveEnd(int position, automation::WdMovementType movement) {
    Span selected = span();
    // The anchor is the end that is not active. Move brings it along, which collapses the
    // selection at the position.
    int anchor = m_activeAtStart ? selected.end : selected.start;
    if (movement == automation::WdMovementType::Move)
        anchor = position;
    select({selected.story, std::min(anchor, position), std::max(anchor, position)});
    // The active end is the start only when the new position lies in front of the anchor. An empty
    // result counts as active at its end.
    m_activeAtStart = position < anchor;
}

bool DocumentSelection::collapseFor(int direction) {
    Span selected = span();
    m_shape.reset();
    // The shape is dropped even for an empty selection. True tells the caller that collapsing a
    // real selection used up one unit.
    if (selected.start == selected.end)
        return false;
    int at = direction > 0 ? selected.end : selected.start;
    select({selected.story, at, at});
    return true;
}

int DocumentSelection::moveCharacters(int count, automation::WdMovementType movement) {
    return moveSteps(count, movement, characterStep);
}

int DocumentSelection::moveSteps(int count, automation::WdMovementType movement,
                                 int (*step)(const StoryIndex&, int, Direction)) {
    // Moving a non-empty selection first collapses it on the side of the movement, and that counts
    // as one unit. Moving 3 forward from 5–9 collapses to 9 and then takes two steps. The count
    // returned is the steps taken, which is fewer than asked when the story ends first.
    int moved = movement == automation::WdMovementType::Move && count != 0 && collapseFor(count) ? 1 : 0;
    const StoryIndex& index = m_model.story(span().story);
    int position = activeEnd();
    for (int done = moved; done < std::abs(count); ++done) {
        int next = step(index, position, count > 0 ? Direction::Forward : Direction::Backward);
        if (next < 0)
            break;
        position = next;
        ++moved;
    }
    moveActiveEnd(position, movement);
    return moved;
}

int DocumentSelection::moveLines(int count, automation::WdMovementType movement) {
    int moved = movement == automation::WdMovementType::Move && count != 0 && collapseFor(count) ? 1 : 0;
    StoryId story = span().story;
    // Lines exist only in a layout, which is made only for the main text and text frames.
    if (story.kind != StoryKind::Main && story.kind != StoryKind::TextFrame)
        throw Error("在页眉和页脚中不能按行移动。");
    LaidOut layout =
        story.kind == StoryKind::Main ? layOutMainText(m_model) : layOutTextFrame(m_model, story.key);
    int position = activeEnd();
    auto from = static_cast<int>(layout.lineAt(position));
    int last = static_cast<int>(layout.lines.size()) - 1;
    // The target line is clamped between the first and the last, and a collapse that has already
    // counted one unit takes one line off the move.
    int to = std::clamp(from + (count > 0 ? 1 : -1) * (std::abs(count) - moved), 0, last);
    const LaidLine& target = layout.lines[static_cast<std::size_t>(to)];
    int column = position - layout.lines[static_cast<std::size_t>(from)].start;
    moveActiveEnd(std::min(target.start + column, target.lastCaret), movement);
    return moved + std::abs(to - from);
}

int DocumentSelection::moveParagraphs(int count, automation::WdMovementType movement) {
    return moveSteps(count, movement, paragraphStep);
}

void DocumentSelection::goToPage(int page) {
    LaidOut layout = layOutMainText(m_model);
    if (layout.lines.empty())
        throw Error("文档没有段落。");
    // An out-of-range page is clamped. The caret goes to the first line on that page or on a later
    // one, or to the last line's start when none is found.
    page = std::clamp(page, 1, layout.pages);
    auto first = std::find_if(layout.lines.begin(), layout.lines.end(),
                              [page](const LaidLine& line) { return line.page >= page; });
    int position = first == layout.lines.end() ? layout.lines.back().start : first->start;
    select({StoryId{}, position, position});
}

void DocumentSelection::typeText(std::string_view text) {
    if (m_shape)
        throw Error("选定的是图形，不能输入文字。");
    Span& selected = m_model.selection();
    // The selected text is erased first, so typing replaces it. The empty-paragraph test then sees
    // the paragraph as it is after the erase.
    if (selected.start < selected.end)
        m_text.erase(selected.story, selected.start, selected.end);
    StoryId story = selected.story;
    int at = selected.start;
    bool emptyParagraph = m_model.story(story).holding(at).textLength == 0;
    Span typed{story, at, at};
    // Only text holding a paragraph break asks breakBias where to go; other text goes in front of
    // what takes no room there.
    bool newParagraph = text.find_first_of("\r\n") != std::string_view::npos;
    m_text.insertBefore(typed, text, newParagraph ? breakBias(selected) : Bias::Before);
    // In an empty paragraph the mark takes the typed text's format, as the hosts keep a line's height.
    for (const CharFormat& pending : std::exchange(m_pending, {}))
        m_text.applyCharFormat({story, typed.start, typed.end + (emptyParagraph ? 1 : 0)}, pending);
}

void DocumentSelection::insertBreak(automation::WdBreakType kind) {
    using automation::WdBreakType;
    using automation::WdSectionStart;
    // A selected shape or a story other than the main text throws before anything changes.
    if (m_shape)
        throw Error("选定的是图形，不能插入分隔符。");
    if (span().story.kind != StoryKind::Main)
        throw Error("分隔符只能插入正文中。");
    // Line and page breaks are typed as the characters \v and \f, so, as with typing, they replace
    // the selection and take the pending formats.
    if (kind == WdBreakType::LineBreak || kind == WdBreakType::PageBreak) {
        typeText(kind == WdBreakType::LineBreak ? "\v" : "\f");
        return;
    }
    std::optional<WdSectionStart> start;
    switch (kind) {
    case WdBreakType::SectionBreakNextPage:
        start = WdSectionStart::NewPage;
        break;
    case WdBreakType::SectionBreakContinuous:
        start = WdSectionStart::Continuous;
        break;
    case WdBreakType::SectionBreakEvenPage:
        start = WdSectionStart::EvenPage;
        break;
    case WdBreakType::SectionBreakOddPage:
        start = WdSectionStart::OddPage;
        break;
    default:
        throw Error("分隔符的类型无效。");
    }
    // Section breaks replace the selection like typing, but the pending formats are dropped rather
    // than applied.
    Span& selected = m_model.selection();
    if (selected.start < selected.end)
        m_text.erase(selected.story, selected.start, selected.end);
    DocumentSections(m_model).insertBreak(selected.start, *start, breakBias(selected));
    m_pending = {};
}

std::string DocumentSelection::text() const {
    return m_text.text(span());
}

void DocumentSelection::setText(std::string_view text) {
    if (m_shape)
        throw Error("选定的是图形，不能设置文字。");
    // The span is kept, but the active end goes back to the end and pending formats are dropped.
    m_text.setText(m_model.selection(), text);
    m_activeAtStart = false;
    m_pending = {};
}

void DocumentSelection::applyCharFormat(const CharFormat& format) {
    // With a shape selected, the format goes to the whole text of its text frame.
    if (m_shape) {
        m_text.applyCharFormat(m_text.story(DocumentShapes(m_model).textFrame(*m_shape)), format);
        return;
    }
    const Span& selected = span();
    // At an insertion point the format is queued for the next typed text. charFormat shows the
    // queued formats overlaid in order, so a format just set there reads back.
    if (selected.start == selected.end)
        m_pending.push_back(format);
    else
        m_text.applyCharFormat(selected, format);
}

CharFormat DocumentSelection::charFormat() const {
    if (m_shape)
        return m_text.charFormat(m_text.story(DocumentShapes(m_model).textFrame(*m_shape)));
    CharFormat format = m_text.charFormat(span());
    for (const CharFormat& pending : m_pending)
        overlay(format, pending);
    return format;
}

Bias DocumentSelection::breakBias(const Span& at) const {
    const ParagraphEntry& entry = m_model.story(at.story).holding(at.start);
    // Only a caret at the mark of a paragraph with text goes behind what takes no room there. An
    // empty paragraph, whose start is its mark, takes Before.
    bool endOfText = entry.textLength > 0 && at.start == entry.markPosition();
    return endOfText ? Bias::After : Bias::Before;
}

int DocumentSelection::mainPosition() const {
    const Span& selected = span();
    // A text frame is placed in the main text at its shape's anchor. A header or footer has no
    // such place and throws.
    if (selected.story.kind == StoryKind::TextFrame)
        return DocumentShapes(m_model).anchorPosition(selected.story.key);
    if (selected.story.kind != StoryKind::Main)
        throw Error("选定内容在页眉或页脚中。");
    return activeEnd();
}

int DocumentSelection::information(automation::WdInformation what) const {
    using automation::MsoTriState;
    using automation::WdInformation;
    // WithInTable is answered in any story and needs no layout.
    if (what == WdInformation::WithInTable) {
        const Span& selected = span();
        bool inTable = inTableCell(m_model.story(selected.story).holding(selected.start).node);
        return automation::number(inTable ? MsoTriState::True : MsoTriState::False);
    }
    int position = mainPosition();
    // A selection whose active end is its end stands on its last character, not on the one after it:
    // a selected table cell is on the page of its own mark, even when the next cell starts a page.
    const Span& selected = span();
    // A selection 10–15, active at its end, is looked up at 14.
    if (selected.story.kind == StoryKind::Main && !m_activeAtStart && selected.end > selected.start)
        position = selected.end - 1;
    LaidOut layout = layOutMainText(m_model);
    if (layout.lines.empty())
        throw Error("文档没有段落。");
    const LaidLine& line = layout.lines[layout.lineAt(position)];
    switch (what) {
    case WdInformation::ActiveEndAdjustedPageNumber:
        return line.pageNumber;
    case WdInformation::ActiveEndSectionNumber:
        return DocumentSections(m_model).sectionAt(position);
    case WdInformation::ActiveEndPageNumber:
        return line.page;
    case WdInformation::NumberOfPagesInDocument:
        return layout.pages;
    case WdInformation::WithInTable:
        break;
    }
    // Any other value throws. WithInTable reaches this only through its switch case, which the
    // early return above never lets happen.
    throw Error("不支持所要求的信息类型。");
}

std::pair<int, int> DocumentSelection::sections() const {
    DocumentSections sections(m_model);
    const Span& selected = span();
    // For a text frame, both numbers are the section of its anchor. In a header or footer,
    // mainPosition throws.
    if (selected.story.kind != StoryKind::Main) {
        int section = sections.sectionAt(mainPosition());
        return {section, section};
    }
    // The last selected character decides the second number, so a selection ending right at a
    // section's start stays in the section in front. An empty selection uses its start for both.
    return {sections.sectionAt(selected.start),
            sections.sectionAt(std::max(selected.start, selected.end - 1))};
}

std::vector<int> DocumentSelection::shapes() const {
    // A selected shape, a text frame's own shape, nothing for a header or footer, and otherwise
    // the shapes anchored inside the selection.
    if (m_shape)
        return {*m_shape};
    const Span& selected = span();
    if (selected.story.kind == StoryKind::TextFrame)
        return {selected.story.key};
    if (selected.story.kind != StoryKind::Main)
        return {};
    return DocumentShapes(m_model).anchoredIn(selected);
}

} // namespace wordproc
