/*
 * Builds the inputs and runs the external programs these tests rely on. It writes flat ODF text
 * and converts it to .docx with headless LibreOffice, produces a notice through the composer
 * script with a cmake-prepared data folder, and runs DQX_HOST with a place, clicks and a save
 * path. Documents are inspected through the automation layer's word.Application object: engineView
 * reads the page count, mirror margins and one body paragraph per page, while footerTexts and
 * shapeTexts read footers and shapes. Each of these opens its own application object and document
 * and closes the document before returning. Registry, data folder and LibreOffice profile paths
 * all point inside the given folder.
 */
#include "tests/addin/userdocs/UserDocuments.h"

#include "platform/automation/Automation.h"
#include "platform/shell/Shell.h"
#include "tests/platform/wordproc/WordprocFixtures.h"
#include "tests/support/PublicCorpus.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace userdocs {

namespace {

// Used in every generated paragraph and notice item, so the page count grows in step with the
// number of paragraphs or items.
constexpr const char* Sentence =
    "各单位要按照年度工作安排，认真做好各项准备工作，确保任务按时保质完成。要加强组织领导，"
    "明确责任分工，层层抓好落实，及时研究解决工作中遇到的问题。要严格执行有关规定，"
    "规范工作程序，切实提高工作效率和服务水平。";

// A picture of one pixel, as a flat ODF text embeds it.
constexpr const char* Pixel =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

// The stream state is checked after writing, so a file that could not be opened or written throws
// with its path.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// A missing file gives an empty string instead of throwing.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An A4 page of 21 by 29.7 cm with fixed margins, a 14pt indented body style, and a footer with
// centred text around a current-page-number field, so the footer on every page carries that page's
// number.
const char* OdfHead = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:styles>
 <style:style style:name="Body" style:family="paragraph"><style:paragraph-properties fo:text-indent="0.25in"
  fo:margin-bottom="0.1in"/><style:text-properties fo:font-size="14pt" style:font-size-asian="14pt"/></style:style>
 <style:style style:name="Footer" style:family="paragraph"><style:paragraph-properties fo:text-align="center"/>
 </style:style>
</office:styles>
<office:automatic-styles>
 <style:page-layout style:name="Page"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm"
  fo:margin-top="2cm" fo:margin-bottom="1.5cm" fo:margin-left="2.5cm" fo:margin-right="2.5cm"/>
  <style:footer-style><style:header-footer-properties fo:min-height="0cm" fo:margin-top="0.5cm"/></style:footer-style>
 </style:page-layout>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="Page"><style:footer>
 <text:p text:style-name="Footer">用户页脚 第 <text:page-number text:select-page="current">1</text:page-number> 页</text:p>
</style:footer></style:master-page></office:master-styles>
<office:body><office:text>
)";

// Only for HeadingsTableImageFootnote. A heading comes before paragraphs 1, 21, 41 and so on,
// numbered paragraph / 20 + 1 (paragraph 21 gives 2); a 3 × 3 table comes before paragraph 30 and
// the picture before paragraph 50. Fewer than 50 paragraphs therefore means no picture.
std::string richContent(int paragraph) {
    std::string text;
    if (paragraph % 20 == 1)
        text += "<text:h text:outline-level=\"1\">第" + std::to_string(paragraph / 20 + 1) + "部分</text:h>";
    if (paragraph == 30) {
        text += "<table:table table:name=\"表一\"><table:table-column table:number-columns-repeated=\"3\"/>";
        for (int row = 1; row <= 3; ++row) {
            text += "<table:table-row>";
            for (int column = 1; column <= 3; ++column)
                text += "<table:table-cell><text:p>表格第" + std::to_string(row) + "行第" +
                        std::to_string(column) + "列</text:p></table:table-cell>";
            text += "</table:table-row>";
        }
        text += "</table:table>";
    }
    if (paragraph == 50)
        text += std::string(
                    "<text:p><draw:frame draw:name=\"图片\" text:anchor-type=\"as-char\" svg:width=\"3cm\" "
                    "svg:height=\"2cm\"><draw:image><office:binary-data>") +
                Pixel + "</office:binary-data></draw:image></draw:frame></text:p>";
    return text;
}

// Each body paragraph starts with its own number. The footnote sits inside paragraph 40, so it
// needs at least 40 paragraphs.
std::string odfText(int paragraphs, Content content) {
    std::string text = OdfHead;
    for (int i = 1; i <= paragraphs; ++i) {
        if (content == Content::HeadingsTableImageFootnote)
            text += richContent(i);
        text += "<text:p text:style-name=\"Body\">第" + std::to_string(i) + "段。" + Sentence;
        if (content == Content::HeadingsTableImageFootnote && i == 40)
            text += "<text:note text:note-class=\"footnote\"><text:note-body><text:p>脚注的文字。</text:p>"
                    "</text:note-body></text:note>";
        text += "</text:p>\n";
    }
    return text + "</office:text></office:body></office:document>\n";
}

} // namespace

// These names are used in gtest test names, so they must stay letters and digits only.
const char* buildName(Build build) {
    return build == Build::Word ? "Word" : "WPS";
}

// For example, Build::Wps with clicks {A, B} runs: env DQX_REGISTRY=… XDG_DATA_HOME=… DQX_HOST
// --ks document place… --click A --click B --save saved. The clicks go in the order given.
HostRun runHost(Build build, const std::string& document, const std::vector<std::string>& place,
                const std::vector<std::string>& clicks, const std::string& saved,
                const std::filesystem::path& folder) {
    std::vector<std::string> command = {"env", "DQX_REGISTRY=" + (folder / "registry.reg").string(),
                                        "XDG_DATA_HOME=" + (folder / "data").string(), DQX_HOST};
    if (build == Build::Wps)
        command.push_back("--ks");
    command.push_back(document);
    command.insert(command.end(), place.begin(), place.end());
    for (const std::string& caption : clicks) {
        command.push_back("--click");
        command.push_back(caption);
    }
    command.push_back("--save");
    command.push_back(saved);
    wordproctest::ProgramOutput run = wordproctest::runCapturing(command);
    return {run.exitCode, run.output};
}

// Both programs must be found; the rendering tests skip when either one is missing.
bool rendererInstalled() {
    return !shell::findProgram("libreoffice").empty() && !shell::findProgram("pdftotext").empty();
}

// Results follow the input order. operator[] gives an empty string for a document that convertAll
// did not convert, and that becomes nullopt.
std::vector<std::optional<std::string>> plainTexts(const std::vector<std::string>& documents,
                                                   const std::filesystem::path& folder) {
    std::map<std::string, std::string> converted = corpus::convertAll(
        documents, "txt", (folder / "texts").string(), (folder / "libreoffice-profile").string());
    std::vector<std::optional<std::string>> texts;
    for (const std::string& document : documents) {
        const std::string& made = converted[document];
        texts.push_back(made.empty() ? std::nullopt : std::optional<std::string>(corpus::textOf(made)));
    }
    return texts;
}

std::string libreOfficeDocument(const std::filesystem::path& folder, const std::string& name, int paragraphs,
                                Content content) {
    std::filesystem::path source = folder / (name + ".fodt");
    writeFile(source, odfText(paragraphs, content));
    std::string profile = "-env:UserInstallation=file://" + (folder / "libreoffice-profile").string();
    std::filesystem::path made = folder / (name + ".docx");
    // Conversion is tried at most twice and stops as soon as the .docx exists; LibreOffice names
    // its output after the source's stem. If that file already exists, no conversion runs at all.
    for (int attempt = 0; attempt < 2 && !std::filesystem::exists(made); ++attempt)
        wordproctest::runCapturing({"libreoffice", profile, "--headless", "--convert-to", "docx", "--outdir",
                                    folder.string(), source.string()});
    if (!std::filesystem::exists(made))
        throw std::runtime_error("LibreOffice made no " + made.string());
    return made.string();
}

std::string producedNotice(const std::filesystem::path& folder, Build build, int items) {
    const std::string sections = std::string(DQX_SOURCE_DIR) + "/tests/addin/sections/";
    std::string script =
        readFile(sections + (build == Build::Word ? "notice_word.script" : "notice_wps.script"));
    std::string body;
    for (int i = 1; i <= items; ++i)
        body += std::to_string(i) + "、" + Sentence + "\\n";
    // Every "set Memo2" line is replaced by the numbered items, joined by a literal backslash-n,
    // with the closing sentence at the end. With items = 2 that is "1、…\n2、…\n" followed by the
    // closing sentence.
    script = std::regex_replace(script, std::regex("set Memo2 [^\n]*"), "set Memo2 " + body + "特此通知。");
    std::filesystem::path scriptFile = folder / "notice.script";
    writeFile(scriptFile, script);
    // Build::Word takes the administrative seed and Build::Wps the wps one, matching the two
    // script files read above.
    const std::string seed = std::string(DQX_SOURCE_DIR) + "/tests/scripts/downgoing/" +
                             (build == Build::Word ? "administrative" : "wps");
    const std::string home = (folder / "composer").string();
    // The data folder must be prepared before the composer runs; a failure throws with cmake's
    // output.
    wordproctest::ProgramOutput prepared = wordproctest::runCapturing(
        {DQX_CMAKE, "-DDATA_HOME=" + home, "-DTEMPLATES=" DQX_TEMPLATES, "-DSEED=" + seed, "-P",
         std::string(DQX_SOURCE_DIR) + "/cmake/PrepareDataFolder.cmake"});
    if (prepared.exitCode != 0)
        throw std::runtime_error("no data folder: " + prepared.output);
    wordproctest::ProgramOutput produced = wordproctest::runCapturing(
        {"env", "XDG_DATA_HOME=" + home, DQX_SCRIPT, "--today", "2026-12-09", scriptFile.string()});
    // The produced file's path is read from the composer's "document: " output line, and a missing
    // line throws just as a nonzero exit does.
    std::smatch document;
    if (produced.exitCode != 0 ||
        !std::regex_search(produced.output, document, std::regex("document: ([^\n]*)")))
        throw std::runtime_error("the composer produced no notice: " + produced.output);
    std::filesystem::path copy = folder / ("notice-" + std::to_string(items) + ".docx");
    // Copied into the folder under a name that carries the item count, overwriting any earlier
    // copy.
    std::filesystem::copy_file(document[1].str(), copy, std::filesystem::copy_options::overwrite_existing);
    return copy.string();
}

EngineView engineView(const std::string& document, bool paragraphs) {
    using automation::WdInformation;
    automation::Application word = automation::CreateObject("word.Application");
    automation::Document doc = word.Documents().Open(document);
    automation::Selection selection = doc.ActiveWindow().Selection();
    EngineView view;
    // Only the first section's mirror-margins setting is read.
    view.mirrorMargins = doc.Sections().Item(1).PageSetup().mirrorMargins();
    // The selection is put at the start so that Information can report the page count. An
    // automation::Error there is taken as a body with no paragraphs.
    doc.Range(0, 0).Select();
    try {
        view.pages = selection.Information(WdInformation::NumberOfPagesInDocument);
    } catch (const automation::Error&) {
        view.pages = 0; // a body without paragraphs
    }
    view.bodyParagraphOnPage.assign(static_cast<std::size_t>(view.pages), 0);
    // An empty paragraph is taken where its page has none with text.
    std::vector<bool> withText(view.bodyParagraphOnPage.size(), false);
    automation::Paragraphs all = doc.Paragraphs();
    // With paragraphs false the loop does not run, and every entry of bodyParagraphOnPage stays 0.
    for (int i = 1; paragraphs && i <= all.Count(); ++i) {
        automation::Range range = all.Item(i).Range();
        doc.Range(range.start(), range.start()).Select();
        // The cursor is put at the paragraph's start, so the page is the one where the paragraph
        // begins, turned into a 0-based index.
        auto page = static_cast<std::size_t>(selection.Information(WdInformation::ActiveEndPageNumber) - 1);
        // A paragraph's range text includes its end mark, so an empty paragraph has size 1.
        bool text = range.text().size() > 1;
        // Table paragraphs are skipped, as is any later paragraph on a page that already has one
        // with text, and any empty one on a page that already has an entry. For example,
        // paragraphs 12 (empty) and 13 (text) on one page give 13.
        if (selection.Information(WdInformation::WithInTable) !=
                automation::number(automation::MsoTriState::False) ||
            withText[page] || (view.bodyParagraphOnPage[page] > 0 && !text))
            continue;
        view.bodyParagraphOnPage[page] = i;
        withText[page] = text;
    }
    doc.Close();
    return view;
}

std::set<std::string> footerTexts(const std::string& document) {
    automation::Application word = automation::CreateObject("word.Application");
    automation::Document doc = word.Documents().Open(document);
    std::set<std::string> texts;
    for (int s = 1; s <= doc.Sections().Count(); ++s) {
        for (auto type :
             {automation::WdHeaderFooterIndex::Primary, automation::WdHeaderFooterIndex::FirstPage,
              automation::WdHeaderFooterIndex::EvenPages}) {
            automation::HeaderFooter footer = doc.Sections().Item(s).Footers().Item(type);
            // A linked footer is skipped, since it shows the previous section's footer.
            if (footer.linkToPrevious())
                continue;
            // Digits are removed so that footers differing only in their page number compare
            // equal. Paragraphs are split on '\r'.
            std::string text = std::regex_replace(footer.Range().text(), std::regex("[0-9]"), "");
            std::istringstream paragraphs(text);
            for (std::string paragraph; std::getline(paragraphs, paragraph, '\r');) {
                // Paragraphs that are blank, or that are only a dash pair left from a page number,
                // are dropped.
                if (!std::regex_match(paragraph, std::regex("\\s*(— *—)?\\s*")))
                    texts.insert(paragraph);
            }
        }
    }
    doc.Close();
    return texts;
}

// One entry per shape, in shape order, with an empty string when a shape has no text frame, so two
// documents' lists compare position by position.
std::vector<std::string> shapeTexts(const std::string& document) {
    automation::Application word = automation::CreateObject("word.Application");
    automation::Document doc = word.Documents().Open(document);
    std::vector<std::string> texts;
    automation::Shapes shapes = doc.Shapes();
    for (int i = 1; i <= shapes.Count(); ++i) {
        try {
            texts.push_back(shapes.Item(i).TextFrame().TextRange().text());
        } catch (const automation::Error&) {
            texts.emplace_back(); // a line or a picture
        }
    }
    doc.Close();
    return texts;
}

} // namespace userdocs
