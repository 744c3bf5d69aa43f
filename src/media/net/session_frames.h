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
// Why a peer was sent away, in its disconnect notice.
enum Refusal : std::uint32_t { Goodbye = 0, SessionFull = 1, OtherGame = 2, NoGreeting = 3, Flooding = 4 };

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

}  // namespace tl
