/*
 * Parses document parts under a per-thread memory allowance, then checks nesting depth and merges
 * split text, and writes parts back out. parse installs pugixml allocation hooks once per process;
 * an Allowance object gives them a byte budget for the duration of one load_buffer call. After
 * loading, a PartCheck walk runs, and then the prefix and alternate-content passes from
 * XmlNamespaces. The remaining helpers do the editing: they place children by a ChildOrder table,
 * search subtrees without recursion, and read and write attributes.
 */
#include "platform/wordproc/Xml.h"

#include "platform/wordproc/Error.h"
#include "platform/wordproc/XmlNamespaces.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace wordproc::xml {

namespace {

// Collects pugixml's output in memory so serialize can return it as one string instead of writing
// through a stream.
struct StringWriter : pugi::xml_writer {
    std::string bytes;
    void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), size); }
};

// The index of the name in the order table, so "w:b" ranks 6 in runPropertyOrder; comparison is of
// the full prefixed name.
int rankOf(std::string_view name, ChildOrder order) {
    int rank = 0;
    for (const char* entry : order) {
        if (name == entry)
            return rank;
        ++rank;
    }
    // Here rank equals the table's size, so every unknown name ties with every other unknown name
    // and ranks after all known ones.
    return rank; // names the table does not know go last
}

// What the parse running on this thread may still allocate; null outside parses. pugixml allocates
// through the functions below, which keep to it.
thread_local std::size_t* parseAllowance = nullptr;

// The hook counts only what is asked for, and release never credits bytes back. The allowance
// therefore caps the total allocated during one parse, not the peak held at once.
void* allocateWithinAllowance(std::size_t size) {
    // Outside a parse the pointer is null, so allocations made later by tree edits or
    // serialization have no limit.
    if (parseAllowance) {
        if (size > *parseAllowance)
            return nullptr; // pugixml reports it as out of memory
        *parseAllowance -= size;
    }
    return std::malloc(size);
}

// This must pair with allocateWithinAllowance's std::malloc, because pugixml frees through it
// whatever it allocated through either hook.
void release(void* memory) {
    std::free(memory);
}

// Holds the allowance in force for one parse.
class Allowance {
public:
    // Points the thread's hook at this object's own counter, so the budget lives exactly as long
    // as this object.
    explicit Allowance(std::size_t bytes) : m_left(bytes) { parseAllowance = &m_left; }
    // Clearing the pointer lifts the limit as soon as the parse returns, including when
    // load_buffer fails.
    ~Allowance() { parseAllowance = nullptr; }
    Allowance(const Allowance&) = delete;
    Allowance& operator=(const Allowance&) = delete;

private:
    std::size_t m_left;
};

// Parses within the allowance. pugixml's own functions are malloc and free as well, so memory that it
// took before the hook was installed is released alike.
pugi::xml_parse_result parseWithin(pugi::xml_document& document, std::string_view bytes, std::size_t memory) {
    // A function-local static runs its initializer once, even with several threads, so the
    // process-wide hooks are installed on the first parse only.
    static const bool hooked =
        (pugi::set_memory_management_functions(allocateWithinAllowance, release), true);
    (void)hooked;
    Allowance allowance(memory);
    // parse_ws_pcdata_single keeps a whitespace-only text node only when it is its element's sole
    // child. Other whitespace-only text, such as indentation between elements, is dropped.
    unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    return document.load_buffer(bytes.data(), bytes.size(), options, pugi::encoding_utf8);
}

// What is wrong with a part that pugixml refuses, in the system's words.
std::string problemOf(pugi::xml_parse_status status) {
    // out_of_memory never reaches here, because parse reports it first with its own message naming
    // the memory limit.
    switch (status) {
    case pugi::status_unrecognized_tag:
        return "无法识别的标记";
    case pugi::status_bad_pi:
        return "处理指令有误";
    case pugi::status_bad_comment:
        return "注释有误";
    case pugi::status_bad_cdata:
        return "CDATA 段有误";
    case pugi::status_bad_doctype:
        return "文档类型声明有误";
    case pugi::status_bad_pcdata:
        return "文本有误";
    case pugi::status_bad_start_element:
        return "开始标记有误";
    case pugi::status_bad_attribute:
        return "属性有误";
    case pugi::status_bad_end_element:
        return "结束标记有误";
    case pugi::status_end_element_mismatch:
        return "结束标记与开始标记不配对";
    case pugi::status_no_document_element:
        return "没有根元素";
    default:
        // Any other status, such as an I/O or encoding status, is reported by its numeric code.
        return "无法解析（代码 " + std::to_string(static_cast<int>(status)) + "）";
    }
}

// CDATA counts as text so that a CDATA section next to plain text is merged with it by
// joinFollowingText.
bool isText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// One walk over a parsed part (pugixml walks without recursion, at any depth): it stops at an element
// nested too deep, and joins text that a skipped comment or processing instruction, or a CDATA section,
// split into several nodes, so that an element's text is all of it, as the hosts read it, and stays so
// when the part is written.
class PartCheck : public pugi::xml_tree_walker {
public:
    bool tooDeep = false;

    bool for_each(pugi::xml_node& node) override {
        // depth() is 0 for the root element, so depth()+1 is the element's level counting from 1.
        // The walk stops at the first element on level 257, and returning false ends traverse
        // there.
        if (node.type() == pugi::node_element && depth() + 1 > MaxNestingDepth) {
            tooDeep = true;
            return false;
        }
        // Joining happens at the first node of a run of text siblings. The later nodes are removed
        // before the walker reaches them, so each run is joined once.
        if (isText(node) && isText(node.next_sibling()))
            joinFollowingText(node);
        return true;
    }

private:
    // Appends the value of every following text sibling to this node and removes that sibling. The
    // node keeps its own type, pcdata or CDATA, and takes the combined value.
    static void joinFollowingText(pugi::xml_node node) {
        std::string joined = node.value();
        while (isText(node.next_sibling())) {
            joined += node.next_sibling().value();
            // next_sibling() is read again on each pass, because removing the node shifts the next
            // text node into its place.
            node.parent().remove_child(node.next_sibling());
        }
        node.set_value(joined.c_str());
    }
};

} // namespace

// The order of children in w:pPr that ensureChild keeps when it adds one; the same pattern holds
// for the tables below.
const ChildOrder paragraphPropertyOrder = {"w:pStyle",
                                           "w:keepNext",
                                           "w:keepLines",
                                           "w:pageBreakBefore",
                                           "w:framePr",
                                           "w:widowControl",
                                           "w:numPr",
                                           "w:suppressLineNumbers",
                                           "w:pBdr",
                                           "w:shd",
                                           "w:tabs",
                                           "w:suppressAutoHyphens",
                                           "w:kinsoku",
                                           "w:wordWrap",
                                           "w:overflowPunct",
                                           "w:topLinePunct",
                                           "w:autoSpaceDE",
                                           "w:autoSpaceDN",
                                           "w:bidi",
                                           "w:adjustRightInd",
                                           "w:snapToGrid",
                                           "w:spacing",
                                           "w:ind",
                                           "w:contextualSpacing",
                                           "w:mirrorIndents",
                                           "w:suppressOverlap",
                                           "w:jc",
                                           "w:textDirection",
                                           "w:textAlignment",
                                           "w:textboxTightWrap",
                                           "w:outlineLvl",
                                           "w:divId",
                                           "w:cnfStyle",
                                           "w:rPr",
                                           "w:sectPr",
                                           "w:pPrChange"};

// Change-tracking marks come first and w:rPrChange comes last, matching the order a run's
// properties must appear in.
const ChildOrder runPropertyOrder = {"w:ins",
                                     "w:del",
                                     "w:moveFrom",
                                     "w:moveTo",
                                     "w:rStyle",
                                     "w:rFonts",
                                     "w:b",
                                     "w:bCs",
                                     "w:i",
                                     "w:iCs",
                                     "w:caps",
                                     "w:smallCaps",
                                     "w:strike",
                                     "w:dstrike",
                                     "w:outline",
                                     "w:shadow",
                                     "w:emboss",
                                     "w:imprint",
                                     "w:noProof",
                                     "w:snapToGrid",
                                     "w:vanish",
                                     "w:webHidden",
                                     "w:color",
                                     "w:spacing",
                                     "w:w",
                                     "w:kern",
                                     "w:position",
                                     "w:sz",
                                     "w:szCs",
                                     "w:highlight",
                                     "w:u",
                                     "w:effect",
                                     "w:bdr",
                                     "w:shd",
                                     "w:fitText",
                                     "w:vertAlign",
                                     "w:rtl",
                                     "w:cs",
                                     "w:em",
                                     "w:lang",
                                     "w:eastAsianLayout",
                                     "w:specVanish",
                                     "w:oMath",
                                     "w:rPrChange"};

// Header and footer references lead, and w:sectPrChange closes the list.
const ChildOrder sectionPropertyOrder = {"w:headerReference",
                                         "w:footerReference",
                                         "w:footnotePr",
                                         "w:endnotePr",
                                         "w:type",
                                         "w:pgSz",
                                         "w:pgMar",
                                         "w:paperSrc",
                                         "w:pgBorders",
                                         "w:lnNumType",
                                         "w:pgNumType",
                                         "w:cols",
                                         "w:formProt",
                                         "w:vAlign",
                                         "w:noEndnote",
                                         "w:titlePg",
                                         "w:textDirection",
                                         "w:bidi",
                                         "w:rtlGutter",
                                         "w:docGrid",
                                         "w:printerSettings",
                                         "w:sectPrChange"};

// The children of a DrawingML shape's property element; at most one of the fill entries is
// expected at a time.
const ChildOrder shapePropertyOrder = {"a:xfrm",      "a:custGeom",  "a:prstGeom", "a:noFill",  "a:solidFill",
                                       "a:gradFill",  "a:blipFill",  "a:pattFill", "a:grpFill", "a:ln",
                                       "a:effectLst", "a:effectDag", "a:scene3d",  "a:sp3d",    "a:extLst"};

// Only names from the w: namespace appear here, so an element from another namespace ranks after
// all of them and is appended at the end.
const ChildOrder settingsOrder = {"w:writeProtection",
                                  "w:view",
                                  "w:zoom",
                                  "w:removePersonalInformation",
                                  "w:removeDateAndTime",
                                  "w:doNotDisplayPageBoundaries",
                                  "w:displayBackgroundShape",
                                  "w:printPostScriptOverText",
                                  "w:printFractionalCharacterWidth",
                                  "w:printFormsData",
                                  "w:embedTrueTypeFonts",
                                  "w:embedSystemFonts",
                                  "w:saveSubsetFonts",
                                  "w:saveFormsData",
                                  "w:mirrorMargins",
                                  "w:alignBordersAndEdges",
                                  "w:bordersDoNotSurroundHeader",
                                  "w:bordersDoNotSurroundFooter",
                                  "w:gutterAtTop",
                                  "w:hideSpellingErrors",
                                  "w:hideGrammaticalErrors",
                                  "w:activeWritingStyle",
                                  "w:proofState",
                                  "w:formsDesign",
                                  "w:attachedTemplate",
                                  "w:linkStyles",
                                  "w:stylePaneFormatFilter",
                                  "w:stylePaneSortMethod",
                                  "w:documentType",
                                  "w:mailMerge",
                                  "w:revisionView",
                                  "w:trackRevisions",
                                  "w:doNotTrackMoves",
                                  "w:doNotTrackFormatting",
                                  "w:documentProtection",
                                  "w:autoFormatOverride",
                                  "w:styleLockTheme",
                                  "w:styleLockQFSet",
                                  "w:defaultTabStop",
                                  "w:autoHyphenation",
                                  "w:consecutiveHyphenLimit",
                                  "w:hyphenationZone",
                                  "w:doNotHyphenateCaps",
                                  "w:showEnvelope",
                                  "w:summaryLength",
                                  "w:clickAndTypeStyle",
                                  "w:defaultTableStyle",
                                  "w:evenAndOddHeaders",
                                  "w:bookFoldRevPrinting",
                                  "w:bookFoldPrinting",
                                  "w:bookFoldPrintingSheets",
                                  "w:drawingGridHorizontalSpacing",
                                  "w:drawingGridVerticalSpacing",
                                  "w:displayHorizontalDrawingGridEvery",
                                  "w:displayVerticalDrawingGridEvery",
                                  "w:doNotUseMarginsForDrawingGridOrigin",
                                  "w:drawingGridHorizontalOrigin",
                                  "w:drawingGridVerticalOrigin",
                                  "w:doNotShadeFormData",
                                  "w:noPunctuationKerning",
                                  "w:characterSpacingControl",
                                  "w:printTwoOnOne",
                                  "w:strictFirstAndLastChars",
                                  "w:noLineBreaksAfter",
                                  "w:noLineBreaksBefore",
                                  "w:savePreviewPicture",
                                  "w:doNotValidateAgainstSchema",
                                  "w:saveInvalidXml",
                                  "w:ignoreMixedContent",
                                  "w:alwaysShowPlaceholderText",
                                  "w:doNotDemarcateInvalidXml",
                                  "w:saveXmlDataOnly",
                                  "w:useXSLTWhenSaving",
                                  "w:saveThroughXslt",
                                  "w:showXMLTags",
                                  "w:alwaysMergeEmptyNamespace",
                                  "w:updateFields",
                                  "w:hdrShapeDefaults",
                                  "w:footnotePr",
                                  "w:endnotePr",
                                  "w:compat",
                                  "w:docVars",
                                  "w:rsids",
                                  "w:attachedSchema",
                                  "w:themeFontLang",
                                  "w:clrSchemeMapping",
                                  "w:doNotIncludeSubdocsInStats",
                                  "w:doNotAutoCompressPictures",
                                  "w:forceUpgrade",
                                  "w:captions",
                                  "w:readModeInkLockDown",
                                  "w:smartTagType",
                                  "w:shapeDefaults",
                                  "w:doNotEmbedSmartTags",
                                  "w:decimalSymbol",
                                  "w:listSeparator"};

// The order matters: the depth check must finish before the two recursive passes run, because
// those passes depend on the nesting bound.
void parse(pugi::xml_document& document, std::string_view bytes, const std::string& what,
           std::size_t memory) {
    pugi::xml_parse_result result = parseWithin(document, bytes, memory);
    // Any allocation refused by the allowance surfaces as this status, whatever part of the parse
    // was running.
    if (result.status == pugi::status_out_of_memory) {
        // Reset frees the partial tree while the hook still applies no limit, so the caller is
        // left with an empty document.
        document.reset();
        // The limit is shown in mebibytes; the default 256 << 20 appears as 256.
        throw Error(what + "：XML 部件过大（解析需要超过 " + std::to_string(memory >> 20) + " MB 内存）。");
    }
    // result.offset is the byte offset into `bytes` at which pugixml stopped.
    if (!result)
        throw Error(what + "：XML 格式错误（" + problemOf(result.status) + "，位置 " +
                    std::to_string(result.offset) + "）。");
    // The walker runs after a successful parse, so each part is checked and its text merged once,
    // before anything else reads it.
    PartCheck check;
    document.traverse(check);
    if (check.tooDeep) {
        document.reset();
        throw Error(what + "：XML 嵌套层次过深（超过 " + std::to_string(MaxNestingDepth) + " 层）。");
    }
    // Both walk the tree once more, which its bounded depth lets them do by recursion.
    useEnginePrefixes(document);
    // The search runs on the raw bytes as a cheap filter. A match anywhere, even inside text, only
    // costs one extra tree walk, while parts without the word skip that walk entirely.
    if (bytes.find("AlternateContent") != std::string_view::npos)
        resolveAlternateContent(document, Alternatives::Understood);
}

// pugixml's own declaration is suppressed and this one is written instead, so that it carries
// standalone="yes" and ends with CR LF.
std::string serialize(const pugi::xml_document& document) {
    StringWriter writer;
    writer.bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    // format_raw adds no indentation or line breaks, so the text nodes kept by the parse are
    // written back unchanged.
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(writer.bytes);
}

// An existing child is returned where it stands, even if it is out of place; only a newly created
// child is positioned.
pugi::xml_node ensureChild(pugi::xml_node parent, const char* name, ChildOrder order) {
    if (pugi::xml_node existing = parent.child(name))
        return existing;
    int rank = rankOf(name, order);
    // Inserts before the first element that ranks later. For example, adding w:i (rank 8) to a
    // w:rPr holding w:b (rank 6) and w:sz (rank 27) puts it between them. Non-element nodes are
    // skipped.
    for (pugi::xml_node sibling = parent.first_child(); sibling; sibling = sibling.next_sibling()) {
        if (sibling.type() == pugi::node_element && rankOf(sibling.name(), order) > rank)
            return parent.insert_child_before(name, sibling);
    }
    // This is reached when no sibling ranks later, which always happens for an unknown name.
    return parent.append_child(name);
}

namespace {

// The element after `node` in document order within `top`'s subtree, or null at its end.
pugi::xml_node nextInSubtree(pugi::xml_node node, pugi::xml_node top) {
    // A preorder step: descend first, and otherwise take the next sibling of the node or of its
    // nearest ancestor below `top`. The step can return text and other non-element nodes.
    if (pugi::xml_node child = node.first_child())
        return child;
    // Climbing stops at `top`, so siblings of `top` and anything after it are never visited.
    for (; node && node != top; node = node.parent()) {
        if (pugi::xml_node sibling = node.next_sibling())
            return sibling;
    }
    return {};
}

// Non-elements are rejected first, since text nodes have empty names. Matching is on the full
// prefixed name.
bool named(pugi::xml_node node, std::initializer_list<const char*> names) {
    if (node.type() != pugi::node_element)
        return false;
    for (const char* name : names) {
        if (std::strcmp(node.name(), name) == 0)
            return true;
    }
    return false;
}

} // namespace

// Iterates with nextInSubtree instead of recursing, so the search does not depend on the subtree's
// depth. The start node itself is never tested.
pugi::xml_node firstDescendant(pugi::xml_node node, std::initializer_list<const char*> names) {
    for (pugi::xml_node at = node.first_child(); at; at = nextInSubtree(at, node)) {
        if (named(at, names))
            return at;
    }
    return {};
}

// Each hit's node() is copied into a plain vector, so callers can use the results without handling
// xpath_node_set.
std::vector<pugi::xml_node> select(pugi::xml_node node, const pugi::xpath_query& query) {
    pugi::xpath_node_set hits = node.select_nodes(query);
    std::vector<pugi::xml_node> found;
    // Reserving the hit count up front means the loop reallocates at most once.
    found.reserve(hits.size());
    for (const pugi::xpath_node& hit : hits)
        found.push_back(hit.node());
    return found;
}

// Each pass looks up the first matching child again, because removing a child ends any iteration
// over the children.
void removeChildren(pugi::xml_node parent, const char* name) {
    while (pugi::xml_node child = parent.child(name))
        parent.remove_child(child);
}

// Returns nothing on failure; an existing attribute is overwritten in place and keeps its position
// among the attributes.
void setAttribute(pugi::xml_node node, const char* name, std::string_view value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        attribute = node.append_attribute(name);
    // The copy into std::string provides the terminating NUL that set_value needs and a
    // string_view need not have.
    attribute.set_value(std::string(value).c_str());
}

void setAttribute(pugi::xml_node node, const char* name, long long value) {
    setAttribute(node, name, std::to_string(value));
}

// from_chars accepts only an optional '-' followed by decimal digits, with no blanks and no '+'.
long long numberAttribute(pugi::xml_node node, const char* name, long long fallback) {
    const char* text = node.attribute(name).value();
    long long value = 0;
    const char* end = text + std::strlen(text);
    auto [at, error] = std::from_chars(text, end, value);
    // All three conditions must hold. A missing attribute gives "" (at == text), "12pt" leaves
    // characters after the number, and an overflow sets an error code; each of these returns the
    // fallback, while "-3" gives -3.
    return (error == std::errc() && at == end && at != text) ? value : fallback;
}

// A null node is off, so callers can pass properties.child("w:b") without checking it first.
bool isOn(pugi::xml_node toggle) {
    if (!toggle)
        return false;
    std::string_view value = toggle.attribute("w:val").value();
    // A missing w:val reads as "", so a bare <w:b/> is on. Any value other than these three,
    // including "on" and "1", also counts as on.
    return value != "0" && value != "false" && value != "off";
}

} // namespace wordproc::xml
