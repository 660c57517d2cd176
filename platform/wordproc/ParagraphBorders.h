#pragma once
// Paragraph borders (w:pBdr) as ParagraphFormat.Borders(i).LineStyle reaches them. The line between
// paragraphs of one border group (WdBorderType::Horizontal) is drawn between neighbours whose borders are
// all alike.

#include "platform/automation/Constants.h"
#include "platform/wordproc/StyleSheet.h"

#include <pugixml.hpp>

namespace wordproc {

// The line style of the border that applies to the paragraph (its own or its style's).
automation::WdLineStyle paragraphBorderStyle(const StyleSheet& styles, pugi::xml_node paragraph,
                                             automation::WdBorderType border);

// The colour of the border that applies to the paragraph, automatic when it has none of its own. A border
// turned off keeps its colour.
automation::WdColor paragraphBorderColor(const StyleSheet& styles, pugi::xml_node paragraph,
                                         automation::WdBorderType border);

// Sets the line style of one border of the paragraph. The border keeps its width and colour, so that a
// border turned off and on again looks as before; a new one is a thin automatic line. A line between
// paragraphs that is turned off goes instead, unless the paragraph's style draws one. Throws Error for
// a border or line style that the hosts do not have.
void setParagraphBorderStyle(const StyleSheet& styles, pugi::xml_node paragraph,
                             automation::WdBorderType border, automation::WdLineStyle lineStyle);

} // namespace wordproc
