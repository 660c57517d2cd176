/*
 * Writes a preset of centimetre lengths into a section's page setup. ClassifyPaper picks A4 or 16K
 * from the current page size, and portraitPreset or landscapePreset returns the matching constant.
 * ApplyPageSetupPreset then writes that preset. For a landscape preset, landscapePageSide asks
 * pagesAlternate and pageParity whether the page is odd or even, and landscapeTopAndBottom
 * exchanges top and bottom for an even page. The host build decides two things through hostBuild
 * and resetPresetFlags: whether line numbering is switched off, and which flags are cleared.
 */
#include "addin/PageSetupPresets.h"

#include "platform/automation/Application.h"
#include "platform/automation/PageSetup.h"
#include "platform/automation/Selection.h"

namespace addin {

namespace {

// It lies between the two short sides. 16K portrait is 18.4 x 26 cm: 18.4 < 19 gives Size16K. A4
// is 21 x 29.7 cm: neither side is below 19, so it gives A4.
constexpr float ShortestA4SideCm = 19;

// Top and bottom come from topAndBottom, not from the preset, so that the landscape exchange takes
// effect. The page width and height are written after every margin.
void applyMargins(const automation::PageSetup& page, const Preset& preset, TopAndBottom topAndBottom,
                  const automation::Application& host) {
    page.setTopMargin(host.CentimetersToPoints(topAndBottom.top));
    page.setBottomMargin(host.CentimetersToPoints(topAndBottom.bottom));
    page.setLeftMargin(host.CentimetersToPoints(preset.left));
    page.setRightMargin(host.CentimetersToPoints(preset.right));
    page.setGutter(host.CentimetersToPoints(preset.gutter));
    page.setHeaderDistance(host.CentimetersToPoints(preset.header));
    page.setFooterDistance(host.CentimetersToPoints(preset.footer));
    page.setPageWidth(host.CentimetersToPoints(preset.width));
    page.setPageHeight(host.CentimetersToPoints(preset.height));
}

} // namespace

const Preset& portraitPreset(Paper paper) {
    // Any value other than A4 gives the 16K preset.
    return paper == Paper::A4 ? PresetA4Portrait : Preset16KPortrait;
}

const Preset& landscapePreset(Paper paper) {
    return paper == Paper::A4 ? PresetA4Landscape : Preset16KLandscape;
}

Paper ClassifyPaper(const automation::PageSetup& page, const automation::Application& host) {
    const float limit = host.CentimetersToPoints(ShortestA4SideCm);
    // Both sides are compared in points, and the limit is converted by the same host. A4 landscape
    // (29.7 x 21 cm) has no side under 19 cm, so it stays A4.
    return page.pageWidth() < limit || page.pageHeight() < limit ? Paper::Size16K : Paper::A4;
}

TopAndBottom landscapeTopAndBottom(const Preset& preset, PageSide side) {
    // A4 landscape has top 2.8 and bottom 2.6, so an even page gets top 2.6 and bottom 2.8. Odd
    // and NotAlternating both keep the preset's order.
    if (side == PageSide::Even)
        return {preset.bottom, preset.top};
    return {preset.top, preset.bottom};
}

PageSide pageParity(const automation::Selection& selection) {
    // This uses the page number of the selection's active end: page 1 gives Odd and page 4 gives
    // Even.
    return selection.Information(automation::WdInformation::ActiveEndPageNumber) % 2 == 0 ? PageSide::Even
                                                                                          : PageSide::Odd;
}

PageSide landscapePageSide(const automation::Application& host) {
    // When pages do not alternate, the result is NotAlternating, and landscapeTopAndBottom handles
    // it like Odd.
    return pagesAlternate(host) ? pageParity(host.Selection()) : PageSide::NotAlternating;
}

void ApplyPageSetupPreset(const automation::PageSetup& page, const Preset& preset,
                          const automation::Application& host) {
    // Line numbering is switched off only in a build set to SwitchedOff; otherwise it is left
    // unchanged.
    if (hostBuild().presetLineNumbering == PresetLineNumbering::SwitchedOff)
        page.LineNumbering().setActive(false);
    page.setOrientation(preset.orientation);
    TopAndBottom topAndBottom{preset.top, preset.bottom};
    // A portrait preset keeps its own top and bottom margins unchanged.
    if (preset.orientation == automation::WdOrientation::Landscape)
        topAndBottom = landscapeTopAndBottom(preset, landscapePageSide(host));
    applyMargins(page, preset, topAndBottom, host);
    page.setFirstPageTray(automation::WdPaperTray::PrinterDefaultBin);
    page.setOtherPagesTray(automation::WdPaperTray::PrinterDefaultBin);
    page.setSectionStart(automation::WdSectionStart::NewPage);
    page.setDifferentFirstPageHeaderFooter(false);
    // Which flags are reset depends on the host build's own resetPresetFlags.
    resetPresetFlags(page);
    page.setBookFoldPrintingSheets(1);
    page.setGutterPos(automation::WdGutterStyle::Left);
    page.setLayoutMode(automation::WdLayoutMode::Grid);
}

} // namespace addin
