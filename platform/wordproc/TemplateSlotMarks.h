#pragma once
// The marks of slot paragraphs in a template source: <w:p t:slot="title">, or several roles separated by
// commas (t:slot="issue line, copies").

#include "platform/wordproc/TemplateSlots.h"

#include <pugixml.hpp>

#include <string>

namespace wordproc {

// Takes the marks out of the document part and lists the slots they mark, counted in the part as it
// stands. Throws Error naming `what` for a mark outside the main text's paragraphs, an empty role, a role
// with a tab or line break in it, or a role marked twice.
SlotTable takeSlotMarks(pugi::xml_node root, const std::string& what);

} // namespace wordproc
