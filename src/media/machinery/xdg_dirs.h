#pragma once
// Where the files a player owns live: the XDG base directories.
#include <functional>
#include <string>

namespace tl {

// Reads one variable of the environment; nothing when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// `$VARIABLE/tamberlock/SUB`, or `~/FALLBACK/tamberlock/SUB` when the variable
// is unset or relative (the XDG rules call a relative path invalid); empty when
// not even HOME is set.
std::string GameDirectory(const EnvironmentLookup& env, const char* variable, const char* fallback,
                          const std::string& sub);

}  // namespace tl
