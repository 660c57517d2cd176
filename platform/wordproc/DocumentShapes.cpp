/*
 * Reads and edits the floating shapes in a document's DrawingML markup. Each shape is reached by
 * id through anchorOf, which turns the id into its wp:anchor node or throws, and every public
 * method starts there. Outline and fill changes go through fillOf and replaceFill. Turning either
 * one off copies its old fill into an extension of the shape properties, and restoreKept later
 * puts it back. Offsets and sizes are stored in EMU and converted to and from points at 12700 EMU
 * per point. A new shape is placed by placementFor, inserted into a paragraph and then stacked on
 * top, with the model's lists dropped before and after the stacking.
 */
#include "platform/wordproc/DocumentShapes.h"

#include "platform/wordproc/DocumentModel.h"
#include "platform/wordproc/DocumentSections.h"
#include "platform/wordproc/DrawingWriter.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/PageGeometry.h"
#include "platform/wordproc/RunFormatting.h"
#include "platform/wordproc/ShapeIndex.h"
#include "platform/wordproc/Xml.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace wordproc {

namespace {

// Indexed by the number of the frame enum as the setters pass it (0 to 7); frameNumber maps a
// stored relativeFrom back to that index, so the order here fixes the meaning of each number.
constexpr const char* verticalFrames[] = {"margin",    "page",         "paragraph",    "line",
                                          "topMargin", "bottomMargin", "insideMargin", "outsideMargin"};
constexpr const char* horizontalFrames[] = {"margin",     "page",        "column",       "character",
                                            "leftMargin", "rightMargin", "insideMargin", "outsideMargin"};
// The fill elements fillOf looks for and replaceFill removes; when more than one is present, the
// first in this order is the one reported.
constexpr const char* fillKinds[] = {"a:noFill",   "a:solidFill", "a:gradFill",
                                     "a:blipFill", "a:pattFill",  "a:grpFill"};
// One point is 12700 EMU, so 1.5 points is stored as 19050.
constexpr Emu EmuPerPoint = 12700;
// wps:bodyPr/@vert of the text orientations by their numbers, 1 to 6 (0 unused).
constexpr const char* textDirections[] = {"horz", "horz", "vert270", "vert", "eaVert", "wordArtVert", "horz"};

// Linear search over the eight names; an unknown or missing value yields 0, the first entry of the
// table.
int frameNumber(std::string_view frame, const char* const (&frames)[8]) {
    for (int i = 0; i < 8; ++i) {
        if (frame == frames[i])
            return i;
    }
    return 0;
}

// The queries of more than one step, compiled once.
pugi::xml_node lineReference(pugi::xml_node anchor) {
    // A function-local static, so the XPath is parsed on the first call only; the lnRef may sit
    // anywhere below the anchor.
    static const pugi::xpath_query query(".//wps:style/a:lnRef");
    return anchor.select_node(query).node();
}

pugi::xml_node drawingExtent(pugi::xml_node anchor) {
    // The first a:xfrm/a:ext under the anchor is the drawing's own size, which setBox keeps equal
    // to wp:extent.
    static const pugi::xpath_query query(".//a:xfrm/a:ext");
    return anchor.select_node(query).node();
}

pugi::xml_node shapeProperties(pugi::xml_node anchor) {
    // Shapes and pictures keep their properties under different element names, and the first
    // descendant of either name is taken.
    return xml::firstDescendant(anchor, {"wps:spPr", "pic:spPr"});
}

// The fill element of a shape's properties or of its outline (null when neither says).
pugi::xml_node fillOf(pugi::xml_node properties) {
    // properties may be a null node (a shape without a:ln); child() on it finds nothing, and a
    // null fill comes back.
    for (const char* kind : fillKinds) {
        if (pugi::xml_node fill = properties.child(kind))
            return fill;
    }
    return {};
}

// Replaces the fill of `properties` by a new element of the kind, keeping the schema's place.
pugi::xml_node replaceFill(pugi::xml_node properties, const char* kind, const xml::ChildOrder& order) {
    // Every fill kind is removed first, so at most one fill remains; ensureChild then adds the new
    // kind at its place in the given order.
    for (const char* old : fillKinds)
        properties.remove_child(old);
    return xml::ensureChild(properties, kind, order);
}

automation::WdColor colorOf(pugi::xml_node fill) {
    // Only an explicit RGB colour is read. A scheme or preset colour, and a missing fill, both
    // read as Automatic.
    pugi::xml_node color = fill.child("a:srgbClr");
    return color ? hexToColor(color.attribute("val").value()) : automation::WdColor::Automatic;
}

void setSolid(pugi::xml_node properties, automation::WdColor bgr, const xml::ChildOrder& order) {
    pugi::xml_node fill = replaceFill(properties, "a:solidFill", order);
    // The fill is new and empty after replaceFill, so the RGB colour becomes its only child.
    fill.append_child("a:srgbClr").append_attribute("val") = colorToHex(bgr).c_str();
}

// The child order inside a:ln kept by replaceFill and ensureChild; the fills come before the dash,
// join and line-end settings.
const xml::ChildOrder outlineOrder = {"a:noFill",   "a:solidFill", "a:gradFill", "a:pattFill",
                                      "a:prstDash", "a:custDash",  "a:round",    "a:bevel",
                                      "a:miter",    "a:headEnd",   "a:tailEnd",  "a:extLst"};

// An outline or a fill that is turned off keeps what it was in an extension of the shape's properties,
// so that turning it on brings back its colour, also after the document was saved and opened again.
// Readers that do not know the extension see no line or no fill.
const char* keptUri(ShapePart part) {
    // There is one extension per part, so a kept line and a kept fill never overwrite each other.
    return part == ShapePart::Line ? "urn:brevaro:hidden-line" : "urn:brevaro:hidden-fill";
}

pugi::xml_node keptExtension(pugi::xml_node shapeProperties, ShapePart part) {
    // Null when there is no a:extLst or no extension with this part's uri.
    return shapeProperties.child("a:extLst").find_child_by_attribute("a:ext", "uri", keptUri(part));
}

// Removing a null child changes nothing; an extension list left empty is removed as well, so no
// bare a:extLst remains.
void dropKept(pugi::xml_node shapeProperties, ShapePart part) {
    pugi::xml_node list = shapeProperties.child("a:extLst");
    list.remove_child(keptExtension(shapeProperties, part));
    if (list && !list.first_child())
        shapeProperties.remove_child(list);
}

// Any fill kept earlier for this part is dropped first, so at most one is kept per part and the
// newest one wins.
void keep(pugi::xml_node shapeProperties, ShapePart part, pugi::xml_node fill) {
    dropKept(shapeProperties, part);
    pugi::xml_node list = xml::ensureChild(shapeProperties, "a:extLst", xml::shapePropertyOrder);
    pugi::xml_node extension = list.append_child("a:ext");
    extension.append_attribute("uri") = keptUri(part);
    extension.append_copy(fill);
}

// Puts the kept fill back in place of the current one; false when none was kept.
bool restoreKept(pugi::xml_node shapeProperties, ShapePart part, pugi::xml_node properties,
                 const xml::ChildOrder& order) {
    // The kept fill is the extension's first child, which is where keep stores its copy.
    pugi::xml_node kept = keptExtension(shapeProperties, part).first_child();
    if (!kept)
        return false;
    // A new element of the kept kind gets copies of the kept attributes and children, so a kept
    // a:solidFill with its a:srgbClr comes back whole.
    pugi::xml_node fill = replaceFill(properties, kept.name(), order);
    for (pugi::xml_attribute attribute : kept.attributes())
        fill.append_copy(attribute);
    for (pugi::xml_node child : kept.children())
        fill.append_copy(child);
    // The extension is dropped once it is restored, so keepsLook reports false afterwards.
    dropKept(shapeProperties, part);
    return true;
}

pugi::xml_node outlineOf(pugi::xml_node anchor) {
    // Creates a:ln when it is missing, so a read through outlineOf would change the document;
    // visible and color read a:ln directly instead.
    return xml::ensureChild(shapeProperties(anchor), "a:ln", xml::shapePropertyOrder);
}

Emu offsetOf(pugi::xml_node axis) {
    // A shape placed by wp:align has no posOffset, and its offset reads as 0.
    return axis.child("wp:posOffset").text().as_llong();
}

void setOffset(pugi::xml_node axis, Emu offset) {
    // An offset and an alignment exclude each other, so the alignment is removed before the offset
    // is written.
    axis.remove_child("wp:align");
    pugi::xml_node node = axis.child("wp:posOffset");
    if (!node)
        node = axis.append_child("wp:posOffset");
    node.text() = std::to_string(offset).c_str();
}

enum class Axis { Horizontal, Vertical };

// Where the first section's margin stands from the page's edge, on one axis, in EMU.
Emu marginOffset(const DocumentModel& model, Axis along) {
    // The first section's w:pgMar is used whichever section holds the shape. Without a section or
    // an attribute the default of 1440 twips applies: 1440 * 12700 / 20 = 914400 EMU, which is 72
    // points.
    std::vector<pugi::xml_node> sections = model.sections();
    pugi::xml_node margins = sections.empty() ? pugi::xml_node() : sections.front().child("w:pgMar");
    long long twips = xml::numberAttribute(margins, along == Axis::Vertical ? "w:top" : "w:left", 1440);
    return twips * EmuPerPoint / 20;
}

void changeFrame(const DocumentModel& model, pugi::xml_node axis, const char* frame, Axis along) {
    std::string_view old = axis.attribute("relativeFrom").value();
    // An aligned shape has no offset to shift, so only its frame name changes.
    if (!axis.child("wp:align")) {
        // Between page and margin the shape keeps its place on the page.
        Emu shift = marginOffset(model, along);
        // Going from margin to page adds the margin: with the default margin, an offset of 0
        // becomes 914400 EMU, the same place on the page. Every other frame change keeps the
        // stored number unchanged.
        if (old == "margin" && std::string_view(frame) == "page")
            setOffset(axis, offsetOf(axis) + shift);
        else if (old == "page" && std::string_view(frame) == "margin")
            setOffset(axis, offsetOf(axis) - shift);
    }
    xml::setAttribute(axis, "relativeFrom", frame);
}

Emu toEmu(float points) {
    // Computed in double and rounded to the nearest EMU, so 0.5 points becomes 6350 exactly.
    return static_cast<Emu>(std::llround(static_cast<double>(points) * EmuPerPoint));
}

float toPoints(Emu emu) {
    return static_cast<float>(static_cast<double>(emu) / EmuPerPoint);
}

} // namespace

namespace {

// The properties of a text box's text. Throws Error for a shape without text.
pugi::xml_node textBody(pugi::xml_node anchor) {
    // Both the body properties and the text content must be present; a shape that lacks either one
    // throws.
    pugi::xml_node body = xml::firstDescendant(anchor, {"wps:bodyPr"});
    if (!body || !xml::firstDescendant(anchor, {"w:txbxContent"}))
        throw Error("这个形状没有文本框。");
    return body;
}

pugi::xml_node anchorOf(const DocumentModel& model, int id) {
    pugi::xml_node anchor = model.shapeById(id);
    // Rejects an id whose node is gone or is not a floating anchor, such as an inline drawing.
    if (!anchor || std::string_view(anchor.name()) != "wp:anchor")
        throw Error("这个形状已经不在文档里了。");
    return anchor;
}

// The paragraph that a new shape is anchored at, and the frames it is measured from.
struct Placement {
    pugi::xml_node paragraph;
    std::string horizontalFrom;
    std::string verticalFrom;
};

// With an explicit anchor the shape is measured from column and paragraph; without one it is
// measured from the page on both axes.
Placement placementFor(DocumentModel& model, const Span* anchor) {
    const StoryIndex& main = model.story({});
    if (main.paragraphs.empty())
        throw Error("文档没有段落，无法添加形状。");
    // Without an anchor Word takes the selection's paragraph, WPS the last paragraph of the selection's
    // section.
    if (!anchor) {
        const Span& selection = model.selection();
        // A selection in a story other than the main text or a text box counts as position 0.
        int position = selection.story.kind == StoryKind::Main ? selection.start : 0;
        // For text inside a text box, that box's anchor in the main text stands in; a negative
        // anchor position is clamped to 0.
        if (selection.story.kind == StoryKind::TextFrame)
            position = std::max(0, anchorPosition(main, model.shapeById(selection.story.key)));
        if (model.flavour() == Flavour::Wps) {
            DocumentSections sections(model);
            // For the Wps flavour the position moves to end - 1, the section's last character, so
            // find picks the section's last paragraph; an empty section is clamped to 0.
            position = std::max(0, sections.span(sections.sectionAt(position)).end - 1);
        }
        return {main.paragraphs[main.find(position)].node, "page", "page"};
    }
    if (anchor->story.kind != StoryKind::Main)
        throw Error("形状只能锚定在正文中。");
    return {main.paragraphs[main.find(anchor->start)].node, "column", "paragraph"};
}

} // namespace

int DocumentShapes::count() const {
    return static_cast<int>(m_model.shapes().size());
}

int DocumentShapes::idAt(int index) const {
    const std::vector<ShapeEntry>& shapes = m_model.shapes();
    // Indexes count from 1 in the model's shape order; 0, a negative index or one beyond the count
    // throws.
    if (index < 1 || index > static_cast<int>(shapes.size()))
        throw Error("所要求的形状不存在：第 " + std::to_string(index) + " 个（共 " +
                    std::to_string(shapes.size()) + " 个）。");
    return shapes[static_cast<std::size_t>(index - 1)].id;
}

std::string DocumentShapes::name(int id) const {
    return anchorOf(m_model, id).child("wp:docPr").attribute("name").value();
}

void DocumentShapes::setName(int id, std::string_view name) {
    xml::setAttribute(anchorOf(m_model, id).child("wp:docPr"), "name", name);
}

StoryId DocumentShapes::textFrame(int id) const {
    // A shape whose text content is missing has no story to return, so it throws.
    if (!xml::firstDescendant(anchorOf(m_model, id), {"w:txbxContent"}))
        throw Error("这个形状没有文本框。");
    return {StoryKind::TextFrame, id};
}

bool DocumentShapes::visible(int id, ShapePart part) const {
    pugi::xml_node anchor = anchorOf(m_model, id);
    pugi::xml_node properties = shapeProperties(anchor);
    // For the line, the fill sits inside a:ln; with no a:ln, child() gives a null node and fillOf
    // finds nothing.
    pugi::xml_node fill = fillOf(part == ShapePart::Line ? properties.child("a:ln") : properties);
    if (fill)
        return std::string_view(fill.name()) != "a:noFill";
    // Without an outline of its own a shape draws the one its style refers to, if any.
    return part == ShapePart::Line && xml::numberAttribute(lineReference(anchor), "idx", 0) > 0;
}

void DocumentShapes::setVisible(int id, ShapePart part, bool visible) {
    pugi::xml_node anchor = anchorOf(m_model, id);
    pugi::xml_node spPr = shapeProperties(anchor);
    // The line needs a:ln to exist, so outlineOf creates it, while the fill edits spPr itself.
    pugi::xml_node properties = part == ShapePart::Line ? outlineOf(anchor) : spPr;
    const xml::ChildOrder& order = part == ShapePart::Line ? outlineOrder : xml::shapePropertyOrder;
    // Turning off copies a real fill into the kept extension before a:noFill replaces it. An
    // existing a:noFill leaves whatever was kept earlier in place.
    if (!visible) {
        pugi::xml_node fill = fillOf(properties);
        if (fill && std::string_view(fill.name()) != "a:noFill")
            keep(spPr, part, fill);
        replaceFill(properties, "a:noFill", order);
    } else if (!this->visible(id, part) && !restoreKept(spPr, part, properties, order)) {
        setSolid(properties,
                 part == ShapePart::Line ? automation::WdColor::Black : automation::WdColor::White, order);
    }
}

bool DocumentShapes::keepsLook(int id, ShapePart part) const {
    // True only while the part is off and a kept fill exists to return to.
    return !visible(id, part) && keptExtension(shapeProperties(anchorOf(m_model, id)), part).first_child();
}

automation::WdColor DocumentShapes::color(int id, ShapePart part) const {
    pugi::xml_node properties = shapeProperties(anchorOf(m_model, id));
    // Reads a:ln directly rather than through outlineOf, so asking for a colour never adds an
    // outline.
    return colorOf(fillOf(part == ShapePart::Line ? properties.child("a:ln") : properties));
}

void DocumentShapes::setColor(int id, ShapePart part, automation::WdColor bgr) {
    pugi::xml_node anchor = anchorOf(m_model, id);
    dropKept(shapeProperties(anchor), part); // the new colour is the one to show
    if (part == ShapePart::Line)
        setSolid(outlineOf(anchor), bgr, outlineOrder);
    else
        setSolid(shapeProperties(anchor), bgr, xml::shapePropertyOrder);
}

automation::WdRelativeVerticalPosition DocumentShapes::relativeVerticalPosition(int id) const {
    // An unknown or missing relativeFrom reads as 0.
    return static_cast<automation::WdRelativeVerticalPosition>(frameNumber(
        anchorOf(m_model, id).child("wp:positionV").attribute("relativeFrom").value(), verticalFrames));
}

void DocumentShapes::setRelativeVerticalPosition(int id, automation::WdRelativeVerticalPosition frame) {
    // Checked against the eight table entries before indexing, so an out-of-range value throws
    // before anything changes.
    const int relative = automation::number(frame);
    if (relative < 0 || relative > 7)
        throw Error("垂直位置的参照无效（应为 0 到 7）。");
    changeFrame(m_model, anchorOf(m_model, id).child("wp:positionV"), verticalFrames[relative],
                Axis::Vertical);
}

automation::WdRelativeHorizontalPosition DocumentShapes::relativeHorizontalPosition(int id) const {
    return static_cast<automation::WdRelativeHorizontalPosition>(frameNumber(
        anchorOf(m_model, id).child("wp:positionH").attribute("relativeFrom").value(), horizontalFrames));
}

void DocumentShapes::setRelativeHorizontalPosition(int id, automation::WdRelativeHorizontalPosition frame) {
    const int relative = automation::number(frame);
    if (relative < 0 || relative > 7)
        throw Error("水平位置的参照无效（应为 0 到 7）。");
    changeFrame(m_model, anchorOf(m_model, id).child("wp:positionH"), horizontalFrames[relative],
                Axis::Horizontal);
}

int DocumentShapes::anchorPosition(int id) const {
    // A negative result means the anchor was not found in the main text.
    int position = wordproc::anchorPosition(m_model.story({}), anchorOf(m_model, id));
    if (position < 0)
        throw Error("这个形状不在正文中。");
    return position;
}

std::vector<int> DocumentShapes::anchoredIn(const Span& span) const {
    std::vector<int> found;
    // Anchors live only in the main text, so a span in any other story finds nothing.
    if (span.story.kind != StoryKind::Main)
        return found;
    const std::vector<ShapeEntry>& shapes = m_model.shapes();
    const StoryIndex& main = m_model.story({});
    for (const ShapeEntry& shape : shapes) {
        int position = wordproc::anchorPosition(main, shape.anchor);
        // Half-open: a shape anchored at span.end belongs to the next character, and an insertion
        // point (start equal to end) finds none.
        if (position >= span.start && position < span.end)
            found.push_back(shape.id);
    }
    return found;
}

float DocumentShapes::textFrameMargin(int id, FrameSide side) const {
    // Defaults in EMU when the attribute is missing: 91440 is 7.2 points and 45720 is 3.6 points.
    // The array is indexed in FrameSide's order Left, Top, Right, Bottom.
    static const std::pair<const char*, long long> insets[] = {
        {"lIns", 91440}, {"tIns", 45720}, {"rIns", 91440}, {"bIns", 45720}};
    const auto& [name, fallback] = insets[static_cast<int>(side)];
    return toPoints(xml::numberAttribute(textBody(anchorOf(m_model, id)), name, fallback));
}

void DocumentShapes::setTextFrameMargin(int id, FrameSide side, float points) {
    static const char* insets[] = {"lIns", "tIns", "rIns", "bIns"};
    // The range is checked in points before conversion; 10 points is stored as 127000 EMU.
    if (points < 0 || points > 1584)
        throw Error("文本框的内部边距超出范围。");
    xml::setAttribute(textBody(anchorOf(m_model, id)), insets[static_cast<int>(side)], toEmu(points));
}

automation::MsoTextOrientation DocumentShapes::textOrientation(int id) const {
    using automation::MsoTextOrientation;
    std::string_view direction = textBody(anchorOf(m_model, id)).attribute("vert").value();
    // Orientations 1 to 5 are matched against their table value, and the first match wins, so
    // "horz" reads as 1.
    for (int orientation = 1; orientation <= 5; ++orientation) {
        if (direction == textDirections[orientation])
            return static_cast<MsoTextOrientation>(orientation);
    }
    // mongolianVert, which is not in the table, reads as Vertical; any other value, or a missing
    // attribute, reads as Horizontal.
    return direction == "wordArtVert" || direction == "mongolianVert" ? MsoTextOrientation::Vertical
                                                                      : MsoTextOrientation::Horizontal;
}

void DocumentShapes::setTextOrientation(int id, automation::MsoTextOrientation textOrientation) {
    const int orientation = automation::number(textOrientation);
    // Validated before the text body is looked up, so an invalid orientation throws even for a
    // shape that has text.
    if (orientation < 1 || orientation > 6)
        throw Error("文本框的文字方向无效。");
    xml::setAttribute(textBody(anchorOf(m_model, id)), "vert", textDirections[orientation]);
}

bool DocumentShapes::shown(int id) const {
    // A missing hidden attribute reads as false, so such a shape counts as shown.
    return !anchorOf(m_model, id).child("wp:docPr").attribute("hidden").as_bool();
}

void DocumentShapes::setShown(int id, bool shown) {
    pugi::xml_node properties = anchorOf(m_model, id).child("wp:docPr");
    // Removed first so the attribute is never duplicated; showing the shape leaves it absent.
    properties.remove_attribute("hidden");
    if (!shown)
        properties.append_attribute("hidden") = 1;
}

ShapeBox DocumentShapes::box(int id) const {
    pugi::xml_node anchor = anchorOf(m_model, id);
    pugi::xml_node extent = anchor.child("wp:extent");
    // Reads only posOffset, so an aligned shape reports 0 for that coordinate.
    return {toPoints(offsetOf(anchor.child("wp:positionH"))),
            toPoints(offsetOf(anchor.child("wp:positionV"))), toPoints(xml::numberAttribute(extent, "cx", 0)),
            toPoints(xml::numberAttribute(extent, "cy", 0))};
}

void DocumentShapes::setBox(int id, const ShapeBox& box) {
    // A negative size throws before anything is changed; left and top may still be negative.
    if (box.width < 0 || box.height < 0)
        throw Error("形状的大小不能为负。");
    pugi::xml_node anchor = anchorOf(m_model, id);
    setOffset(anchor.child("wp:positionH"), toEmu(box.left));
    setOffset(anchor.child("wp:positionV"), toEmu(box.top));
    // wp:extent and the drawing's own a:ext hold the same size, and both are written so they stay
    // in step.
    for (pugi::xml_node extent : {anchor.child("wp:extent"), drawingExtent(anchor)}) {
        xml::setAttribute(extent, "cx", toEmu(box.width));
        xml::setAttribute(extent, "cy", toEmu(box.height));
    }
}

int DocumentShapes::addLine(float x1, float y1, float x2, float y2, const Span* anchor) {
    // Placement comes first, so an anchor outside the main text throws before an id is taken or
    // anything is inserted.
    Placement placement = placementFor(m_model, anchor);
    int id = freeDrawingId(m_model.root());
    LineSpec spec;
    spec.name = "直线 " + std::to_string(id);
    spec.horizontalFrom = placement.horizontalFrom;
    spec.verticalFrom = placement.verticalFrom;
    spec.x1 = toEmu(x1);
    spec.y1 = toEmu(y1);
    spec.x2 = toEmu(x2);
    spec.y2 = toEmu(y2);
    // The drawing namespaces are declared on the root before markup that uses them is inserted.
    declareDrawingNamespaces(m_model.root());
    insertLine(placement.paragraph, {}, spec, id);
    // The new drawing is not in the model's lists yet; it is found again once they are let go of, and
    // let go of once more after it is put on top, since WPS counts shapes as they are stacked.
    m_model.structureChanged();
    // shapeById finds the new id only after the first structureChanged.
    stackOnTop(m_model.root(), m_model.shapeById(id));
    m_model.structureChanged();
    return id;
}

int DocumentShapes::addTextbox(automation::MsoTextOrientation textOrientation, float left, float top,
                               float width, float height, const Span* anchor) {
    // Orientation and size are validated before placement, so invalid input inserts nothing.
    const int orientation = automation::number(textOrientation);
    if (orientation < 1 || orientation > 6)
        throw Error("文本框的文字方向无效。");
    if (width < 0 || height < 0)
        throw Error("形状的大小不能为负。");
    Placement placement = placementFor(m_model, anchor);
    int id = freeDrawingId(m_model.root());
    TextBoxSpec spec;
    spec.name = "文本框 " + std::to_string(id);
    spec.horizontal = {placement.horizontalFrom, toEmu(left), {}};
    spec.vertical = {placement.verticalFrom, toEmu(top), {}};
    spec.width = toEmu(width);
    spec.height = toEmu(height);
    spec.lineColor = "000000";
    spec.fillColor = "FFFFFF";
    // The orientation number was checked to be 1 to 6, which keeps this index inside the
    // seven-entry table.
    spec.textDirection = textDirections[orientation];
    declareDrawingNamespaces(m_model.root());
    insertTextBox(placement.paragraph, {}, spec, id);
    // The new drawing is not in the model's lists yet; it is found again once they are let go of, and
    // let go of once more after it is put on top, since WPS counts shapes as they are stacked.
    m_model.structureChanged();
    stackOnTop(m_model.root(), m_model.shapeById(id));
    m_model.structureChanged();
    return id;
}

} // namespace wordproc
