#pragma once
// The list numbering of a range's paragraphs (Range.ListFormat).

#include <memory>

namespace wordproc {
class Document;
struct Span;
} // namespace wordproc

namespace automation {

class ListFormat {
public:
    ListFormat(std::shared_ptr<wordproc::Document> document, std::shared_ptr<wordproc::Span> span)
        : m_document(std::move(document)), m_span(std::move(span)) {}

    // The paragraphs that the range touches show no list number or bullet, whether their own or their
    // style's numbering gave them one.
    void RemoveNumbers() const;

private:
    std::shared_ptr<wordproc::Document> m_document;
    std::shared_ptr<wordproc::Span> m_span;
};

} // namespace automation
