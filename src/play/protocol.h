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
  // Added to the original protocol; a side that does not know one ignores it.
  MsgLevelFile = 26, MsgSnapshot = 27, MsgPlayerDoing = 28,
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
  PlayerSlot,   // 0..1
  // How many records of a table a snapshot holds: at most the table's size.
  TankCount,     // 0..12
  ShotCount,     // 0..12
  PowerUpCount,  // 0..6
  MapSize,       // 0..401
  TextBytes,     // 0..MaxSnapshotTextBytes
  Doing,         // the codes of enum Doing
};

// The longest level name and difficulty text a snapshot carries; the host
// cuts longer ones, and a snapshot that claims more is refused.
inline constexpr std::int32_t MaxSnapshotTextBytes = 255;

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

// What the player of a slot does away from the field while a box holds their
// side's frame loop (enum Doing), or that they are back at play.
struct PlayerDoing {
  static constexpr MessageType Type = MsgPlayerDoing;
  std::int32_t Player = 0, Doing = 0;
  static constexpr Layout<PlayerDoing, 2> Fields() {
    return {{{&PlayerDoing::Player, Range::PlayerSlot}, {&PlayerDoing::Doing, Range::Doing}}};
  }
  bool operator==(const PlayerDoing&) const = default;
};

// A snapshot's records: what it holds of each table, in its order on the wire.
struct FieldTank {
  std::int32_t Slot = 0, Kind = 0, X = 0, Y = 0, Width = 0, Height = 0, Armour = 0, Speed = 0, ShotSpeed = 0,
               AmmoKind = 0, Dir = 0, CarriesPowerUp = 0, Terrain = 0;
  static constexpr Layout<FieldTank, 13> Fields() {
    return {{{&FieldTank::Slot, Range::TankSlot}, {&FieldTank::Kind}, {&FieldTank::X}, {&FieldTank::Y},
             {&FieldTank::Width}, {&FieldTank::Height}, {&FieldTank::Armour}, {&FieldTank::Speed},
             {&FieldTank::ShotSpeed}, {&FieldTank::AmmoKind}, {&FieldTank::Dir}, {&FieldTank::CarriesPowerUp},
             {&FieldTank::Terrain}}};
  }
  bool operator==(const FieldTank&) const = default;
};

struct FieldShot {
  std::int32_t Shot = 0, Owner = 0, X = 0, Y = 0, Speed = 0, Kind = 0, Dir = 0, FromEnemy = 0;
  static constexpr Layout<FieldShot, 8> Fields() {
    return {{{&FieldShot::Shot, Range::ShotSlot}, {&FieldShot::Owner, Range::TankSlot}, {&FieldShot::X},
             {&FieldShot::Y}, {&FieldShot::Speed}, {&FieldShot::Kind}, {&FieldShot::Dir}, {&FieldShot::FromEnemy}}};
  }
  bool operator==(const FieldShot&) const = default;
};

struct FieldPowerUp {
  std::int32_t PowerUp = 0, Kind = 0, X = 0, Y = 0, SecondsLeft = 0, Visible = 0;
  static constexpr Layout<FieldPowerUp, 6> Fields() {
    return {{{&FieldPowerUp::PowerUp, Range::PowerUpSlot}, {&FieldPowerUp::Kind}, {&FieldPowerUp::X},
             {&FieldPowerUp::Y}, {&FieldPowerUp::SecondsLeft}, {&FieldPowerUp::Visible}}};
  }
  bool operator==(const FieldPowerUp&) const = default;
};

// Every block of the map in its place in the table, present or not.
struct FieldBlock {
  std::int32_t Kind = 0, X = 0, Y = 0, Width = 0, Height = 0, Strength = 0, Present = 0;
  static constexpr Layout<FieldBlock, 7> Fields() {
    return {{{&FieldBlock::Kind}, {&FieldBlock::X}, {&FieldBlock::Y}, {&FieldBlock::Width}, {&FieldBlock::Height},
             {&FieldBlock::Strength}, {&FieldBlock::Present}}};
  }
  bool operator==(const FieldBlock&) const = default;
};

// The screen, the level and the host's player as the host has them. Flags
// are 1 or 0.
struct SnapshotHead {
  std::int32_t YourSlot = 1, Paused = 0, ShowResults = 0, GameOver = 0, LevelIntro = 0, Playing = 0,
               EnemiesEntered = 0, LevelNumber = 1, ResultsLevel = 0, IntroY = 0, LevelTime = 0, HomeShield = 0,
               QuotaSmall = 0, QuotaLarge = 0, QuotaBauta = 0, QuotaFast = 0, QuotaSmart = 0, LevelSmall = 0,
               LevelLarge = 0, LevelBauta = 0, LevelFast = 0, LevelSmart = 0, HostInGame = 0, HostSteering = 0,
               HostLevelScore = 0, HostTotalScore = 0;
  using H = SnapshotHead;
  static constexpr Layout<SnapshotHead, 26> Fields() {
    return {{{&H::YourSlot, Range::PlayerSlot}, {&H::Paused}, {&H::ShowResults}, {&H::GameOver}, {&H::LevelIntro},
             {&H::Playing}, {&H::EnemiesEntered}, {&H::LevelNumber}, {&H::ResultsLevel}, {&H::IntroY},
             {&H::LevelTime}, {&H::HomeShield}, {&H::QuotaSmall}, {&H::QuotaLarge}, {&H::QuotaBauta},
             {&H::QuotaFast}, {&H::QuotaSmart}, {&H::LevelSmall}, {&H::LevelLarge}, {&H::LevelBauta},
             {&H::LevelFast}, {&H::LevelSmart}, {&H::HostInGame}, {&H::HostSteering}, {&H::HostLevelScore},
             {&H::HostTotalScore}}};
  }
  bool operator==(const SnapshotHead&) const = default;
};

// How many of each record follow, and the bytes of the two texts at the end.
struct SnapshotSizes {
  std::int32_t Tanks = 0, Shots = 0, PowerUps = 0, Blocks = 0, NameBytes = 0, DifficultyBytes = 0;
  static constexpr Layout<SnapshotSizes, 6> Fields() {
    return {{{&SnapshotSizes::Tanks, Range::TankCount}, {&SnapshotSizes::Shots, Range::ShotCount},
             {&SnapshotSizes::PowerUps, Range::PowerUpCount}, {&SnapshotSizes::Blocks, Range::MapSize},
             {&SnapshotSizes::NameBytes, Range::TextBytes}, {&SnapshotSizes::DifficultyBytes, Range::TextBytes}}};
  }
};

// The host's game as it stands, for a player who joins in the middle of it:
// the head, the sizes, the tanks on the field, the shots in flight, the
// power-ups lying there, the whole map, then the level's name and difficulty
// text as they are. Every field must be there and whole, every count within
// its table, and the texts exactly as long as said; else the snapshot is
// refused as a whole.
struct Snapshot {
  static constexpr MessageType Type = MsgSnapshot;
  SnapshotHead Head;
  std::vector<FieldTank> Tanks;
  std::vector<FieldShot> Shots;
  std::vector<FieldPowerUp> PowerUps;
  std::vector<FieldBlock> Blocks;
  std::string LevelName, DifficultyText;
  bool operator==(const Snapshot&) const = default;
};

}  // namespace msg

// Byte-sized fields keep the low eight bits of what arrives.
constexpr std::uint8_t Byte(std::int32_t v) { return static_cast<std::uint8_t>(v); }

// Any message the game takes.
using Message = std::variant<msg::TankMove, msg::TankSpawn, msg::ShotFired, msg::PowerUpDropped, msg::TankDestroyed,
                             msg::BlockDestroyed, msg::ShotGone, msg::PowerUpTaken, msg::TankStep, msg::NewGame,
                             msg::LevelWon, msg::Continue, msg::EngineOn, msg::EngineOff, msg::HomeDestroyed,
                             msg::LevelScores, msg::PlayerOut, msg::PlaySound, msg::Pause, msg::Chat, msg::PlayerBack,
                             msg::LevelFile, msg::Snapshot, msg::PlayerDoing>;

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
template <>
std::string EncodeText(const msg::Snapshot& r);
template <>
std::optional<msg::Snapshot> DecodeText(std::string_view text, const DecodeLimits& limits);

// The whole block for the session: the envelope round the record's text.
template <class R>
std::vector<std::uint8_t> Encode(const R& r) {
  return BuildEnvelope(R::Type, EncodeText(r));
}

// The message a received envelope carries. Nothing for a type the game does
// not use, or when a field lies outside its range.
std::optional<Message> Decode(const Envelope& e, const DecodeLimits& limits);

}  // namespace tl
