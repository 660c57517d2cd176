#pragma once
// TrimBodyLines' text: every line of the body without the blanks and control characters at its ends, in
// one pass over the text, with the result that trimming the memo line by line gives.

#include <string>
#include <string_view>

namespace composer {

// The body with each line trimmed (text::trimmed) in place, its line breaks kept. Where a line of
// blanks stands between a lone CR and a lone LF, trimming it empty joins the two into one CR LF: the
// memo then counts one line less, and its line-by-line trim passes over the line after the joined
// break, which stays as it was. That result is kept.
std::string trimmedBodyText(std::string_view body);

} // namespace composer
