#pragma once
// Bytes that came over the network are read through one reader: every read
// checks the bytes left, and the first short read sets a sticky error that the
// caller checks once at the end. Lengths read from the wire are capped by the
// caller's limit before anything is allocated.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tl {

class WireReader {
 public:
  WireReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t U8();
  std::uint16_t U16();  // little-endian
  std::uint32_t U32();  // little-endian
  // A text of at most maxBytes bytes, sent as a one-byte length and the bytes.
  std::string Text(std::size_t maxBytes);
  // Exactly the given bytes must follow.
  void Expect(const std::uint8_t* bytes, std::size_t n);

  bool Error() const { return error_; }
  std::size_t Remaining() const { return error_ ? 0 : size_ - at_; }
  // Read without error and nothing left over.
  bool Whole() const { return !error_ && at_ == size_; }

 private:
  const std::uint8_t* Take(std::size_t n);
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  bool error_ = false;
};

class WireWriter {
 public:
  std::vector<std::uint8_t> Bytes;
  WireWriter& U8(std::uint8_t v);
  WireWriter& U16(std::uint16_t v);
  WireWriter& U32(std::uint32_t v);
  // A one-byte length and the bytes; longer texts are cut at maxBytes (at most 255).
  WireWriter& Text(const std::string& text, std::size_t maxBytes);
  WireWriter& Raw(const std::uint8_t* bytes, std::size_t n);
};

}  // namespace tl
