#pragma once
// Media doubles that remember nothing, so a tick on them allocates nothing of
// its own: for counting allocations and for benchmarks. Header-only, so the
// benchmark program and the fuzz targets can use them too.
#include <cstdint>
#include <string>

#include "media/clock.h"
#include "media/input.h"
#include "media/message_box.h"
#include "media/session.h"
#include "media/sound_list.h"
#include "media/content/sprite_list.h"
#include "media/surface.h"

namespace tl::test {

using QuietCanvas = NoFontCanvas;

// Counts sprites painted, so the work cannot be thrown away.
class QuietSurface : public Surface {
 public:
  std::uint64_t Draws = 0;
  bool CanDraw() override { return true; }
  std::int32_t Width() const override { return 640; }
  std::int32_t Height() const override { return 480; }
  std::int32_t ItemWidth(int item) const override { return SpriteSpecs[std::size_t(item)].Width; }
  std::int32_t ItemHeight(int item) const override { return SpriteSpecs[std::size_t(item)].Height; }
  void Fill(Colour) override {}
  void Draw(int, std::int32_t, std::int32_t) override { ++Draws; }
  void DrawWaveX(int, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                 std::int32_t) override {}
  TextCanvas& BeginText() override { return Canvas; }
  void EndText() override {}
  void Flip() override {}
  QuietCanvas Canvas;
};

class QuietBoxes : public MessageBoxes {
 public:
  void ShowMessage(const std::string&) override {}
  void ShowError(const std::string&) override {}
};

// Keys held, as the input component reads them.
class QuietKeys : public InputSource {
 public:
  InputBits Held;
  InputBits Poll() override { return Held; }
};

struct QuietMedia {
  QuietSurface Display;
  SilentSoundList Sound;
  QuietKeys Keys;
  NoSession Net;
  ManualClock Time;
  QuietBoxes Boxes;
};

}  // namespace tl::test
