/*
 * Builds NetSettings from the defaults and overrides each field for which lookup returns a usable
 * value. A missing, malformed or out-of-range value keeps the default.
 */
#include "media/machinery/net_settings.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

namespace tl {

namespace {

// The whole string must be decimal digits within low..high. Null, empty or signed input, trailing
// text and overflow all yield nothing.
std::optional<std::uint32_t> Number(const char* text, std::uint32_t low, std::uint32_t high) {
  if (!text) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, end, value);
  if (ec != std::errc() || ptr != end || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

NetSettings ReadNetSettings(const std::function<const char*(const char*)>& lookup) {
  NetSettings s;
  // The whole range must fit below 65536.
  if (auto port = Number(lookup("TAMBERLOCK_NET_PORT"), 1, 65535u - s.PortCount + 1)) s.Port = std::uint16_t(*port);
  if (const char* address = lookup("TAMBERLOCK_NET_BROADCAST"); address && *address) s.BroadcastAddress = address;
  if (auto ms = Number(lookup("TAMBERLOCK_NET_SEARCH_MS"), 50, 60000)) s.SearchMs = *ms;
  if (auto ms = Number(lookup("TAMBERLOCK_NET_TIMEOUT_MS"), 200, 60000)) {
    s.TimeoutMs = *ms;
    // The ping interval is capped at a quarter of the timeout, so a 1000 ms timeout pings at least
    // every 250 ms.
    s.PingMs = std::min<std::uint32_t>(s.PingMs, *ms / 4);
  }
  if (auto ms = Number(lookup("TAMBERLOCK_NET_GREETING_MS"), 200, 60000)) s.GreetingMs = *ms;
  return s;
}

}  // namespace tl
