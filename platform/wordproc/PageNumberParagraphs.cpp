/*
 * Finds, removes and writes page-number paragraphs in a header or footer root. A paragraph counts
 * only when its text reads "— n —" and it holds a PAGE field, complex (w:instrText) or simple
 * (w:fldSimple). removePageNumbers returns where the removed paragraphs stood, so insertPageNumber
 * can put a new one in that place; loneEmptyParagraph and ensureParagraph handle the empty story
 * of a new part.
 */
#include "platform/wordproc/PageNumberParagraphs.h"

#include "platform/wordproc/InlineText.h"
#include "platform/wordproc/Xml.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace wordproc {

namespace {

// True for a field instruction of the PAGE field (not PAGEREF, NUMPAGES ...).
bool isPageInstruction(std::string_view instruction) {
    // Leading blanks are skipped and four letters compared without case: " PAGE \* MERGEFORMAT"
    // passes, "PAGEREF x" fails on its fifth character and "NUMPAGES" on its first.
    std::size_t first = instruction.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    std::string_view rest = instruction.substr(first);
    if (rest.size() < 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::toupper(static_cast<unsigned char>(rest[i])) != "PAGE"[i])
            return false;
    }
    return rest.size() == 4 || rest[4] == ' ' || rest[4] == '\\' || rest[4] == '\t';
}

bool isBlock(pugi::xml_node node) {
    std::string_view name = node.name();
    return name == "w:p" || name == "w:tbl" || name == "w:sdt";
}

void appendText(pugi::xml_node paragraph, const char* text) {
    pugi::xml_node t = paragraph.append_child("w:r").append_child("w:t");
    t.text() = text;
    // Text with a blank is marked xml:space="preserve" so the blanks beside the dashes are kept.
    if (std::string_view(text).find(' ') != std::string_view::npos)
        t.append_attribute("xml:space") = "preserve";
}

void appendFieldCharacter(pugi::xml_node paragraph, const char* type) {
    paragraph.append_child("w:r").append_child("w:fldChar").append_attribute("w:fldCharType") = type;
}

void writeProperties(pugi::xml_node properties, const PageNumberStyle& style) {
    if (!style.styleId.empty())
        properties.append_child("w:pStyle").append_attribute("w:val") = style.styleId.c_str();
    using automation::WdParagraphAlignment;
    // Left and right numbers stand one character in from their margin, as characterTwips and as
    // 100 hundredths of a character; a centred number has no indent.
    if (style.alignment != WdParagraphAlignment::Center) {
        pugi::xml_node indent = properties.append_child("w:ind");
        bool left = style.alignment == WdParagraphAlignment::Left;
        indent.append_attribute(left ? "w:left" : "w:right") = style.characterTwips;
        indent.append_attribute(left ? "w:leftChars" : "w:rightChars") = 100;
    }
    // The alignment's number indexes this table: 0 left, 1 center, 2 right.
    const char* alignments[] = {"left", "center", "right"};
    properties.append_child("w:jc").append_attribute("w:val") =
        alignments[automation::number(style.alignment)];
}

} // namespace

bool holdsPageField(pugi::xml_node paragraph) {
    for (pugi::xpath_node hit : paragraph.select_nodes(".//w:instrText")) {
        if (isPageInstruction(hit.node().text().get()))
            return true;
    }
    for (pugi::xpath_node hit : paragraph.select_nodes(".//w:fldSimple")) {
        if (isPageInstruction(hit.node().attribute("w:instr").value()))
            return true;
    }
    return false;
}

bool isPageNumberText(std::string_view text) {
    constexpr std::string_view Dash = "—";
    auto trim = [](std::string_view& rest) {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
            rest.remove_suffix(1);
    };
    trim(text);
    // The length check keeps one dash from serving as both the opening and the closing one; "— 12
    // —" passes, "— —" and "— a —" do not.
    if (!text.starts_with(Dash) || !text.ends_with(Dash) || text.size() < 2 * Dash.size())
        return false;
    text = text.substr(Dash.size(), text.size() - 2 * Dash.size());
    trim(text);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isPageNumberParagraph(pugi::xml_node paragraph) {
    // The text test runs first, so the XPath searches for a field run only on paragraphs that
    // already read as a page number.
    return isPageNumberText(inlineText(paragraph, 0, inlineLength(paragraph))) && holdsPageField(paragraph);
}

pugi::xml_node removePageNumbers(pugi::xml_node root) {
    std::vector<pugi::xml_node> doomed;
    // Only direct w:p children are checked; they are collected first and removed afterwards, so
    // the loop never walks a detached node.
    for (pugi::xml_node child : root.children("w:p")) {
        if (isPageNumberParagraph(child))
            doomed.push_back(child);
    }
    if (doomed.empty())
        return {};
    // The node to return is found before removal, skipping page-number paragraphs that directly
    // follow the first, since a removed node has no siblings.
    pugi::xml_node after = doomed.front().next_sibling();
    while (after && std::find(doomed.begin(), doomed.end(), after) != doomed.end())
        after = after.next_sibling();
    for (pugi::xml_node paragraph : doomed)
        root.remove_child(paragraph);
    return after;
}

pugi::xml_node loneEmptyParagraph(pugi::xml_node root) {
    pugi::xml_node only;
    for (pugi::xml_node child : root.children()) {
        // Nodes other than w:p, w:tbl and w:sdt are passed over; a second block, or a table or
        // w:sdt, gives null.
        if (!isBlock(child))
            continue;
        if (only || std::string_view(child.name()) != "w:p")
            return {};
        only = child;
    }
    // With no block at all `only` is null and has no children, so null comes back; a paragraph
    // holding anything beyond w:pPr is not empty.
    for (pugi::xml_node child : only.children()) {
        if (std::string_view(child.name()) != "w:pPr")
            return {};
    }
    return only;
}

void ensureParagraph(pugi::xml_node root, const std::string& styleId) {
    for (pugi::xml_node child : root.children()) {
        if (isBlock(child))
            return;
    }
    pugi::xml_node paragraph = root.append_child("w:p");
    if (!styleId.empty())
        paragraph.append_child("w:pPr").append_child("w:pStyle").append_attribute("w:val") = styleId.c_str();
}

pugi::xml_node insertPageNumber(pugi::xml_node root, pugi::xml_node before, const PageNumberStyle& style) {
    // The field is written in complex form: begin, the instruction " PAGE ", separate, a shown
    // result of 1 and end, between the two dash texts.
    pugi::xml_node paragraph = before ? root.insert_child_before("w:p", before) : root.append_child("w:p");
    writeProperties(paragraph.append_child("w:pPr"), style);
    appendText(paragraph, "— ");
    appendFieldCharacter(paragraph, "begin");
    pugi::xml_node instruction = paragraph.append_child("w:r").append_child("w:instrText");
    // The blanks around the instruction need xml:space="preserve" to stay.
    instruction.append_attribute("xml:space") = "preserve";
    instruction.text() = " PAGE ";
    appendFieldCharacter(paragraph, "separate");
    appendText(paragraph, "1");
    appendFieldCharacter(paragraph, "end");
    appendText(paragraph, " —");
    return paragraph;
}

} // namespace wordproc
