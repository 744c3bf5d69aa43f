#pragma once
// Checkpoints of a recorded game: the state as the simulator prints it,
// hashed whole and field by field, so that a replay that goes another way is
// found where it starts and told by the fields that differ.
#include <cstdint>
#include <string>
#include <vector>

namespace tl {

// A frame tick after every this many a recording holds a checkpoint: about
// five seconds of play.
inline constexpr std::uint64_t CheckpointTicks = 160;

struct StateDigest {
  std::uint64_t Whole = 0;  // FNV-1a of the whole state line
  struct Field {
    std::string Name;
    std::uint16_t Hash = 0;  // of the field's value as the line writes it
  };
  std::vector<Field> Fields;  // each member of the state line but "event", in its order
};

// FNV-1a of the bytes, and a value in hexadecimal digits (the lowest ones).
std::uint64_t Fnv1a(const std::string& bytes, std::size_t from = 0, std::size_t size = std::string::npos);
std::string HexDigits(std::uint64_t value, int digits);

// The digest of a state line, {"event":"state",...} as dump prints it.
StateDigest DigestOf(const std::string& stateLine);

// "check TICK WHOLE FIELDS": the tick count, the whole state's hash in 16
// hexadecimal digits, and four digits for each field in its order.
std::string CheckLine(std::uint64_t tick, const StateDigest& digest);

// A checkpoint against the state a replay is in.
struct CheckpointDifference {
  std::vector<std::string> Fields;  // the fields that differ, as far as their hashes tell them apart
  std::string Text;                 // "differs at tick N: " and what differs; empty when they agree
};
CheckpointDifference Difference(std::uint64_t recordedTick, const std::string& recordedWhole,
                                const std::string& recordedFields, std::uint64_t replayTick,
                                const StateDigest& replay);

}  // namespace tl
