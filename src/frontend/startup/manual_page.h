#pragma once
// The manual page tamberlock(6) in roff. Its options and controls come from
// the command line's own tables, so the page and --help always agree.
#include <string>

namespace tl {

// The whole page; `date` is printed in its footer as given.
std::string ManualPage(const std::string& date);

// Text made safe for a roff line: backslashes kept, a leading dot or quote
// not read as a request, and the dashes of option names kept as dashes.
std::string RoffText(const std::string& text);

}  // namespace tl
