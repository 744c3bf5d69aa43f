#pragma once
#include <cstdint>
#include <string>

namespace tl {

// A JSON string literal. Valid UTF-8 passes through; any other byte is taken
// as Latin-1 and written as \u00XX, so the output is always valid JSON.
std::string JsonString(const std::string& bytes);

inline std::string JsonBool(bool b) { return b ? "true" : "false"; }

}  // namespace tl
