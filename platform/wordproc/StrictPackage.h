#pragma once
// Strict OOXML: the same documents as the transitional form that the engine reads, under other
// namespace URIs and relationship types (http://purl.oclc.org/ooxml/...), with lengths that may carry
// units ("595.30pt"). The engine reads a Strict package by turning it into the transitional form, which
// can say everything Strict says; a document saved from it is a transitional document.

#include "platform/wordproc/Package.h"

namespace wordproc {

// Whether the package's main document is named by a Strict relationship. `source` names the file in
// messages; throws Error when the package's relationships are damaged.
bool isStrictPackage(const Package& package, const std::string& source);

// Renames the namespaces and relationship types of every XML part from Strict to transitional, and
// gives the lengths of the WordprocessingML parts in twips (font sizes in half-points). Throws Error
// naming `source` when a part is damaged.
void renameStrictToTransitional(Package& package, const std::string& source);

} // namespace wordproc
