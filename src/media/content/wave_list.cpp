/*
 * Pairs each wave index with its embedded RIFF WAVE bytes and its loop flag, and turns them into
 * mixer items. LoadWaveList parses every index in order through EmbeddedWave and ParseWav, so the
 * returned vector is indexed like the wave list.
 */
#include "media/content/wave_list.h"

namespace tl {

namespace embedded {
// These are defined in another translation unit; each Size is the byte count paired with its array
// in EmbeddedWave.
extern const std::uint8_t SoundLiten[], SoundStor[], SoundSkott[], SoundExplosion[], SoundRicochet[], SoundHard[],
    SoundLitensprangs[], SoundFanfar[], SoundSweepDown[], SoundIamdead[], SoundDenvilljagha[], SoundThankyou[],
    SoundWatchhouse[];
extern const std::size_t SoundLitenSize, SoundStorSize, SoundSkottSize, SoundExplosionSize, SoundRicochetSize,
    SoundHardSize, SoundLitensprangsSize, SoundFanfarSize, SoundSweepDownSize, SoundIamdeadSize,
    SoundDenvilljaghaSize, SoundThankyouSize, SoundWatchhouseSize;
}  // namespace embedded

// Only the first two entries loop.
const std::array<WaveListEntry, WaveCount> WaveListEntries = {{
    {"Liten", true},
    {"Stor", true},
    {"Skott", false},
    {"Explosion", false},
    {"Ricochet", false},
    {"H\xC3\xA5rd", false},
    {"Litenspr\xC3\xA4ngs", false},
    {"Fanfar", false},
    {"SweepDown", false},
    {"Iamdead", false},
    {"denvilljagha", false},
    {"thankyou", false},
    {"watchhouse", false},
}};

std::span<const std::uint8_t> EmbeddedWave(int item) {
  using namespace embedded;
  switch (item) {
    case WaveLiten: return {SoundLiten, SoundLitenSize};
    case WaveStor: return {SoundStor, SoundStorSize};
    case WaveSkott: return {SoundSkott, SoundSkottSize};
    case WaveExplosion: return {SoundExplosion, SoundExplosionSize};
    case WaveRicochet: return {SoundRicochet, SoundRicochetSize};
    case WaveHard: return {SoundHard, SoundHardSize};
    case WaveLitensprangs: return {SoundLitensprangs, SoundLitensprangsSize};
    case WaveFanfar: return {SoundFanfar, SoundFanfarSize};
    case WaveSweepDown: return {SoundSweepDown, SoundSweepDownSize};
    case WaveIamdead: return {SoundIamdead, SoundIamdeadSize};
    case WaveDenvilljagha: return {SoundDenvilljagha, SoundDenvilljaghaSize};
    case WaveThankyou: return {SoundThankyou, SoundThankyouSize};
    case WaveWatchhouse: return {SoundWatchhouse, SoundWatchhouseSize};
    // An index outside the list gives an empty span.
    default: return {};
  }
}

std::vector<MixerItem> LoadWaveList() {
  std::vector<MixerItem> items;
  items.reserve(WaveCount);
  for (int i = 0; i < WaveCount; ++i) {
    const auto bytes = EmbeddedWave(i);
    const auto recording = ParseWav(bytes.data(), bytes.size());
    // An unreadable recording still yields an item (no samples, 22050, the entry's loop flag), so
    // the vector always holds WaveCount items and indexes stay aligned.
    items.push_back(recording ? MixerItemFrom(*recording, WaveListEntries[std::size_t(i)].Looped)
                              : MixerItem{{}, 22050, WaveListEntries[std::size_t(i)].Looped});
  }
  return items;
}

}  // namespace tl
