/*
 * Builds the output plan of the downward or parallel document with two seals and hands it to the
 * shared output procedure when the output button is clicked. The three row maps differ only below
 * the subject line and in the subject label's offsets. The plan is built on the first call to
 * outputPlan and kept from then on.
 */
#include "composer/forms/TForm3.h"

#include "composer/output/JointRows.h"
#include "composer/output/OutputProcedure.h"

namespace composer {

namespace {

// The rows shared by both hosts from the subject line up, for the subject label's offsets of the host.
SlotMap sharedRows(LabelOffsets label, slot::DateFont dateFont) {
    return {slot::subjectLine(20, label),
            slot::templateSizeCheck(),
            slot::noteLine(19),
            slot::dateLine(18, dateFont, slot::PartyDateLead::TwoAuthorities),
            slot::blankLine({SlotRole::Attachments, 17}),
            slot::attachmentBlock(17, AttachmentListLead::None),
            slot::bodyText(16),
            slot::recipientsLine(15, slot::RecipientsLead::None),
            slot::titleLine(13, slot::TitlePlacement::IntoSlot),
            slot::documentNumber(11),
            slot::secrecyMarks(1, 2),
            slot::jointMasthead(2),
            slot::shapeNames({{"BTBX3", {2}}, {"GWXH", {3}}}, {{"DANG1", {6}}, {"DANG2", {7}}})};
}

OutputPlan makePlan() {
    OutputPlan plan;
    plan.wordTemplate = "dqx12.dqx";
    // Word's template takes the copy-to line above paragraph 22. The two label ranges are one per
    // style.
    plan.wordRows = joined({slot::copiesLine(22), slot::issueLine(22), slot::copyToAbove(22)},
                           sharedRows({{22, 26}, {24, 28}}, slot::DateFont::AsTemplate));
    // Only Word's failure handling is set here; the WPS side keeps whatever OutputSteps holds by
    // default.
    plan.steps.wordFailures = WordFailures::ShowAndRelease;

    // The same template in WPS counts the masthead table one character longer.
    plan.wpsTemplate = "dqx12.dqx";
    // Without copy-to, the WPS rows have no copy-to row at all.
    plan.wpsRows = joined({slot::copiesLine(22), slot::issueLine(22)},
                          sharedRows({{23, 27}, {25, 29}}, slot::DateFont::BodyInAdministrativeStyle));

    // The copy-to template is one paragraph longer. Copies and issue move to 23, and copy-to is
    // written into 22.
    plan.wpsTemplateWithCopyTo = "dqx12b.dqx";
    plan.wpsRowsWithCopyTo =
        joined({slot::copiesLine(23), slot::issueLine(23), slot::copyToInto(22)},
               sharedRows({{23, 27}, {25, 29}}, slot::DateFont::BodyInAdministrativeStyle));
    return plan;
}

} // namespace

TForm3::TForm3(ui::Form* owner) : FieldLayoutA("TForm3", owner) {
    setCaption("Brevaro     下行、平行文（2个公章）");
}

const OutputPlan& TForm3::outputPlan() {
    // A function-local static, so makePlan runs once, on the first call.
    static const OutputPlan plan = makePlan();
    return plan;
}

void TForm3::Button5Click() {
    OutputDocument(*this, fields(), outputPlan());
}

} // namespace composer
