#pragma once
// Our label tags, <b> <i> <color=#RRGGBBAA> and <size=N>, turned into the markup that the text
// shaper reads. Anything else that looks like a tag is shown as written, a stray closing tag is
// dropped, and tags closed out of order are closed and reopened so the result always nests.

#include <string>
#include <string_view>

namespace Engine::RichText {

// With rich false every character is shown as written.
std::string ToMarkup(std::string_view text, bool rich = true);

// Appends the text with & < > and " written as entities, so that it reads as plain text inside
// markup (Pango's, or an HTML page's).
void EscapeMarkup(std::string_view text, std::string& out);

}  // namespace Engine::RichText
