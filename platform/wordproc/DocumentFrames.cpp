/*
 * Reads and writes frames, meaning w:framePr in paragraph properties, over a story's paragraph
 * index. Each public method first maps its span to the touched paragraph entries. Most then widen
 * to the frame around the first one: the run of neighbouring paragraphs whose w:framePr carry the
 * same attribute set. Lengths are points outside and twips (1/20 point) in the XML, and relative
 * positions 0 to 2 map to the anchor names. add, place, remove and setTextDirection write the same
 * change into every paragraph of the frame, so the paragraphs keep matching and stay one frame.
 */
#include "platform/wordproc/DocumentFrames.h"

#include "platform/wordproc/DocumentModel.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/ParagraphFormatting.h"
#include "platform/wordproc/Xml.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace wordproc {

namespace {

// The hosts' relative positions 0 to 2 as w:hAnchor and w:vAnchor name them.
constexpr const char* anchors[] = {"margin", "page", "text"};

pugi::xml_node framePropertiesOf(pugi::xml_node paragraph) {
    return paragraph.child("w:pPr").child("w:framePr");
}

// Two paragraphs stand in one frame when their frame properties are the same.
bool sameFrame(pugi::xml_node a, pugi::xml_node b) {
    // A missing w:framePr never matches, so a paragraph outside frames never joins its neighbours'
    // frame.
    if (!a || !b)
        return false;
    auto attributesOf = [](pugi::xml_node node) {
        std::vector<std::pair<std::string_view, std::string_view>> list;
        for (pugi::xml_attribute attribute : node.attributes())
            list.emplace_back(attribute.name(), attribute.value());
        // Sorting the name/value pairs makes the attributes' order in the XML irrelevant; the
        // values are compared as text.
        std::sort(list.begin(), list.end());
        return list;
    };
    return attributesOf(a) == attributesOf(b);
}

// The entries [first, last] of the paragraphs that the span touches.
std::pair<std::size_t, std::size_t> touched(const StoryIndex& index, const Span& span) {
    if (index.paragraphs.empty())
        throw Error("这段文字没有段落。");
    // The last paragraph is the one holding the span's last character; an empty span counts as the
    // paragraph at its start.
    return {index.find(span.start), index.find(std::max(span.start, span.end - 1))};
}

// The frame around entry `at`: the entries next to it in the same frame.
std::pair<std::size_t, std::size_t> frameAround(const StoryIndex& index, std::size_t at) {
    pugi::xml_node frame = framePropertiesOf(index.paragraphs[at].node);
    std::size_t first = at;
    std::size_t last = at;
    // The frame is grown one paragraph at a time in both directions while the neighbour's
    // properties match those of entry `at`.
    while (first > 0 && sameFrame(frame, framePropertiesOf(index.paragraphs[first - 1].node)))
        --first;
    while (last + 1 < index.paragraphs.size() &&
           sameFrame(frame, framePropertiesOf(index.paragraphs[last + 1].node)))
        ++last;
    return {first, last};
}

Span spanOf(const Span& within, const StoryIndex& index, std::pair<std::size_t, std::size_t> entries) {
    return {within.story, index.paragraphs[entries.first].start, index.paragraphs[entries.second].end()};
}

int anchorNumber(pugi::xml_attribute anchor) {
    // A frame that names no anchor is measured from the page.
    std::string_view value = anchor ? anchor.value() : "page";
    for (int i = 0; i < 3; ++i) {
        if (value == anchors[i])
            return i;
    }
    return 1;
}

long long twips(float points) {
    // Rounds to the nearest twip: 72.3 points become 1446 twips, and points(1446) gives back 72.3.
    return std::lround(points * 20.0f);
}

float points(long long twips) {
    return static_cast<float>(twips) / 20.0f;
}

void writePlacement(pugi::xml_node frame, const FramePlacement& placement) {
    // The index is used directly, so the relative positions must already lie in 0 to 2, as
    // checkPlacement ensures for place.
    xml::setAttribute(frame, "w:hAnchor", anchors[placement.relativeHorizontal]);
    xml::setAttribute(frame, "w:vAnchor", anchors[placement.relativeVertical]);
    // Alignment attributes are removed so that the numeric w:x and w:y decide the position.
    frame.remove_attribute("w:xAlign");
    frame.remove_attribute("w:yAlign");
    xml::setAttribute(frame, "w:x", twips(placement.left));
    xml::setAttribute(frame, "w:y", twips(placement.top));
    // Width and height are cleared first and written again only when positive. A height becomes
    // exact, while 0 leaves the size to follow the text; a default FramePlacement thus gives text
    // anchors, offset 0 and no size.
    frame.remove_attribute("w:w");
    frame.remove_attribute("w:h");
    frame.remove_attribute("w:hRule");
    if (placement.width > 0)
        xml::setAttribute(frame, "w:w", twips(placement.width));
    if (placement.height > 0) {
        xml::setAttribute(frame, "w:h", twips(placement.height));
        xml::setAttribute(frame, "w:hRule", "exact");
    }
}

void checkPlacement(const FramePlacement& placement) {
    if (placement.relativeHorizontal < 0 || placement.relativeHorizontal > 2 ||
        placement.relativeVertical < 0 || placement.relativeVertical > 2)
        throw Error("图文框位置的参照无效（应为 0 到 2）。");
    // Offsets may be negative, down to -1584 points; 1584 points are 22 inches.
    for (float length : {placement.left, placement.top})
        if (std::fabs(length) > 1584)
            throw Error("图文框的位置超出范围。");
    if (placement.width < 0 || placement.height < 0 || placement.width > 1584 || placement.height > 1584)
        throw Error("图文框的大小超出范围（0 到 1584 磅）。");
}

} // namespace

std::vector<Span> DocumentFrames::framesIn(const Span& span) {
    const StoryIndex& index = m_model.story(span.story);
    std::vector<Span> frames;
    if (index.paragraphs.empty())
        return frames;
    auto [first, last] = touched(index, span);
    // After a frame is recorded, `at` jumps to its last paragraph so it is reported once. The
    // frame's span can reach beyond the touched paragraphs because frameAround widens past them.
    for (std::size_t at = first; at <= last; ++at) {
        if (!framePropertiesOf(index.paragraphs[at].node))
            continue;
        auto entries = frameAround(index, at);
        frames.push_back(spanOf(span, index, entries));
        at = entries.second;
    }
    return frames;
}

Span DocumentFrames::add(const Span& span) {
    const StoryIndex& index = m_model.story(span.story);
    auto [first, last] = touched(index, span);
    // Every touched paragraph is checked before any is changed, so a paragraph in a table cell
    // leaves the document untouched.
    for (std::size_t at = first; at <= last; ++at) {
        if (inTableCell(index.paragraphs[at].node))
            throw Error("表格中的段落不能放进图文框。");
    }
    for (std::size_t at = first; at <= last; ++at) {
        pugi::xml_node properties = ensureParagraphProperties(index.paragraphs[at].node);
        // Any earlier w:framePr is replaced by the same fresh one in each paragraph; matching
        // properties are what makes the paragraphs one frame.
        properties.remove_child("w:framePr");
        pugi::xml_node frame = xml::ensureChild(properties, "w:framePr", xml::paragraphPropertyOrder);
        frame.append_attribute("w:wrap") = "around";
        writePlacement(frame, {});
    }
    return spanOf(span, index, {first, last});
}

FramePlacement DocumentFrames::placement(const Span& frame) {
    const StoryIndex& index = m_model.story(frame.story);
    // Only the first touched paragraph is read. Missing attributes read as 0, so a frame with no
    // w:w reports width 0.
    pugi::xml_node properties = framePropertiesOf(index.paragraphs[touched(index, frame).first].node);
    if (!properties)
        throw Error("这段文字不在图文框中。");
    FramePlacement placement;
    placement.relativeHorizontal = anchorNumber(properties.attribute("w:hAnchor"));
    placement.relativeVertical = anchorNumber(properties.attribute("w:vAnchor"));
    placement.left = points(xml::numberAttribute(properties, "w:x", 0));
    placement.top = points(xml::numberAttribute(properties, "w:y", 0));
    placement.width = points(xml::numberAttribute(properties, "w:w", 0));
    placement.height = points(xml::numberAttribute(properties, "w:h", 0));
    return placement;
}

void DocumentFrames::place(const Span& frame, const FramePlacement& placement) {
    // The placement is checked before the frame is looked up, so invalid values change nothing.
    checkPlacement(placement);
    const StoryIndex& index = m_model.story(frame.story);
    auto entries = frameAround(index, touched(index, frame).first);
    if (!framePropertiesOf(index.paragraphs[entries.first].node))
        throw Error("这段文字不在图文框中。");
    for (std::size_t at = entries.first; at <= entries.second; ++at)
        writePlacement(framePropertiesOf(index.paragraphs[at].node), placement);
}

void DocumentFrames::remove(const Span& frame) {
    const StoryIndex& index = m_model.story(frame.story);
    // No frame check is made here; for a paragraph without w:framePr, frameAround yields that
    // paragraph alone and nothing is removed.
    auto entries = frameAround(index, touched(index, frame).first);
    for (std::size_t at = entries.first; at <= entries.second; ++at)
        index.paragraphs[at].node.child("w:pPr").remove_child("w:framePr");
}

automation::MsoTextOrientation DocumentFrames::textDirection(const Span& frame) {
    const StoryIndex& index = m_model.story(frame.story);
    pugi::xml_node paragraph = index.paragraphs[touched(index, frame).first].node;
    if (!framePropertiesOf(paragraph))
        throw Error("只有文本框和图文框中的文字才有文字方向。");
    // A missing w:textDirection gives an empty value, which reads as horizontal.
    std::string_view direction = paragraph.child("w:pPr").child("w:textDirection").attribute("w:val").value();
    using automation::MsoTextOrientation;
    return direction == "tbRl" || direction == "tb"   ? MsoTextOrientation::Downward
           : direction == "btLr" || direction == "lr" ? MsoTextOrientation::Upward
                                                      : MsoTextOrientation::Horizontal;
}

void DocumentFrames::setTextDirection(const Span& frame, automation::MsoTextOrientation textOrientation) {
    // Indexed by the orientation number: 2 writes btLr and 3 writes tbRl, while 1 only removes the
    // element and leaves the text horizontal.
    static const char* const directions[] = {"", "", "btLr", "tbRl"};
    const int orientation = automation::number(textOrientation);
    if (orientation < 1 || orientation > 3)
        throw Error("图文框的文字方向无效（只能横排、向上或向下）。");
    // The result is not used; the call only rejects a span whose first paragraph is in no frame.
    textDirection(frame); // throws for text outside frames
    const StoryIndex& index = m_model.story(frame.story);
    auto entries = frameAround(index, touched(index, frame).first);
    for (std::size_t at = entries.first; at <= entries.second; ++at) {
        // Each paragraph of the frame already has w:pPr, since its w:framePr sits there.
        pugi::xml_node properties = index.paragraphs[at].node.child("w:pPr");
        properties.remove_child("w:textDirection");
        if (orientation > 1)
            xml::setAttribute(xml::ensureChild(properties, "w:textDirection", xml::paragraphPropertyOrder),
                              "w:val", directions[orientation]);
    }
}

} // namespace wordproc
