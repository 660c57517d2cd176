/*
 * Each call works out its paragraphs again from the target and passes them, with the border index,
 * to the document's text engine. A range target stands for its own span; any other target uses the
 * current selection.
 */
#include "platform/automation/Borders.h"

#include "platform/automation/Error.h"
#include "platform/wordproc/Document.h"
#include "platform/wordproc/DocumentSelection.h"
#include "platform/wordproc/DocumentText.h"

namespace automation {

namespace {

// The paragraphs that the target stands for: a range's, or the selection's.
wordproc::Span spanOf(wordproc::Document& document, const FormatTarget& target) {
    // A range target holds a shared span, so two dereferences give the span itself. For any other
    // target the selection's span is read fresh, so a selection-bound border follows the selection
    // as it moves.
    if (auto span = std::get_if<std::shared_ptr<wordproc::Span>>(&target))
        return **span;
    return document.selection().span();
}

} // namespace

WdLineStyle Border::lineStyle() const {
    return m_document->text().paragraphBorder(spanOf(*m_document, m_target), m_index);
}

void Border::setLineStyle(WdLineStyle lineStyle) const {
    m_document->text().setParagraphBorder(spanOf(*m_document, m_target), m_index, lineStyle);
}

WdColor Border::color() const {
    return m_document->text().paragraphBorderColor(spanOf(*m_document, m_target), m_index);
}

Border Borders::Item(WdBorderType index) const {
    // Only the five WdBorderType numbers, -1 (Top) to -5 (Horizontal), pass; for example 0 or -6
    // throws before any Border is made.
    if (automation::number(index) < -5 || automation::number(index) > -1)
        throw Error("边框的位置无效（应为 -1 到 -5）。");
    return Border(m_document, m_target, index);
}

} // namespace automation
