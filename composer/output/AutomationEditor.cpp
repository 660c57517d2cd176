/*
 * Implements DocumentEditor by forwarding each call to the held automation::Document. Four private
 * lookups (paragraph, shapeText, cell, bookmark) fetch a fresh Range on every call, so a number
 * always means what the word processor counts at that moment, not when an earlier call ran. Every
 * font change goes through apply, which touches only the properties the FontChange carries. The
 * document is the only state; nothing is cached between calls.
 */
#include "composer/output/AutomationEditor.h"

#include "platform/automation/Bookmarks.h"
#include "platform/automation/Borders.h"
#include "platform/automation/Font.h"
#include "platform/automation/Paragraphs.h"
#include "platform/automation/Range.h"
#include "platform/automation/Shapes.h"
#include "platform/automation/Tables.h"

namespace composer {

namespace {

// Font properties in the order the hosts take them: name, size, bold, colour, width.
void apply(const automation::Font& target, const FontChange& font) {
    // Each optional is set only when it holds a value, so an unset field leaves the document's own
    // format in place; FontChange::named("X") changes the name and nothing else.
    if (font.name)
        target.setName(*font.name);
    // The size is held in whole points and widened to the float the object model takes.
    if (font.size)
        target.setSize(static_cast<float>(*font.size));
    if (font.bold)
        target.setBold(*font.bold);
    if (font.color)
        target.setColor(*font.color);
    if (font.scaling)
        target.setScaling(*font.scaling);
}

} // namespace

// Looked up anew each time: after an insert that adds a paragraph with a CR, the same n names a
// different paragraph.
automation::Range AutomationEditor::paragraph(int n) const {
    return m_document.Paragraphs().Item(n).Range();
}

// The range inside the shape's text frame, so text and format calls reach the shape's text rather
// than the shape itself.
automation::Range AutomationEditor::shapeText(int shape) const {
    return m_document.Shapes().Item(shape).TextFrame().TextRange();
}

automation::Range AutomationEditor::cell(int table, int row, int column) const {
    return m_document.Tables().Item(table).Cell(row, column).Range();
}

automation::Range AutomationEditor::bookmark(const std::string& name) const {
    return m_document.Bookmarks().Item(name).Range();
}

void AutomationEditor::insertBefore(int n, const std::string& text) {
    paragraph(n).InsertBefore(text);
}

void AutomationEditor::insertAfter(int n, const std::string& text) {
    paragraph(n).InsertAfter(text);
}

// The range covers the whole paragraph, its mark included, so the format holds for all of its
// characters.
void AutomationEditor::setFont(int n, const FontChange& font) {
    apply(paragraph(n).Font(), font);
}

void AutomationEditor::setAlignment(int n, Alignment alignment) {
    paragraph(n).ParagraphFormat().setAlignment(alignment);
}

// Counted in character units, not points; a negative value gives a hanging indent.
void AutomationEditor::setFirstLineIndentChars(int n, double characters) {
    paragraph(n).ParagraphFormat().setCharacterUnitFirstLineIndent(static_cast<float>(characters));
}

void AutomationEditor::keepWithNext(int n) {
    paragraph(n).ParagraphFormat().setKeepWithNext(true);
}

// The horizontal border is the one drawn between paragraphs of a shared border group; setting its
// style to None removes only that rule.
void AutomationEditor::removeRuleBelow(int n) {
    paragraph(n)
        .ParagraphFormat()
        .Borders()
        .Item(automation::WdBorderType::Horizontal)
        .setLineStyle(automation::WdLineStyle::None);
}

// Line spacing becomes single and the space before is set in lines, so 0.5 gives half a line above
// the paragraph.
void AutomationEditor::setSingleSpacingWithLinesBefore(int n, double lines) {
    automation::ParagraphFormat format = paragraph(n).ParagraphFormat();
    format.setLineSpacingRule(automation::WdLineSpacing::Single);
    format.setLineUnitBefore(static_cast<float>(lines));
}

// Character positions from the start of the document, not paragraph numbers.
void AutomationEditor::setRangeFontName(int first, int last, const std::string& name) {
    m_document.Range(first, last).Font().setName(name);
}

int AutomationEditor::shapeCount() {
    return m_document.Shapes().Count();
}

void AutomationEditor::setShapeName(int shape, const std::string& name) {
    m_document.Shapes().Item(shape).setName(name);
}

void AutomationEditor::setShapeText(int shape, const std::string& text) {
    shapeText(shape).setText(text);
}

void AutomationEditor::setShapeFont(int shape, const FontChange& font) {
    apply(shapeText(shape).Font(), font);
}

void AutomationEditor::setShapeAlignment(int shape, Alignment alignment) {
    shapeText(shape).ParagraphFormat().setAlignment(alignment);
}

void AutomationEditor::setShapeRelativeToPage(int shape) {
    m_document.Shapes().Item(shape).setRelativeVerticalPosition(automation::WdRelativeVerticalPosition::Page);
}

void AutomationEditor::hideShapeOutline(int shape) {
    m_document.Shapes().Item(shape).Line().setVisible(false);
}

// The inner width is the box's width less both text-frame margins: a 200 pt box with 7.2 pt
// margins gives 185.6 pt. Size and width come from the text range's font.
ShapeTextRoom AutomationEditor::shapeTextRoom(int shape) {
    automation::Shape box = m_document.Shapes().Item(shape);
    automation::TextFrame frame = box.TextFrame();
    automation::Font font = frame.TextRange().Font();
    return {box.width() - frame.marginLeft() - frame.marginRight(), font.size(), font.scaling()};
}

// No anchor is passed, so the word processor picks the paragraph the line hangs on.
void AutomationEditor::addLine(double x1, double y1, double x2, double y2) {
    m_document.Shapes().AddLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                                static_cast<float>(y2));
}

// The paragraph's range is the anchor, so the coordinates count from its column (or cell) and its
// top.
void AutomationEditor::addLineAt(int n, double x1, double y1, double x2, double y2) {
    m_document.Shapes().AddLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                                static_cast<float>(y2), paragraph(n));
}

// The cell's range is its whole content, so setText replaces all of it.
void AutomationEditor::setCellText(int table, int row, int column, const std::string& text) {
    cell(table, row, column).setText(text);
}

void AutomationEditor::setCellFont(int table, int row, int column, const FontChange& font) {
    apply(cell(table, row, column).Font(), font);
}

void AutomationEditor::insertAfterCell(int table, int row, int column, const std::string& text) {
    cell(table, row, column).InsertAfter(text);
}

// Replacing the range's text leaves the bookmark around the new text, as DocumentEditor requires.
void AutomationEditor::setBookmarkText(const std::string& name, const std::string& text) {
    bookmark(name).setText(text);
}

void AutomationEditor::setBookmarkFont(const std::string& name, const FontChange& font) {
    apply(bookmark(name).Font(), font);
}

void AutomationEditor::setBookmarkAlignment(const std::string& name, Alignment alignment) {
    bookmark(name).ParagraphFormat().setAlignment(alignment);
}

} // namespace composer
