#include "platform/wordproc/XmlNamespaces.h"

#include "platform/wordproc/PackageNames.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wordproc::xml {

namespace {

struct KnownNamespace {
    std::string_view uri;
    std::string_view prefix; // empty: the part's default namespace
};

// The namespaces whose names the engine spells with a prefix of its own, and the package parts' two
// namespaces, which are the default namespace of their parts.
constexpr KnownNamespace Known[] = {
    {"http://schemas.openxmlformats.org/package/2006/content-types", ""},
    {"http://schemas.openxmlformats.org/package/2006/relationships", ""},
    {names::NamespaceW, "w"},
    {names::NamespaceR, "r"},
    {"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing", "wp"},
    {"http://schemas.openxmlformats.org/drawingml/2006/main", "a"},
    {"http://schemas.openxmlformats.org/drawingml/2006/picture", "pic"},
    {"http://schemas.microsoft.com/office/word/2010/wordprocessingShape", "wps"},
    {"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup", "wpg"},
    {"http://schemas.openxmlformats.org/markup-compatibility/2006", "mc"},
    {"http://schemas.openxmlformats.org/officeDocument/2006/math", "m"},
    {"urn:schemas-microsoft-com:vml", "v"},
    {"urn:schemas-microsoft-com:office:office", "o"},
    {"urn:schemas-microsoft-com:office:word", "w10"},
};

// The namespaces whose content the engine reads as it is meant: a mc:Choice that needs no others is
// the branch it takes.
constexpr std::string_view Understood[] = {"w",   "r",  "wp", "a", "pic", "wps",
                                           "wpg", "mc", "m",  "v", "o",   "w10"};

// The markup-compatibility attributes whose values name namespaces by their prefixes.
constexpr std::string_view PrefixListAttributes[] = {"mc:Ignorable", "mc:ProcessContent", "mc:MustUnderstand",
                                                     "mc:PreserveElements", "mc:PreserveAttributes"};

std::optional<std::string_view> knownPrefix(std::string_view uri) {
    for (const KnownNamespace& known : Known) {
        if (known.uri == uri)
            return known.prefix;
    }
    return std::nullopt;
}

bool isReserved(std::string_view prefix) {
    if (prefix == "xml" || prefix == "xmlns")
        return true;
    return std::any_of(std::begin(Known), std::end(Known), [&](const KnownNamespace& known) {
        return !known.prefix.empty() && known.prefix == prefix;
    });
}

// The prefix an xmlns attribute declares ("" for the default namespace), or nothing for another attribute.
std::optional<std::string_view> declaredPrefix(pugi::xml_attribute attribute) {
    std::string_view name = attribute.name();
    if (name == "xmlns")
        return std::string_view();
    if (name.starts_with("xmlns:"))
        return name.substr(6);
    return std::nullopt;
}

// The blank-separated words of an attribute's value.
std::vector<std::string_view> tokensOf(std::string_view value) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while ((at = value.find_first_not_of(" \t\r\n", at)) != std::string_view::npos) {
        std::size_t end = std::min(value.find_first_of(" \t\r\n", at), value.size());
        tokens.push_back(value.substr(at, end - at));
        at = end;
    }
    return tokens;
}

std::pair<std::string_view, std::string_view> splitName(std::string_view name) {
    std::size_t colon = name.find(':');
    if (colon == std::string_view::npos)
        return {std::string_view(), name};
    return {name.substr(0, colon), name.substr(colon + 1)};
}

// The declarations in force at an element: its own and its ancestors'. The views point into the
// attributes, which stay until the declarations are taken away at the end.
struct Scope {
    const Scope* parent = nullptr;
    std::vector<std::pair<std::string_view, std::string_view>> bindings; // prefix, URI

    Scope(const Scope* outer, pugi::xml_node element) : parent(outer) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (std::optional<std::string_view> prefix = declaredPrefix(attribute))
                bindings.emplace_back(*prefix, attribute.value());
        }
    }

    // The URI the prefix stands for; an empty one for no namespace (an undeclared prefix, or no
    // default namespace).
    std::string_view uriOf(std::string_view prefix) const {
        for (const Scope* scope = this; scope; scope = scope->parent) {
            for (const auto& [declared, uri] : scope->bindings) {
                if (declared == prefix)
                    return uri;
            }
        }
        return {};
    }
};

class PrefixPlan {
public:
    // Walks the part's declarations and gives each namespace the prefix it is to have.
    void plan(pugi::xml_node element) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (std::optional<std::string_view> prefix = declaredPrefix(attribute))
                assign(attribute.value(), *prefix);
        }
        for (pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element)
                plan(child);
        }
    }

    bool changesAnything() const { return m_changes; }

    // Renames the element, its attributes and its descendants by the plan.
    void rename(pugi::xml_node element, const Scope* outer) {
        Scope scope(outer, element);
        element.set_name(renamed(element.name(), scope, NameKind::Element).c_str());
        const bool choice = std::string_view(element.name()) == "mc:Choice";
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (declaredPrefix(attribute))
                continue;
            std::string name = renamed(attribute.name(), scope, NameKind::Attribute);
            attribute.set_name(name.c_str());
            bool listsPrefixes = std::find(std::begin(PrefixListAttributes), std::end(PrefixListAttributes),
                                           name) != std::end(PrefixListAttributes);
            if (listsPrefixes || (choice && name == "Requires"))
                attribute.set_value(renamedTokens(attribute.value(), scope).c_str());
        }
        for (pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element)
                rename(child, &scope);
        }
    }

    // Puts the declarations of the plan on the root, in the order the part first declared them.
    void declareOn(pugi::xml_node root) const {
        for (auto it = m_prefixes.rbegin(); it != m_prefixes.rend(); ++it) {
            std::string name = it->second.empty() ? "xmlns" : "xmlns:" + it->second;
            root.prepend_attribute(name.c_str()) = it->first.c_str();
        }
    }

private:
    enum class NameKind { Element, Attribute };

    void assign(std::string_view uri, std::string_view prefix) {
        if (uri.empty())
            return;
        if (const std::string* given = prefixOf(uri)) {
            m_changes |= *given != prefix;
            return;
        }
        std::string chosen;
        if (std::optional<std::string_view> known = knownPrefix(uri))
            chosen = *known;
        else if (!prefix.empty() && !isReserved(prefix) && !taken(prefix))
            chosen = prefix;
        else
            chosen = freshPrefix();
        m_changes |= chosen != prefix;
        m_prefixes.emplace_back(uri, std::move(chosen));
    }

    const std::string* prefixOf(std::string_view uri) const {
        for (const auto& [known, prefix] : m_prefixes) {
            if (known == uri)
                return &prefix;
        }
        return nullptr;
    }

    bool taken(std::string_view prefix) const {
        return std::any_of(m_prefixes.begin(), m_prefixes.end(),
                           [&](const auto& entry) { return entry.second == prefix; });
    }

    std::string freshPrefix() const {
        for (int n = 0;; ++n) {
            std::string prefix = "ns" + std::to_string(n);
            if (!taken(prefix))
                return prefix;
        }
    }

    // The name with the prefix its namespace is to have. Attributes without a prefix are in no
    // namespace, whatever the default is; "xml:" is fixed.
    std::string renamed(std::string_view name, const Scope& scope, NameKind kind) const {
        auto [prefix, local] = splitName(name);
        if ((kind == NameKind::Attribute && prefix.empty()) || prefix == "xml")
            return std::string(name);
        const std::string* given = prefixOf(scope.uriOf(prefix));
        if (!given)
            return std::string(name);
        return given->empty() ? std::string(local) : *given + ":" + std::string(local);
    }

    // A list of prefixes or prefixed names ("w14 wp14", "w14:* v:shape") by the plan.
    std::string renamedTokens(std::string_view value, const Scope& scope) const {
        std::string result;
        for (std::string_view token : tokensOf(value)) {
            std::size_t colon = std::min(token.find(':'), token.size());
            const std::string* given = prefixOf(scope.uriOf(token.substr(0, colon)));
            if (!result.empty())
                result += ' ';
            result +=
                given && !given->empty() ? *given + std::string(token.substr(colon)) : std::string(token);
        }
        return result;
    }

    std::vector<std::pair<std::string, std::string>> m_prefixes; // URI, prefix; in order of declaration
    bool m_changes = false;
};

void removeDeclarations(pugi::xml_node element) {
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;) {
        pugi::xml_attribute next = attribute.next_attribute();
        if (declaredPrefix(attribute))
            element.remove_attribute(attribute);
        attribute = next;
    }
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element)
            removeDeclarations(child);
    }
}

bool understands(std::string_view required) {
    std::vector<std::string_view> prefixes = tokensOf(required);
    return !prefixes.empty() && std::all_of(prefixes.begin(), prefixes.end(), [](std::string_view prefix) {
        return std::find(std::begin(Understood), std::end(Understood), prefix) != std::end(Understood);
    });
}

// The branch to read, or null when the alternative stays whole.
pugi::xml_node chosenBranch(pugi::xml_node alternateContent, Alternatives which) {
    for (pugi::xml_node choice : alternateContent.children("mc:Choice")) {
        if (understands(choice.attribute("Requires").value()))
            return choice;
    }
    if (which == Alternatives::Understood)
        return {};
    if (pugi::xml_node fallback = alternateContent.child("mc:Fallback"))
        return fallback;
    return alternateContent.append_child("mc:Fallback"); // nothing to read: the whole goes
}

} // namespace

void useEnginePrefixes(pugi::xml_document& document) {
    pugi::xml_node root = document.document_element();
    if (!root)
        return;
    PrefixPlan plan;
    plan.plan(root);
    if (!plan.changesAnything())
        return;
    plan.rename(root, nullptr);
    removeDeclarations(root);
    plan.declareOn(root);
}

void resolveAlternateContent(pugi::xml_node node, Alternatives which) {
    for (pugi::xml_node child = node.first_child(); child;) {
        if (child.type() != pugi::node_element) {
            child = child.next_sibling();
            continue;
        }
        if (std::string_view(child.name()) != "mc:AlternateContent") {
            resolveAlternateContent(child, which);
            child = child.next_sibling();
            continue;
        }
        pugi::xml_node branch = chosenBranch(child, which);
        if (!branch) { // kept whole, as it stands
            child = child.next_sibling();
            continue;
        }
        // The branch's content takes the place of the whole; an alternative inside it is resolved in turn.
        pugi::xml_node first;
        while (pugi::xml_node moved = branch.first_child()) {
            node.insert_move_before(moved, child);
            if (!first)
                first = moved;
        }
        pugi::xml_node next = child.next_sibling();
        node.remove_child(child);
        child = first ? first : next;
    }
}

} // namespace wordproc::xml
