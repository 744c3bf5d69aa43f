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

Greeting ReadHello(const std::uint8_t* data, std::size_t size, const std::vector<std::uint8_t>& guid) {
  WireReader r(data, size);
  const bool hello = r.U8() == FrameHello;
  const bool sameGame = r.U8() == ProtocolVersion;
  r.Expect(guid.data(), guid.size());
  Greeting g;
  g.Name = r.Text(MaxNameBytes);
  if (!hello || !r.Whole()) g.Is = Greeting::Verdict::NoGreeting;
  else g.Is = sameGame ? Greeting::Verdict::Hello : Greeting::Verdict::OtherGame;
  return g;
}

std::vector<std::uint8_t> WelcomeFrame(const Welcome& welcome) {
  WireWriter w;
  w.U8(FrameWelcome).U32(welcome.ID).U8(std::uint8_t(welcome.Players.size()));
  for (const ServicePlayer& p : welcome.Players) w.U32(p.ID).Text(p.Name, MaxNameBytes);
  return w.Bytes;
}

std::optional<Welcome> ReadWelcome(const std::uint8_t* data, std::size_t size) {
  WireReader r(data, size);
  const bool welcome = r.U8() == FrameWelcome;
  Welcome w;
  w.ID = r.U32();
  const std::size_t count = r.U8();
  for (std::size_t i = 0; i < count && i < MaxListedPlayers && !r.Error(); ++i) {
    const PlayerId other = r.U32();
    w.Players.push_back({other, r.Text(MaxNameBytes)});
  }
  if (!welcome || w.ID == 0 || count == 0 || count > MaxListedPlayers || !r.Whole()) return std::nullopt;
  return w;
}

std::vector<std::uint8_t> AnswerFrame(const std::vector<std::uint8_t>& guid, const Listing& listing) {
  WireWriter a;
  a.Raw(SearchMagic, sizeof SearchMagic).U8(FrameAnswer).U8(ProtocolVersion).Raw(guid.data(), guid.size());
  a.U8(std::uint8_t(listing.MaxPlayers)).U8(std::uint8_t(listing.PlayerNames.size()));
  a.Text(listing.SessionName, MaxNameBytes);
  for (const std::string& name : listing.PlayerNames) a.Text(name, MaxNameBytes);
  return a.Bytes;
}

std::optional<Listing> ReadAnswer(const std::uint8_t* data, std::size_t size, const std::vector<std::uint8_t>& guid) {
  WireReader r(data, size);
  r.Expect(SearchMagic, sizeof SearchMagic);
  const bool answer = r.U8() == FrameAnswer && r.U8() == ProtocolVersion;
  r.Expect(guid.data(), guid.size());
  Listing l;
  l.MaxPlayers = r.U8();
  const std::size_t count = r.U8();
  l.SessionName = r.Text(MaxNameBytes);
  for (std::size_t i = 0; i < count && i < MaxListedPlayers && !r.Error(); ++i) l.PlayerNames.push_back(r.Text(MaxNameBytes));
  if (!answer || count > MaxListedPlayers || !r.Whole()) return std::nullopt;
  return l;
}

bool IsQuery(const std::uint8_t* data, std::size_t size, const std::vector<std::uint8_t>& guid) {
  WireReader r(data, size);
  r.Expect(SearchMagic, sizeof SearchMagic);
  const bool query = r.U8() == FrameQuery && r.U8() == ProtocolVersion;
  r.Expect(guid.data(), guid.size());
  return query && !r.Error() && size == QueryBytes;
}

}  // namespace tl
