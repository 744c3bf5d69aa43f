/*
 * Turns the text of each two-player message into its record and back. Decode picks the record by
 * the envelope's type and hands the text to DecodeText, which for most records is the header's
 * field-by-field template; TankSpawn, Chat, LevelFile and Snapshot are read and written by the
 * specialisations here. Every field read passes through InRange, and the only range that depends
 * on this side's state is the block index, which is read against DecodeLimits. A snapshot is read
 * in one pass through a FieldReader, and whether that reader failed is checked only once, at the
 * end.
 */
#include "play/protocol.h"

#include <algorithm>

#include "game/game_state.h"
#include "media/sound_list.h"

namespace tl {

namespace {

// Half-open: for a count of 12 it accepts 0 to 11, and for a count of 0 it accepts nothing.
bool Within(std::int32_t v, std::int32_t count) { return v >= 0 && v < count; }

template <class R>
std::optional<Message> As(std::string_view text, const DecodeLimits& limits) {
  // A decoded record is wrapped in the Message variant; a refused one stays nullopt.
  if (std::optional<R> r = DecodeText<R>(text, limits)) return Message(std::move(*r));
  return std::nullopt;
}

}  // namespace

bool InRange(Range range, std::int32_t value, const DecodeLimits& limits) {
  switch (range) {
    case Range::Any: return true;
    case Range::TankSlot: return Within(value, TankSlots);
    case Range::ShotSlot: return Within(value, ShotSlots);
    case Range::PowerUpSlot: return Within(value, PowerUpSlots);
    // The block count is clamped to 0..MaxBlocks, so a negative or oversized count cannot widen
    // the range; with a count of 0, no block index is accepted.
    case Range::Block: return Within(value, std::clamp(limits.BlockCount, 0, MaxBlocks));
    case Range::Wave: return Within(value, WaveCount);
    case Range::PlayerSlot: return Within(value, 2);
    // The count ranges add one because a table may be full: 0 to 12 tanks for 12 slots.
    case Range::TankCount: return Within(value, TankSlots + 1);
    case Range::ShotCount: return Within(value, ShotSlots + 1);
    case Range::PowerUpCount: return Within(value, PowerUpSlots + 1);
    case Range::MapSize: return Within(value, MaxBlocks + 1);
    case Range::TextBytes: return Within(value, MaxSnapshotTextBytes + 1);
    case Range::Doing: return Within(value, DoingCodes);
  }
  // Reached only for a value outside the enum, which is refused.
  return false;
}

template <>
std::string EncodeText(const msg::TankSpawn& r) {
  std::string text;
  WriteFields(text, r, msg::TankSpawn::Fields());
  // The tail is written whenever Player is set, whatever the slot.
  if (r.Player) WriteFields(text, *r.Player, msg::TankSpawn::TailFields());
  return text;
}

// Whether the tail is read goes by the slot, not by the length of the text:
// a player's tank whose text ends early reads its tail by the field rule.
template <>
std::optional<msg::TankSpawn> DecodeText(std::string_view text, const DecodeLimits& limits) {
  msg::TankSpawn r;
  const auto& fields = msg::TankSpawn::Fields();
  if (!ReadFields(text, 0, r, fields, limits)) return std::nullopt;
  if (msg::TankSpawn::IsPlayer(r.Tank))
    ReadFields(text, int(fields.size()), r.Player.emplace(), msg::TankSpawn::TailFields(), limits);
  return r;
}

template <>
std::string EncodeText(const msg::Chat& r) {
  return r.Text;
}

template <>
std::optional<msg::Chat> DecodeText(std::string_view text, const DecodeLimits&) {
  // Never refuses: the whole text, semicolons included, becomes the line.
  return msg::Chat{std::string(text)};
}

template <>
std::string EncodeText(const msg::LevelFile& r) {
  std::string text;
  AppendField(text, r.Level);
  // The file's bytes follow the level field unchanged.
  return text + r.Text;
}

// The level number by the field rule; the file is all after the first
// semicolon, or nothing when the text has none.
template <>
std::optional<msg::LevelFile> DecodeText(std::string_view text, const DecodeLimits&) {
  const std::size_t end = text.find(';');
  // For "3;abc;d" this gives level 3 and the file "abc;d"; for "3" it gives level 3 and an empty
  // file.
  return msg::LevelFile{MessageField(text, 0), std::string(end == std::string_view::npos ? "" : text.substr(end + 1))};
}

namespace {

// The fields of a record read one after the other, each within its range.
template <class R, std::size_t N>
void ReadRecord(FieldReader& in, R& r, const Layout<R, N>& fields, const DecodeLimits& limits) {
  for (const Field<R>& f : fields) {
    const std::int32_t value = in.Next();
    // Once the reader has failed, values are stored without a range check; the final Failed test
    // in DecodeText then drops the whole snapshot.
    if (!in.Failed() && !InRange(f.Allowed, value, limits)) {
      // An out-of-range value fails the reader and leaves the rest of this record at its defaults.
      in.Refuse();
      return;
    }
    r.*f.Member = value;
  }
}

template <class R>
void ReadRecords(FieldReader& in, std::vector<R>& records, std::int32_t count, const DecodeLimits& limits) {
  // A failed reader yields no records, so a count that was never checked is never used to size the
  // vector. Otherwise the count already passed its SnapshotSizes range, which bounds the resize.
  records.resize(in.Failed() ? 0 : std::size_t(count));
  for (R& r : records) ReadRecord(in, r, R::Fields(), limits);
}

template <class R>
void WriteRecords(std::string& text, const std::vector<R>& records) {
  for (const R& r : records) WriteFields(text, r, R::Fields());
}

std::string_view UpToTextBytes(const std::string& text) {
  // Longer texts are cut so that the byte count written next stays within TextBytes on the reading
  // side.
  return std::string_view(text).substr(0, std::size_t(MaxSnapshotTextBytes));
}

}  // namespace

// The counts come before the records they count, so that a reader knows
// every size before it takes anything.
template <>
std::string EncodeText(const msg::Snapshot& r) {
  const std::string_view name = UpToTextBytes(r.LevelName), difficulty = UpToTextBytes(r.DifficultyText);
  // The sizes are taken from the cut views, so the counts match the bytes appended at the end.
  const msg::SnapshotSizes sizes{std::int32_t(r.Tanks.size()),  std::int32_t(r.Shots.size()),
                                 std::int32_t(r.PowerUps.size()), std::int32_t(r.Blocks.size()),
                                 std::int32_t(name.size()),      std::int32_t(difficulty.size())};
  std::string text;
  WriteFields(text, r.Head, msg::SnapshotHead::Fields());
  WriteFields(text, sizes, msg::SnapshotSizes::Fields());
  WriteRecords(text, r.Tanks);
  WriteRecords(text, r.Shots);
  WriteRecords(text, r.PowerUps);
  WriteRecords(text, r.Blocks);
  // The two texts follow the last field with no separator; the reader splits them only by their
  // counts.
  return text.append(name).append(difficulty);
}

template <>
std::optional<msg::Snapshot> DecodeText(std::string_view text, const DecodeLimits& limits) {
  FieldReader in(text);
  msg::Snapshot r;
  msg::SnapshotSizes sizes;
  ReadRecord(in, r.Head, msg::SnapshotHead::Fields(), limits);
  ReadRecord(in, sizes, msg::SnapshotSizes::Fields(), limits);
  ReadRecords(in, r.Tanks, sizes.Tanks, limits);
  ReadRecords(in, r.Shots, sizes.Shots, limits);
  ReadRecords(in, r.PowerUps, sizes.PowerUps, limits);
  ReadRecords(in, r.Blocks, sizes.Blocks, limits);
  // Exactly the counted bytes are taken for the name, and then for the difficulty text.
  r.LevelName = in.Take(std::size_t(sizes.NameBytes));
  r.DifficultyText = in.Take(std::size_t(sizes.DifficultyBytes));
  // Bytes left over after the difficulty text refuse the snapshot, just as a failure anywhere
  // earlier does.
  if (in.Failed() || !in.AtEnd()) return std::nullopt;
  return r;
}

std::optional<Message> Decode(const Envelope& e, const DecodeLimits& limits) {
  const std::string_view text = e.Text;
  switch (e.Type) {
    case MsgTankMove: return As<msg::TankMove>(text, limits);
    case MsgTankSpawn: return As<msg::TankSpawn>(text, limits);
    case MsgShotFired: return As<msg::ShotFired>(text, limits);
    case MsgPowerUpDropped: return As<msg::PowerUpDropped>(text, limits);
    case MsgTankDestroyed: return As<msg::TankDestroyed>(text, limits);
    case MsgBlockDestroyed: return As<msg::BlockDestroyed>(text, limits);
    case MsgShotGone: return As<msg::ShotGone>(text, limits);
    case MsgPowerUpTaken: return As<msg::PowerUpTaken>(text, limits);
    case MsgTankStep: return As<msg::TankStep>(text, limits);
    case MsgNewGame: return As<msg::NewGame>(text, limits);
    case MsgLevelWon: return As<msg::LevelWon>(text, limits);
    case MsgContinue: return As<msg::Continue>(text, limits);
    case MsgEngineOn: return As<msg::EngineOn>(text, limits);
    case MsgEngineOff: return As<msg::EngineOff>(text, limits);
    case MsgHomeDestroyed: return As<msg::HomeDestroyed>(text, limits);
    case MsgLevelScores: return As<msg::LevelScores>(text, limits);
    case MsgPlayerOut: return As<msg::PlayerOut>(text, limits);
    case MsgPlaySound: return As<msg::PlaySound>(text, limits);
    case MsgPause: return As<msg::Pause>(text, limits);
    case MsgChat: return As<msg::Chat>(text, limits);
    case MsgPlayerBack: return As<msg::PlayerBack>(text, limits);
    case MsgLevelFile: return As<msg::LevelFile>(text, limits);
    case MsgSnapshot: return As<msg::Snapshot>(text, limits);
    case MsgPlayerDoing: return As<msg::PlayerDoing>(text, limits);
    // Types with no case here, such as 1, 2, 11, 13 and 24, decode to nothing.
    default: return std::nullopt;
  }
}

}  // namespace tl
