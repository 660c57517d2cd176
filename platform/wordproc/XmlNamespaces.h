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

// Which alternatives (mc:AlternateContent) are resolved: those with a mc:Choice whose required
// namespaces the engine understands, which every reader that understands them takes too; or also the
// others, whose mc:Fallback (else nothing) is what the engine then reads, as markup compatibility asks
// of a reader that does not understand the choices. The first is for documents that are edited and
// saved: an alternative the engine cannot read is kept whole, for the readers that can.
enum class Alternatives { Understood, All };

// Replaces each mc:AlternateContent of the kind by the content of the one branch that the engine reads,
// which it then reads, edits and saves alone. Runs on a part that uses the engine's prefixes.
void resolveAlternateContent(pugi::xml_node root, Alternatives which);

} // namespace wordproc::xml
