/*
 * Reads and writes a little-endian wire format. WireReader hands out bytes only through Take, and
 * once any read fails every later read fails too, so one check of Error or Whole after all reads
 * is enough. WireWriter appends to its public Bytes and returns itself, so writes chain.
 */
#include "media/machinery/wire.h"

#include <algorithm>
#include <cstring>

namespace tl {

const std::uint8_t* WireReader::Take(std::size_t n) {
  // Comparing n with size_ - at_ rather than at_ + n with size_ cannot overflow, since at_ never
  // passes size_.
  if (error_ || n > size_ - at_) {
    error_ = true;
    return nullptr;
  }
  const std::uint8_t* p = data_ + at_;
  at_ += n;
  return p;
}

std::uint8_t WireReader::U8() {
  const std::uint8_t* p = Take(1);
  return p ? p[0] : 0;
}

std::uint16_t WireReader::U16() {
  const std::uint8_t* p = Take(2);
  return p ? std::uint16_t(p[0] | p[1] << 8) : 0;
}

std::uint32_t WireReader::U32() {
  const std::uint8_t* p = Take(4);
  return p ? std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24 : 0;
}

std::string WireReader::Text(std::size_t maxBytes) {
  const std::size_t n = U8();
  // An overlong length sets the error first, so the Take below returns null and an empty string
  // comes back.
  if (n > maxBytes) error_ = true;
  const std::uint8_t* p = Take(n);
  return p ? std::string(reinterpret_cast<const char*>(p), n) : std::string();
}

void WireReader::Expect(const std::uint8_t* bytes, std::size_t n) {
  const std::uint8_t* p = Take(n);
  if (p && std::memcmp(p, bytes, n) != 0) error_ = true;
}

WireWriter& WireWriter::U8(std::uint8_t v) {
  Bytes.push_back(v);
  return *this;
}

WireWriter& WireWriter::U16(std::uint16_t v) {
  for (int i = 0; i < 2; ++i) Bytes.push_back(std::uint8_t(v >> (8 * i)));
  return *this;
}

WireWriter& WireWriter::U32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) Bytes.push_back(std::uint8_t(v >> (8 * i)));
  return *this;
}

WireWriter& WireWriter::Text(const std::string& text, std::size_t maxBytes) {
  // The length goes out as one byte, so the text is also cut at 255: a 300-byte text with a limit
  // of 400 is sent as 255 bytes.
  const std::size_t n = std::min({text.size(), maxBytes, std::size_t(255)});
  U8(std::uint8_t(n));
  return Raw(reinterpret_cast<const std::uint8_t*>(text.data()), n);
}

WireWriter& WireWriter::Raw(const std::uint8_t* bytes, std::size_t n) {
  Bytes.insert(Bytes.end(), bytes, bytes + n);
  return *this;
}

}  // namespace tl
