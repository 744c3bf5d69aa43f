/*
 * Picks the directory under the named variable when it holds an absolute path, or else under HOME
 * joined with the fallback, then appends /tamberlock and, when given, the sub.
 */
#include "media/machinery/xdg_dirs.h"

namespace tl {

std::string GameDirectory(const EnvironmentLookup& env, const char* variable, const char* fallback,
                          const std::string& sub) {
  const auto value = [&](const char* name) -> std::string {
    const char* v = env(name);
    return v ? v : "";
  };
  const std::string below = sub.empty() ? "/tamberlock" : "/tamberlock/" + sub;
  if (std::string xdg = value(variable); !xdg.empty() && xdg.front() == '/') return xdg + below;
  if (std::string home = value("HOME"); !home.empty()) return home + "/" + fallback + below;
  return {};
}

}  // namespace tl
