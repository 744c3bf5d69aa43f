#pragma once
#include <functional>

#include "media/content/sprite_list.h"
#include "media/surface.h"
#include "media/machinery/tile_mask.h"

namespace tl {

// A 640 x 480 back surface in memory with the sprite list it paints from,
// and the presenter that shows a finished picture (a window, a PNG writer,
// or nothing) with the tiles that changed since the last.
class PictureSurface : public Surface {
 public:
  using Presenter = std::function<void(const Picture&, const TileMask& changed)>;

  PictureSurface(SpriteList& sprites, Presenter present)
      : sprites_(sprites), present_(std::move(present)), back_(640, 480) {}

  void SetReady(bool ready) { ready_ = ready; }
  const Picture& Back() const { return back_; }
  // The pixels for the canvas to paint into; it reports what it paints.
  Picture& Back() { return back_; }
  SpriteList& Sprites() { return sprites_; }

  bool CanDraw() override { return ready_; }
  std::int32_t Width() const override { return back_.Width; }
  std::int32_t Height() const override { return back_.Height; }
  std::int32_t ItemWidth(int item) const override { return sprites_[item].Pic.Width; }
  std::int32_t ItemHeight(int item) const override { return sprites_[item].Pic.Height; }

 protected:
  // The box a wave of an item may paint: its lines shift sideways by at
  // most the amplitude (the sine rounds to within it).
  PaintBox WaveBox(int item, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                   std::int32_t amplitude) const;

  SpriteList& sprites_;
  Presenter present_;
  Picture back_;
  bool ready_ = true;
};

// The back surface in memory: sprites are copied straight into its pixels with
// their colour keys, text goes through the given canvas, and Flip hands the
// finished picture to the presenter (a window, a PNG writer, or nothing)
// together with the tiles that changed since the last flip.
//
// Most of a frame is the plain ground the frame began with, so the surface
// remembers which tiles were painted since it was filled: filling again with
// the same colour clears only those.
class SpriteSurface : public PictureSurface {
 public:
  SpriteSurface(SpriteList& sprites, TextCanvas& canvas, Presenter present = {});
  ~SpriteSurface() override;
  SpriteSurface(const SpriteSurface&) = delete;
  SpriteSurface& operator=(const SpriteSurface&) = delete;

  void Fill(Colour colour) override;
  void Draw(int item, std::int32_t x, std::int32_t y) override;
  void DrawWaveX(int item, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                 std::int32_t amplitude, std::int32_t length, std::int32_t phase) override;
  TextCanvas& BeginText() override { return canvas_; }
  void EndText() override {}
  void Flip() override;

 private:
  void Painted(const PaintBox& box);
  void ListenToCanvas();

  TextCanvas& canvas_;
  bool plain_ = false;    // every tile not in painted_ holds ground_
  Colour ground_ = Black;
  TileMask painted_;      // painted since the last fill
  TileMask changed_;      // changed since the last flip
};

}  // namespace tl
