/*
 * Splits a high-score entry at its first name separator; without one, the whole entry is the name.
 */
#include "frontend/high_scores.h"

namespace tl {

SplitEntry SplitEntryText(const std::string& text) {
  const std::size_t at = text.find(NameSeparator);
  if (at == std::string::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at + NameSeparator.size())};
}

}  // namespace tl
