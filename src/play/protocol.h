#pragma once
// The two-player protocol: every message type as a record with its fields
// named, in their order on the wire, each with the values it may take,
// declared once. One encoder and one decoder serve every record; the two
// records that are not a plain list of fields have theirs side by side below.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "play/envelope.h"

namespace tl {

// Message types of the two-player protocol.
enum MessageType : std::int32_t {
  MsgTankMove = 0, MsgTankSpawn = 3, MsgShotFired = 4, MsgPowerUpDropped = 5, MsgTankDestroyed = 6,
  MsgBlockDestroyed = 7, MsgShotGone = 8, MsgPowerUpTaken = 9, MsgTankStep = 10, MsgNewGame = 12,
  MsgLevelWon = 14, MsgContinue = 15, MsgEngineOn = 16, MsgEngineOff = 17, MsgHomeDestroyed = 18,
  MsgLevelScores = 19, MsgPlayerOut = 20, MsgPlaySound = 21, MsgPause = 22, MsgChat = 23, MsgPlayerBack = 25,
  // Added to the original protocol; a side that does not know it ignores it.
  MsgLevelFile = 26,
};

// The values a field may take. A message with a field outside its range is
// ignored as a whole. A field that names no table entry is read as it comes:
// its receiver copies it, compares it, or does not look at it at all.
enum class Range : std::uint8_t {
  Any,
  TankSlot,     // 0..11
  ShotSlot,     // 0..11
  PowerUpSlot,  // 0..5
  Block,        // 0..BlockCount-1: the blocks of the map this side holds when the message arrives
  Wave,         // 0..12
};

// This side's state that the ranges depending on it are read against.
struct DecodeLimits {
  std::int32_t BlockCount = 0;
};

bool InRange(Range range, std::int32_t value, const DecodeLimits& limits);

// One field of a record: where it lies in the record, and its range.
template <class R>
struct Field {
  std::int32_t R::*Member;
  Range Allowed = Range::Any;
};

// A record's fields in their order on the wire.
template <class R, std::size_t N>
using Layout = std::array<Field<R>, N>;

template <class R, std::size_t N>
void WriteFields(std::string& text, const R& r, const Layout<R, N>& fields) {
  for (const Field<R>& f : fields) AppendField(text, r.*f.Member);
}
// Reads the fields by the field rule, the first of them as field n; false
// when one lies outside its range.
template <class R, std::size_t N>
bool ReadFields(std::string_view text, int n, R& r, const Layout<R, N>& fields, const DecodeLimits& limits) {
  for (const Field<R>& f : fields) {
    const std::int32_t value = MessageField(text, n++);
    if (!InRange(f.Allowed, value, limits)) return false;
    r.*f.Member = value;
  }
  return true;
}

namespace msg {

struct TankMove {
  static constexpr MessageType Type = MsgTankMove;
  std::int32_t Tank = 0, X = 0, Y = 0, Dir = 0;
  static constexpr Layout<TankMove, 4> Fields() {
    return {{{&TankMove::Tank, Range::TankSlot}, {&TankMove::X}, {&TankMove::Y}, {&TankMove::Dir}}};
  }
  bool operator==(const TankMove&) const = default;
};

// The three fields a player's tank carries beyond an enemy's.
struct PlayerTail {
  std::int32_t Terrain = 0, AmmoKind = 0, ShotSpeed = 0;
  bool operator==(const PlayerTail&) const = default;
};

// An enemy's entry (slots 2..11) carries seven fields; a player's tank
// (slots 0 and 1) three more, its terrain, ammunition and shot speed.
struct TankSpawn {
  static constexpr MessageType Type = MsgTankSpawn;
  std::int32_t Tank = 0, X = 0, Y = 0, Kind = 0, Armour = 0, Speed = 0, CarriesPowerUp = 0;
  using PlayerTail = msg::PlayerTail;
  std::optional<PlayerTail> Player;
  static constexpr Layout<TankSpawn, 7> Fields() {
    return {{{&TankSpawn::Tank, Range::TankSlot}, {&TankSpawn::X}, {&TankSpawn::Y}, {&TankSpawn::Kind},
             {&TankSpawn::Armour}, {&TankSpawn::Speed}, {&TankSpawn::CarriesPowerUp}}};
  }
  static constexpr Layout<PlayerTail, 3> TailFields() {
    return {{{&PlayerTail::Terrain}, {&PlayerTail::AmmoKind}, {&PlayerTail::ShotSpeed}}};
  }
  static bool IsPlayer(std::int32_t tank) { return tank == 0 || tank == 1; }
  bool operator==(const TankSpawn&) const = default;
};

// The shot lives in the slot of its owner, so the first two fields agree.
struct ShotFired {
  static constexpr MessageType Type = MsgShotFired;
  std::int32_t Shot = 0, Owner = 0, X = 0, Y = 0, Speed = 0, Kind = 0, Dir = 0, FromEnemy = 0;
  static constexpr Layout<ShotFired, 8> Fields() {
    return {{{&ShotFired::Shot, Range::ShotSlot}, {&ShotFired::Owner, Range::TankSlot}, {&ShotFired::X},
             {&ShotFired::Y}, {&ShotFired::Speed}, {&ShotFired::Kind}, {&ShotFired::Dir}, {&ShotFired::FromEnemy}}};
  }
  bool operator==(const ShotFired&) const = default;
};

struct PowerUpDropped {
  static constexpr MessageType Type = MsgPowerUpDropped;
  std::int32_t PowerUp = 0, Kind = 0, X = 0, Y = 0;
  static constexpr Layout<PowerUpDropped, 4> Fields() {
    return {{{&PowerUpDropped::PowerUp, Range::PowerUpSlot}, {&PowerUpDropped::Kind}, {&PowerUpDropped::X},
             {&PowerUpDropped::Y}}};
  }
  bool operator==(const PowerUpDropped&) const = default;
};

struct TankDestroyed {
  static constexpr MessageType Type = MsgTankDestroyed;
  std::int32_t Tank = 0, Shooter = 0;
  static constexpr Layout<TankDestroyed, 2> Fields() {
    return {{{&TankDestroyed::Tank, Range::TankSlot}, {&TankDestroyed::Shooter, Range::TankSlot}}};
  }
  bool operator==(const TankDestroyed&) const = default;
};

struct BlockDestroyed {
  static constexpr MessageType Type = MsgBlockDestroyed;
  std::int32_t Block = 0, Shooter = 0;
  static constexpr Layout<BlockDestroyed, 2> Fields() {
    return {{{&BlockDestroyed::Block, Range::Block}, {&BlockDestroyed::Shooter, Range::TankSlot}}};
  }
  bool operator==(const BlockDestroyed&) const = default;
};

struct ShotGone {
  static constexpr MessageType Type = MsgShotGone;
  std::int32_t Shot = 0;
  static constexpr Layout<ShotGone, 1> Fields() { return {{{&ShotGone::Shot, Range::ShotSlot}}}; }
  bool operator==(const ShotGone&) const = default;
};

struct PowerUpTaken {
  static constexpr MessageType Type = MsgPowerUpTaken;
  std::int32_t PowerUp = 0, Tank = 0;
  static constexpr Layout<PowerUpTaken, 2> Fields() {
    return {{{&PowerUpTaken::PowerUp, Range::PowerUpSlot}, {&PowerUpTaken::Tank, Range::TankSlot}}};
  }
  bool operator==(const PowerUpTaken&) const = default;
};

// No side of this game sends it; a receiver still takes it.
struct TankStep {
  static constexpr MessageType Type = MsgTankStep;
  std::int32_t Tank = 0, Dir = 0;
  static constexpr Layout<TankStep, 2> Fields() { return {{{&TankStep::Tank, Range::TankSlot}, {&TankStep::Dir}}}; }
  bool operator==(const TankStep&) const = default;
};

struct NewGame {
  static constexpr MessageType Type = MsgNewGame;
  std::int32_t Level = 0;
  static constexpr Layout<NewGame, 1> Fields() { return {{{&NewGame::Level}}}; }
  bool operator==(const NewGame&) const = default;
};

struct LevelWon {
  static constexpr MessageType Type = MsgLevelWon;
  std::int32_t NextLevel = 0, One = 1;
  static constexpr Layout<LevelWon, 2> Fields() { return {{{&LevelWon::NextLevel}, {&LevelWon::One}}}; }
  bool operator==(const LevelWon&) const = default;
};

struct Continue {
  static constexpr MessageType Type = MsgContinue;
  std::int32_t Zero = 0;
  static constexpr Layout<Continue, 1> Fields() { return {{{&Continue::Zero}}}; }
  bool operator==(const Continue&) const = default;
};

// The player who starts or stops steering names its own slot.
struct EngineOn {
  static constexpr MessageType Type = MsgEngineOn;
  std::int32_t Player = 0;
  static constexpr Layout<EngineOn, 1> Fields() { return {{{&EngineOn::Player}}}; }
  bool operator==(const EngineOn&) const = default;
};

struct EngineOff {
  static constexpr MessageType Type = MsgEngineOff;
  std::int32_t Player = 0;
  static constexpr Layout<EngineOff, 1> Fields() { return {{{&EngineOff::Player}}}; }
  bool operator==(const EngineOff&) const = default;
};

struct HomeDestroyed {
  static constexpr MessageType Type = MsgHomeDestroyed;
  std::int32_t Zero = 0;
  static constexpr Layout<HomeDestroyed, 1> Fields() { return {{{&HomeDestroyed::Zero}}}; }
  bool operator==(const HomeDestroyed&) const = default;
};

struct LevelScores {
  static constexpr MessageType Type = MsgLevelScores;
  std::int32_t LevelScore = 0, TotalScore = 0;
  static constexpr Layout<LevelScores, 2> Fields() {
    return {{{&LevelScores::LevelScore}, {&LevelScores::TotalScore}}};
  }
  bool operator==(const LevelScores&) const = default;
};

// A number that is no player changes no flag, but is still a message.
struct PlayerOut {
  static constexpr MessageType Type = MsgPlayerOut;
  std::int32_t Player = 0;
  static constexpr Layout<PlayerOut, 1> Fields() { return {{{&PlayerOut::Player}}}; }
  bool operator==(const PlayerOut&) const = default;
};

struct PlaySound {
  static constexpr MessageType Type = MsgPlaySound;
  std::int32_t Wave = 0, Volume = 0, Pan = 0;
  static constexpr Layout<PlaySound, 3> Fields() {
    return {{{&PlaySound::Wave, Range::Wave}, {&PlaySound::Volume}, {&PlaySound::Pan}}};
  }
  bool operator==(const PlaySound&) const = default;
};

// 1 pauses; anything else resumes.
struct Pause {
  static constexpr MessageType Type = MsgPause;
  std::int32_t Paused = 0;
  static constexpr Layout<Pause, 1> Fields() { return {{{&Pause::Paused}}}; }
  bool operator==(const Pause&) const = default;
};

// The line as typed: its text is not a list of fields.
struct Chat {
  static constexpr MessageType Type = MsgChat;
  std::string Text;
  bool operator==(const Chat&) const = default;
};

// The host's level file for a level number, sent just before the message
// that has the other side load it: "N;" and then the file's bytes as they are.
struct LevelFile {
  static constexpr MessageType Type = MsgLevelFile;
  std::int32_t Level = 0;
  std::string Text;
  bool operator==(const LevelFile&) const = default;
};

struct PlayerBack {
  static constexpr MessageType Type = MsgPlayerBack;
  std::int32_t Player = 0;
  static constexpr Layout<PlayerBack, 1> Fields() { return {{{&PlayerBack::Player}}}; }
  bool operator==(const PlayerBack&) const = default;
};

}  // namespace msg

// Any message the game takes.
using Message = std::variant<msg::TankMove, msg::TankSpawn, msg::ShotFired, msg::PowerUpDropped, msg::TankDestroyed,
                             msg::BlockDestroyed, msg::ShotGone, msg::PowerUpTaken, msg::TankStep, msg::NewGame,
                             msg::LevelWon, msg::Continue, msg::EngineOn, msg::EngineOff, msg::HomeDestroyed,
                             msg::LevelScores, msg::PlayerOut, msg::PlaySound, msg::Pause, msg::Chat, msg::PlayerBack,
                             msg::LevelFile>;

// A record's text: each field in its order.
template <class R>
std::string EncodeText(const R& r) {
  std::string text;
  WriteFields(text, r, R::Fields());
  return text;
}
// A record read from a text by the field rule; nothing when a field lies outside its range.
template <class R>
std::optional<R> DecodeText(std::string_view text, const DecodeLimits& limits) {
  R r;
  if (!ReadFields(text, 0, r, R::Fields(), limits)) return std::nullopt;
  return r;
}

template <>
std::string EncodeText(const msg::TankSpawn& r);
template <>
std::optional<msg::TankSpawn> DecodeText(std::string_view text, const DecodeLimits& limits);
template <>
std::string EncodeText(const msg::Chat& r);
template <>
std::optional<msg::Chat> DecodeText(std::string_view text, const DecodeLimits& limits);
template <>
std::string EncodeText(const msg::LevelFile& r);
template <>
std::optional<msg::LevelFile> DecodeText(std::string_view text, const DecodeLimits& limits);

// The whole block for the session: the envelope round the record's text.
template <class R>
std::vector<std::uint8_t> Encode(const R& r) {
  return BuildEnvelope(R::Type, EncodeText(r));
}

// The message a received envelope carries. Nothing for a type the game does
// not use, or when a field lies outside its range.
std::optional<Message> Decode(const Envelope& e, const DecodeLimits& limits);

}  // namespace tl
