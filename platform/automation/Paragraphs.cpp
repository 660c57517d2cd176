/*
 * A Paragraph wraps a tracked span. Paragraphs is a window first..last over a story's paragraphs,
 * where a last of 0 means up to the story's current end, so Count follows paragraphs added later.
 */
#include "platform/automation/Paragraphs.h"

#include "platform/automation/Error.h"
#include "platform/automation/Range.h"
#include "platform/wordproc/Document.h"
#include "platform/wordproc/DocumentText.h"

namespace automation {

Range Paragraph::Range() const {
    return automation::Range(m_document, m_document->text().track(*m_span));
}

int Paragraphs::Count() const {
    // With first 1 and last 0 in a story of 5 paragraphs, this gives 5; with first 3 and last 4,
    // it gives 2.
    int last = m_last > 0 ? m_last : m_document->text().paragraphCount(m_story);
    return last - m_first + 1;
}

Paragraph Paragraphs::Item(int n) const {
    wordproc::DocumentText& text = m_document->text();
    if (n < 1 || n > Count())
        throw Error("所要求的段落不存在：第 " + std::to_string(n) + " 段（共 " + std::to_string(Count()) +
                    " 段）。");
    // Item n maps to story paragraph m_first + n - 1: with first 3, n 2 gives paragraph 4. The
    // paragraph is then tracked so the handle follows edits.
    return Paragraph(m_document, text.track(text.paragraph(m_story, m_first + n - 1)));
}

} // namespace automation
