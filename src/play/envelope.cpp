#include "play/envelope.h"

#include <algorithm>
#include <charconv>

namespace tl {

namespace {

// Reads little-endian values from bytes that came off the wire. A read past
// the end yields nothing and sets an error that stays set, so the caller looks
// once, at the end.
class Unpacker {
 public:
  Unpacker(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}

  std::int32_t Int32() {
    if (error_ || left_ < 4) return Fail();
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(data_[i]) << (8 * i);
    Skip(4);
    return static_cast<std::int32_t>(v);
  }

  std::string_view Bytes(std::int32_t n) {
    if (n <= 0 || error_) return {};
    if (std::size_t(n) > left_) {
      Fail();
      return {};
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data_), std::size_t(n));
    Skip(std::size_t(n));
    return bytes;
  }

  bool Error() const { return error_; }

 private:
  std::int32_t Fail() {
    error_ = true;
    return 0;
  }
  void Skip(std::size_t n) {
    data_ += n;
    left_ -= n;
  }

  const std::uint8_t* data_;
  std::size_t left_;
  bool error_ = false;
};

}  // namespace

void AppendField(std::string& text, std::int64_t value) {
  text += std::to_string(value);
  text += ';';
}

std::string Fields(std::initializer_list<std::int64_t> values) {
  std::string text;
  for (std::int64_t v : values) AppendField(text, v);
  return text;
}

std::vector<std::uint8_t> BuildEnvelope(std::int32_t type, const std::string& text) {
  std::vector<std::uint8_t> block(text.size() + 12, 0);
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) block[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
  };
  put32(0, static_cast<std::uint32_t>(type));
  put32(4, static_cast<std::uint32_t>(text.size()));
  std::copy(text.begin(), text.end(), block.begin() + 8);
  return block;
}

std::optional<Envelope> ReadEnvelope(const std::uint8_t* data, std::size_t size) {
  Unpacker in(data, size);
  Envelope e;
  e.Type = in.Int32();
  const std::int32_t length = in.Int32();
  // A length that does not fit the block drops the message: a text cut short
  // could still read as a whole, different message.
  e.Text = in.Bytes(length);
  if (in.Error()) return std::nullopt;
  return e;
}

std::int32_t FieldReader::Fail() {
  failed_ = true;
  rest_ = {};
  return 0;
}

std::int32_t FieldReader::Next() {
  const std::size_t end = rest_.find(';');
  if (failed_ || end == std::string_view::npos || end == 0) return Fail();
  std::int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(rest_.data(), rest_.data() + end, value);
  if (ec != std::errc{} || ptr != rest_.data() + end) return Fail();
  rest_.remove_prefix(end + 1);
  return value;
}

std::string_view FieldReader::Take(std::size_t n) {
  if (failed_ || n > rest_.size()) {
    Fail();
    return {};
  }
  const std::string_view bytes = rest_.substr(0, n);
  rest_.remove_prefix(n);
  return bytes;
}

std::int32_t MessageField(std::string_view text, int n) {
  constexpr std::int32_t Malformed = 7;
  if (text.empty()) return Malformed;
  // The last character is never part of a field, and a semicolon there does not count.
  const std::size_t last = text.size() - 1;
  std::size_t start = 0;
  for (int k = 0; k < n; ++k) {
    const std::size_t semicolon = text.find(';', start);
    if (semicolon == std::string_view::npos || semicolon >= last) {
      start = 0;  // no such field: field 0 answers for it
      break;
    }
    start = semicolon + 1;
  }
  if (start == last) return Malformed;
  const std::size_t end = std::min(text.find(';', start), last);
  std::int32_t value = 0;
  const char* first = text.data() + start;
  const char* stop = text.data() + end;
  const auto [ptr, ec] = std::from_chars(first, stop, value);
  if (ec != std::errc{} || ptr != stop) return Malformed;
  return value;
}

}  // namespace tl
