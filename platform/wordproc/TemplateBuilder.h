#pragma once
// Builds a template package (a .docx under the name ".dqx" or ".dot") from its readable sources: the
// template's own word/document.xml, which may write floating shapes in a short form, and the parts that
// all templates share. The result is the same bytes on every build. templates/README.md describes the
// source format.

#include "platform/wordproc/TemplateSlots.h"

#include <string>

namespace wordproc {

struct TemplateSource {
    // The shared parts: styles.xml, settings.xml, fontTable.xml, footer*.xml, header*.xml ...
    std::string commonFolder;
    // The template's document part. Parts of its own may sit beside it in "<name>.parts/".
    std::string documentFile;
};

struct BuiltTemplate {
    std::string package; // the package's bytes
    SlotTable slots;     // the paragraphs its source marks as slots
};

// Throws Error naming the source file and the fault.
BuiltTemplate buildTemplate(const TemplateSource& source);

// The document part with its short-form shapes expanded and its slot marks taken out, as it goes into
// the package, and the slots the marks named.
struct ExpandedDocument {
    std::string xml;
    SlotTable slots;
};
ExpandedDocument expandTemplateDocument(const std::string& xmlText, const std::string& what);

} // namespace wordproc
