/*
 * Builds the output plan of the single-seal upward document with a signer line: one Word template
 * and two WPS templates, one of them for copy-to. Everything from the subject line up is shared.
 * The templates differ in the printing block's paragraphs, the label offsets, the masthead shape
 * and the star shapes. The plan is built once and handed to FieldLayoutB.
 */
#include "composer/forms/TForm5.h"

#include "composer/output/SignerRows.h"

namespace composer {

namespace {

// The rows shared by both hosts from the subject line up, for the subject and signer labels' offsets of
// the template in use.
SlotMap sharedRows(LabelOffsets subject, std::pair<int, int> signer, slot::DateFont dateFont) {
    // Subject and note both name paragraph 22, and the blank line and the attachments both name
    // 20.
    return {slot::subjectLine(22, subject),
            slot::templateSizeCheck(),
            slot::noteLine(22),
            slot::dateLine(21, dateFont),
            slot::blankLine({SlotRole::Attachments, 20}, 2),
            slot::attachmentBlock(20, AttachmentListLead::BlankLineAlways),
            slot::bodyText(19, slot::BodyEnd::IntoSlot),
            slot::recipientsLine(18),
            slot::titleLine(16),
            slot::signerLine(13, signer),
            slot::documentNumber(12, slot::NumberPlacement::AfterSlot),
            slot::secrecyMarks(6, 7),
            slot::redLineAdjust(8, &AuthorityProfile::sxfx)};
}

OutputPlan makePlan() {
    OutputPlan plan;
    plan.wordTemplate = "dqx2.dqx";
    // Word's printing block is at 24, with copy-to above it. The signer label spans 13 to 17.
    plan.wordRows = joined({slot::copiesLine(24), slot::issueLine(24), slot::copyToAbove(24)},
                           sharedRows({{29, 33}, {31, 35}}, {13, 17}, slot::DateFont::AsTemplate));
    // Word's masthead is the template's last shape. The WPS maps use shape 5, anchored to the
    // page.
    plan.wordRows.push_back(slot::masthead({ShapeRef::Last}, "文件"));
    plan.wordRows.push_back(slot::shapeNames({{"WJBT", {ShapeRef::Last}}, {"BTBX", {2}}, {"GWXH", {3}}},
                                             {{"DANG1", {6}}, {"DANG2", {7}}}));

    plan.wpsTemplate = "wps2a.dqx";
    // The WPS template's labels run one or two characters further than Word's: subject from 30,
    // signer 15 to 19.
    plan.wpsRows =
        joined({slot::copiesLine(24), slot::issueLine(24)},
               sharedRows({{30, 34}, {32, 36}}, {15, 19}, slot::DateFont::BodyInAdministrativeStyle));
    plan.wpsRows.push_back(slot::masthead({5}, "文件", slot::MastheadAnchoring::ToPage));
    plan.wpsRows.push_back(
        slot::shapeNames({{"WJBT", {5}}, {"BTBX", {2}}, {"GWXH", {3}}}, {{"DANG1", {6}}, {"DANG2", {7}}}));

    plan.wpsTemplateWithCopyTo = "wps2b.dqx";
    // Copies and issue move to 25, and copy-to is written into 24. The signer label spans 14 to
    // 18, and the star shapes are 7 and 8 instead of 6 and 7.
    plan.wpsRowsWithCopyTo =
        joined({slot::copiesLine(25), slot::issueLine(25), slot::copyToInto(24)},
               sharedRows({{30, 34}, {32, 36}}, {14, 18}, slot::DateFont::BodyInAdministrativeStyle));
    plan.wpsRowsWithCopyTo.push_back(slot::masthead({5}, "文件", slot::MastheadAnchoring::ToPage));
    plan.wpsRowsWithCopyTo.push_back(
        slot::shapeNames({{"WJBT", {5}}, {"BTBX", {2}}, {"GWXH", {3}}}, {{"DANG1", {7}}, {"DANG2", {8}}}));

    // These steps belong to the whole plan, so they hold for all three templates.
    plan.steps.profileDefaults = ProfileDefaults::smallMasthead();
    plan.steps.placeholders.signers = SignerPlaceholder::Single;
    return plan;
}

} // namespace

TForm5::TForm5(ui::Form* owner)
    : FieldLayoutB("TForm5", owner, {"Button5", "Button7", "Button8", "Button9", {"Button3"}}, outputPlan()) {
    setCaption("Brevaro   上行文");
}

const OutputPlan& TForm5::outputPlan() {
    // Built on the first call only.
    static const OutputPlan plan = makePlan();
    return plan;
}

} // namespace composer
