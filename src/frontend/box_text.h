#pragma once
// The text of a message box laid out in lines that fit the box: a box never
// grows wider or taller than the screen holds, whatever text it is given.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tl {

// The lines of text, each at most maxWidth wide as measure measures it. A
// line break starts a new line; a line too wide breaks at its last blank
// that fits, a word too wide for a line of its own between two characters.
// Control characters show as '?'. Beyond maxLines the last line shown ends
// in "...".
std::vector<std::string> BoxLines(const std::string& text, float maxWidth, std::size_t maxLines,
                                  const std::function<float(const std::string&)>& measure);

}  // namespace tl
