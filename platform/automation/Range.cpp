/*
 * A Range is a handle over a shared span. SetRange changes that span in place, so every Font,
 * ParagraphFormat, ListFormat or Frames built from this range, which hold the same span object,
 * sees the new bounds. Duplicate tracks a copy instead, so the two ranges then move independently.
 * A range made for a bookmark writes its text through the bookmark and then reloads its span from
 * it.
 */
#include "platform/automation/Range.h"

#include "platform/automation/Error.h"
#include "platform/automation/Font.h"
#include "platform/automation/Frames.h"
#include "platform/automation/ListFormat.h"
#include "platform/automation/Paragraphs.h"
#include "platform/automation/ShapeRange.h"
#include "platform/wordproc/Document.h"
#include "platform/wordproc/DocumentFrames.h"
#include "platform/wordproc/DocumentSelection.h"
#include "platform/wordproc/DocumentShapes.h"
#include "platform/wordproc/DocumentTables.h"
#include "platform/wordproc/DocumentText.h"

namespace automation {

Range::Range(std::shared_ptr<wordproc::Document> document, std::shared_ptr<wordproc::Span> span,
             std::string bookmark)
    : m_document(std::move(document)), m_span(std::move(span)), m_bookmark(std::move(bookmark)) {}

int Range::start() const {
    return m_span->start;
}

int Range::end() const {
    return m_span->end;
}

void Range::SetRange(int start, int end) const {
    // Negative or reversed bounds throw before the span is touched.
    if (start < 0 || end < start)
        throw Error("区域的起止位置无效（" + std::to_string(start) + "，" + std::to_string(end) + "）。");
    int length = m_document->text().story(m_span->story).end;
    // Both bounds are clamped to the story's end: with an end of 100, SetRange(90, 150) gives
    // 90..100 and SetRange(150, 200) gives 100..100.
    m_span->start = std::min(start, length);
    m_span->end = std::min(end, length);
}

Range Range::Duplicate() const {
    return Range(m_document, m_document->text().track(*m_span), m_bookmark);
}

std::string Range::text() const {
    return m_document->text().text(*m_span);
}

void Range::setText(std::string_view text) const {
    // Without a bookmark, the text replaces the span directly.
    if (m_bookmark.empty()) {
        m_document->text().setText(*m_span, text);
        return;
    }
    wordproc::DocumentBookmarks& bookmarks = m_document->bookmarks();
    // The bookmark's extent after the replacement becomes this range's span.
    bookmarks.setText(m_bookmark, text);
    *m_span = bookmarks.span(m_bookmark);
}

void Range::InsertBefore(std::string_view text) const {
    m_document->text().insertBefore(*m_span, text);
}

void Range::InsertAfter(std::string_view text) const {
    m_document->text().insertAfter(*m_span, text);
}

Font Range::Font() const {
    m_document->text();
    return automation::Font(m_document, m_span);
}

ParagraphFormat Range::ParagraphFormat() const {
    m_document->text();
    return automation::ParagraphFormat(m_document, m_span);
}

Paragraphs Range::Paragraphs() const {
    wordproc::DocumentText& text = m_document->text();
    int first = text.paragraphAt(m_span->story, m_span->start);
    // For a non-empty range this finds the paragraph of the last character, not the one just past
    // it: for 10..20 it looks at 19. An empty range such as 10..10 looks at 10.
    int last = text.paragraphAt(m_span->story, std::max(m_span->start, m_span->end - 1));
    return automation::Paragraphs(m_document, m_span->story, first, last);
}

ListFormat Range::ListFormat() const {
    m_document->text();
    return automation::ListFormat(m_document, m_span);
}

int Range::Information(WdInformation type) const {
    // Only the in-table query is supported; any other type throws.
    if (type != WdInformation::WithInTable)
        throw Error("不支持所要求的信息类型。");
    // Returns the number of MsoTriState True or False rather than a bool.
    return number(m_document->text().inTable(*m_span) ? MsoTriState::True : MsoTriState::False);
}

void Range::Select() const {
    m_document->selection().select(*m_span);
}

ShapeRange Range::ShapeRange() const {
    // A range inside a text frame's story yields the shape that owns that story. Any other range
    // yields the shapes anchored within its span.
    if (m_span->story.kind == wordproc::StoryKind::TextFrame)
        return automation::ShapeRange(m_document, {m_span->story.key});
    return automation::ShapeRange(m_document, m_document->shapes().anchoredIn(*m_span));
}

Frames Range::Frames() const {
    m_document->text();
    return automation::Frames(m_document, m_span);
}

Fields Range::Fields() const {
    m_document->text();
    return automation::Fields(m_document);
}

MsoTextOrientation Range::orientation() const {
    // In a text frame the orientation belongs to the shape; elsewhere it comes from the text
    // direction the frames part keeps for the span.
    if (m_span->story.kind == wordproc::StoryKind::TextFrame)
        return m_document->shapes().textOrientation(m_span->story.key);
    return m_document->frames().textDirection(*m_span);
}

void Range::setOrientation(MsoTextOrientation orientation) const {
    // The setter takes the same two paths as the getter, so a value set here reads back through
    // the same store.
    if (m_span->story.kind == wordproc::StoryKind::TextFrame)
        m_document->shapes().setTextOrientation(m_span->story.key, orientation);
    else
        m_document->frames().setTextDirection(*m_span, orientation);
}

} // namespace automation
