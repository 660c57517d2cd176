#pragma once
// The selection of the active document's window: an insertion point, a stretch of text, or a selected
// shape. What moves, counts and pages mean is the engine's (platform/wordproc/DocumentSelection.h and
// LayoutModel.h).

#include "platform/automation/Constants.h"

#include <memory>
#include <string>
#include <string_view>

namespace wordproc {
class Document;
}

namespace automation {

class Font;
class PageSetup;
class ParagraphFormat;
class Range;
class Sections;
class ShapeRange;

class Selection {
public:
    explicit Selection(std::shared_ptr<wordproc::Document> document) : m_document(std::move(document)) {}

    int start() const;
    int end() const;
    std::string text() const;
    // Replaces the selected text; the selection then holds the new text.
    void setText(std::string_view text) const;

    // The page numbers, the section's number and the number of pages, at the selection's active end (for
    // a shape or a text box's text: at its anchor); WithInTable as an MsoTriState number. Throws Error
    // for another question.
    int Information(WdInformation type) const;
    // The story that the selection is in: the main text or a text box's text.
    WdStoryType StoryType() const;

    // Units: characters left and right, lines and paragraphs up and down. Return the units moved. Throw
    // Error for another unit or movement.
    int MoveLeft(WdUnits unit = WdUnits::Character, int count = 1,
                 WdMovementType extend = WdMovementType::Move) const;
    int MoveRight(WdUnits unit = WdUnits::Character, int count = 1,
                  WdMovementType extend = WdMovementType::Move) const;
    int MoveUp(WdUnits unit = WdUnits::Line, int count = 1,
               WdMovementType extend = WdMovementType::Move) const;
    int MoveDown(WdUnits unit = WdUnits::Line, int count = 1,
                 WdMovementType extend = WdMovementType::Move) const;

    // Moves the insertion point to the start of a page, `count` counted from the document's first page
    // (beyond the last: the last). Throws Error for another what or which.
    void GoTo(WdGoToItem what, WdGoToDirection which, int count) const;

    // Types in place of the selection; the insertion point then stands behind the text.
    void TypeText(std::string_view text) const;
    void TypeParagraph() const;
    // Throws Error for a number that is no break.
    void InsertBreak(WdBreakType type = WdBreakType::PageBreak) const;

    automation::Font Font() const;
    automation::ParagraphFormat ParagraphFormat() const;
    // The page setup of the sections of the selection.
    automation::PageSetup PageSetup() const;
    automation::Sections Sections() const;
    automation::ShapeRange ShapeRange() const;
    // The selected characters as a range.
    automation::Range Range() const;

private:
    std::shared_ptr<wordproc::Document> m_document;
};

} // namespace automation
