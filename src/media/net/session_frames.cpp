#include "media/net/session_frames.h"

#include "media/machinery/wire.h"

namespace tl {

std::optional<std::vector<std::uint8_t>> GuidBytes(const std::string& text) {
  // {8-4-4-4-12} hexadecimal digits.
  if (text.size() != 38 || text.front() != '{' || text.back() != '}') return std::nullopt;
  std::vector<std::uint8_t> bytes;
  int half = -1;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    const char c = text[i];
    if (i == 9 || i == 14 || i == 19 || i == 24) {
      if (c != '-') return std::nullopt;
      continue;
    }
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else return std::nullopt;
    if (half < 0) {
      half = v;
    } else {
      bytes.push_back(std::uint8_t(half << 4 | v));
      half = -1;
    }
  }
  if (bytes.size() != IdentityBytes) return std::nullopt;
  return bytes;
}

std::vector<std::uint8_t> HelloFrame(const std::vector<std::uint8_t>& guid, const std::string& name) {
  WireWriter hello;
  hello.U8(FrameHello).U8(ProtocolVersion).Raw(guid.data(), guid.size()).Text(name, MaxNameBytes);
  return hello.Bytes;
}

std::vector<std::uint8_t> SearchQuery(const std::vector<std::uint8_t>& guid) {
  WireWriter query;
  query.Raw(SearchMagic, sizeof SearchMagic).U8(FrameQuery).U8(ProtocolVersion).Raw(guid.data(), guid.size());
  query.Bytes.resize(QueryBytes, 0);
  return query.Bytes;
}

}  // namespace tl
