#include "platform/wordproc/TemplateBuilder.h"

#include "platform/text/TextFile.h"
#include "platform/wordproc/ContentTypes.h"
#include "platform/wordproc/DrawingWriter.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/Package.h"
#include "platform/wordproc/PackageNames.h"
#include "platform/wordproc/Relationships.h"
#include "platform/wordproc/TemplateShapes.h"
#include "platform/wordproc/TemplateSlotMarks.h"
#include "platform/wordproc/Xml.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace wordproc {

namespace {

namespace fs = std::filesystem;

// What a part's file-name prefix decides: the relationship type linking it from the document and
// its content-type override.
struct PartKind {
    const char* stemPrefix;
    const char* relationship;
    const char* contentType;
};

// Searched in order with starts_with, so the first prefix a stem begins with decides; "header2"
// and "headerFirst" are both headers.
constexpr PartKind partKinds[] = {
    {"styles", names::RelStyles, names::TypeStyles},
    {"settings", names::RelSettings, names::TypeSettings},
    {"fontTable", names::RelFontTable, names::TypeFontTable},
    {"footer", names::RelFooter, names::TypeFooter},
    {"header", names::RelHeader, names::TypeHeader},
    {"numbering", names::RelNumbering, names::TypeNumbering},
    {"theme", names::RelTheme, names::TypeTheme},
};

const PartKind& kindOf(const std::string& stem, const std::string& file) {
    for (const PartKind& kind : partKinds) {
        if (stem.starts_with(kind.stemPrefix))
            return kind;
    }
    throw Error(file + "：不知道这个部件是什么（文件名应以 styles、settings、fontTable、footer、header、"
                       "numbering 或 theme 开头）。");
}

// Only text::FileError becomes an Error naming the path; other exceptions pass through unchanged.
std::string readSource(const fs::path& path) {
    try {
        return text::readBinaryFile(path.string());
    } catch (const text::FileError&) {
        throw Error(cannotOpen(path.string()) + "。");
    }
}

// The XML files of a folder by name, in name order; a missing folder has none.
std::map<std::string, fs::path> xmlFilesIn(const fs::path& folder) {
    std::map<std::string, fs::path> files;
    std::error_code error;
    // With an error_code, is_directory returns false for a missing folder instead of throwing. The
    // directory_iterator below still throws on failure.
    if (!fs::is_directory(folder, error))
        return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Subfolders and files not ending in ".xml" are skipped, and the extension compare is
        // case-sensitive. Keys are file names, so the map orders parts by name byte by byte.
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files[entry.path().filename().string()] = entry.path();
    }
    return files;
}

// Every r:id of the document must name one of its relationships.
void checkReferences(const std::string& documentXml, const Relationships& relationships,
                     const std::string& what) {
    pugi::xml_document document;
    xml::parse(document, documentXml, what);
    // The XPath matches the qualified names r:id and r:embed as written, so references under
    // another prefix are not checked.
    for (pugi::xpath_node hit : document.select_nodes("//@r:id | //@r:embed")) {
        std::string id = hit.attribute().value();
        if (!relationships.findById(id))
            throw Error(what + "：引用了不存在的部件“" + id + "”。");
    }
}

} // namespace

BuiltTemplate buildTemplate(const TemplateSource& source) {
    fs::path documentPath(source.documentFile);
    std::string what = source.documentFile;
    ExpandedDocument document = expandTemplateDocument(readSource(documentPath), what);

    std::map<std::string, fs::path> parts = xmlFilesIn(source.commonFolder);
    fs::path own = documentPath;
    // Own parts live beside the document: "a/memo.xml" gives the folder "a/memo.parts".
    own.replace_extension(".parts");
    // Inserted after the shared parts, so an own part with the same file name replaces the shared
    // one.
    for (auto& [name, path] : xmlFilesIn(own))
        parts[name] = path;

    ContentTypes types = ContentTypes::parse(
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>", what);
    types.setDefault("rels", names::TypeRelationships);
    types.setDefault("xml", names::TypeXml);
    types.setOverride("word/document.xml", names::TypeDocumentMain);
    Relationships packageRelationships;
    packageRelationships.add(names::RelOfficeDocument, "word/document.xml", "document");
    Relationships documentRelationships;
    Package package;
    std::vector<std::pair<std::string, std::string>> wordParts;
    for (const auto& [name, path] : parts) {
        std::string stem = path.stem().string();
        // A stem that matches no prefix throws here, before the file is read.
        const PartKind& kind = kindOf(stem, path.string());
        std::string bytes = readSource(path);
        pugi::xml_document check;
        // Parsing rejects damaged XML. The package then holds the part as xml::serialize writes
        // it, not the source bytes.
        xml::parse(check, bytes, path.string());
        types.setOverride("word/" + name, kind.contentType);
        // The target is the bare file name, relative to word/ where document.xml sits.
        documentRelationships.add(kind.relationship, name, stem);
        wordParts.emplace_back("word/" + name, xml::serialize(check));
    }
    // Checked only after every part has been added, since a reference may name any of them.
    checkReferences(document.xml, documentRelationships, what);

    package.setPart(names::ContentTypesPart, types.toXml());
    package.setPart(names::PackageRelationshipsPart, packageRelationships.toXml());
    package.setPart("word/document.xml", std::move(document.xml));
    package.setPart(Relationships::partFor("word/document.xml"), documentRelationships.toXml());
    for (auto& [name, bytes] : wordParts)
        package.setPart(name, std::move(bytes));
    // Content types, relationships and parts were added in the map's name order, independent of
    // the order in which the folders were listed.
    return {package.toBytes(Compression::Small), std::move(document.slots)};
}

ExpandedDocument expandTemplateDocument(const std::string& xmlText, const std::string& what) {
    pugi::xml_document document;
    pugi::xml_parse_result result =
        document.load_buffer(xmlText.data(), xmlText.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result)
        throw Error(what + "：XML 格式错误（" + result.description() + "，位置 " +
                    std::to_string(result.offset) + "）。");
    pugi::xml_node root = document.document_element();
    // The check is by qualified name, so a root that uses another prefix for WordprocessingML is
    // rejected.
    if (std::string_view(root.name()) != "w:document")
        throw Error(what + "：根元素应为 w:document。");
    dropLayoutWhitespace(root);
    expandShortFormShapes(root, what);
    numberDrawings(root, what);
    // takeSlotMarks counts paragraphs and positions in the part as it stands, so it runs after the
    // steps that rewrite the body.
    SlotTable slots = takeSlotMarks(root, what);
    // The t: prefix declaration is removed once every t:slot attribute has been taken out.
    root.remove_attribute("xmlns:t");
    declareDrawingNamespaces(root);
    return {xml::serialize(document), std::move(slots)};
}

} // namespace wordproc
