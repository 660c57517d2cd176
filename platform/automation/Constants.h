#pragma once
// The word processor's constants: the numbers that its object model takes and gives, one enumeration
// each, by the hosts' numbers. Every layer that speaks of them uses these: the engine behind the object
// model, the object model itself, the composer, the add-in and the hosts. The header stands alone, so
// that the engine below the object model can use it too.
//
// An argument or a property typed by one of these still carries any number that a caller casts to it:
// the object model checks the value and throws Error for one that the word processor does not have, as
// the hosts do.

#include <type_traits>

namespace automation {

// PageSetup.Orientation.
enum class WdOrientation : int { Portrait = 0, Landscape = 1 };

// What Selection.Information answers, at the selection's active end.
enum class WdInformation : int {
    ActiveEndAdjustedPageNumber = 1, // the number that the page shows
    ActiveEndSectionNumber = 2,
    ActiveEndPageNumber = 3, // the page counted from the document's first page
    NumberOfPagesInDocument = 4,
    WithInTable = 12, // MsoTriState::True when the selection starts in a table cell, else False
};

// The hosts' true and false where a number carries them (0 and -1).
enum class MsoTriState : int { False = 0, True = -1 };

// Selection.GoTo: what to go to, and how the count is taken.
enum class WdGoToItem : int { Page = 1 };
enum class WdGoToDirection : int { Absolute = 1 };

// The units of the selection's moves, and whether a move takes the selection along.
enum class WdUnits : int { Character = 1, Paragraph = 4, Line = 5 };
enum class WdMovementType : int { Move = 0, Extend = 1 };

// Selection.StoryType.
enum class WdStoryType : int { MainText = 1, TextFrame = 5 };

// Selection.InsertBreak.
enum class WdBreakType : int {
    SectionBreakNextPage = 2,
    SectionBreakContinuous = 3,
    SectionBreakEvenPage = 4,
    SectionBreakOddPage = 5,
    LineBreak = 6,
    PageBreak = 7,
};

// ParagraphFormat.Alignment.
enum class WdParagraphAlignment : int { Left = 0, Center = 1, Right = 2, Justify = 3, Distribute = 4 };

// ParagraphFormat.LineSpacingRule.
enum class WdLineSpacing : int {
    Single = 0,
    OnePointFive = 1,
    Double = 2,
    AtLeast = 3,
    Exactly = 4,
    Multiple = 5
};

// PageSetup.SectionStart: where a section begins.
enum class WdSectionStart : int { Continuous = 0, NewColumn = 1, NewPage = 2, EvenPage = 3, OddPage = 4 };

// PageSetup.VerticalAlignment.
enum class WdVerticalAlignment : int { Top = 0, Center = 1, Justify = 2, Bottom = 3 };

// PageSetup.GutterPos.
enum class WdGutterStyle : int { Left = 0, Top = 1, Right = 2 };

// PageSetup.LayoutMode: no document grid, the grid of lines and characters, the line grid, the
// manuscript grid.
enum class WdLayoutMode : int { Default = 0, Grid = 1, LineGrid = 2, Genko = 3 };

// PageSetup.FirstPageTray and OtherPagesTray: a printer's bin; other numbers name the printer's own.
enum class WdPaperTray : int { PrinterDefaultBin = 0 };

// Colours as the hosts count them, red in the low byte (blue green red); any such number is a colour.
enum class WdColor : int { Automatic = -16777216, Black = 0, Red = 255, White = 16777215 };

// Border.LineStyle.
enum class WdLineStyle : int {
    None = 0,
    Single = 1,
    Dot = 2,
    DashSmallGap = 3,
    DashLargeGap = 4,
    DashDot = 5,
    DashDotDot = 6,
    Double = 7,
    Triple = 8,
};

// ParagraphFormat.Borders: which border. Horizontal is the line between the paragraphs of one border
// group.
enum class WdBorderType : int { Top = -1, Left = -2, Bottom = -3, Right = -4, Horizontal = -5 };

// What a shape's position is measured from: Shape.RelativeVerticalPosition and
// RelativeHorizontalPosition.
enum class WdRelativeVerticalPosition : int {
    Margin = 0,
    Page = 1,
    Paragraph = 2,
    Line = 3,
    TopMarginArea = 4,
    BottomMarginArea = 5,
    InsideMarginArea = 6,
    OutsideMarginArea = 7,
};
enum class WdRelativeHorizontalPosition : int {
    Margin = 0,
    Page = 1,
    Column = 2,
    Character = 3,
    LeftMarginArea = 4,
    RightMarginArea = 5,
    InsideMarginArea = 6,
    OutsideMarginArea = 7,
};

// The direction of a text box's text: Shapes.AddTextbox and the Orientation of the box's text.
enum class MsoTextOrientation : int {
    Horizontal = 1,
    Upward = 2,
    Downward = 3,
    VerticalFarEast = 4,
    Vertical = 5,
    HorizontalRotatedFarEast = 6,
};

// Fields.Add: the kind of field.
enum class WdFieldType : int { Page = 33 };

// CommandBarControl.Type.
enum class MsoControlType : int { Button = 1, Popup = 10 };
// CommandBarControl.Id of a control of one's own; other ids are the word processor's own commands.
inline constexpr int CustomControlId = 1;

// A section's headers and footers: HeadersFooters.Item.
enum class WdHeaderFooterIndex : int { Primary = 1, FirstPage = 2, EvenPages = 3 };

// PageNumbers.Add: where the number stands. Inside and Outside alternate between odd and even pages.
enum class WdPageNumberAlignment : int { Left = 0, Center = 1, Right = 2, Inside = 3, Outside = 4 };

// The object model's true-or-false arguments that choose what a call does, by name.
// PageNumbers.Add's FirstPage: whether the section's first page shows its number.
enum class FirstPageNumber { Hidden, Shown };
// CommandBarControls.Add's Temporary: whether the control goes when the word processor ends.
enum class ControlLifetime { Persistent, Temporary };

// The hosts' number of a constant, where it is shown or reckoned with.
template <class Constant>
requires std::is_enum_v<Constant>
constexpr int number(Constant constant) {
    return static_cast<int>(constant);
}

} // namespace automation
