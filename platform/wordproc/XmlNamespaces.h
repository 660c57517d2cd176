#pragma once
// Namespaces as the engine reads them. The engine names elements and attributes with the prefixes
// that Word writes (w:, r:, wp:, a:, wps:, mc: ...), but a part may bind its namespaces to any prefix:
// pandoc writes "ns0:" for WordprocessingML, others make it the default namespace. A part is read by
// its namespace URIs: after parsing, every name of a namespace the engine knows carries the engine's
// prefix, and every other namespace keeps its own prefix unless it would take one of the engine's.

#include <pugixml.hpp>

namespace wordproc::xml {

// Gives the part the engine's prefixes (above) and declares every namespace once, on the root. The
// prefixes inside the markup-compatibility attributes (mc:Ignorable, mc:Choice/@Requires ...) follow
// their namespaces. A part that already uses the engine's prefixes is left exactly as it is.
void useEnginePrefixes(pugi::xml_document& document);

// Replaces each mc:AlternateContent by the content of the one branch that the engine reads: the first
// mc:Choice whose required namespaces it understands, else the mc:Fallback, else nothing, as markup
// compatibility asks of a reader. The engine then reads, edits and saves that branch alone. Runs on a
// part that uses the engine's prefixes.
void resolveAlternateContent(pugi::xml_node root);

} // namespace wordproc::xml
