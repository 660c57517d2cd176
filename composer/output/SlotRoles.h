#pragma once
// What a template's slot paragraph is for. A template source marks its slot paragraphs by these names
// (t:slot, templates/README.md), the packer lists them with their numbers beside the package, and every
// slot row says by them which paragraphs and label characters it relies on: a test holds each form's
// plan against the tables, so that a paragraph number lives in the template alone.

#include <optional>
#include <string_view>

namespace composer {

enum class SlotRole {
    Secrecy,      // the secrecy level and its mark, or the urgency where there is no level
    SecrecyLabel, // the label "密级" that only a classified telegram shows
    Urgency,
    Marks,   // both marks as one text, where a head has one slot for them
    RedRule, // the paragraph whose spacing moves the red rule (ApplyRedLineAdjust)
    Number,  // the document, minutes, briefing or order number
    Abbreviation,
    NumberYear,
    Serial,
    LeftPart,
    PartSerial,
    RightPart,
    Signers,
    SignerLabel, // where the template's "签发人：" begins
    SignerPost,
    Addressees,
    Title,
    Recipients,
    Body,
    Attachments,
    Seals, // the seal placeholders of three or more authorities
    Date,
    Office, // the printing office beside the date (minutes, briefing)
    Note,
    Subject,      // the paragraph that the subject line goes in behind
    SubjectLabel, // where "主题词：" begins: the subject line's own paragraph
    Units,        // the distribution (分送, 发送) of the printing block
    CopyTo,
    DraftingUnit,
    IssueLine,
    Copies,
};

// The name that templates write ("issue line").
std::string_view slotRoleName(SlotRole role);
// The role of that name; nothing for a name no row knows.
std::optional<SlotRole> slotRoleNamed(std::string_view name);

// The labels that rows format by their characters, as the document shows them.
inline constexpr const char* SubjectLabelText = "主题词：";
inline constexpr const char* SignerLabelText = "签发人：";

} // namespace composer
