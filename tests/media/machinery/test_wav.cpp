// Reading the wave list's recordings and writing the mixer's output.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "media/machinery/wav.h"

namespace tl {
namespace {

using WavBytes = std::vector<std::uint8_t>;

// Put32 writes the lowest byte first, so 0x11223344 becomes the bytes 44 33 22 11, as RIFF headers
// store numbers.
void Put32(WavBytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void Put16(WavBytes& b, std::uint16_t v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
// The claimed size is written as given, so a header can lie about its body, while the body itself
// is written whole. An odd body gets one zero pad byte so the next chunk starts on an even offset;
// the claimed size still counts only the unpadded body.
void Chunk(WavBytes& b, const char* id, const WavBytes& body, std::uint32_t claimed) {
  b.insert(b.end(), id, id + 4);
  Put32(b, claimed);
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2 == 1) b.push_back(0);
}
void Chunk(WavBytes& b, const char* id, const WavBytes& body) { Chunk(b, id, body, std::uint32_t(body.size())); }

// The defaults describe mono 8-bit PCM at 11025 Hz. Body derives the byte rate and block align
// from them: 11025 * 1 * 8 / 8 = 11025 bytes a second, and 1 * 8 / 8 = 1 byte a frame.
struct Fmt {
  std::uint16_t Format = 1, Channels = 1;
  std::uint32_t Rate = 11025;
  std::uint16_t Bits = 8;
  WavBytes Body() const {
    WavBytes b;
    Put16(b, Format);
    Put16(b, Channels);
    Put32(b, Rate);
    Put32(b, Rate * Channels * Bits / 8);
    Put16(b, std::uint16_t(Channels * Bits / 8));
    Put16(b, Bits);
    return b;
  }
};

// The RIFF size counts the four form bytes and the chunks, but not the eight bytes of the RIFF tag
// and size themselves.
WavBytes Riff(const WavBytes& chunks, const char* form = "WAVE") {
  WavBytes b{'R', 'I', 'F', 'F'};
  Put32(b, std::uint32_t(4 + chunks.size()));
  b.insert(b.end(), form, form + 4);
  b.insert(b.end(), chunks.begin(), chunks.end());
  return b;
}

// Five samples is an odd length, so the data chunk in Valid ends with a pad byte, which the cut
// test below relies on.
const WavBytes Samples{128, 255, 0, 64, 200};

WavBytes Valid() {
  WavBytes chunks;
  // The unknown chunk comes first and has an odd length, so the reader must skip it and its pad
  // byte before it finds the format chunk.
  Chunk(chunks, "LIST", {'a', 'b', 'c'});  // odd length: padded
  Chunk(chunks, "fmt ", Fmt{}.Body());
  Chunk(chunks, "data", Samples);
  return Riff(chunks);
}

std::optional<Recording> Parse(const WavBytes& b) { return ParseWav(b.data(), b.size()); }

TEST(Wav, ReadsMono8BitPcmPastOtherChunks) {
  const auto r = Parse(Valid());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Rate, 11025);
  EXPECT_EQ(r->Samples, Samples);
}

TEST(Wav, RefusesWhatItCannotPlay) {
  // Puts the format chunk before the data chunk, so each case changes one field or the data alone.
  const auto with = [](Fmt fmt, const WavBytes& data = Samples) {
    WavBytes chunks;
    Chunk(chunks, "fmt ", fmt.Body());
    Chunk(chunks, "data", data);
    return Riff(chunks);
  };
  WavBytes shortFmt;
  // Fourteen bytes, two short of the sixteen that Fmt::Body writes.
  Chunk(shortFmt, "fmt ", WavBytes(14, 1));
  Chunk(shortFmt, "data", Samples);
  WavBytes noFmt, noData, dataTooLong, hugeChunk;
  Chunk(noFmt, "data", Samples);
  Chunk(noData, "fmt ", Fmt{}.Body());
  Chunk(dataTooLong, "fmt ", Fmt{}.Body());
  // The data chunk claims 1000 bytes while only five follow.
  Chunk(dataTooLong, "data", Samples, 1000);
  // The size of this chunk puts the next chunk's offset far past the end of the file, though its
  // body is empty.
  Chunk(hugeChunk, "JUNK", {}, 0xFFFFFFFFu);
  Chunk(hugeChunk, "fmt ", Fmt{}.Body());
  Chunk(hugeChunk, "data", Samples);

  const struct {
    const char* What;
    WavBytes File;
  } cases[] = {
      {"nothing", {}},
      {"only the RIFF tag", {'R', 'I', 'F', 'F'}},
      {"not a WAVE form", Riff({}, "AVI ")},
      {"not RIFF", WavBytes{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
      {"floating point samples", with({3, 1, 11025, 32})},
      {"stereo", with({1, 2, 11025, 8})},
      {"16 bits", with({1, 1, 11025, 16})},
      {"no sample rate", with({1, 1, 0, 8})},
      {"an absurd sample rate", with({1, 1, 0xFFFFFFFFu, 8})},
      {"no samples", with(Fmt{}, {})},
      {"a format chunk too short", Riff(shortFmt)},
      {"no format chunk", Riff(noFmt)},
      {"no data chunk", Riff(noData)},
      {"a data chunk longer than the file", Riff(dataTooLong)},
      {"a chunk claiming 4 GB", Riff(hugeChunk)},
  };
  for (const auto& c : cases) EXPECT_FALSE(Parse(c.File)) << c.What;
  EXPECT_FALSE(ParseWav(nullptr, 100));
}

TEST(Wav, DamagedFilesNeverReadOutsideTheirBytes) {
  // Under the sanitizer build any stray read fails here.
  const WavBytes valid = Valid();
  // Dropping only the last byte loses just the pad after the samples. Every shorter cut, from zero
  // bytes up, loses part of a header or a sample and must be refused.
  const std::size_t lastSample = valid.size() - 1;  // then only the padding byte
  for (std::size_t n = 0; n < lastSample; ++n) {
    const WavBytes cut(valid.begin(), valid.begin() + std::ptrdiff_t(n));
    EXPECT_FALSE(Parse(cut)) << "cut to " << n << " bytes";
  }
  std::mt19937 rng(7);
  for (int i = 0; i < 3000; ++i) {
    WavBytes damaged = valid;
    // Three bytes at random places get random values. Whatever still parses may hold no more
    // samples than the damaged file has bytes.
    for (int k = 0; k < 3; ++k) damaged[rng() % damaged.size()] = std::uint8_t(rng());
    if (const auto r = Parse(damaged)) {
      EXPECT_LE(r->Samples.size(), damaged.size());
    }
  }
}

TEST(Wav, Writes16BitPcm) {
  const std::int16_t samples[] = {0, -1, 32767, -32768};
  // Four samples over two channels make two frames of four bytes each: a 44-byte header and 8
  // bytes of data.
  const WavBytes b = EncodeWav16(44100, 2, samples, 4);
  ASSERT_EQ(b.size(), 44u + 8u);
  const auto u32 = [&](std::size_t at) { return std::uint32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24); };
  const auto u16 = [&](std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); };
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  // The RIFF size is the whole file less its first eight bytes: 52 - 8 = 44.
  EXPECT_EQ(u32(4), 44u);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(u16(20), 1);  // PCM
  EXPECT_EQ(u16(22), 2);
  EXPECT_EQ(u32(24), 44100u);
  // The byte rate is 44100 frames a second times 4 bytes a frame: 2 channels of 2 bytes.
  EXPECT_EQ(u32(28), 44100u * 4);
  EXPECT_EQ(u16(32), 4);
  EXPECT_EQ(u16(34), 16);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(u32(40), 8u);
  // The data starts at 44, so offset 46 holds the second sample and offset 50 the fourth, each two
  // bytes with the low byte first.
  EXPECT_EQ(std::int16_t(u16(46)), -1);
  EXPECT_EQ(std::int16_t(u16(50)), -32768);
}

}  // namespace
}  // namespace tl
