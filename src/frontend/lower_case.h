#pragma once
// Texts compared without regard to case: the ASCII capitals made small.
#include <cctype>
#include <string>

namespace tl {

inline std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace tl
