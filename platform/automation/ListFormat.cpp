/*
 * Removes list numbering from the paragraphs under a range's shared span.
 */
#include "platform/automation/ListFormat.h"

#include "platform/wordproc/Document.h"
#include "platform/wordproc/DocumentText.h"

namespace automation {

void ListFormat::RemoveNumbers() const {
    m_document->text().removeNumbering(*m_span);
}

} // namespace automation
