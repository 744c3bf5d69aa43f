#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "media/machinery/mixer.h"
#include "media/sound_list.h"

namespace tl {

// An item of the wave list as the program holds it.
struct WaveListEntry {
  const char* Name;
  bool Looped;  // the engine hums loop; every other item plays once
};
extern const std::array<WaveListEntry, WaveCount> WaveListEntries;

// The recording embedded in the program for an item, as a RIFF WAVE file.
std::span<const std::uint8_t> EmbeddedWave(int item);

// The items ready for the mixer; one whose recording cannot be read stays silent.
std::vector<MixerItem> LoadWaveList();

}  // namespace tl
