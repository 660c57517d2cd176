/*
 * Inserts a PAGE field over a span that lies inside one paragraph and fills the field's result
 * with a page number taken from the main text's layout. addPageField first writes the number as
 * the span's text. It then wraps the runs that now hold that text with field-character runs and
 * reports the story's change to the model. pageNumberAt picks the page by story kind: main text
 * directly, a text frame through its anchor, and a header or footer through the first section that
 * shows it.
 */
#include "platform/wordproc/DocumentFields.h"

#include "platform/wordproc/DocumentHeadersFooters.h"
#include "platform/wordproc/DocumentModel.h"
#include "platform/wordproc/DocumentSections.h"
#include "platform/wordproc/DocumentShapes.h"
#include "platform/wordproc/DocumentText.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/InlineText.h"
#include "platform/wordproc/LayoutModel.h"

#include <string>
#include <vector>

namespace wordproc {

namespace {

// A run of the field's own (its characters take no room), with the result's character format.
pugi::xml_node fieldRun(pugi::xml_node result, bool before) {
    // The new run goes directly before or after the result run, and a copy of the result's w:rPr
    // keeps the field's own runs in the same character format.
    pugi::xml_node run = before ? result.parent().insert_child_before("w:r", result)
                                : result.parent().insert_child_after("w:r", result);
    if (pugi::xml_node properties = result.child("w:rPr"))
        run.append_copy(properties);
    return run;
}

void fieldCharacter(pugi::xml_node run, const char* type) {
    run.append_child("w:fldChar").append_attribute("w:fldCharType") = type;
}

// The first section that shows the header or footer part.
int sectionShowing(DocumentModel& model, StoryId story) {
    // Sections are tried in ascending order, each with its three part types, and the first match
    // wins. For example, a footer shown only by section 3's even pages gives 3; a part that no
    // section shows falls back to section 1.
    HeaderFooterKind kind =
        story.kind == StoryKind::Header ? HeaderFooterKind::Header : HeaderFooterKind::Footer;
    DocumentHeadersFooters headersFooters(model);
    int sections = DocumentSections(model).count();
    for (int section = 1; section <= sections; ++section) {
        for (auto type :
             {automation::WdHeaderFooterIndex::Primary, automation::WdHeaderFooterIndex::FirstPage,
              automation::WdHeaderFooterIndex::EvenPages}) {
            if (headersFooters.shownPart(section, kind, type) == story.key)
                return section;
        }
    }
    return 1;
}

} // namespace

int DocumentFields::pageNumberAt(const Span& span) {
    // The main text is laid out afresh on each call; with no laid lines every place counts as page
    // 1.
    LaidOut layout = layOutMainText(m_model);
    if (layout.lines.empty())
        return 1;
    switch (span.story.kind) {
    case StoryKind::Main:
        return layout.lines[layout.lineAt(span.start)].pageNumber;
    case StoryKind::TextFrame:
        // Text in a frame story takes the page of the line that holds its anchor position in the
        // main text.
        return layout.lines[layout.lineAt(DocumentShapes(m_model).anchorPosition(span.story.key))].pageNumber;
    case StoryKind::Header:
    case StoryKind::Footer:
        break;
    }
    // The page of the first laid line in the showing section is used; when no line belongs to that
    // section the result is 1.
    int section = sectionShowing(m_model, span.story);
    for (const LaidLine& line : layout.lines) {
        if (line.section == section)
            return line.pageNumber;
    }
    return 1;
}

void DocumentFields::addPageField(Span& span) {
    DocumentText text(m_model);
    const StoryIndex& before = m_model.story(span.story);
    // The last character is compared with the first, and an empty span falls back to its start.
    // For a span 10..15 this compares the paragraphs holding 10 and 14.
    if (before.paragraphs.empty() ||
        before.find(span.start) != before.find(std::max(span.start, span.end - 1)))
        throw Error("域只能放在一个段落之中。");
    // The number is worked out from the layout before the span's characters are replaced.
    std::string number = std::to_string(pageNumberAt(span));
    text.setText(span, number);
    // The story is looked up again after setText rather than reusing `before`, and the runs are
    // collected by offsets relative to the paragraph's start.
    const ParagraphEntry& entry = m_model.story(span.story).holding(span.start);
    std::vector<pugi::xml_node> runs;
    forEachRunIn(entry.node, span.start - entry.start, span.end - entry.start,
                 [&runs](pugi::xml_node run) { runs.push_back(run); });
    if (runs.empty())
        throw Error("无法在这里插入域。");
    // Each of the three field runs is inserted directly before the first result run, so making
    // them in the order begin, instruction, separate leaves them in that order ahead of the
    // result.
    fieldCharacter(fieldRun(runs.front(), true), "begin");
    pugi::xml_node instruction = fieldRun(runs.front(), true).append_child("w:instrText");
    instruction.append_attribute("xml:space") = "preserve";
    instruction.text() = " PAGE ";
    fieldCharacter(fieldRun(runs.front(), true), "separate");
    // The end character follows the last result run, so the field encloses every run that holds
    // the number.
    fieldCharacter(fieldRun(runs.back(), false), "end");
    m_model.textChanged(span.story);
}

} // namespace wordproc
