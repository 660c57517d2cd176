// The section tools: a portrait page, a landscape page and the correction of landscape page numbers.
#include "addin/Dqxhand.h"
#include "addin/HostBuild.h"
#include "addin/PageNumberBox.h"
#include "addin/SectionInsertion.h"
#include "addin/Traps.h"
#include "platform/automation/Document.h"
#include "platform/automation/Font.h"
#include "platform/automation/PageSetup.h"
#include "platform/automation/Range.h"
#include "platform/automation/Sections.h"
#include "platform/automation/Selection.h"
#include "platform/automation/Shapes.h"

#include <vector>

namespace addin {

namespace {

constexpr const char* LandscapeInsertionFailed =
    "操作错误！请将鼠标光标移动到需插入横排页的正文文字处，点击菜单“插入横排页面”插入。";
constexpr float TitleLineSpacing = 35;
constexpr float TitleSize = 22;
constexpr const char* TitleChineseFont = "标准公文_小标宋";
constexpr const char* LatinFont = "Times New Roman";
constexpr const char* TitlePlaceholder = "请在此处输入表格标题";

// The line at the cursor that will carry the table's title, with a placeholder to type over.
void typeTableTitleLine(const automation::Selection& selection) {
    automation::ParagraphFormat paragraph = selection.ParagraphFormat();
    paragraph.setLineSpacingRule(automation::WdLineSpacing::Exactly);
    paragraph.setLineSpacing(TitleLineSpacing);
    paragraph.setAlignment(automation::WdParagraphAlignment::Center);
    automation::Font font = selection.Font();
    font.setNameAscii(LatinFont);
    font.setNameOther(LatinFont);
    if (hostBuild().titleChineseFont == ChineseFontProperty::Name)
        font.setName(TitleChineseFont);
    else
        font.setNameFarEast(TitleChineseFont);
    font.setSize(TitleSize);
    selection.TypeText(TitlePlaceholder);
}

void insertLandscapePage() {
    automation::Application host = hostGlobal();
    automation::Selection selection = host.Selection();
    const InsertionState state = InsertSectionAtCursor(selection);
    const Paper paper = ClassifyPaper(selection.PageSetup(), host);
    ApplyPageSetupPreset(selection.PageSetup(), landscapePreset(paper), host);
    const automation::Section landscape = selection.Sections().Item(1);
    // Back over the second break and the empty paragraphs to the new section's first paragraph, so that
    // the title never goes into the text that followed the cursor.
    const bool followed = RestoreFollowingSection(host, paper, state);
    unnumberCut(host, state);
    if (followed)
        selection.MoveLeft(automation::WdUnits::Character, state.emptyParagraphs + 1);
    addPageNumberBoxes(host, landscape, paper);
    typeTableTitleLine(selection);
}

// One landscape section: its boxes renumbered and put back in place, its margins set again for the
// side of its first page. A section without a page-number box is left as it is.
void correctLandscapeSection(const automation::Application& host, int index) {
    automation::Section section = host.ActiveDocument().Sections().Item(index);
    if (section.PageSetup().orientation() != automation::WdOrientation::Landscape)
        return;
    const std::vector<PageNumberBox> boxes = findPageNumberBoxes(host, section);
    if (boxes.empty())
        return;
    automation::PageSetup page = section.PageSetup();
    const Paper paper = ClassifyPaper(page, host);
    const Preset& preset = landscapePreset(paper);
    page.setOrientation(automation::WdOrientation::Landscape);
    page.setLeftMargin(host.CentimetersToPoints(preset.left));
    page.setRightMargin(host.CentimetersToPoints(preset.right));
    // The margins follow the side of the section's first page as the engine lays it out.
    automation::Range start = section.Range();
    start.SetRange(start.start(), start.start());
    start.Select();
    const PageSide firstPage = landscapePageSide(host);
    const TopAndBottom margins = landscapeTopAndBottom(preset, firstPage);
    page.setTopMargin(host.CentimetersToPoints(margins.top));
    page.setBottomMargin(host.CentimetersToPoints(margins.bottom));
    for (const PageNumberBox& box : boxes) {
        writePageNumber(box.text());
        placePageNumberBox(box, paper, box.side.value_or(firstPage), host);
    }
}

} // namespace

void Dqxhand::gIhbl_Click(const automation::CommandBarControl&, bool&) noexcept {
    endSilently([] {
        automation::Application host = hostGlobal();
        automation::Selection selection = host.Selection();
        const InsertionState state = InsertSectionAtCursor(selection);
        const Paper paper = ClassifyPaper(selection.PageSetup(), host);
        ApplyPageSetupPreset(selection.PageSetup(), portraitPreset(paper), host);
        RestoreFollowingSection(host, paper, state);
        unnumberCut(host, state);
    });
}

void Dqxhand::gIbl_Click(const automation::CommandBarControl&, bool&) noexcept {
    endWithMessage(LandscapeInsertionFailed, insertLandscapePage);
}

void Dqxhand::gAbl_Click(const automation::CommandBarControl&, bool&) noexcept {
    endSilently([] {
        automation::Application host = hostGlobal();
        const int sections = host.ActiveDocument().Sections().Count();
        // A step that fails ends the work on its section only; the next section is still corrected.
        for (int index = 1; index <= sections; ++index)
            endSilently([&host, index] { correctLandscapeSection(host, index); });
    });
}

} // namespace addin
