/*
 * Connects the automation section objects to the document's engine. Every object holds only the
 * shared document and the keys that name its target: section number, header-or-footer kind and
 * type, and for a single page number its position. Each call looks the target up again in the
 * document's headersFooters() or sections() part, so no object caches data and each reflects the
 * document at the moment of the call. Sections narrows the document to sections first..last, and
 * its 1-based Item index is shifted onto the document's section numbers.
 */
#include "platform/automation/Sections.h"

#include "platform/automation/Error.h"
#include "platform/automation/PageSetup.h"
#include "platform/automation/Range.h"
#include "platform/wordproc/Document.h"
#include "platform/wordproc/DocumentHeadersFooters.h"
#include "platform/wordproc/DocumentSections.h"
#include "platform/wordproc/DocumentText.h"

namespace automation {

void PageNumbers::Add(WdPageNumberAlignment alignment, FirstPageNumber firstPage) const {
    m_document->headersFooters().addPageNumbers(m_section, m_kind, m_type, alignment, firstPage);
}

int PageNumbers::Count() const {
    return m_document->headersFooters().pageNumberCount(m_section, m_kind, m_type);
}

PageNumber PageNumbers::Item(int n) const {
    // Count() is asked again for the message, and n itself, still 1-based, is what PageNumber
    // keeps as its index.
    if (n < 1 || n > Count())
        throw Error("所要求的页码不存在：第 " + std::to_string(n) + " 个（共 " + std::to_string(Count()) +
                    " 个）。");
    return PageNumber(m_document, m_section, m_kind, m_type, n);
}

void PageNumber::Delete() const {
    m_document->headersFooters().deletePageNumber(m_section, m_kind, m_type, m_index);
}

bool PageNumbers::showFirstPageNumber() const {
    return m_document->headersFooters().showFirstPageNumber(m_section, m_kind);
}

void PageNumbers::setShowFirstPageNumber(bool show) const {
    m_document->headersFooters().setShowFirstPageNumber(m_section, m_kind, show);
}

bool PageNumbers::restartNumberingAtSection() const {
    return m_document->sections().restartsNumbering(m_section);
}

void PageNumbers::setRestartNumberingAtSection(bool restart) const {
    m_document->sections().setRestartsNumbering(m_section, restart);
}

int PageNumbers::startingNumber() const {
    return m_document->sections().startingNumber(m_section);
}

void PageNumbers::setStartingNumber(int number) const {
    m_document->sections().setStartingNumber(m_section, number);
}

PageNumbers HeaderFooter::PageNumbers() const {
    return automation::PageNumbers(m_document, m_section, m_kind, m_type);
}

Range HeaderFooter::Range() const {
    // The part number picks the Header or Footer story by m_kind. The range tracks that whole
    // story, so it moves with later edits instead of keeping fixed offsets.
    int part = m_document->headersFooters().ownPart(m_section, m_kind, m_type);
    wordproc::StoryId story{m_kind == wordproc::HeaderFooterKind::Header ? wordproc::StoryKind::Header
                                                                         : wordproc::StoryKind::Footer,
                            part};
    wordproc::DocumentText& text = m_document->text();
    return automation::Range(m_document, text.track(text.story(story)));
}

bool HeaderFooter::isHeader() const {
    return m_kind == wordproc::HeaderFooterKind::Header;
}

bool HeaderFooter::exists() const {
    return m_document->headersFooters().exists(m_section, m_kind, m_type);
}

bool HeaderFooter::linkToPrevious() const {
    return m_document->headersFooters().linkedToPrevious(m_section, m_kind, m_type);
}

void HeaderFooter::setLinkToPrevious(bool linked) const {
    m_document->headersFooters().setLinkedToPrevious(m_section, m_kind, m_type, linked);
}

HeaderFooter HeadersFooters::Item(WdHeaderFooterIndex index) const {
    // The 1..3 bound matches HeadersFooters::Count(), which always returns 3.
    if (automation::number(index) < 1 || automation::number(index) > 3)
        throw Error("所要求的页眉或页脚不存在（应为 1 到 3）。");
    return HeaderFooter(m_document, m_section, m_kind, index);
}

PageSetup Section::PageSetup() const {
    m_document->sections().properties(m_index); // the section must exist now
    // The section number is passed as both first and last: a page setup over exactly one section,
    // the same form Selection::PageSetup uses for a span of sections.
    return automation::PageSetup(m_document, m_index, m_index);
}

Range Section::Range() const {
    wordproc::DocumentText& text = m_document->text();
    return automation::Range(m_document, text.track(m_document->sections().span(m_index)));
}

HeadersFooters Section::Headers() const {
    // As in PageSetup(), the properties lookup is made only for its check and its result is
    // dropped, so a section number that is gone fails here rather than on later use.
    m_document->sections().properties(m_index);
    return HeadersFooters(m_document, m_index, wordproc::HeaderFooterKind::Header);
}

HeadersFooters Section::Footers() const {
    m_document->sections().properties(m_index);
    return HeadersFooters(m_document, m_index, wordproc::HeaderFooterKind::Footer);
}

Sections::Sections(std::shared_ptr<wordproc::Document> document) : m_document(std::move(document)) {
    m_document->sections();
}

int Sections::Count() const {
    // Example: m_first 2 with m_last 0 in a five-section document gives 5 - 2 + 1 = 4; a selection
    // inside section 3 (3..3) gives 1.
    int last = m_last > 0 ? m_last : m_document->sections().count();
    return last - m_first + 1;
}

Section Sections::Item(int index) const {
    if (index < 1 || index > Count())
        throw Error("所要求的节不存在：第 " + std::to_string(index) + " 节（共 " + std::to_string(Count()) +
                    " 节）。");
    // Maps the collection's index to a document section number, e.g. m_first 3 and index 2 give
    // section 4.
    return Section(m_document, m_first + index - 1);
}

} // namespace automation
