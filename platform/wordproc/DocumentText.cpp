/*
 * Answers the automation object model's paragraph, range, text and formatting requests against a
 * story's paragraph index in the document model. The index maps character positions to paragraph
 * entries, each with text, a mark and trailing positions. Readers resolve a position to its
 * paragraph and consult the style sheet. Writers edit the paragraphs' XML and report each
 * insertion or removal to the model's tracker, so that tracked spans move. Untracked spans passed
 * by reference are adjusted here instead.
 */
#include "platform/wordproc/DocumentText.h"

#include "platform/wordproc/DocumentModel.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/InlineText.h"
#include "platform/wordproc/PageGeometry.h"
#include "platform/wordproc/ParagraphBorders.h"
#include "platform/wordproc/ParagraphEdits.h"
#include "platform/wordproc/ParagraphFormatting.h"
#include "platform/wordproc/RunFormatting.h"
#include "platform/wordproc/StyleSheet.h"
#include "platform/wordproc/TextInsertion.h"
#include "platform/wordproc/Xml.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wordproc {

namespace {

// The paragraphs a span touches: those it overlaps, or the one that holds a collapsed span.
std::vector<const ParagraphEntry*> touched(const StoryIndex& index, const Span& span) {
    std::vector<const ParagraphEntry*> result;
    if (index.paragraphs.empty())
        return result;
    // A collapsed span touches only the paragraph holding its start; otherwise the last touched
    // one holds end - 1, so a span ending exactly at a paragraph's start does not reach it.
    std::size_t first = index.find(span.start);
    std::size_t last = span.end > span.start ? index.find(span.end - 1) : first;
    for (std::size_t i = first; i <= last; ++i)
        result.push_back(&index.paragraphs[i]);
    return result;
}

} // namespace

int DocumentText::paragraphCount(StoryId story) const {
    return static_cast<int>(m_model.story(story).paragraphs.size());
}

Span DocumentText::paragraph(StoryId story, int n) const {
    const StoryIndex& index = m_model.story(story);
    if (n < 1 || n > static_cast<int>(index.paragraphs.size()))
        throw Error("所要求的段落不存在：第 " + std::to_string(n) + " 段（共 " +
                    std::to_string(index.paragraphs.size()) + " 段）。");
    const ParagraphEntry& entry = index.paragraphs[static_cast<std::size_t>(n - 1)];
    // The end is one past the mark, so the span includes the paragraph mark.
    return {story, entry.start, entry.markPosition() + 1};
}

int DocumentText::paragraphAt(StoryId story, int position) const {
    const StoryIndex& index = m_model.story(story);
    if (index.paragraphs.empty())
        throw Error("这段文字没有段落。");
    return static_cast<int>(index.find(position)) + 1;
}

bool DocumentText::inTable(const Span& span) const {
    return inTableCell(m_model.story(span.story).holding(span.start).node);
}

Span DocumentText::story(StoryId story) const {
    return {story, 0, m_model.story(story).length};
}

Span DocumentText::range(int start, int end) const {
    if (start < 0 || end < start)
        throw Error("区域的起止位置无效（" + std::to_string(start) + "，" + std::to_string(end) + "）。");
    int length = m_model.story({}).length;
    // The story id is left default, which is the main text; both ends are clamped, so a range
    // wholly behind the text collapses to its end.
    return {{}, std::min(start, length), std::min(end, length)};
}

std::string DocumentText::text(const Span& span) const {
    std::string result;
    for (const ParagraphEntry* entry : touched(m_model.story(span.story), span)) {
        // from and to are offsets within the paragraph; inline text is read only up to textLength,
        // and anything past it is the mark or trailing positions.
        int from = std::max(span.start, entry->start) - entry->start;
        int to = std::min(span.end, entry->end()) - entry->start;
        result += inlineText(entry->node, from, std::min(to, entry->textLength));
        if (to > entry->textLength)
            result += entry->mark == MarkKind::CellEnd ? "\r\a" : "\r";
        // Each trailing position the span reaches past the mark adds "\r\a". With textLength 5 and
        // trailer 1, to = 7 gives the text, the mark and one "\r\a"; to = 6 stops after the mark.
        for (int extra = 0; extra < entry->trailer && to > entry->textLength + 1 + extra; ++extra)
            result += "\r\a";
    }
    return result;
}

std::shared_ptr<Span> DocumentText::track(const Span& span) {
    return m_model.tracker().track(span);
}

void DocumentText::insertBefore(Span& span, std::string_view text, Bias bias) {
    pugi::xml_document scratch;
    // The format is copied into a scratch document so that the insertion, which edits the model's
    // XML, works from a copy its own changes do not touch.
    pugi::xml_node format =
        scratch.append_copy(formatAtPosition(m_model, span.story, span.start, FormatOf::InsertedText));
    int at = span.start;
    int length = insertAtPosition(m_model, span.story, at, bias, text, format);
    m_model.tracker().inserted(span.story, at, length, &span);
    // A tracked span is moved by the tracker; an untracked one only has its end pushed past the
    // new text.
    if (!m_model.tracker().tracks(&span))
        span.end += length;
}

void DocumentText::insertAfter(Span& span, std::string_view text) {
    const StoryIndex& index = m_model.story(span.story);
    int at = span.end;
    Bias bias = Bias::After;
    if (at > 0) {
        const ParagraphEntry& last = index.holding(at - 1);
        // Only a span ending behind the mark of the paragraph holding its last character needs
        // another insertion point.
        if (at > last.markPosition()) {
            // Behind a whole paragraph: the next one's start, or in front of a mark nothing can follow.
            bool closing = last.mark != MarkKind::Plain || at > last.markPosition() + 1;
            // Example: a plain mark at 14 and an end at 15 give the next paragraph's start with
            // Before bias. A cell-end mark, or an end reaching into trailing positions, gives 14
            // with After bias, in front of the mark.
            at = closing ? last.markPosition() : at;
            bias = closing ? Bias::After : Bias::Before;
        }
    }
    pugi::xml_document scratch;
    pugi::xml_node format =
        scratch.append_copy(formatAtPosition(m_model, span.story, at, FormatOf::InsertedText));
    int length = insertAtPosition(m_model, span.story, at, bias, text, format);
    m_model.tracker().inserted(span.story, at, length, &span);
    if (!m_model.tracker().tracks(&span))
        span.end += length;
}

void DocumentText::setText(Span& span, std::string_view text) {
    pugi::xml_document scratch;
    pugi::xml_node format =
        scratch.append_copy(formatAtPosition(m_model, span.story, span.start, FormatOf::CharacterThere));
    erase(span.story, span.start, span.end);
    if (!m_model.tracker().tracks(&span))
        span.end = span.start;
    // Before bias keeps the new text in front of whatever takes no room at the collapsed start.
    int length = insertAtPosition(m_model, span.story, span.start, Bias::Before, text, format);
    m_model.tracker().inserted(span.story, span.start, length, &span);
    if (!m_model.tracker().tracks(&span))
        span.end += length;
}

void DocumentText::removeNumbering(const Span& span) {
    const StyleSheet& styles = m_model.styleSheet();
    for (const ParagraphEntry* entry : touched(m_model.story(span.story), span)) {
        pugi::xml_node numbering = styles.paragraphProperty(entry->node, {"w:numPr"});
        // The property is resolved through the style, so numbering inherited from a style is found
        // too; a numId of 0 already means no number.
        if (!numbering || xml::numberAttribute(numbering.child("w:numId"), "w:val", 0) == 0)
            continue;
        // An own numbering of none outweighs the style's.
        pugi::xml_node own =
            xml::ensureChild(ensureParagraphProperties(entry->node), "w:numPr", xml::paragraphPropertyOrder);
        own.remove_children();
        own.append_child("w:numId").append_attribute("w:val") = 0;
    }
}

void DocumentText::erase(StoryId story, int from, int to) {
    std::vector<const ParagraphEntry*> entries = touched(m_model.story(story), {story, from, to});
    // The paragraph list is taken before any edit, while its positions still match the story.
    if (from >= to)
        return;
    // Paragraphs are edited last to first, so the positions of the entries not yet handled are
    // unchanged by the edits.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const ParagraphEntry& entry = **it;
        int localFrom = std::max(from, entry.start) - entry.start;
        int localTo = std::min(to, entry.end()) - entry.start;
        int textTo = std::min(localTo, entry.textLength);
        if (localFrom < textTo) {
            eraseInline(entry.node, localFrom, textTo);
            m_model.tracker().erased(story, entry.start + localFrom, entry.start + textTo);
        }
        pugi::xml_node next = nextParagraph(entry.node);
        // The mark goes when the range covers it and starts no later than it. Only a plain mark
        // with a following paragraph is joined, so cell and story ends stay.
        bool markGoes = localFrom <= entry.textLength && localTo > entry.textLength;
        if (markGoes && entry.mark == MarkKind::Plain && next) {
            joinWithNext(entry.node, next);
            // After the text is removed the mark sits at localFrom. Erasing [3, 8) from a
            // paragraph at 0 with textLength 5 reports 3..5 for the text, then 3..4 for the mark.
            int mark = entry.start + std::min(localFrom, entry.textLength);
            m_model.tracker().erased(story, mark, mark + 1);
        }
    }
    // The model hears once, after all paragraphs are edited.
    m_model.textChanged(story);
}

void DocumentText::applyCharFormat(const Span& span, const CharFormat& format) {
    if (span.start >= span.end)
        return;
    for (const ParagraphEntry* entry : touched(m_model.story(span.story), span)) {
        int from = std::max(span.start, entry->start) - entry->start;
        int to = std::min(span.end, entry->end()) - entry->start;
        forEachRunIn(entry->node, from, std::min(to, entry->textLength), [&](pugi::xml_node run) {
            wordproc::applyCharFormat(ensureRunProperties(run), format);
        });
        // A span covering the mark also formats the mark's own run properties.
        if (to > entry->textLength)
            wordproc::applyCharFormat(ensureMarkProperties(entry->node), format);
    }
}

CharFormat DocumentText::charFormat(const Span& span) const {
    // Run properties are resolved from those at the position, then through the paragraph and its
    // style.
    pugi::xml_node properties = formatAtPosition(m_model, span.story, span.start, FormatOf::CharacterThere);
    const StoryIndex& index = m_model.story(span.story);
    pugi::xml_node paragraph = index.holding(span.start).node;
    const StyleSheet& styles = m_model.styleSheet();
    return resolveCharFormat(
        [&](const PropertyKey& key) { return styles.runProperty(properties, paragraph, key); });
}

void DocumentText::applyParaFormat(const Span& span, const ParaFormat& format) {
    const StyleSheet& styles = m_model.styleSheet();
    for (const ParagraphEntry* entry : touched(m_model.story(span.story), span)) {
        pugi::xml_node mark = entry->node.child("w:pPr").child("w:rPr");
        // The mark's resolved font size gives the width of one character unit for character-unit
        // indents.
        float size = *resolveCharFormat([&](const PropertyKey& key) {
                          return styles.runProperty(mark, entry->node, key);
                      }).size;
        // Points become twips at 20 each: 10.5 pt gives 210 twips per character.
        UnitMeasures units{static_cast<int>(std::lround(size * 20)), lineUnitTwips(m_model.body())};
        wordproc::applyParaFormat(ensureParagraphProperties(entry->node), format, units);
    }
}

ParaFormat DocumentText::paraFormat(const Span& span) const {
    const StoryIndex& index = m_model.story(span.story);
    pugi::xml_node paragraph = index.holding(span.start).node;
    const StyleSheet& styles = m_model.styleSheet();
    return resolveParaFormat(
        [&](const PropertyKey& key) { return styles.paragraphProperty(paragraph, key); });
}

automation::WdLineStyle DocumentText::paragraphBorder(const Span& span,
                                                      automation::WdBorderType border) const {
    pugi::xml_node paragraph = m_model.story(span.story).holding(span.start).node;
    return paragraphBorderStyle(m_model.styleSheet(), paragraph, border);
}

automation::WdColor DocumentText::paragraphBorderColor(const Span& span,
                                                       automation::WdBorderType border) const {
    pugi::xml_node paragraph = m_model.story(span.story).holding(span.start).node;
    return wordproc::paragraphBorderColor(StyleSheet(m_model.stylesRoot()), paragraph, border);
}

void DocumentText::setParagraphBorder(const Span& span, automation::WdBorderType border,
                                      automation::WdLineStyle lineStyle) {
    const StyleSheet& styles = m_model.styleSheet();
    // Every touched paragraph gets the style; the readers above consult only the first one.
    for (const ParagraphEntry* entry : touched(m_model.story(span.story), span))
        setParagraphBorderStyle(styles, entry->node, border, lineStyle);
}

} // namespace wordproc
