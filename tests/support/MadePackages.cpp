#include "tests/support/MadePackages.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <zlib.h>

namespace made {

namespace {

constexpr const char* W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* StrictW = "http://purl.oclc.org/ooxml/wordprocessingml/main";
constexpr const char* MarkupCompatibility = "http://schemas.openxmlformats.org/markup-compatibility/2006";

void put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

std::uint32_t crcOf(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// The Info-ZIP Unicode path field: its id, version 1, the checksum of the name it stands for, the name.
std::string unicodePathField(const MadeEntry& entry) {
    if (!entry.unicodePath)
        return {};
    std::string field;
    put16(field, 0x7075);
    put16(field, static_cast<std::uint32_t>(5 + entry.unicodePath->size()));
    field += '\1';
    put32(field, crcOf(entry.name));
    return field + *entry.unicodePath;
}

// The fields that a local header and a central directory record share, from "version needed" on.
std::string commonFields(const MadeEntry& entry, std::uint32_t time, const std::string& extra) {
    std::string fields;
    put16(fields, 20); // version needed
    put16(fields, 0);  // flags
    put16(fields, 0);  // stored
    put32(fields, time);
    put32(fields, crcOf(entry.bytes));
    put32(fields, static_cast<std::uint32_t>(entry.bytes.size()));
    put32(fields, static_cast<std::uint32_t>(entry.bytes.size()));
    put16(fields, static_cast<std::uint32_t>(entry.name.size()));
    put16(fields, static_cast<std::uint32_t>(extra.size()));
    return fields;
}

std::string contentTypes() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" "
           "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Override PartName=\"/word/document.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/"
           ">"
           "</Types>";
}

std::string packageRelationships(const std::string& officeDocumentType) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"" +
           officeDocumentType + "\" Target=\"word/document.xml\"/></Relationships>";
}

std::string transitional(const std::string& body, const std::string& declarations = "") {
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document xmlns:w=\"") +
           W + "\"" + declarations + "><w:body>" + body + "</w:body></w:document>";
}

std::string paragraph(const std::string& text) {
    return "<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

MadePackage readable(std::string name, const std::string& documentXml, std::vector<std::string> lines) {
    return {std::move(name), madeZip(documentEntries(documentXml)), std::move(lines), ""};
}

MadePackage localHeaderTimes() {
    std::vector<MadeEntry> entries =
        documentEntries(transitional(paragraph("本地文件头的时间与中央目录不同。")));
    // A writer that stamps the local header when it starts an entry and the directory when it ends it.
    for (MadeEntry& entry : entries)
        entry.localTime = 0x5A8B6000;
    return {"local-header-time.docx", madeZip(entries), {"本地文件头的时间与中央目录不同。"}, ""};
}

MadePackage prefixNs0() {
    // As pandoc writes it: WordprocessingML bound to "ns0:", relationships to "ns1:".
    std::string xml =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ns0:document xmlns:ns0=\"") + W +
        "\" xmlns:ns1=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<ns0:body><ns0:p><ns0:pPr><ns0:jc ns0:val=\"center\"/></ns0:pPr><ns0:r><ns0:t>标题居中"
        "</ns0:t></ns0:r></ns0:p><ns0:p><ns0:r><ns0:t xml:space=\"preserve\">正文 第一段</ns0:t>"
        "</ns0:r></ns0:p><ns0:sectPr><ns0:pgSz ns0:w=\"11906\" ns0:h=\"16838\"/><ns0:pgMar "
        "ns0:top=\"1440\" ns0:right=\"1440\" ns0:bottom=\"1440\" ns0:left=\"1440\" ns0:header=\"720\" "
        "ns0:footer=\"720\" ns0:gutter=\"0\"/></ns0:sectPr></ns0:body></ns0:document>";
    return readable("ns0-prefix.docx", xml, {"标题居中", "正文 第一段"});
}

MadePackage defaultNamespace() {
    std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><document xmlns=\"") + W +
                      "\" xmlns:w=\"" + W +
                      "\"><body><p><pPr><jc w:val=\"right\"/></pPr><r><t>默认命名空间的文档</t></r></p>"
                      "<sectPr><pgSz w:w=\"11906\" w:h=\"16838\"/></sectPr></body></document>";
    return readable("default-namespace.docx", xml, {"默认命名空间的文档"});
}

MadePackage strict() {
    std::vector<MadeEntry> entries = {
        {"[Content_Types].xml", contentTypes()},
        {"_rels/.rels",
         packageRelationships("http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument")},
        {"word/document.xml",
         std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document xmlns:w=\"") +
             StrictW +
             "\" w:conformance=\"strict\"><w:body><w:p><w:pPr><w:ind "
             "w:firstLine=\"32pt\"/></w:pPr><w:r><w:rPr>"
             "<w:sz w:val=\"16pt\"/></w:rPr><w:t>严格格式的文档</w:t></w:r></w:p><w:sectPr><w:pgSz "
             "w:w=\"595.30pt\" w:h=\"841.90pt\"/><w:pgMar w:top=\"37mm\" w:right=\"26mm\" w:bottom=\"35mm\" "
             "w:left=\"28mm\" w:header=\"1.5cm\" w:footer=\"1.75cm\" w:gutter=\"0pt\"/></w:sectPr></w:body>"
             "</w:document>"},
    };
    return {"strict.docx", madeZip(entries), {"严格格式的文档"}, ""};
}

MadePackage ruby() {
    std::string guide =
        "<w:r><w:ruby><w:rubyPr><w:rubyAlign w:val=\"center\"/><w:hps w:val=\"10\"/>"
        "<w:hpsRaise w:val=\"20\"/><w:hpsBaseText w:val=\"32\"/><w:lid w:val=\"zh-CN\"/>"
        "</w:rubyPr><w:rt><w:r><w:t>běi jīng</w:t></w:r></w:rt><w:rubyBase><w:r><w:t>北京</w:t>"
        "</w:r></w:rubyBase></w:ruby></w:r>";
    std::string body = "<w:p><w:r><w:t>会议在</w:t></w:r>" + guide + "<w:r><w:t>召开。</w:t></w:r></w:p>";
    return readable("ruby.docx", transitional(body), {"会议在北京召开。"});
}

MadePackage contentControls() {
    auto control = [](const std::string& content) {
        return "<w:sdt><w:sdtPr><w:alias w:val=\"控件\"/></w:sdtPr><w:sdtContent>" + content +
               "</w:sdtContent></w:sdt>";
    };
    auto cell = [](const std::string& text) {
        return "<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/></w:tcPr>" + paragraph(text) + "</w:tc>";
    };
    std::string table = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid>"
                        "<w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr>" +
                        cell("甲") + control(cell("单元格里的控件")) + "</w:tr>" +
                        control("<w:tr>" + cell("行里的控件一") + cell("行里的控件二") + "</w:tr>") +
                        "</w:tbl>";
    std::string body = table + "<w:p><w:r><w:t>行内</w:t></w:r>" + control("<w:r><w:t>控件</w:t></w:r>") +
                       "</w:p>" + control(paragraph("块级控件"));
    return readable("content-controls.docx", transitional(body),
                    {"甲", "单元格里的控件", "行里的控件一", "行里的控件二", "行内控件", "块级控件"});
}

MadePackage alternateContent() {
    // The engine understands WordprocessingML and Word 2010 shapes (wps), not Word 2010's own
    // additions (w14): the first choice of each kind is taken, the fallback of the other.
    auto alternative = [](const std::string& needed, const std::string& choice, const std::string& fallback) {
        return "<mc:AlternateContent><mc:Choice Requires=\"" + needed + "\">" + choice +
               "</mc:Choice><mc:Fallback>" + fallback + "</mc:Fallback></mc:AlternateContent>";
    };
    std::string body =
        alternative("w14", paragraph("新版本的段落"), paragraph("块级的后备段落")) +
        "<w:p><w:r><w:t>段落里：</w:t></w:r>" +
        alternative("wps", "<w:r><w:t>选择的文字</w:t></w:r>", "<w:r><w:t>后备文字</w:t></w:r>") +
        "</w:p><w:p><w:r><w:t>文字里：</w:t>" +
        alternative("w14", "<w:t>新版本</w:t>", "<w:t>后备的字</w:t>") + "</w:r></w:p>";
    std::string declarations =
        std::string(" xmlns:mc=\"") + MarkupCompatibility +
        "\" xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\""
        " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
        " mc:Ignorable=\"w14\"";
    return readable("alternate-content.docx", transitional(body, declarations),
                    {"块级的后备段落", "段落里：选择的文字", "文字里：后备的字"});
}

MadePackage duplicateEntry() {
    std::vector<MadeEntry> entries = documentEntries(transitional(paragraph("第一个正文部件")));
    entries.push_back({"word/document.xml", transitional(paragraph("第二个正文部件"))});
    return {"duplicate-entry.docx", madeZip(entries), {}, "文档包里有两个同名的部件“word/document.xml”"};
}

MadePackage duplicateUnicodePath() {
    // The second entry's bytes name another file; its Unicode path field names the main part again.
    std::vector<MadeEntry> entries = documentEntries(transitional(paragraph("第一个正文部件")));
    MadeEntry second{"word/DOCUME~1.XML", transitional(paragraph("第二个正文部件"))};
    second.unicodePath = "word/document.xml";
    entries.push_back(second);
    return {
        "duplicate-unicode-path.docx", madeZip(entries), {}, "文档包里有两个同名的部件“word/document.xml”"};
}

MadePackage encrypted() {
    // What Office writes for a document with an opening password: an OLE compound file whose streams
    // include "EncryptionInfo" and "EncryptedPackage" (their names in UTF-16).
    std::string bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    bytes += std::string(504, '\0');
    for (const char* stream : {"EncryptionInfo", "EncryptedPackage"}) {
        for (const char* c = stream; *c; ++c) {
            bytes += *c;
            bytes += '\0';
        }
        bytes += std::string(64, '\0');
    }
    bytes += std::string(4096, '\x5A');
    return {"encrypted.docx", bytes, {}, "文档已加密"};
}

} // namespace

std::string madeZip(const std::vector<MadeEntry>& entries) {
    std::string archive;
    std::string directory;
    for (const MadeEntry& entry : entries) {
        const std::string extra = unicodePathField(entry);
        const auto offset = static_cast<std::uint32_t>(archive.size());
        put32(archive, 0x04034B50);
        archive += commonFields(entry, entry.localTime, extra) + entry.name + extra + entry.bytes;
        put32(directory, 0x02014B50);
        put16(directory, 20); // made by
        directory += commonFields(entry, entry.centralTime, extra);
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory += entry.name + extra;
    }
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    put32(archive, 0x06054B50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, static_cast<std::uint32_t>(entries.size()));
    put16(archive, static_cast<std::uint32_t>(entries.size()));
    put32(archive, static_cast<std::uint32_t>(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0);
    return archive;
}

std::vector<MadeEntry> documentEntries(const std::string& documentXml) {
    return {{"[Content_Types].xml", contentTypes()},
            {"_rels/.rels",
             packageRelationships(
                 "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument")},
            {"word/document.xml", documentXml}};
}

std::vector<MadePackage> madePackages() {
    return {
        localHeaderTimes(), prefixNs0(),      defaultNamespace(),     strict(),   ruby(), contentControls(),
        alternateContent(), duplicateEntry(), duplicateUnicodePath(), encrypted()};
}

MadePackage madePackage(const std::string& name) {
    for (MadePackage& package : madePackages()) {
        if (package.name == name)
            return package;
    }
    throw std::invalid_argument("no made package " + name);
}

void writeMadePackages(const std::string& folder) {
    std::filesystem::create_directories(folder);
    for (const MadePackage& package : madePackages()) {
        std::ofstream out(std::filesystem::path(folder) / package.name, std::ios::binary);
        out << package.bytes;
        if (!out)
            throw std::runtime_error("cannot write " + package.name + " into " + folder);
    }
}

} // namespace made
