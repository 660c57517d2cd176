/*
 * Forwards the automation Selection calls to the engine's selection of the document. The
 * enumerated arguments are checked first, so an unsupported unit, movement type, question or go-to
 * form raises Error with a message before the engine is reached. Moves left and up are the right
 * and down moves with the count negated. Selection holds only the shared document and fetches the
 * engine selection on each call, so every result follows the window's selection as it stands at
 * that moment.
 */
#include "platform/automation/Selection.h"

#include "platform/automation/Error.h"
#include "platform/automation/Font.h"
#include "platform/automation/PageSetup.h"
#include "platform/automation/Range.h"
#include "platform/automation/Sections.h"
#include "platform/automation/ShapeRange.h"
#include "platform/wordproc/Document.h"
#include "platform/wordproc/DocumentSelection.h"
#include "platform/wordproc/DocumentText.h"

namespace automation {

namespace {

// Only Move and Extend pass. The value comes back unchanged, so the check can wrap the argument
// inline.
WdMovementType checked(WdMovementType extend) {
    if (extend != WdMovementType::Move && extend != WdMovementType::Extend)
        throw Error("移动方式无效（0 移动，1 扩展）。");
    return extend;
}

// The unit is tested before the movement type, so a call with both wrong reports the unit. The
// result is the engine's count of units actually moved.
int moveVertically(wordproc::DocumentSelection& selection, WdUnits unit, int count, WdMovementType extend) {
    if (unit == WdUnits::Line)
        return selection.moveLines(count, checked(extend));
    if (unit == WdUnits::Paragraph)
        return selection.moveParagraphs(count, checked(extend));
    throw Error("上下移动的单位无效（5 行，4 段落）。");
}

int moveHorizontally(wordproc::DocumentSelection& selection, WdUnits unit, int count, WdMovementType extend) {
    if (unit != WdUnits::Character)
        throw Error("左右移动的单位无效（1 字符）。");
    return selection.moveCharacters(count, checked(extend));
}

} // namespace

int Selection::start() const {
    return m_document->selection().span().start;
}

int Selection::end() const {
    return m_document->selection().span().end;
}

std::string Selection::text() const {
    return m_document->selection().text();
}

void Selection::setText(std::string_view text) const {
    m_document->selection().setText(text);
}

int Selection::Information(WdInformation type) const {
    // Questions numbered 1 to 4 pass, and WithInTable passes whatever its number; e.g. any other
    // question numbered 7 throws with "7" in the message.
    const int question = number(type);
    if ((question < 1 || question > 4) && type != WdInformation::WithInTable)
        throw Error("不支持所要求的信息类型：" + std::to_string(question) + "。");
    return m_document->selection().information(type);
}

WdStoryType Selection::StoryType() const {
    // Only a TextFrame story reports TextFrame; every other story kind reports MainText.
    return m_document->selection().span().story.kind == wordproc::StoryKind::TextFrame
               ? WdStoryType::TextFrame
               : WdStoryType::MainText;
}

int Selection::MoveLeft(WdUnits unit, int count, WdMovementType extend) const {
    // MoveLeft(Character, 3) asks the engine for -3 characters; MoveUp negates its count the same
    // way.
    return moveHorizontally(m_document->selection(), unit, -count, extend);
}

int Selection::MoveRight(WdUnits unit, int count, WdMovementType extend) const {
    return moveHorizontally(m_document->selection(), unit, count, extend);
}

int Selection::MoveUp(WdUnits unit, int count, WdMovementType extend) const {
    return moveVertically(m_document->selection(), unit, -count, extend);
}

int Selection::MoveDown(WdUnits unit, int count, WdMovementType extend) const {
    return moveVertically(m_document->selection(), unit, count, extend);
}

void Selection::GoTo(WdGoToItem what, WdGoToDirection which, int count) const {
    // Only absolute page jumps are taken; count goes to goToPage unchanged.
    if (what != WdGoToItem::Page || which != WdGoToDirection::Absolute)
        throw Error("不支持这种定位方式（只有按绝对页码定位到页）。");
    m_document->selection().goToPage(count);
}

void Selection::TypeText(std::string_view text) const {
    m_document->selection().typeText(text);
}

void Selection::TypeParagraph() const {
    // A lone CR is the paragraph mark in this model's text, as Range::text() shows it.
    m_document->selection().typeText("\r");
}

void Selection::InsertBreak(WdBreakType type) const {
    m_document->selection().insertBreak(type);
}

Font Selection::Font() const {
    m_document->selection();
    // The font is given a SelectionTarget tag rather than the current span. The selection() call
    // just before it only touches the engine selection, and its result is dropped.
    return automation::Font(m_document, SelectionTarget{});
}

ParagraphFormat Selection::ParagraphFormat() const {
    m_document->selection();
    return automation::ParagraphFormat(m_document, SelectionTarget{});
}

PageSetup Selection::PageSetup() const {
    // The engine reports the first and last section numbers that the selection covers. PageSetup
    // and Sections both take this pair as their bounds.
    auto [first, last] = m_document->selection().sections();
    return automation::PageSetup(m_document, first, last);
}

Sections Selection::Sections() const {
    auto [first, last] = m_document->selection().sections();
    return automation::Sections(m_document, first, last);
}

ShapeRange Selection::ShapeRange() const {
    return automation::ShapeRange(m_document, m_document->selection().shapes());
}

Range Selection::Range() const {
    wordproc::DocumentText& text = m_document->text();
    // The range gets its own tracked span, built from the selection's span as it stands at the
    // call.
    return automation::Range(m_document, text.track(m_document->selection().span()));
}

} // namespace automation
