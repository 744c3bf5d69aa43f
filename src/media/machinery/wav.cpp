/*
 * Reads mono 8-bit PCM RIFF WAVE files by walking their chunks and checking each against the
 * file's real size, and writes 16-bit PCM files with a fixed 44-byte header. Every multi-byte
 * field is little-endian.
 */
#include "media/machinery/wav.h"

#include <cstring>

namespace tl {
namespace {

std::uint32_t Le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

}  // namespace

std::optional<Recording> ParseWav(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  // Many writers get the RIFF size wrong; the chunks themselves must fit the file.
  const std::uint8_t* fmt = nullptr;
  const std::uint8_t* samples = nullptr;
  std::size_t sampleCount = 0;
  std::size_t at = 12;
  // The walk stops once fewer than a chunk header's 8 bytes remain, so trailing bytes are ignored.
  while (size - at >= 8) {
    const std::uint8_t* chunk = data + at;
    const std::size_t length = Le32(chunk + 4);
    // The length is compared with what is left instead of being added to at, so a huge length
    // cannot wrap around.
    if (length > size - at - 8) return std::nullopt;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16) return std::nullopt;
      fmt = chunk + 8;
    } else if (std::memcmp(chunk, "data", 4) == 0 && samples == nullptr) {
      samples = chunk + 8;
      sampleCount = length;
    }
    at += 8 + length;
    // Because of the check above and this bound, at never passes size, and size - at never wraps.
    if (length % 2 == 1 && at < size) ++at;  // chunks are padded to an even length
  }
  if (fmt == nullptr || samples == nullptr || sampleCount == 0) return std::nullopt;
  // The fmt fields at offsets 0, 2, 4 and 14 are the format tag (1 is integer PCM), the channels,
  // the rate and the bits per sample.
  const std::uint16_t format = Le16(fmt), channels = Le16(fmt + 2), bits = Le16(fmt + 14);
  const std::uint32_t rate = Le32(fmt + 4);
  if (format != 1 || channels != 1 || bits != 8 || rate == 0 || rate > 192000) return std::nullopt;
  Recording r;
  r.Rate = std::int32_t(rate);
  r.Samples.assign(samples, samples + sampleCount);
  return r;
}

std::vector<std::uint8_t> EncodeWav16(std::int32_t rate, int channels, const std::int16_t* samples,
                                      std::size_t count) {
  const std::uint32_t bytes = std::uint32_t(count * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + bytes);
  PutTag(out, "RIFF");
  // The RIFF size counts everything after this field: 4 bytes of WAVE, 24 of fmt and 8 of data
  // header make 36, plus the samples.
  Put32(out, 36 + bytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, std::uint16_t(channels));
  Put32(out, std::uint32_t(rate));
  // These are the byte rate and the block align. For example, 44100 Hz stereo gives 176400 bytes a
  // second and 4 bytes a frame.
  Put32(out, std::uint32_t(rate) * std::uint32_t(channels) * 2);
  Put16(out, std::uint16_t(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, bytes);
  // Each sample's two's-complement bits go out low byte first.
  for (std::size_t i = 0; i < count; ++i) Put16(out, std::uint16_t(samples[i]));
  return out;
}

}  // namespace tl
