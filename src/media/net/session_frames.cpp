/*
 * Encodes and decodes the session's frames with WireWriter and WireReader. Most readers read every
 * field first and decide only at the end, from the reader's Error and Whole checks, so a malformed
 * frame gives nothing rather than a partial value. Search frames begin with SearchMagic, and
 * in-session frames begin with their kind byte. The greeting, search, answer and resume frames
 * carry the game's 16-byte identity.
 */
#include "media/net/session_frames.h"

#include <algorithm>

#include "media/machinery/wire.h"

namespace tl {

std::optional<std::vector<std::uint8_t>> GuidBytes(const std::string& text) {
  // {8-4-4-4-12} hexadecimal digits.
  if (text.size() != 38 || text.front() != '{' || text.back() != '}') return std::nullopt;
  std::vector<std::uint8_t> bytes;
  int half = -1;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    const char c = text[i];
    // Positions 9, 14, 19 and 24 hold the four dashes. Each other inner character is one hex
    // digit, and digits are paired high nibble first.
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
      // For example, 'a' then '5' gives 0xA5.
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
  // Zero padding brings the query up to QueryBytes, the exact length IsQuery insists on.
  query.Bytes.resize(QueryBytes, 0);
  return query.Bytes;
}

Greeting ReadHello(const std::uint8_t* data, std::size_t size, const std::vector<std::uint8_t>& guid) {
  WireReader r(data, size);
  // The version is judged apart from the kind. A hello that reads whole but carries another
  // version is OtherGame, not NoGreeting.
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
  // The player count goes out as a single byte. ReadWelcome refuses any count above
  // MaxListedPlayers.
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
  // The loop stops at MaxListedPlayers or at the first read error, so a large count cannot drive
  // unbounded reads. The count itself is judged afterwards.
  for (std::size_t i = 0; i < count && i < MaxListedPlayers && !r.Error(); ++i) {
    const PlayerId other = r.U32();
    w.Players.push_back({other, r.Text(MaxNameBytes)});
  }
  // A welcome must give a nonzero identifier and at least one player.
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
  // Unlike a welcome, an answer may list no players.
  if (!answer || count > MaxListedPlayers || !r.Whole()) return std::nullopt;
  return l;
}

bool IsQuery(const std::uint8_t* data, std::size_t size, const std::vector<std::uint8_t>& guid) {
  WireReader r(data, size);
  r.Expect(SearchMagic, sizeof SearchMagic);
  const bool query = r.U8() == FrameQuery && r.U8() == ProtocolVersion;
  r.Expect(guid.data(), guid.size());
  // The length is compared over the whole datagram, so the padding bytes themselves are never
  // examined.
  return query && !r.Error() && size == QueryBytes;
}

namespace {

// The 64-bit token goes out as two 32-bit values, high half first.
void Token(WireWriter& w, std::uint64_t token) { w.U32(std::uint32_t(token >> 32)).U32(std::uint32_t(token)); }

std::uint64_t Token(WireReader& r) {
  const std::uint64_t high = r.U32();
  // high is already 64 bits wide before the shift, so the upper half survives.
  return high << 32 | r.U32();
}

std::vector<std::uint8_t> CountFrame(std::uint8_t kind, std::uint32_t count) {
  WireWriter w;
  w.U8(kind).U32(count);
  return w.Bytes;
}

std::optional<std::uint32_t> ReadCount(std::uint8_t kind, const std::uint8_t* data, std::size_t size) {
  WireReader r(data, size);
  const bool is = r.U8() == kind;
  const std::uint32_t count = r.U32();
  if (!is || !r.Whole()) return std::nullopt;
  return count;
}

constexpr std::uint8_t AboutFormat = 1, CanResume = 1;

}  // namespace

std::vector<std::uint8_t> AboutFrame(const About& about) {
  WireWriter w;
  w.U8(FrameAbout).U8(AboutFormat).U8(about.Resumes ? CanResume : 0);
  Token(w, about.Token);
  // Text longer than MaxAboutBytes is cut: 5000 bytes go out as the first 4096.
  const std::size_t n = std::min(about.Text.size(), MaxAboutBytes);
  w.U16(std::uint16_t(n)).Raw(reinterpret_cast<const std::uint8_t*>(about.Text.data()), n);
  return w.Bytes;
}

std::optional<About> ReadAbout(const std::uint8_t* data, std::size_t size) {
  WireReader r(data, size);
  const bool is = r.U8() == FrameAbout;
  // A later format may add to the end; what this copy knows is read.
  const bool known = r.U8() >= AboutFormat;
  About a;
  a.Resumes = (r.U8() & CanResume) != 0;
  a.Token = Token(r);
  const std::size_t n = r.U16();
  // The text length is checked against the bytes left rather than requiring the frame to end
  // there, so any trailing fields are skipped.
  if (!is || !known || r.Error() || n > MaxAboutBytes || n > r.Remaining()) return std::nullopt;
  // size minus Remaining is the offset just past the length field, which is where the text starts.
  a.Text.assign(reinterpret_cast<const char*>(data) + (size - r.Remaining()), n);
  return a;
}

std::vector<std::uint8_t> ReceivedFrame(std::uint32_t count) { return CountFrame(FrameReceived, count); }
std::optional<std::uint32_t> ReadReceived(const std::uint8_t* data, std::size_t size) {
  return ReadCount(FrameReceived, data, size);
}
std::vector<std::uint8_t> ResumedFrame(std::uint32_t count) { return CountFrame(FrameResumed, count); }
std::optional<std::uint32_t> ReadResumed(const std::uint8_t* data, std::size_t size) {
  return ReadCount(FrameResumed, data, size);
}

std::vector<std::uint8_t> ResumeFrame(const std::vector<std::uint8_t>& guid, const Resume& resume) {
  WireWriter w;
  w.U8(FrameResume).U8(ProtocolVersion).Raw(guid.data(), guid.size()).U32(resume.ID);
  Token(w, resume.Token);
  w.U32(resume.Received);
  return w.Bytes;
}

std::optional<Resume> ReadResume(const std::uint8_t* data, std::size_t size, const std::vector<std::uint8_t>& guid) {
  WireReader r(data, size);
  const bool is = r.U8() == FrameResume && r.U8() == ProtocolVersion;
  r.Expect(guid.data(), guid.size());
  Resume resume;
  resume.ID = r.U32();
  resume.Token = Token(r);
  resume.Received = r.U32();
  // A resume of the wrong length, or one naming another kind or version, reads as nothing.
  if (!is || !r.Whole()) return std::nullopt;
  return resume;
}

}  // namespace tl
