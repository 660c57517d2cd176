#pragma once
// What LibreOffice's rendering of a document must show after landscape pages went in: each check
// returns what it found wrong, a line each ("page 4: ..."), nothing when all is right.

#include "tests/platform/automation/RenderedPage.h"

#include <string>
#include <vector>

namespace userdocs {

// The title line that a new landscape page holds until the user types over it.
inline constexpr const char* TitlePlaceholder = "请在此处输入表格标题";

// Where a landscape page's number stands along its box: at the top end on even pages and at the bottom
// end on odd ones where pages alternate, else in the middle.
enum class Sides { Alternating, Centred };

// The pages that the add-in put in: landscape pages that hold the title line.
std::vector<int> insertedLandscapePages(const rendertest::RenderedDocument& document);

// Every inserted landscape page shows one box at its left edge that reads "— n —", n the page, on its
// side; there are `expected` such pages.
std::vector<std::string> checkLandscapeBoxes(const rendertest::RenderedDocument& document, Sides sides,
                                             int expected);

// Every number "— n —" on a portrait page is that page's; with `everyPage` every portrait page shows
// one, else the first portrait page behind each inserted landscape page (the text that followed the
// cursor, numbered anew).
std::vector<std::string> checkPageNumbers(const rendertest::RenderedDocument& document, bool everyPage);

// The portrait pages' numbers stand at one height.
std::vector<std::string> checkNumbersLevel(const rendertest::RenderedDocument& document);

// Every page shows the user's footer with its own number: `before`, the page, `after` (blanks left out).
std::vector<std::string> checkUserFooter(const rendertest::RenderedDocument& document,
                                         const std::string& before, const std::string& after);

// The result's text (LibreOffice's plain text of the body) is the original's, with `titles` title lines
// put in; blanks and line ends aside, and the texts `aside` (once each) left out of both.
std::vector<std::string> checkTextKept(const std::string& original, const std::string& result, int titles,
                                       const std::vector<std::string>& aside = {});

} // namespace userdocs
