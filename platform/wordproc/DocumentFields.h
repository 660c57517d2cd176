#pragma once
// Fields that the renderer works out on every page it lays out, as Range.Fields.Add puts them in: PAGE,
// the number of the page that shows the field.

#include "platform/wordproc/Span.h"

namespace wordproc {

class DocumentModel;

class DocumentFields {
public:
    explicit DocumentFields(DocumentModel& model) : m_model(model) {}

    // Puts a PAGE field in place of the span's characters, in their character format; the span then
    // holds the field's result. The result is the number that the layout model gives the place: in the
    // main text its page's, in a text box its anchor's, in a header or footer the first page of the
    // first section that shows it. Throws Error for a span over more than one paragraph.
    void addPageField(Span& span);

private:
    // The number that a PAGE field at the place shows where the layout model lays it out.
    int pageNumberAt(const Span& span);

    DocumentModel& m_model;
};

} // namespace wordproc
