// A template on arbitrary bytes, opened, edited as the output procedures edit templates, saved and
// opened again. The input is a whole package when it starts as a zip does; otherwise it is the main
// document part, then (after a NUL byte) the styles part and the settings part of a minimal package.
#include "platform/wordproc/Document.h"
#include "platform/wordproc/DocumentLayout.h"
#include "platform/wordproc/DocumentShapes.h"
#include "platform/wordproc/DocumentStyles.h"
#include "platform/wordproc/DocumentTables.h"
#include "platform/wordproc/DocumentText.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/Package.h"
#include "tests/fuzz/FuzzCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using wordproc::Span;
using wordproc::StoryId;

// The content-types part of the minimal package: parts ending in rels and xml get default types,
// and word/document.xml is overridden as the main document.
constexpr const char* ContentTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "</Types>";
// Points the package at word/document.xml as its main document part.
constexpr const char* PackageRelationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Target=\"word/document.xml\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\"/>"
    "</Relationships>";
// Links styles.xml and settings.xml from the main document. Both are listed even when the input is
// too short to supply those parts.
constexpr const char* DocumentRelationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Target=\"styles.xml\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\"/>"
    "<Relationship Id=\"rId2\" Target=\"settings.xml\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\"/>"
    "</Relationships>";

std::string packageOf(std::string_view input) {
    // Input that starts as a zip archive does is taken whole as the package. Any damage in it is
    // left for Document::fromBytes to refuse.
    if (input.starts_with("PK"))
        return std::string(input);
    wordproc::Package package;
    package.setPart("[Content_Types].xml", ContentTypes);
    package.setPart("_rels/.rels", PackageRelationships);
    package.setPart("word/_rels/document.xml.rels", DocumentRelationships);
    // The parts are cut from the input at each NUL in turn. For "A\0B", the document gets "A", the
    // styles get "B", and the settings are skipped because nothing is left.
    const char* parts[] = {"word/document.xml", "word/styles.xml", "word/settings.xml"};
    for (const char* part : parts) {
        // find returns npos when there is no NUL, so the min turns that into the rest of the
        // input. end never exceeds the size, so end + 1 cannot wrap.
        std::size_t end = std::min(input.find('\0'), input.size());
        // The document part is set even from empty input. The other two parts are set only while
        // input remains.
        if (!input.empty() || part == parts[0])
            package.setPart(part, std::string(input.substr(0, end)));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return package.toBytes(wordproc::Compression::Fast);
}

// The value of the first w:name="..." in the input: a bookmark's name, if the input holds one.
std::string firstNameIn(std::string_view input) {
    constexpr std::string_view Marker = "w:name=\"";
    std::size_t at = input.find(Marker);
    if (at == std::string_view::npos)
        return "书签";
    input.remove_prefix(at + Marker.size());
    // Without a closing quote, find gives npos and the name is cut at 64 bytes.
    return std::string(input.substr(0, std::min<std::size_t>(input.find('"'), 64)));
}

// Runs one edit; an edit that the document cannot take (a slot it lacks) is refused with an Error, and
// the others still run.
template <typename Edit> void attempt(Edit edit) {
    // Only wordproc::Error is swallowed. Any other exception leaves LLVMFuzzerTestOneInput and
    // ends the run.
    try {
        edit();
    } catch (const wordproc::Error&) {
    }
}

void editText(wordproc::DocumentText& text) {
    // The default StoryId, the same one LLVMFuzzerTestOneInput counts paragraphs of.
    StoryId main;
    int count = text.paragraphCount(main);
    // At most the first six paragraphs are read. Each read is attempted on its own, so one refused
    // paragraph does not stop the next.
    for (int n = 1; n <= std::min(count, 6); ++n) {
        attempt([&] {
            Span paragraph = text.paragraph(main, n);
            text.text(paragraph);
            text.charFormat(paragraph);
            text.paraFormat(paragraph);
        });
    }
    attempt([&] {
        // count is 0 when the story has no paragraphs. If that request is refused, attempt keeps
        // the refusal from stopping the later edits.
        Span last = text.paragraph(main, count);
        text.insertAfter(last, "\r（共印5份）");
    });
    attempt([&] {
        // The same span is first grown by the insert and then formatted. This sets most CharFormat
        // and ParaFormat fields in one pass, including a negative indent.
        Span first = text.paragraph(main, 1);
        text.insertBefore(first, "机密\r特急\t");
        wordproc::CharFormat font;
        font.name = "标准公文_仿宋";
        font.size = 16.0f;
        font.bold = true;
        font.color = automation::WdColor::Red;
        font.scaling = 75;
        text.applyCharFormat(first, font);
        wordproc::ParaFormat paragraph;
        paragraph.alignment = automation::WdParagraphAlignment::Center;
        paragraph.characterUnitFirstLineIndent = -2.0f;
        paragraph.lineUnitBefore = 0.5f;
        text.applyParaFormat(first, paragraph);
    });
    attempt([&] {
        // Picks a paragraph near the middle: count 7 gives 3, while count 0 or 1 gives paragraph
        // 1.
        Span middle = text.paragraph(main, std::max(1, count / 2));
        text.setText(middle, "正文第一段\r第二段");
    });
    attempt([&] {
        // The whole story's bounds are read and turned into a range before the erase.
        Span whole = text.story(main);
        text.range(whole.start, whole.end);
        text.erase(main, 2, 5);
    });
}

// Every step works on the same shape id. editShapes wraps this whole call in one attempt, so the
// first refused step skips the rest for that shape.
void editShape(wordproc::DocumentShapes& shapes, wordproc::DocumentText& text, int id) {
    shapes.name(id);
    shapes.setName(id, "WJBT");
    shapes.setVisible(id, wordproc::ShapePart::Line, false);
    shapes.setRelativeVerticalPosition(id, automation::WdRelativeVerticalPosition::Page);
    wordproc::ShapeBox box = shapes.box(id);
    box.top += 10;
    shapes.setBox(id, box);
    Span frame = text.story(shapes.textFrame(id));
    text.setText(frame, "某某市人民政府文件");
}

void editShapes(wordproc::DocumentShapes& shapes, wordproc::DocumentText& text) {
    // At most four shapes are edited, each looked up by its position.
    for (int index = 1; index <= std::min(shapes.count(), 4); ++index)
        attempt([&] { editShape(shapes, text, shapes.idAt(index)); });
    attempt([&] {
        Span anchor = text.paragraph(StoryId{}, 1);
        // The new line is anchored at the first paragraph of the main story. This runs even when
        // no shape exists.
        shapes.addLine(0, 0, 400, 0, &anchor);
    });
}

void editTablesAndBookmarks(wordproc::Document& document, std::string_view input) {
    wordproc::DocumentTables& tables = document.tables();
    attempt([&] {
        // Cell (1, 1, 1) is asked for only when a table with at least one row exists.
        if (tables.count() > 0 && tables.rowCount(1) > 0) {
            Span cell = tables.cell(1, 1, 1);
            document.text().setText(cell, "某某市人民政府");
        }
    });
    wordproc::DocumentBookmarks& bookmarks = document.bookmarks();
    attempt([&] {
        bookmarks.count();
        // The name comes from the input itself, so inputs that hold a bookmark reach setText.
        // Otherwise the fixed default name is looked up.
        if (std::string name = firstNameIn(input); bookmarks.exists(name))
            bookmarks.setText(name, "收文");
    });
}

void editStylesAndLayout(wordproc::Document& document) {
    wordproc::DocumentStyles& styles = document.styles();
    attempt([&] {
        wordproc::CharFormat font;
        font.nameFarEast = "标准公文_仿宋";
        font.size = 16.0f;
        // An empty result means the style was not found, and nothing is applied.
        if (std::string body = styles.find("正文"); !body.empty())
            styles.applyCharFormat(body, font);
    });
    wordproc::DocumentLayout& layout = document.layout();
    attempt([&] {
        // The same page format is applied across sections 1 to the last, after the first section's
        // format is read.
        if (int sections = layout.sectionCount(); sections > 0) {
            layout.pageFormat(1);
            wordproc::PageFormat page;
            page.topMargin = 104.9f;
            page.leftMargin = 79.4f;
            page.charsLine = 28;
            layout.apply(1, sections, page);
        }
    });
}

// The text is edited first, then tables and bookmarks, then styles and layout, and the shapes
// last.
void edit(wordproc::Document& document, std::string_view input) {
    editText(document.text());
    editTablesAndBookmarks(document, input);
    editStylesAndLayout(document);
    editShapes(document.shapes(), document.text());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // The flavour follows the input's length, so both flavours are fuzzed and one input always
    // takes the same one.
    auto flavour = size % 2 ? wordproc::Flavour::Wps : wordproc::Flavour::Word;
    std::string package;
    try {
        package = packageOf(input);
    } catch (const wordproc::Error&) {
        // Input from which no package can be built is dropped before any document opens.
        return 0;
    }
    try {
        // Opened, not New: a new document would be handed over to the desktop when let go of.
        auto document =
            wordproc::Document::fromBytes(package, "fuzz.dqx", wordproc::DocumentKind::Opened, flavour);
        int paragraphs = document->text().paragraphCount(StoryId{});
        FUZZ_CHECK(paragraphs >= 0);
        edit(*document, input);
        // The saved bytes are reopened with the same flavour. The paragraph count and the main
        // story's text must match the edited document.
        std::string saved = document->toBytes();
        auto again =
            wordproc::Document::fromBytes(saved, "saved.docx", wordproc::DocumentKind::Opened, flavour);
        FUZZ_CHECK(again->text().paragraphCount(StoryId{}) == document->text().paragraphCount(StoryId{}));
        FUZZ_CHECK(again->text().text(again->text().story(StoryId{})) ==
                   document->text().text(document->text().story(StoryId{})));
    } catch (const wordproc::Error&) {
        // Refused with a message: the outcome a damaged or hostile template must have.
    }
    return 0;
}
