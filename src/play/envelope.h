#pragma once
// The envelope every message travels in, and the text of ";"-terminated
// decimal fields inside it.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

// "a;b;c;": each field in decimal followed by a semicolon.
std::string Fields(std::initializer_list<std::int64_t> values);
// Appends one field to such a text.
void AppendField(std::string& text, std::int64_t value);

// The envelope: type and text length (little-endian 32-bit), the text, four zero bytes.
std::vector<std::uint8_t> BuildEnvelope(std::int32_t type, const std::string& text);

// A received envelope. The text points into the block it was read from.
struct Envelope {
  std::int32_t Type = 0;
  std::string_view Text;
};

// Reads the type and the text of a block from the other side. Nothing when the
// block is too short for the type and length, or when the declared length runs
// past the end of the block. A length of 0 or below is the empty text; the
// filler after the text is never looked at.
std::optional<Envelope> ReadEnvelope(const std::uint8_t* data, std::size_t size);

// The fields of a text read one after the other, as the messages added to
// the protocol read them: each must be there, a whole 32-bit decimal followed
// by ";". A field that is not fails the reading, which stays failed; the
// caller looks once, at the end.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : rest_(text) {}
  std::int32_t Next();
  // The next n bytes as they are.
  std::string_view Take(std::size_t n);
  bool Failed() const { return failed_; }
  bool AtEnd() const { return rest_.empty(); }
  // What was read is refused after all (a value outside its range, say).
  void Refuse() { Fail(); }

 private:
  std::int32_t Fail();

  std::string_view rest_;
  bool failed_ = false;
};

// Field n (from 0) of a text of ";"-terminated decimals. The fallbacks belong to
// the protocol: a field beyond the text reads as field 0; a field that would
// start at the text's last character, or is not a 32-bit integer, reads as 7.
std::int32_t MessageField(std::string_view text, int n);

}  // namespace tl
