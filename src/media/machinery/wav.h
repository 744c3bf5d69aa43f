#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tl {

// A recording of the wave list: mono, 8-bit unsigned PCM (128 is silence).
struct Recording {
  std::int32_t Rate = 0;
  std::vector<std::uint8_t> Samples;
};

// Reads a mono 8-bit PCM RIFF WAVE file. Anything else, a damaged header or a
// file without samples gives nothing; no byte outside [data, data + size) is read.
std::optional<Recording> ParseWav(const std::uint8_t* data, std::size_t size);

// A 16-bit PCM RIFF WAVE file of interleaved samples (the mixer's own output).
std::vector<std::uint8_t> EncodeWav16(std::int32_t rate, int channels, const std::int16_t* samples,
                                      std::size_t count);

}  // namespace tl
