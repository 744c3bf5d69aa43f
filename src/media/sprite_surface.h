#pragma once
#include <functional>

#include "media/sprite_list.h"
#include "media/surface.h"

namespace tl {

// The back surface in memory: sprites are copied straight into its pixels with
// their colour keys, text goes through the given canvas, and Flip hands the
// finished picture to the presenter (a window, a PNG writer, or nothing).
class SpriteSurface : public Surface {
 public:
  using Presenter = std::function<void(const Picture&)>;

  SpriteSurface(SpriteList& sprites, TextCanvas& canvas, Presenter present = {})
      : sprites_(sprites), canvas_(canvas), present_(std::move(present)), back_(640, 480) {}

  void SetReady(bool ready) { ready_ = ready; }
  Picture& Back() { return back_; }
  const Picture& Back() const { return back_; }
  SpriteList& Sprites() { return sprites_; }

  bool CanDraw() override { return ready_; }
  std::int32_t Width() const override { return back_.Width; }
  std::int32_t Height() const override { return back_.Height; }
  std::int32_t ItemWidth(int item) const override { return sprites_[item].Pic.Width; }
  std::int32_t ItemHeight(int item) const override { return sprites_[item].Pic.Height; }
  void Fill(Colour colour) override { std::fill(back_.Pixels.begin(), back_.Pixels.end(), colour); }
  void Draw(int item, std::int32_t x, std::int32_t y) override {
    if (item >= 0 && item < SpriteCount) DrawItem(back_, sprites_[item], x, y);
  }
  void DrawWaveX(int item, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                 std::int32_t amplitude, std::int32_t length, std::int32_t phase) override {
    if (item >= 0 && item < SpriteCount) DrawItemWaveX(back_, sprites_[item], x, y, width, height, amplitude, length, phase);
  }
  TextCanvas& BeginText() override { return canvas_; }
  void EndText() override {}
  void Flip() override {
    if (ready_ && present_) present_(back_);
  }

 private:
  SpriteList& sprites_;
  TextCanvas& canvas_;
  Presenter present_;
  Picture back_;
  bool ready_ = true;
};

}  // namespace tl
