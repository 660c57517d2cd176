/*
 * Turns t:slot attributes on body paragraphs into slot records and strips them. takeSlotMarks
 * indexes the body twice, once per Flavour, and reads both indexes at the same position i. Each
 * slot thus carries its 1-based paragraph number and its start position under each host. Any
 * t:slot still left afterwards throws.
 */
#include "platform/wordproc/TemplateSlotMarks.h"

#include "platform/text/Lines.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/StoryIndex.h"

#include <set>

namespace wordproc {

namespace {

constexpr const char* Mark = "t:slot";

// The roles of one mark, in the order written.
std::vector<std::string> rolesOf(std::string_view list, const std::string& where) {
    std::vector<std::string> roles;
    // Because the loop runs while at <= size, a trailing comma yields an empty last role. So "a,",
    // ",a" and "" all throw, while "a, b" gives "a" and "b" after trimming.
    for (std::size_t at = 0; at <= list.size();) {
        std::size_t comma = std::min(list.find(',', at), list.size());
        std::string role = text::trimmed(list.substr(at, comma - at));
        if (role.empty())
            throw Error(where + "：t:slot 里有空的角色名。");
        if (role.find_first_of("\t\r\n") != std::string::npos)
            throw Error(where + "：角色名“" + role + "”里有制表符或换行。");
        roles.push_back(std::move(role));
        at = comma + 1;
    }
    return roles;
}

bool marked(pugi::xml_node node) {
    return !node.attribute(Mark).empty();
}

} // namespace

SlotTable takeSlotMarks(pugi::xml_node root, const std::string& what) {
    pugi::xml_node body = root.child("w:body");
    StoryIndex word = buildStoryIndex(body, Flavour::Word);
    StoryIndex wps = buildStoryIndex(body, Flavour::Wps);
    SlotTable slots;
    std::set<std::string> roles;
    for (std::size_t i = 0; i < word.paragraphs.size(); ++i) {
        pugi::xml_node paragraph = word.paragraphs[i].node;
        if (!marked(paragraph))
            continue;
        // The Word index counts cell paragraphs as well, so the number counts them too.
        int number = static_cast<int>(i) + 1;
        for (std::string& role :
             rolesOf(paragraph.attribute(Mark).value(), what + "：第 " + std::to_string(number) + " 段")) {
            // Duplicates are caught across all paragraphs and within one mark: "a, a" throws.
            if (!roles.insert(role).second)
                throw Error(what + "：角色“" + role + "”标在了两个段落上。");
            slots.push_back({std::move(role), number, word.paragraphs[i].start, wps.paragraphs[i].start});
        }
        paragraph.remove_attribute(Mark);
    }
    // The forms count only the main text's paragraphs: a mark left now is on something else.
    pugi::xml_node stray = marked(root) ? root : root.find_node(marked);
    if (stray && std::string_view(stray.name()) == "w:p")
        throw Error(what + "：t:slot 只能标在正文的段落上，文本框、页眉页脚里的段落不算。");
    if (stray)
        throw Error(what + "：t:slot 只能标在段落（w:p）上，不能标在“" + stray.name() + "”上。");
    return slots;
}

} // namespace wordproc
