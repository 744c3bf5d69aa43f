/*
 * Hashes a state line for checkpoints and compares a replay's state with a recorded checkpoint.
 * DigestOf hashes the whole line with FNV-1a, walks its "name":value pairs, and hashes the bytes
 * of each value, folded to 16 bits. CheckLine writes a digest as a tick count, 16 hex digits for
 * the whole line and 4 digits per field. Difference reads those parts back from a recording and
 * names the fields whose 4 digits differ from the replay's.
 */
#include "play/recording/state_digest.h"

#include <algorithm>

namespace tl {

namespace {

// XOR of the four 16-bit quarters, so every bit of the 64-bit hash affects the four digits.
std::uint16_t Folded(std::uint64_t h) { return static_cast<std::uint16_t>(h ^ (h >> 16) ^ (h >> 32) ^ (h >> 48)); }

// Where the value starting at `at` ends: at the comma or brace that closes
// it on the line's own level, strings and nested records skipped.
std::size_t ValueEnd(const std::string& line, std::size_t at) {
  int depth = 0;
  bool text = false;
  for (; at < line.size(); ++at) {
    const char c = line[at];
    if (text) {
      // A backslash skips the next character, so an escaped quote does not end the string.
      if (c == '\\') ++at;
      else if (c == '"') text = false;
    } else if (c == '"') {
      text = true;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      // The test is made before the decrement: a closing bracket found at depth 0 closes the
      // enclosing object, so the last value ends there.
      if (depth-- == 0) return at;
    } else if (c == ',' && depth == 0) {
      return at;
    }
  }
  // If the line has no closing comma or brace, the value runs to the end of the line.
  return at;
}

}  // namespace

std::uint64_t Fnv1a(const std::string& bytes, std::size_t from, std::size_t size) {
  // The range is clipped to the string; npos means "to the end".
  const std::size_t end = size == std::string::npos ? bytes.size() : std::min(bytes.size(), from + size);
  // These are FNV-1a's 64-bit offset basis and prime. Each byte is XORed into the hash, which is
  // then multiplied, wrapping modulo 2^64.
  std::uint64_t h = 14695981039346656037ull;
  for (std::size_t i = from; i < end; ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
  return h;
}

std::string HexDigits(std::uint64_t value, int digits) {
  static const char d[] = "0123456789abcdef";
  std::string out(std::size_t(digits), '0');
  // The lowest nibbles fill the string from the right, and higher bits are dropped:
  // HexDigits(0x1234, 2) gives "34".
  for (int i = digits - 1; i >= 0; --i, value >>= 4) out[std::size_t(i)] = d[value & 15];
  return out;
}

StateDigest DigestOf(const std::string& line) {
  StateDigest digest;
  digest.Whole = Fnv1a(line);
  // {"Name":value,"Name":value,...}: our own line, so every name is a plain word.
  for (std::size_t at = line.find('"'); at != std::string::npos && at < line.size();) {
    const std::size_t nameEnd = line.find('"', at + 1);
    // Anything other than a quoted name followed by ':' ends the walk.
    if (nameEnd == std::string::npos || nameEnd + 1 >= line.size() || line[nameEnd + 1] != ':') break;
    const std::size_t valueAt = nameEnd + 2, valueEnd = ValueEnd(line, valueAt);
    std::string name = line.substr(at + 1, nameEnd - at - 1);
    // The event member still counts in the whole-line hash, but it gets no field of its own.
    if (name != "event") digest.Fields.push_back({std::move(name), Folded(Fnv1a(line, valueAt, valueEnd - valueAt))});
    // The next name starts after the comma; a value closed by '}' ends the walk.
    at = valueEnd < line.size() && line[valueEnd] == ',' ? valueEnd + 1 : std::string::npos;
  }
  return digest;
}

std::string CheckLine(std::uint64_t tick, const StateDigest& digest) {
  std::string fields;
  for (const StateDigest::Field& f : digest.Fields) fields += HexDigits(f.Hash, 4);
  return "check " + std::to_string(tick) + " " + HexDigits(digest.Whole, 16) + " " + fields;
}

CheckpointDifference Difference(std::uint64_t recordedTick, const std::string& recordedWhole,
                                const std::string& recordedFields, std::uint64_t replayTick,
                                const StateDigest& replay) {
  CheckpointDifference d;
  // The two agree only when both the tick and the whole hash match; in that case Fields and Text
  // stay empty.
  if (recordedTick == replayTick && recordedWhole == HexDigits(replay.Whole, 16)) return d;
  for (std::size_t i = 0; i < replay.Fields.size(); ++i) {
    const std::size_t at = 4 * i;
    // Field i is read from the four digits at 4*i. If the recording has fewer fields, each extra
    // field of the replay counts as differing.
    if (at + 4 > recordedFields.size() || recordedFields.compare(at, 4, HexDigits(replay.Fields[i].Hash, 4)) != 0)
      d.Fields.push_back(replay.Fields[i].Name);
  }
  std::string what;
  for (const std::string& name : d.Fields) what += (what.empty() ? "" : ", ") + name;
  // The recorded field count is the digit count divided by four: 12 digits means 3 fields.
  if (recordedFields.size() != 4 * replay.Fields.size())
    what += (what.empty() ? "" : "; ") + std::string("the state has ") + std::to_string(replay.Fields.size()) +
            " fields, the recording " + std::to_string(recordedFields.size() / 4);
  if (recordedTick != replayTick)
    what += (what.empty() ? "" : "; ") + std::string("the replay has run ") + std::to_string(replayTick) + " ticks";
  // If the whole hashes differ but every field's four digits agree, no field can be named and the
  // text says "the state".
  d.Text = "differs at tick " + std::to_string(recordedTick) + ": " + (what.empty() ? "the state" : what);
  return d;
}

}  // namespace tl
