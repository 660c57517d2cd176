/*
 * Resolves styles and inherited formatting from a styles.xml root. The constructor indexes styles
 * by w:styleId and picks one default per w:type, falling back to the paragraph style named Normal.
 * Lookups by name instead scan every style on each call. A property lookup tries direct properties
 * first. For runs it then walks the character style's w:basedOn chain. Last come the paragraph
 * style's chain and w:docDefaults, stopping at the first element the PropertyKey accepts. Each
 * chain is cut after 64 steps so that a basedOn loop ends.
 */
#include "platform/wordproc/StyleSheet.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace wordproc {

namespace {

// The names under which Chinese word processors show built-in styles, and the names in the file.
constexpr std::pair<std::string_view, std::string_view> builtInNames[] = {
    {"正文", "Normal"},
    {"标题", "Title"},
    {"副标题", "Subtitle"},
    {"标题 1", "heading 1"},
    {"标题 2", "heading 2"},
    {"标题 3", "heading 3"},
    {"标题 4", "heading 4"},
    {"标题 5", "heading 5"},
    {"标题 6", "heading 6"},
    {"标题 7", "heading 7"},
    {"标题 8", "heading 8"},
    {"标题 9", "heading 9"},
    {"页眉", "header"},
    {"页脚", "footer"},
    {"默认段落字体", "Default Paragraph Font"},
    {"普通表格", "Normal Table"},
    {"网格型", "Table Grid"},
    {"无列表", "No List"},
    {"正文文本", "Body Text"},
    {"正文文本缩进", "Body Text Indent"},
    {"页码", "page number"},
};

// Strings of different length never match. Bytes are folded through std::tolower on unsigned char,
// so only single-byte letters fold, and multibyte UTF-8 must be equal byte for byte.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Splits w:aliases at each comma without trimming, so in "Heading, Title" the second alias is "
// Title" and does not match "Title". An absent attribute gives no pieces and false.
bool hasAlias(pugi::xml_node style, std::string_view name) {
    std::string_view aliases = style.child("w:aliases").attribute("w:val").value();
    while (!aliases.empty()) {
        std::size_t comma = aliases.find(',');
        if (sameName(aliases.substr(0, comma), name))
            return true;
        // After the last piece comma is npos, and npos + 1 would wrap to 0 and loop forever, so
        // the view is emptied instead.
        aliases = comma == std::string_view::npos ? std::string_view() : aliases.substr(comma + 1);
    }
    return false;
}

// The element of the key among the children of a properties group, or null.
pugi::xml_node childFor(pugi::xml_node group, const PropertyKey& key) {
    // Only the first child of the key's name is tried. If it lacks every attribute in anyOf, a
    // later sibling of the same name is not looked at.
    pugi::xml_node element = group.child(key.name);
    return key.matches(element) ? element : pugi::xml_node();
}

} // namespace

bool PropertyKey::matches(pugi::xml_node element) const {
    if (!element)
        return false;
    // An empty anyOf accepts any element of the name: {"w:b"} finds w:b whatever its attributes.
    if (anyOf.size() == 0)
        return true;
    for (const char* attribute : anyOf) {
        if (element.attribute(attribute))
            return true;
    }
    return false;
}

StyleSheet::StyleSheet(pugi::xml_node root) : m_root(root) {
    for (pugi::xml_node style : m_root.children("w:style")) {
        // try_emplace keeps the first style of a duplicated id, and later ones with that id are
        // unreachable through byId.
        m_byId.try_emplace(style.attribute("w:styleId").value(), style);
        std::string_view isDefault = style.attribute("w:default").value();
        // Only the literal values "1" and "true" mark a default here.
        if (isDefault == "1" || isDefault == "true")
            m_defaultByType.try_emplace(style.attribute("w:type").value(), style);
    }
    // LibreOffice marks no style as the default: the hosts then take the paragraph style "Normal".
    if (!m_defaultByType.contains("paragraph")) {
        // The fallback takes the first paragraph style whose w:name is Normal in any ASCII case.
        // Aliases and the Chinese names are not consulted.
        for (pugi::xml_node style : m_root.children("w:style")) {
            if (std::string_view(style.attribute("w:type").value()) == "paragraph" &&
                sameName(style.child("w:name").attribute("w:val").value(), "Normal")) {
                m_defaultByType.emplace("paragraph", style);
                break;
            }
        }
    }
}

pugi::xml_node StyleSheet::byId(std::string_view id) const {
    auto found = m_byId.find(id);
    return found == m_byId.end() ? pugi::xml_node() : found->second;
}

pugi::xml_node StyleSheet::byName(std::string_view name) const {
    std::string_view fileName = name;
    // Only an exact match with a shown name is mapped. Any other name is searched as given.
    for (const auto& [shown, inFile] : builtInNames) {
        if (name == shown)
            fileName = inFile;
    }
    // In document order, the first style matching by its own name, by the mapped file name or by
    // an alias wins. For example, "标题 1" finds the style named "heading 1".
    for (pugi::xml_node style : m_root.children("w:style")) {
        std::string_view own = style.child("w:name").attribute("w:val").value();
        if (sameName(own, name) || sameName(own, fileName) || hasAlias(style, name))
            return style;
    }
    return {};
}

pugi::xml_node StyleSheet::defaultStyle(std::string_view type) const {
    auto found = m_defaultByType.find(type);
    return found == m_defaultByType.end() ? pugi::xml_node() : found->second;
}

pugi::xml_node StyleSheet::defaults(const char* group) const {
    pugi::xml_node docDefaults = m_root.child("w:docDefaults");
    // Any group other than "w:rPr" reads the paragraph defaults.
    return std::string_view(group) == "w:rPr" ? docDefaults.child("w:rPrDefault").child("w:rPr")
                                              : docDefaults.child("w:pPrDefault").child("w:pPr");
}

pugi::xml_node StyleSheet::styleProperty(pugi::xml_node style, const char* group,
                                         const PropertyKey& key) const {
    // A chain longer than the style sheet is a loop in a damaged file.
    for (int depth = 0; style && depth < 64; ++depth) {
        if (pugi::xml_node found = childFor(style.child(group), key))
            return found;
        // An absent or unknown w:basedOn gives a null style, which ends the loop.
        style = byId(style.child("w:basedOn").attribute("w:val").value());
    }
    // Reached both when the chain ends and when it is cut at 64 steps, so the document defaults
    // remain the last resort.
    return childFor(defaults(group), key);
}

pugi::xml_node StyleSheet::paragraphStyle(pugi::xml_node paragraph) const {
    pugi::xml_node style = byId(paragraph.child("w:pPr").child("w:pStyle").attribute("w:val").value());
    // A w:pStyle that names no style falls back to the default, as if none were set.
    return style ? style : defaultStyle("paragraph");
}

pugi::xml_node StyleSheet::runProperty(pugi::xml_node runProperties, pugi::xml_node paragraph,
                                       const PropertyKey& key) const {
    // A null runProperties has no children, so childFor returns null and the lookup moves on.
    if (pugi::xml_node own = childFor(runProperties, key))
        return own;
    // The character style's chain is walked without document defaults, so those are read only
    // once, after the paragraph style's chain.
    if (pugi::xml_node characterStyle = byId(runProperties.child("w:rStyle").attribute("w:val").value())) {
        pugi::xml_node style = characterStyle;
        for (int depth = 0; style && depth < 64;
             ++depth, style = byId(style.child("w:basedOn").attribute("w:val").value())) {
            if (pugi::xml_node found = childFor(style.child("w:rPr"), key))
                return found;
        }
    }
    return styleProperty(paragraphStyle(paragraph), "w:rPr", key);
}

pugi::xml_node StyleSheet::paragraphProperty(pugi::xml_node paragraph, const PropertyKey& key) const {
    if (pugi::xml_node own = childFor(paragraph.child("w:pPr"), key))
        return own;
    return styleProperty(paragraphStyle(paragraph), "w:pPr", key);
}

} // namespace wordproc
