/*
 * Maps each slot role to the name templates write for it, and each name back to its role. Both
 * lookups scan the one table below, so the two directions always agree.
 */
#include "composer/output/SlotRoles.h"

#include <utility>

namespace composer {

namespace {

// One row per role. A role left out of the table has no name, and its name is unknown to
// slotRoleNamed. A duplicated name would resolve to its first row.
constexpr std::pair<SlotRole, std::string_view> Names[] = {
    {SlotRole::Secrecy, "secrecy"},
    {SlotRole::SecrecyLabel, "secrecy label"},
    {SlotRole::Urgency, "urgency"},
    {SlotRole::Marks, "marks"},
    {SlotRole::RedRule, "red rule"},
    {SlotRole::Number, "number"},
    {SlotRole::Abbreviation, "abbreviation"},
    {SlotRole::NumberYear, "number year"},
    {SlotRole::Serial, "serial"},
    {SlotRole::LeftPart, "left part"},
    {SlotRole::PartSerial, "part serial"},
    {SlotRole::RightPart, "right part"},
    {SlotRole::Signers, "signers"},
    {SlotRole::SignerLabel, "signer label"},
    {SlotRole::SignerPost, "signer post"},
    {SlotRole::Addressees, "addressees"},
    {SlotRole::Title, "title"},
    {SlotRole::Recipients, "recipients"},
    {SlotRole::Body, "body"},
    {SlotRole::Attachments, "attachments"},
    {SlotRole::Seals, "seals"},
    {SlotRole::Date, "date"},
    {SlotRole::Office, "office"},
    {SlotRole::Note, "note"},
    {SlotRole::Subject, "subject"},
    {SlotRole::SubjectLabel, "subject label"},
    {SlotRole::Units, "units"},
    {SlotRole::CopyTo, "copy-to"},
    {SlotRole::DraftingUnit, "drafting unit"},
    {SlotRole::IssueLine, "issue line"},
    {SlotRole::Copies, "copies"},
};

} // namespace

std::string_view slotRoleName(SlotRole role) {
    // A linear scan over about thirty rows, in table order.
    for (const auto& [known, name] : Names) {
        if (known == role)
            return name;
    }
    // An unlisted role yields an empty view rather than an error.
    return {};
}

std::optional<SlotRole> slotRoleNamed(std::string_view name) {
    // Matching is exact, byte for byte: "Issue line" or "issue  line" finds no role.
    for (const auto& [role, known] : Names) {
        if (known == name)
            return role;
    }
    return std::nullopt;
}

} // namespace composer
