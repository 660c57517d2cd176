/*
 * Manages which header and footer parts each section shows and the page-number paragraphs inside
 * them. A section points at parts through w:headerReference and w:footerReference in its section
 * properties. A section with no reference of a type shows the nearest earlier section's, which is
 * what "linked to previous" means here. Methods that change a section's part first call ownPart,
 * which gives the section its own reference to a copy of what it showed, so earlier sections keep
 * theirs. Every change to a part's paragraphs ends with textChanged on that part's story.
 */
#include "platform/wordproc/DocumentHeadersFooters.h"

#include "platform/wordproc/DocumentModel.h"
#include "platform/wordproc/DocumentSections.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/PackageNames.h"
#include "platform/wordproc/PageNumberParagraphs.h"
#include "platform/wordproc/RunFormatting.h"
#include "platform/wordproc/StyleSheet.h"
#include "platform/wordproc/Xml.h"

#include <cmath>
#include <string_view>

namespace wordproc {

namespace {

using automation::FirstPageNumber;
using automation::WdHeaderFooterIndex;
using automation::WdPageNumberAlignment;
using automation::WdParagraphAlignment;

const char* referenceName(HeaderFooterKind kind) {
    return kind == HeaderFooterKind::Header ? "w:headerReference" : "w:footerReference";
}

// Numbers 1 to 3 map to the w:type values default, first and even; any other number throws, and
// several methods call this only for that check.
const char* typeName(WdHeaderFooterIndex index) {
    static const char* names[] = {"default", "first", "even"};
    const int type = automation::number(index);
    if (type < 1 || type > 3)
        throw Error("页眉页脚的类型无效（应为 1 到 3）。");
    return names[type - 1];
}

StoryId storyOf(HeaderFooterKind kind, int part) {
    return {kind == HeaderFooterKind::Header ? StoryKind::Header : StoryKind::Footer, part};
}

pugi::xml_node ownReference(pugi::xml_node section, HeaderFooterKind kind, WdHeaderFooterIndex type) {
    std::string_view wanted = typeName(type);
    for (pugi::xml_node reference : section.children(referenceName(kind))) {
        std::string_view value = reference.attribute("w:type").value();
        // A reference with no w:type counts as the default (Primary) one; the first matching
        // reference is returned.
        if (value == wanted || (value.empty() && type == WdHeaderFooterIndex::Primary))
            return reference;
    }
    return {};
}

void addReference(pugi::xml_node section, HeaderFooterKind kind, WdHeaderFooterIndex type,
                  const std::string& id) {
    // References come first in a section's properties, in any order among themselves.
    pugi::xml_node before = section.first_child();
    // The walk passes the leading references, so the new one goes after them. With properties
    // headerReference, footerReference, pgSz it lands before pgSz; with nothing but references it
    // is appended.
    while (before && (std::string_view(before.name()) == "w:headerReference" ||
                      std::string_view(before.name()) == "w:footerReference"))
        before = before.next_sibling();
    pugi::xml_node reference = before ? section.insert_child_before(referenceName(kind), before)
                                      : section.append_child(referenceName(kind));
    reference.append_attribute("w:type") = typeName(type);
    reference.append_attribute("r:id") = id.c_str();
}

void setDifferentFirstPage(pugi::xml_node section) {
    // Removing every w:titlePg first drops any that carried a w:val, and the bare element then
    // added turns the different first page on.
    xml::removeChildren(section, "w:titlePg");
    xml::ensureChild(section, "w:titlePg", xml::sectionPropertyOrder);
}

// The paragraph style of headers or footers, and the width of one of its characters.
PageNumberStyle numberStyle(const DocumentModel& model, HeaderFooterKind kind,
                            WdParagraphAlignment alignment) {
    const StyleSheet& styles = model.styleSheet();
    pugi::xml_node style = styles.byName(kind == HeaderFooterKind::Header ? "header" : "footer");
    // When no header or footer style exists, the lookups see no properties and the style id stays
    // empty.
    CharFormat format = resolveCharFormat([&](const PropertyKey& key) {
        return style ? styles.styleProperty(style, "w:rPr", key) : pugi::xml_node();
    });
    PageNumberStyle result;
    result.alignment = alignment;
    result.styleId = style.attribute("w:styleId").value();
    // A size missing from the style counts as 10.5 points, giving 210 twips; a 12-point style
    // gives 240.
    result.characterTwips = static_cast<int>(std::lround(format.size.value_or(10.5f) * 20));
    return result;
}

} // namespace

int DocumentHeadersFooters::shownPart(int section, HeaderFooterKind kind, WdHeaderFooterIndex type) {
    DocumentSections sections(m_model);
    // Walks back from the section to section 1; the first section with its own reference decides.
    // With none, the result is -1.
    for (int s = section; s >= 1; --s) {
        if (pugi::xml_node reference = ownReference(sections.properties(s), kind, type))
            return m_model.headerFooters().byRelationship(reference.attribute("r:id").value(), kind);
    }
    return -1;
}

bool DocumentHeadersFooters::exists(int section, HeaderFooterKind, WdHeaderFooterIndex type) {
    pugi::xml_node properties = DocumentSections(m_model).properties(section);
    // The kind is ignored. A first page exists only with w:titlePg on, even pages only with
    // w:evenAndOddHeaders on in the settings, and the primary one always exists.
    typeName(type); // throws for a type that does not exist
    if (type == WdHeaderFooterIndex::FirstPage)
        return xml::isOn(properties.child("w:titlePg"));
    if (type == WdHeaderFooterIndex::EvenPages)
        return xml::isOn(m_model.existingSettings().child("w:evenAndOddHeaders"));
    return true;
}

bool DocumentHeadersFooters::linkedToPrevious(int section, HeaderFooterKind kind, WdHeaderFooterIndex type) {
    pugi::xml_node properties = DocumentSections(m_model).properties(section);
    // Section 1 has nothing before it and so never counts as linked.
    return section > 1 && !ownReference(properties, kind, type);
}

void DocumentHeadersFooters::setLinkedToPrevious(int section, HeaderFooterKind kind, WdHeaderFooterIndex type,
                                                 bool linked) {
    pugi::xml_node properties = DocumentSections(m_model).properties(section);
    if (!linked) {
        // Unlinking gives the section its own copy of the part it showed, so its content stays the
        // same.
        ownPart(section, kind, type);
        return;
    }
    if (section == 1)
        return;
    // Every own reference of the type is removed, so the section goes back to showing the previous
    // section's part.
    while (pugi::xml_node reference = ownReference(properties, kind, type))
        properties.remove_child(reference);
}

int DocumentHeadersFooters::ownPart(int section, HeaderFooterKind kind, WdHeaderFooterIndex type) {
    pugi::xml_node properties = DocumentSections(m_model).properties(section);
    HeaderFooterParts& parts = m_model.headerFooters();
    if (pugi::xml_node reference = ownReference(properties, kind, type))
        return parts.byRelationship(reference.attribute("r:id").value(), kind);
    // The new part starts as a copy of the one shown; a first page that showed nothing copies the
    // primary part instead.
    int shown = shownPart(section, kind, type);
    // A first page that showed nothing gets what the other pages show, numbers aside.
    if (shown < 0 && type == WdHeaderFooterIndex::FirstPage)
        shown = shownPart(section, kind, WdHeaderFooterIndex::Primary);
    int part = parts.create(kind, shown);
    if (shown < 0) {
        // A new one is an empty paragraph of the header or footer style.
        parts.root(part).remove_children();
        ensureParagraph(parts.root(part), numberStyle(m_model, kind, WdParagraphAlignment::Center).styleId);
    }
    // The r prefix is declared on the document root when missing, since the new reference's r:id
    // uses it.
    if (!m_model.root().attribute("xmlns:r"))
        m_model.root().append_attribute("xmlns:r") = names::NamespaceR;
    addReference(properties, kind, type, parts.relationshipId(part));
    return part;
}

void DocumentHeadersFooters::writePageNumber(int section, HeaderFooterKind kind, WdHeaderFooterIndex type,
                                             WdParagraphAlignment alignment) {
    int part = ownPart(section, kind, type);
    pugi::xml_node root = m_model.headerFooters().root(part);
    // removePageNumbers gives the place where the old numbers stood, and the new number is
    // inserted there.
    pugi::xml_node place = removePageNumbers(root);
    // The number takes the place of the empty paragraph of a new footer rather than standing under it.
    if (pugi::xml_node empty = loneEmptyParagraph(root)) {
        place = empty.next_sibling();
        root.remove_child(empty);
    }
    insertPageNumber(root, place, numberStyle(m_model, kind, alignment));
    m_model.textChanged(storyOf(kind, part));
}

void DocumentHeadersFooters::addPageNumbers(int section, HeaderFooterKind kind, WdHeaderFooterIndex type,
                                            WdPageNumberAlignment alignment, FirstPageNumber firstPage) {
    typeName(type);
    // Alignment numbers 0 to 4 are accepted. Left, centre and right are cast straight to a
    // paragraph alignment; Outside gives odd pages Right and even pages Left, and Inside the
    // reverse.
    if (automation::number(alignment) < 0 || automation::number(alignment) > 4)
        throw Error("页码的对齐方式无效（应为 0 到 4）。");
    // Inside and outside numbers change sides between odd and even pages (odd pages count as right-hand
    // ones): the odd pages' footer and the even pages' own footer each hold one side, as every reader shows.
    bool alternating =
        alignment == WdPageNumberAlignment::Inside || alignment == WdPageNumberAlignment::Outside;
    // Left, centre and right numbers stand alike on every page.
    auto onPage = [alignment](WdParagraphAlignment inside, WdParagraphAlignment outside) {
        if (alignment == WdPageNumberAlignment::Inside)
            return inside;
        if (alignment == WdPageNumberAlignment::Outside)
            return outside;
        return static_cast<WdParagraphAlignment>(alignment);
    };
    WdParagraphAlignment odd = onPage(WdParagraphAlignment::Left, WdParagraphAlignment::Right);
    WdParagraphAlignment even = onPage(WdParagraphAlignment::Right, WdParagraphAlignment::Left);
    if (alternating)
        useEvenPages();
    writePageNumber(section, kind, type, type == WdHeaderFooterIndex::EvenPages ? even : odd);
    // Where even pages have their own, they show a number too: their own side's, or where they have none,
    // the one given.
    if (type == WdHeaderFooterIndex::Primary &&
        (alternating || (exists(section, kind, WdHeaderFooterIndex::EvenPages) &&
                         pageNumberCount(section, kind, WdHeaderFooterIndex::EvenPages) == 0)))
        writePageNumber(section, kind, WdHeaderFooterIndex::EvenPages, even);
    // The first-page setting applies only when the primary header or footer was numbered.
    if (type != WdHeaderFooterIndex::Primary)
        return;
    pugi::xml_node properties = DocumentSections(m_model).properties(section);
    // Hidden turns the different first page on. When the first page was already different, its
    // number is reworked for Shown as well.
    if (firstPage == FirstPageNumber::Hidden)
        setDifferentFirstPage(properties);
    if (xml::isOn(properties.child("w:titlePg")))
        numberFirstPage(section, kind, firstPage);
}

void DocumentHeadersFooters::useEvenPages() {
    pugi::xml_node settings = m_model.settingsRoot();
    // Turning even pages on twice changes nothing more.
    if (xml::isOn(settings.child("w:evenAndOddHeaders")))
        return;
    // Every section's even pages go on showing what its other pages show.
    DocumentSections sections(m_model);
    for (int section = 1; section <= sections.count(); ++section) {
        for (HeaderFooterKind kind : {HeaderFooterKind::Header, HeaderFooterKind::Footer}) {
            pugi::xml_node properties = sections.properties(section);
            pugi::xml_node primary = ownReference(properties, kind, WdHeaderFooterIndex::Primary);
            // Only a section with its own primary part gets an even-page copy; the others inherit
            // both from earlier sections.
            if (primary && !ownReference(properties, kind, WdHeaderFooterIndex::EvenPages)) {
                HeaderFooterParts& parts = m_model.headerFooters();
                int copy = parts.create(kind, parts.byRelationship(primary.attribute("r:id").value(), kind));
                addReference(properties, kind, WdHeaderFooterIndex::EvenPages, parts.relationshipId(copy));
            }
        }
    }
    xml::removeChildren(settings, "w:evenAndOddHeaders");
    xml::ensureChild(settings, "w:evenAndOddHeaders", xml::settingsOrder);
}

int DocumentHeadersFooters::pageNumberCount(int section, HeaderFooterKind kind, WdHeaderFooterIndex type) {
    // Only top-level paragraphs of the part the section shows are counted; a section showing no
    // part has 0.
    int part = shownPart(section, kind, type);
    int count = 0;
    if (part >= 0) {
        for (pugi::xml_node paragraph : m_model.headerFooters().root(part).children("w:p"))
            count += isPageNumberParagraph(paragraph) ? 1 : 0;
    }
    return count;
}

void DocumentHeadersFooters::deletePageNumber(int section, HeaderFooterKind kind, WdHeaderFooterIndex type,
                                              int n) {
    // n counts from 1 over the shown part. ownPart then copies that part, so the nth page-number
    // paragraph of the copy is the same one.
    if (n < 1 || n > pageNumberCount(section, kind, type))
        throw Error("所要求的页码不存在。");
    int part = ownPart(section, kind, type);
    pugi::xml_node root = m_model.headerFooters().root(part);
    int seen = 0;
    for (pugi::xml_node paragraph : root.children("w:p")) {
        if (isPageNumberParagraph(paragraph) && ++seen == n) {
            root.remove_child(paragraph);
            break;
        }
    }
    // After the removal the part is given a paragraph of the header or footer style through
    // ensureParagraph, as ownPart does for a new part.
    ensureParagraph(root, numberStyle(m_model, kind, WdParagraphAlignment::Center).styleId);
    m_model.textChanged(storyOf(kind, part));
}

bool DocumentHeadersFooters::showFirstPageNumber(int section, HeaderFooterKind kind) {
    pugi::xml_node properties = DocumentSections(m_model).properties(section);
    // With a different first page, its own part is counted; otherwise the first page shows the
    // primary part, which is counted instead.
    return pageNumberCount(section, kind,
                           xml::isOn(properties.child("w:titlePg")) ? WdHeaderFooterIndex::FirstPage
                                                                    : WdHeaderFooterIndex::Primary) > 0;
}

void DocumentHeadersFooters::setShowFirstPageNumber(int section, HeaderFooterKind kind, bool show) {
    pugi::xml_node properties = DocumentSections(m_model).properties(section);
    // Hiding turns the different first page on. Showing with it off changes nothing, since the
    // first page already shows the primary part.
    if (!show)
        setDifferentFirstPage(properties);
    if (xml::isOn(properties.child("w:titlePg")))
        numberFirstPage(section, kind, show ? FirstPageNumber::Shown : FirstPageNumber::Hidden);
}

void DocumentHeadersFooters::numberFirstPage(int section, HeaderFooterKind kind, FirstPageNumber number) {
    HeaderFooterParts& parts = m_model.headerFooters();
    int first = ownPart(section, kind, WdHeaderFooterIndex::FirstPage);
    pugi::xml_node root = parts.root(first);
    // Any numbers copied in from the primary part are removed first, so Hidden leaves the first
    // page without a number.
    pugi::xml_node place = removePageNumbers(root);
    int primary = shownPart(section, kind, WdHeaderFooterIndex::Primary);
    if (number == FirstPageNumber::Shown && primary >= 0) {
        // Shown copies the primary part's page-number paragraphs in their order, at the place of
        // the removed ones or at the end.
        for (pugi::xml_node paragraph : parts.root(primary).children("w:p")) {
            if (isPageNumberParagraph(paragraph))
                place ? root.insert_copy_before(paragraph, place) : root.append_copy(paragraph);
        }
    }
    ensureParagraph(root, numberStyle(m_model, kind, WdParagraphAlignment::Center).styleId);
    m_model.textChanged(storyOf(kind, first));
}

} // namespace wordproc
