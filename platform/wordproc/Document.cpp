/*
 * Document ties one DocumentModel to the views over it: text, shapes, tables, bookmarks, layout,
 * styles, sections, headers and footers, frames, fields and selection. All of them are built over
 * the same model in the constructor. load and fromBytes parse the package, build the model and
 * wrap it. Each view accessor, the proofing setting and toBytes call requireOpen, so they throw
 * once close has been called. A new document that is still open when destroyed is handed over.
 */
#include "platform/wordproc/Document.h"

#include "platform/text/SystemReason.h"
#include "platform/text/TextFile.h"
#include "platform/wordproc/DocumentFields.h"
#include "platform/wordproc/DocumentFrames.h"
#include "platform/wordproc/DocumentHeadersFooters.h"
#include "platform/wordproc/DocumentLayout.h"
#include "platform/wordproc/DocumentModel.h"
#include "platform/wordproc/DocumentSections.h"
#include "platform/wordproc/DocumentSelection.h"
#include "platform/wordproc/DocumentShapes.h"
#include "platform/wordproc/DocumentStyles.h"
#include "platform/wordproc/DocumentTables.h"
#include "platform/wordproc/DocumentText.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/HandOff.h"
#include "platform/wordproc/TemplateCache.h"
#include "platform/wordproc/Xml.h"

namespace wordproc {

std::shared_ptr<Document> Document::load(const std::string& path, DocumentKind kind, Flavour flavour) {
    // A template serves many new documents; a file opened is read as it stands.
    ParsedPackage parts =
        kind == DocumentKind::New
            ? parsedTemplate(path)
            : ParsedPackage::parse(Package::readFile(path), cannotOpen(path), OpenedFor::Reading);
    auto model = std::make_unique<DocumentModel>(std::move(parts), cannotOpen(path), flavour);
    return std::shared_ptr<Document>(new Document(std::move(model), kind));
}

std::shared_ptr<Document> Document::fromBytes(std::string_view bytes, const std::string& name,
                                              DocumentKind kind, Flavour flavour) {
    ParsedPackage parts =
        ParsedPackage::parse(Package::fromBytes(bytes, cannotOpen(name)), cannotOpen(name),
                             kind == DocumentKind::New ? OpenedFor::Editing : OpenedFor::Reading);
    auto model = std::make_unique<DocumentModel>(std::move(parts), cannotOpen(name), flavour);
    return std::shared_ptr<Document>(new Document(std::move(model), kind));
}

// m_bookmarks and m_selection use m_text, and m_styles uses m_layout. Members are built in their
// declaration order, not in this list's order, so that order must keep m_text and m_layout
// earlier.
Document::Document(std::unique_ptr<DocumentModel> model, DocumentKind kind)
    : m_model(std::move(model)), m_kind(kind), m_text(std::make_unique<DocumentText>(*m_model)),
      m_shapes(std::make_unique<DocumentShapes>(*m_model)),
      m_tables(std::make_unique<DocumentTables>(*m_model)),
      m_bookmarks(std::make_unique<DocumentBookmarks>(*m_model, *m_text)),
      m_layout(std::make_unique<DocumentLayout>(*m_model)),
      m_styles(std::make_unique<DocumentStyles>(*m_model, *m_layout)),
      m_sections(std::make_unique<DocumentSections>(*m_model)),
      m_headersFooters(std::make_unique<DocumentHeadersFooters>(*m_model)),
      m_frames(std::make_unique<DocumentFrames>(*m_model)),
      m_fields(std::make_unique<DocumentFields>(*m_model)),
      m_selection(std::make_unique<DocumentSelection>(*m_model, *m_text)) {}

Document::~Document() {
    // The user gets the document as it stands, also when its making failed half way.
    if (m_kind == DocumentKind::New && m_open)
        handOver(*this);
}

Flavour Document::flavour() const {
    return m_model->flavour();
}

const std::string& Document::sourcePath() const {
    return m_model->source();
}

void Document::requireOpen() const {
    // Guards each view, the proofing setting and toBytes; close is final.
    if (!m_open)
        throw Error("文档已经关闭。");
}

DocumentText& Document::text() {
    requireOpen();
    return *m_text;
}

DocumentShapes& Document::shapes() {
    requireOpen();
    return *m_shapes;
}

DocumentTables& Document::tables() {
    requireOpen();
    return *m_tables;
}

DocumentBookmarks& Document::bookmarks() {
    requireOpen();
    return *m_bookmarks;
}

DocumentStyles& Document::styles() {
    requireOpen();
    return *m_styles;
}

DocumentLayout& Document::layout() {
    requireOpen();
    return *m_layout;
}

DocumentSections& Document::sections() {
    requireOpen();
    return *m_sections;
}

DocumentHeadersFooters& Document::headersFooters() {
    requireOpen();
    return *m_headersFooters;
}

DocumentFrames& Document::frames() {
    requireOpen();
    return *m_frames;
}

DocumentFields& Document::fields() {
    requireOpen();
    return *m_fields;
}

DocumentSelection& Document::selection() {
    requireOpen();
    return *m_selection;
}

void Document::setProofingMarksHidden(bool spelling, bool grammar) {
    requireOpen();
    pugi::xml_node settings = m_model->settingsRoot();
    // Both marks are removed first, so a repeated call does not duplicate them and false clears
    // them. For example, (true, false) leaves only w:hideSpellingErrors.
    settings.remove_child("w:hideSpellingErrors");
    settings.remove_child("w:hideGrammaticalErrors");
    if (spelling)
        xml::ensureChild(settings, "w:hideSpellingErrors", xml::settingsOrder);
    if (grammar)
        xml::ensureChild(settings, "w:hideGrammaticalErrors", xml::settingsOrder);
}

std::string Document::toBytes(Compression compression) {
    requireOpen();
    return m_model->toBytes(compression);
}

void Document::saveAs(const std::string& path) {
    // toBytes checks that the document is open, so a closed document throws before any file is
    // touched.
    std::string bytes = toBytes(Compression::Fast);
    try {
        text::writeBinaryFileAtomically(path, bytes);
    } catch (const text::FileError& error) {
        // The file error becomes a wordproc Error that names the path and gives the system's
        // reason.
        throw Error("无法保存文件“" + path + "”：" + text::systemReason(error.code()) + "。");
    }
}

void Document::close() {
    // Only a mark: the model and views stay until destruction, and the destructor then skips the
    // hand-over.
    m_open = false;
}

} // namespace wordproc
