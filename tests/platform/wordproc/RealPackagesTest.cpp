// Packages as real writers make them: the reader takes every one that unzip and LibreOffice take,
// reads it by its namespaces and shows the text a reader sees; it refuses only what is damaged or
// ambiguous, saying why in the system's words; and a copy saved from any of them is a valid document.
#include "platform/wordproc/Document.h"
#include "platform/wordproc/DocumentLayout.h"
#include "platform/wordproc/DocumentTables.h"
#include "platform/wordproc/DocumentText.h"
#include "platform/wordproc/Package.h"
#include "platform/wordproc/TemplateCache.h"
#include "platform/wordproc/Xml.h"
#include "tests/platform/wordproc/WordprocFixtures.h"
#include "tests/support/MadePackages.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sys/stat.h>

namespace {

using wordproc::Document;
using wordproc::StoryId;
using wordproctest::messageOf;

std::shared_ptr<Document> open(const std::string& bytes) {
    return Document::fromBytes(bytes, "real.docx", wordproc::DocumentKind::Opened, wordproc::Flavour::Word);
}

std::vector<std::string> paragraphs(Document& document) {
    std::vector<std::string> texts;
    wordproc::DocumentText& text = document.text();
    for (int n = 1; n <= text.paragraphCount(StoryId{}); ++n) {
        std::string paragraph = text.text(text.paragraph(StoryId{}, n));
        while (!paragraph.empty() && (paragraph.back() == '\r' || paragraph.back() == '\a'))
            paragraph.pop_back();
        texts.push_back(paragraph);
    }
    return texts;
}

// A message in the system's words: after the names it quotes, no English, and one closing mark.
void expectChineseMessage(const std::string& message) {
    std::string words = std::regex_replace(message, std::regex("“[^”]*”"), "");
    words = std::regex_replace(words, std::regex("OOXML|Word|LibreOffice|XML|MB|Strict"), "");
    EXPECT_FALSE(std::regex_search(words, std::regex("[A-Za-z]"))) << message;
    EXPECT_TRUE(message.ends_with("。")) << message;
    EXPECT_FALSE(message.ends_with("。。") || message.ends_with(".。") || message.ends_with("。."))
        << message;
}

// The saved main part is valid against the schemas, uses the engine's prefixes, and opens again.
void expectValidCopy(Document& document, const std::vector<std::string>& lines) {
    std::string saved = document.toBytes();
    std::string main = wordproctest::partOf(saved, "word/document.xml");
    EXPECT_TRUE(main.find("<w:document") != std::string::npos) << main.substr(0, 300);
    if (std::optional<std::string> schemas = wordproctest::schemaFolder()) {
        EXPECT_EQ(wordproctest::schemaComplaint(main, *schemas), "");
    }
    std::shared_ptr<Document> again = open(saved);
    EXPECT_EQ(paragraphs(*again), lines);
}

TEST(RealPackages, EveryReadableMadePackageShowsItsTextAndSavesAValidCopy) {
    for (const made::MadePackage& package : made::madePackages()) {
        if (!package.refusal.empty())
            continue;
        SCOPED_TRACE(package.name);
        std::shared_ptr<Document> document;
        ASSERT_NO_THROW(document = open(package.bytes));
        EXPECT_EQ(paragraphs(*document), package.lines);
        expectValidCopy(*document, package.lines);
    }
}

TEST(RealPackages, AmbiguousAndEncryptedPackagesAreRefusedSayingWhy) {
    for (const made::MadePackage& package : made::madePackages()) {
        if (package.refusal.empty())
            continue;
        SCOPED_TRACE(package.name);
        std::string message = messageOf([&] { open(package.bytes); });
        EXPECT_NE(message.find(package.refusal), std::string::npos) << message;
        expectChineseMessage(message);
    }
    // Part names differ in the case of letters only: one part to a package reader.
    std::vector<made::MadeEntry> entries = made::documentEntries("<w:document/>");
    entries.push_back({"Word/Document.XML", "<w:document/>"});
    EXPECT_NE(messageOf([&] { open(made::madeZip(entries)); }).find("两个同名的部件"), std::string::npos);
    // An old binary document is not called encrypted.
    std::string binary = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + std::string(2000, '\0');
    std::string message = messageOf([&] { open(binary); });
    EXPECT_NE(message.find("旧版格式"), std::string::npos) << message;
}

TEST(RealPackages, DamagedPackagesAreNamedAsDamagedInTheSystemsWords) {
    made::MadePackage package = made::madePackage("ruby.docx");
    std::string cut = package.bytes.substr(0, package.bytes.size() / 2);
    EXPECT_EQ(messageOf([&] { open(cut); }),
              "无法打开文件“real.docx”：文档包已损坏（文件不完整，可能没有完整复制或下载）。");
    std::vector<made::MadeEntry> entries = made::documentEntries("<w:document/>");
    std::string changed = made::madeZip(entries);
    changed[changed.find("<w:document/>") + 2] = 'x'; // the stored bytes no longer match their checksum
    std::string message = messageOf([&] { open(changed); });
    EXPECT_EQ(message, "无法打开文件“real.docx”：文档包已损坏（部件“word/document.xml”校验和不符）。");
    expectChineseMessage(message);
    std::string broken = made::madeZip(made::documentEntries("<w:document><w:body></w:document>"));
    message = messageOf([&] { open(broken); });
    EXPECT_NE(message.find("XML 格式错误（结束标记与开始标记不配对"), std::string::npos) << message;
    expectChineseMessage(message);
}

TEST(RealPackages, FolderEntriesAreNoParts) {
    std::vector<made::MadeEntry> entries =
        made::documentEntries("<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/"
                              "2006/main\"><w:body><w:p/></w:body></w:document>");
    entries.insert(entries.begin() + 2, {"word/", ""});
    wordproc::Package package = wordproc::Package::fromBytes(made::madeZip(entries), "folders.docx");
    EXPECT_EQ(package.partNames(),
              (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "word/document.xml"}));
}

TEST(RealPackages, NamespacesAreKnownByTheirUrisNotTheirPrefixes) {
    // "a" is the engine's prefix for DrawingML; here it names Word 2010's own namespace, which
    // mc:Ignorable lists by that prefix; "x" names WordprocessingML and "c" markup compatibility.
    const std::string xml =
        "<x:document xmlns:x=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:c=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        "xmlns:a=\"http://schemas.microsoft.com/office/word/2010/wordml\" c:Ignorable=\"a\">"
        "<x:body><x:p a:paraId=\"1\"><x:r><x:t>文字</x:t></x:r></x:p></x:body></x:document>";
    pugi::xml_document document;
    wordproc::xml::parse(document, xml, "part");
    pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "w:document");
    EXPECT_STREQ(root.attribute("xmlns:w").value(),
                 "http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    EXPECT_FALSE(root.attribute("xmlns:a")) << "the engine's prefix stays free for its own namespace";
    pugi::xml_attribute ignorable = root.attribute("mc:Ignorable");
    ASSERT_TRUE(ignorable);
    const std::string prefix = ignorable.value();
    EXPECT_STREQ(root.attribute(("xmlns:" + prefix).c_str()).value(),
                 "http://schemas.microsoft.com/office/word/2010/wordml");
    EXPECT_TRUE(root.child("w:body").child("w:p").attribute((prefix + ":paraId").c_str()));
    EXPECT_EQ(root.child("w:body").child("w:p").child("w:r").child("w:t").text().get(), std::string("文字"));
    // A part that already uses the engine's prefixes is kept as it is, declarations included.
    const std::string usual = "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
                              "main\"><w:body><w:p xmlns:w14=\"urn:w14\" w14:x=\"1\"/></w:body></w:document>";
    wordproc::xml::parse(document, usual, "part");
    EXPECT_STREQ(document.document_element().child("w:body").child("w:p").attribute("xmlns:w14").value(),
                 "urn:w14");
}

TEST(RealPackages, StrictPackagesAreReadAndSavedAsTransitional) {
    std::shared_ptr<Document> document = open(made::madePackage("strict.docx").bytes);
    EXPECT_EQ(document->text().charFormat(document->text().paragraph(StoryId{}, 1)).size, 16.0f);
    std::string saved = document->toBytes();
    // Lengths with units, as the transitional form counts them: twips, font sizes in half-points.
    std::string main = wordproctest::partOf(saved, "word/document.xml");
    for (const char* length : {"w:w=\"11906\"", "w:top=\"2098\"", "w:header=\"850\"", "w:firstLine=\"640\"",
                               "<w:sz w:val=\"32\"/>"})
        EXPECT_NE(main.find(length), std::string::npos) << length;
    for (const char* part : {"_rels/.rels", "word/document.xml"}) {
        std::string xml = wordproctest::partOf(saved, part);
        EXPECT_EQ(xml.find("purl.oclc.org"), std::string::npos) << xml;
        EXPECT_EQ(xml.find("conformance"), std::string::npos) << xml;
    }
}

TEST(RealPackages, AnAlternativeTheEngineCannotReadIsKeptWholeInADocumentThatIsSaved) {
    wordproctest::HandOffRecorder handOff;
    std::shared_ptr<Document> document =
        Document::fromBytes(made::madePackage("alternate-content.docx").bytes, "edited.docx",
                            wordproc::DocumentKind::New, wordproc::Flavour::Word);
    // The choice of Word 2010 shapes is understood and taken; the other needs Word 2010's own markup.
    EXPECT_EQ(paragraphs(*document), (std::vector<std::string>{"段落里：选择的文字", "文字里："}));
    std::string main = wordproctest::partOf(document->toBytes(), "word/document.xml");
    EXPECT_EQ(wordproctest::countOf(main, "<mc:AlternateContent>"), 2);
    for (const char* kept : {"新版本的段落", "块级的后备段落", "<w:t>新版本</w:t>", "后备的字"})
        EXPECT_NE(main.find(kept), std::string::npos) << kept;
    EXPECT_EQ(main.find("后备文字"), std::string::npos);
    document->close();
}

TEST(RealPackages, ARubyIsOneItemOfItsBaseText) {
    std::shared_ptr<Document> document = open(made::madePackage("ruby.docx").bytes);
    wordproc::DocumentText& text = document->text();
    // Positions inside the ruby fall in front of it: the guide and its base stay together.
    wordproc::Span inside = text.range(4, 4);
    text.insertBefore(inside, "首都");
    EXPECT_EQ(paragraphs(*document), (std::vector<std::string>{"会议在首都北京召开。"}));
    text.erase(StoryId{}, 3, 6);
    EXPECT_EQ(paragraphs(*document), (std::vector<std::string>{"会议在北京召开。"}));
    expectValidCopy(*document, {"会议在北京召开。"});
}

TEST(RealPackages, CellsAndRowsInsideContentControlsAreCellsOfTheirTable) {
    std::shared_ptr<Document> document = open(made::madePackage("content-controls.docx").bytes);
    wordproc::DocumentTables& tables = document->tables();
    ASSERT_EQ(tables.rowCount(1), 2);
    EXPECT_EQ(tables.cellCount(1, 1), 2);
    EXPECT_EQ(tables.cellCount(1, 2), 2);
    wordproc::Span wrapped = tables.cell(1, 1, 2);
    EXPECT_EQ(document->text().text(wrapped), "单元格里的控件\r\a");
    document->text().setText(wrapped, "改过的单元格");
    wordproc::Span row = tables.cell(1, 2, 1);
    EXPECT_EQ(document->text().text(row), "行里的控件一\r\a");
    expectValidCopy(*document,
                    {"甲", "改过的单元格", "行里的控件一", "行里的控件二", "行内控件", "块级控件"});
}

TEST(RealPackages, ABodyWithoutSectionPropertiesOrParagraphsIsCompletedAsOnOpening) {
    // python-docx's own template has a body of nothing but its section; others leave that out too.
    for (const char* body : {"", "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/></w:sectPr>", "<w:p/>"}) {
        SCOPED_TRACE(body);
        std::shared_ptr<Document> document = open(made::madeZip(made::documentEntries(
            "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
            std::string(body) + "</w:body></w:document>")));
        EXPECT_EQ(document->text().paragraphCount(StoryId{}), 1);
        EXPECT_EQ(document->layout().sectionCount(), 1);
        expectValidCopy(*document, {""});
    }
}

TEST(RealFiles, OnlyOrdinaryFilesAreReadAndEveryReasonIsNamed) {
    testsupport::TempFolder dir;
    const std::string pipe = dir.file("模板.dqx");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Without a writer a reader of the pipe would wait for good; it is refused at once.
    EXPECT_EQ(messageOf([&] { wordproc::Package::readFile(pipe); }),
              "无法打开文件“" + pipe + "”：这不是普通文件（而是管道、设备或套接字），不能当作文档读取。");
    // A template replaced by a pipe: Documents.Add refuses it as well, and again at the next use.
    for (int use = 0; use < 2; ++use)
        EXPECT_NE(messageOf([&] { wordproc::parsedTemplate(pipe); }).find("这不是普通文件"),
                  std::string::npos);
    const std::string loop = dir.file("loop.docx");
    std::filesystem::create_symlink(dir.file("other.docx"), loop);
    std::filesystem::create_symlink(loop, dir.file("other.docx"));
    std::string message = messageOf([&] { wordproc::Package::readFile(loop); });
    EXPECT_EQ(message, "无法打开文件“" + loop + "”：符号链接的层次太多，可能是循环链接。");
    expectChineseMessage(message);
}

} // namespace
