#include "platform/wordproc/StrictPackage.h"

#include "platform/wordproc/PackageNames.h"
#include "platform/wordproc/Relationships.h"
#include "platform/wordproc/Xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace wordproc {

namespace {

constexpr std::string_view StrictOfficeDocument =
    "http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument";

// Strict names and their transitional counterparts. A Strict name that begins another (".../chart" and
// ".../chartDrawing") is renamed with it, and the rest of the longer name follows unchanged, as it
// does in the transitional form.
constexpr std::pair<std::string_view, std::string_view> Renames[] = {
    {"http://purl.oclc.org/ooxml/wordprocessingml/main",
     "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
    {"http://purl.oclc.org/ooxml/officeDocument/relationships/extendedProperties",
     "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties"},
    {"http://purl.oclc.org/ooxml/officeDocument/relationships/customProperties",
     "http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties"},
    {"http://purl.oclc.org/ooxml/officeDocument/relationships",
     "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {"http://purl.oclc.org/ooxml/officeDocument/extendedProperties",
     "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"},
    {"http://purl.oclc.org/ooxml/officeDocument/customProperties",
     "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties"},
    {"http://purl.oclc.org/ooxml/officeDocument/", "http://schemas.openxmlformats.org/officeDocument/2006/"},
    {"http://purl.oclc.org/ooxml/drawingml/", "http://schemas.openxmlformats.org/drawingml/2006/"},
    {"http://purl.oclc.org/ooxml/schemaLibrary/main",
     "http://schemas.openxmlformats.org/schemaLibrary/2006/main"},
};

// A length with a unit ("595.30pt", "2.5cm") in twips, or in half-points for a font size; nothing for
// a value of another form.
std::optional<long long> inEngineUnits(std::string_view value, bool halfPoints) {
    static constexpr std::pair<std::string_view, double> Units[] = {
        {"pt", 20.0},          {"in", 1440.0}, {"cm", 1440.0 / 2.54},
        {"mm", 1440.0 / 25.4}, {"pc", 240.0},  {"pi", 240.0}};
    for (const auto& [unit, twips] : Units) {
        if (!value.ends_with(unit))
            continue;
        std::string_view number = value.substr(0, value.size() - unit.size());
        double amount = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), amount);
        if (error != std::errc() || end != number.data() + number.size() || number.empty())
            return std::nullopt;
        return std::llround(amount * (halfPoints ? twips / 10.0 : twips));
    }
    return std::nullopt;
}

// Font sizes, kerning and raised or lowered text are counted in half-points; every other length of
// WordprocessingML in twips.
bool countsHalfPoints(std::string_view element) {
    return element == "w:sz" || element == "w:szCs" || element == "w:kern" || element == "w:position";
}

// Elements whose value is a name, which may look like a length ("12pt") and stays as it is.
bool holdsName(std::string_view element) {
    static constexpr std::string_view Named[] = {"w:pStyle", "w:rStyle", "w:tblStyle", "w:basedOn", "w:next",
                                                 "w:link",   "w:name",   "w:aliases",  "w:style"};
    return std::find(std::begin(Named), std::end(Named), element) != std::end(Named);
}

// Gives every WordprocessingML length that carries a unit as the transitional form counts it.
void lengthsInEngineUnits(pugi::xml_node element) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (!std::string_view(attribute.name()).starts_with("w:") || holdsName(element.name()))
            continue;
        if (std::optional<long long> value =
                inEngineUnits(attribute.value(), countsHalfPoints(element.name())))
            attribute.set_value(*value);
    }
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element)
            lengthsInEngineUnits(child);
    }
}

bool isXmlPart(std::string_view name) {
    return name.ends_with(".xml") || name.ends_with(".rels") || name.ends_with(".vml");
}

// The bytes with every Strict name renamed, or the same bytes when they hold none.
std::string renamed(const std::string& bytes) {
    constexpr std::string_view StrictRoot = "http://purl.oclc.org/ooxml/";
    if (bytes.find(StrictRoot) == std::string::npos)
        return bytes;
    std::string result;
    result.reserve(bytes.size());
    std::size_t at = 0;
    for (std::size_t found; (found = bytes.find(StrictRoot, at)) != std::string::npos;) {
        result.append(bytes, at, found - at);
        std::string_view rest = std::string_view(bytes).substr(found);
        at = found;
        for (const auto& [strict, transitional] : Renames) {
            if (rest.starts_with(strict)) {
                result += transitional;
                at += strict.size();
                break;
            }
        }
        if (at == found) { // a Strict name the table does not know stays as it is
            result += StrictRoot;
            at += StrictRoot.size();
        }
    }
    result.append(bytes, at);
    return result;
}

} // namespace

bool isStrictPackage(const Package& package, const std::string& source) {
    const std::string* bytes = package.find(names::PackageRelationshipsPart);
    if (!bytes)
        return false;
    Relationships relationships = Relationships::parse(*bytes, source);
    return !relationships.findByType(names::RelOfficeDocument) &&
           relationships.findByType(StrictOfficeDocument);
}

void renameStrictToTransitional(Package& package, const std::string& source) {
    for (const std::string& name : package.partNames()) {
        if (!isXmlPart(name))
            continue;
        std::string bytes = renamed(*package.find(name));
        // The parts in WordprocessingML have their lengths counted as the transitional form counts them,
        // and no claim to be Strict.
        if (bytes.find(names::NamespaceW) != std::string::npos) {
            pugi::xml_document part;
            xml::parse(part, bytes, source);
            lengthsInEngineUnits(part.document_element());
            part.document_element().remove_attribute("w:conformance");
            bytes = xml::serialize(part);
        }
        package.setPart(name, std::move(bytes));
    }
}

} // namespace wordproc
