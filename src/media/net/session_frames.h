#pragma once
// The session's own frames, spoken only between copies of this game: the
// greeting of a joining player and its welcome, the search and its answer.
// The game's messages travel inside FrameMessage untouched.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "media/session_service.h"

namespace tl {

constexpr std::uint8_t ProtocolVersion = 1;

// Frames on the session's channel.
constexpr std::uint8_t FrameHello = 'H', FrameWelcome = 'W', FrameMessage = 'M';
// Frames of later copies, which earlier ones ignore: what each copy is (its
// version and levels, and whether it can resume after a drop), how many
// messages were received, and the greeting and answer of a player coming back
// after a drop.
constexpr std::uint8_t FrameAbout = 'V', FrameReceived = 'K', FrameResume = 'R', FrameResumed = 'B';
// Why a peer was sent away, in its disconnect notice. Earlier copies leave
// with Goodbye, later ones with Leaving: from a copy that can resume, a
// connection that ends without a word is a drop, not a departure.
enum Refusal : std::uint32_t {
  Goodbye = 0, SessionFull = 1, OtherGame = 2, NoGreeting = 3, Flooding = 4, Leaving = 5
};

// Searches and their answers share the session's port; ENet never sees them.
constexpr std::uint8_t SearchMagic[4] = {0xFF, 'T', 'L', 'K'};
constexpr std::uint8_t FrameQuery = 'Q', FrameAnswer = 'A';
constexpr std::size_t IdentityBytes = 16;

// The most players a session holds; its answer names them all.
constexpr std::size_t SessionPlayers = 2;
// The longest answer: magic, kind, version, identity, the two counts, then
// the session's name and every player's name.
constexpr std::size_t MaxAnswerBytes =
    sizeof SearchMagic + 2 + IdentityBytes + 2 + (1 + MaxNameBytes) * (1 + SessionPlayers);
// A query is padded to the length of the longest answer: the sender of a
// query can forge where the answer goes, and so must pay for every byte of
// it itself.
constexpr std::size_t QueryBytes = MaxAnswerBytes;
// The most players a welcome or an answer may name.
constexpr std::size_t MaxListedPlayers = 8;

// The 16 bytes of an application identity written "{xxxxxxxx-xxxx-...}";
// nothing when it is not one.
std::optional<std::vector<std::uint8_t>> GuidBytes(const std::string& text);

// A joining player's greeting: the game's identity and the player's name.
std::vector<std::uint8_t> HelloFrame(const std::vector<std::uint8_t>& guid, const std::string& name);
// A search for the sessions of the game with this identity.
std::vector<std::uint8_t> SearchQuery(const std::vector<std::uint8_t>& guid);

// How a greeting reads to a host of the game with this identity.
struct Greeting {
  enum class Verdict { Hello, NoGreeting, OtherGame };
  Verdict Is = Verdict::NoGreeting;
  std::string Name;
};
Greeting ReadHello(const std::uint8_t* data, std::size_t size, const std::vector<std::uint8_t>& guid);

// The host's welcome: the newcomer's identifier and the players already in
// the session, the host first.
struct Welcome {
  PlayerId ID = 0;
  std::vector<ServicePlayer> Players;
};
std::vector<std::uint8_t> WelcomeFrame(const Welcome& welcome);
std::optional<Welcome> ReadWelcome(const std::uint8_t* data, std::size_t size);

// A session as its host describes it to a search: the host's player first.
struct Listing {
  std::int32_t MaxPlayers = 0;
  std::string SessionName;
  std::vector<std::string> PlayerNames;
};
std::vector<std::uint8_t> AnswerFrame(const std::vector<std::uint8_t>& guid, const Listing& listing);
std::optional<Listing> ReadAnswer(const std::uint8_t* data, std::size_t size, const std::vector<std::uint8_t>& guid);
// Whether a datagram is the game's own search, as long as any answer.
bool IsQuery(const std::uint8_t* data, std::size_t size, const std::vector<std::uint8_t>& guid);

// What a copy tells the other about itself once it is in the session: its
// own words for the game (version, levels; at most MaxAboutBytes), whether it
// can resume after a drop, and, from the host, the secret the other player
// comes back with.
constexpr std::size_t MaxAboutBytes = 4096;
struct About {
  bool Resumes = false;
  std::uint64_t Token = 0;
  std::string Text;
};
std::vector<std::uint8_t> AboutFrame(const About& about);
std::optional<About> ReadAbout(const std::uint8_t* data, std::size_t size);

// How many message frames a side has received from the other.
std::vector<std::uint8_t> ReceivedFrame(std::uint32_t count);
std::optional<std::uint32_t> ReadReceived(const std::uint8_t* data, std::size_t size);

// A player coming back after a drop: who, the host's secret, and how many of
// the host's messages it has.
struct Resume {
  PlayerId ID = 0;
  std::uint64_t Token = 0;
  std::uint32_t Received = 0;
};
std::vector<std::uint8_t> ResumeFrame(const std::vector<std::uint8_t>& guid, const Resume& resume);
// Nothing when it is no resume of this game's session.
std::optional<Resume> ReadResume(const std::uint8_t* data, std::size_t size, const std::vector<std::uint8_t>& guid);
// The host's answer: how many of the player's messages it has.
std::vector<std::uint8_t> ResumedFrame(std::uint32_t count);
std::optional<std::uint32_t> ReadResumed(const std::uint8_t* data, std::size_t size);

}  // namespace tl
