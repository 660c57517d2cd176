// Every form's plan held against the slot tables that the packer writes beside the built templates: each
// paragraph that a row writes is the slot of the row's role in the template, and each label that a row
// formats by its characters begins where the template's label slot begins, as the plan's word processor
// counts, and is as long as the label. The plans keep their own numbers; these tests find where they and
// the templates part.

#include "composer/forms/TForm11.h"
#include "composer/forms/TForm12.h"
#include "composer/forms/TForm13.h"
#include "composer/forms/TForm14.h"
#include "composer/forms/TForm15.h"
#include "composer/forms/TForm16.h"
#include "composer/forms/TForm17.h"
#include "composer/forms/TForm2.h"
#include "composer/forms/TForm3.h"
#include "composer/forms/TForm4.h"
#include "composer/forms/TForm5.h"
#include "composer/forms/TForm6.h"
#include "composer/forms/TForm7.h"
#include "composer/forms/TForm8.h"
#include "composer/forms/TForm9.h"
#include "composer/output/OutputProcedure.h"
#include "platform/text/CodePoints.h"
#include "platform/text/TextFile.h"
#include "platform/wordproc/TemplateSlots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

using namespace composer;

namespace {

struct FormPlan {
    std::string form;
    const OutputPlan& plan;
};

std::vector<FormPlan> everyPlan() {
    return {{"TForm2", TForm2::outputPlan()},
            {"TForm3", TForm3::outputPlan()},
            {"TForm4", TForm4::outputPlan()},
            {"TForm5", TForm5::outputPlan()},
            {"TForm6", TForm6::outputPlan()},
            {"TForm7", TForm7::outputPlan()},
            {"TForm8", TForm8::outputPlan()},
            {"TForm9", TForm9::outputPlan()},
            {"TForm11", TForm11::outputPlan()},
            {"TForm12", TForm12::outputPlan()},
            {"TForm13", TForm13::outputPlan()},
            {"TForm14", TForm14::outputPlan()},
            {"TForm15", TForm15::outputPlan(TForm15::FixedItems::Named)},
            {"TForm15", TForm15::outputPlan(TForm15::FixedItems::Plain)},
            {"TForm16", TForm16::outputPlan()},
            {"TForm17", TForm17::outputPlan(1)},
            {"TForm17", TForm17::outputPlan(2)},
            {"TForm17", TForm17::outputPlan(3)}};
}

// One host's copy of a plan: its template and rows.
struct HostCopy {
    const char* host;
    bool wps;
    const std::string& templateName;
    const SlotMap& rows;
};

std::vector<HostCopy> copiesOf(const OutputPlan& plan) {
    std::vector<HostCopy> copies = {{"Word", false, plan.wordTemplate, plan.wordRows}};
    if (!plan.wpsTemplate.empty())
        copies.push_back({"WPS", true, plan.wpsTemplate, plan.wpsRows});
    if (!plan.wpsTemplateWithCopyTo.empty())
        copies.push_back({"WPS with copy-to", true, plan.wpsTemplateWithCopyTo, plan.wpsRowsWithCopyTo});
    return copies;
}

// A folder of built templates and the styles whose labels its templates serve.
struct TemplateSet {
    const char* name;
    const char* folder;
    std::vector<DocumentStyle> styles;
};

const TemplateSet Administrative = {"administrative set", "", {DocumentStyle::Administrative}};
const TemplateSet Party = {"party set", "/dang", {DocumentStyle::Party}};
// The installation's templates serve whichever style its settings name.
const TemplateSet Installation = {
    "installation", "/install", {DocumentStyle::Administrative, DocumentStyle::Party}};

std::vector<TemplateSet> setsOf(const OutputPlan& plan) {
    if (plan.steps.source == FormSource::InstallFolder)
        return {Installation};
    return {Administrative, Party};
}

// Every form's plan, each of its host copies and each template set the copy is used with, in turn.
template <class Visit> void forEachCopy(Visit visit) {
    for (const FormPlan& form : everyPlan()) {
        for (const HostCopy& copy : copiesOf(form.plan)) {
            for (const TemplateSet& set : setsOf(form.plan))
                visit(form, copy, set);
        }
    }
}

std::string tablePath(const TemplateSet& set, const std::string& templateName) {
    return std::string(DQX_BUILT_TEMPLATES) + set.folder + "/" + templateName + ".slots";
}

// The table of a built template by role.
std::map<std::string, wordproc::TemplateSlot> tableOf(const std::string& path) {
    std::map<std::string, wordproc::TemplateSlot> byRole;
    for (wordproc::TemplateSlot& slot : wordproc::parseSlotTable(text::readBinaryFile(path), path))
        byRole.emplace(slot.role, std::move(slot));
    return byRole;
}

std::string shown(std::pair<int, int> characters) {
    return "(" + std::to_string(characters.first) + ", " + std::to_string(characters.second) + ")";
}

int labelLength(SlotRole role) {
    const char* label = role == SlotRole::SignerLabel ? SignerLabelText : SubjectLabelText;
    return static_cast<int>(text::decodeUtf8(label).size());
}

// Where the plan and the template part, one line each, naming the form, its copy, the template, the role
// and both numbers.
class Check {
public:
    Check(const FormPlan& form, const HostCopy& copy, const TemplateSet& set)
        : m_where(form.form + " " + copy.host + " " + copy.templateName + " (" + set.name + "), "),
          m_table(tableOf(tablePath(set, copy.templateName))), m_copy(copy), m_set(set) {}

    void paragraph(const ParagraphSlot& slot) {
        std::string role(slotRoleName(slot.role));
        auto found = m_table.find(role);
        std::string plan = "the plan writes paragraph " + std::to_string(slot.paragraph);
        if (found == m_table.end())
            fail(role + ": " + plan + ", the template has no such slot");
        else if (found->second.paragraph != slot.paragraph)
            fail(role + ": " + plan + ", the template's slot is " + std::to_string(found->second.paragraph));
    }

    void label(const LabelSlot& slot) {
        std::string role(slotRoleName(slot.role));
        auto found = m_table.find(role);
        for (DocumentStyle style : m_set.styles) {
            std::pair<int, int> plan = style == DocumentStyle::Administrative ? slot.characters.administrative
                                                                              : slot.characters.party;
            std::string planned = "the plan formats characters " + shown(plan);
            if (found == m_table.end()) {
                fail(role + ": " + planned + ", the template has no such slot");
                continue;
            }
            int first = m_copy.wps ? found->second.wpsStart : found->second.wordStart;
            std::pair<int, int> label = {first, first + labelLength(slot.role)};
            if (plan != label)
                fail(role + ": " + planned + ", the template's label is " + shown(label));
        }
    }

    std::vector<std::string> failures;

private:
    void fail(const std::string& what) { failures.push_back(m_where + what); }

    std::string m_where;
    std::map<std::string, wordproc::TemplateSlot> m_table;
    const HostCopy& m_copy;
    const TemplateSet& m_set;
};

std::string listed(const std::vector<std::string>& lines) {
    std::ostringstream text;
    for (const std::string& line : lines)
        text << "\n  " << line;
    return text.str();
}

} // namespace

TEST(SlotTable, EveryFormsPlanWritesTheSlotsOfItsTemplates) {
    std::vector<std::string> failures;
    forEachCopy([&](const FormPlan& form, const HostCopy& copy, const TemplateSet& set) {
        Check check(form, copy, set);
        for (const SlotRow& row : copy.rows) {
            for (const ParagraphSlot& slot : row.paragraphs)
                check.paragraph(slot);
            if (row.label)
                check.label(*row.label);
        }
        failures.insert(failures.end(), check.failures.begin(), check.failures.end());
    });
    EXPECT_TRUE(failures.empty()) << listed(failures);
}

// A mark that no row knows, or that no plan of its template uses, is a slot the forms have moved away
// from or never had: the table would no longer be the truth about the template.
TEST(SlotTable, EveryMarkedSlotIsOneThatAPlanUses) {
    std::map<std::string, std::set<std::string>> used; // table path -> roles
    forEachCopy([&](const FormPlan&, const HostCopy& copy, const TemplateSet& set) {
        std::set<std::string>& roles = used[tablePath(set, copy.templateName)];
        for (const SlotRow& row : copy.rows) {
            for (const ParagraphSlot& slot : row.paragraphs)
                roles.emplace(slotRoleName(slot.role));
            if (row.label)
                roles.emplace(slotRoleName(row.label->role));
        }
    });
    std::vector<std::string> failures;
    int tables = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DQX_BUILT_TEMPLATES)) {
        std::string path = entry.path().string();
        if (entry.path().extension() != ".slots")
            continue;
        ++tables;
        for (const auto& [role, slot] : tableOf(path)) {
            std::string where =
                path + ": \"" + role + "\" (paragraph " + std::to_string(slot.paragraph) + ")";
            if (!slotRoleNamed(role))
                failures.push_back(where + " is no role that a slot row knows");
            else if (!used[path].contains(role))
                failures.push_back(where + " is used by no plan of this template");
        }
    }
    EXPECT_GT(tables, 40) << "every built template has its table";
    EXPECT_TRUE(failures.empty()) << listed(failures);
}
