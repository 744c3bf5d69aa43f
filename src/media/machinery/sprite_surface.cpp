/*
 * Paints sprites and waves straight into the back picture as they are asked for, and records each
 * painted box in two tile masks: the tiles painted since the last fill and the tiles changed since
 * the last flip. The canvas reports its own painting through Painted as well, so text and lines
 * join both masks. Flip hands the picture and the changed tiles to the presenter.
 */
#include "media/machinery/sprite_surface.h"

#include <algorithm>

namespace tl {

PaintBox PictureSurface::WaveBox(int item, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                                 std::int32_t amplitude) const {
  const Picture& pic = sprites_[item].Pic;
  // The size is taken in 64 bits, so even the smallest int32 negates without overflow. For
  // example, x 100, amplitude -5, width 60 and an item 40 wide give a box from 95 that is 50 wide.
  const std::int64_t reach = amplitude < 0 ? -std::int64_t(amplitude) : amplitude;
  return PaintBox::At(x - reach, y, std::min(width, pic.Width) + 2 * reach, std::min(height, pic.Height));
}

SpriteSurface::SpriteSurface(SpriteList& sprites, TextCanvas& canvas, Presenter present)
    : PictureSurface(sprites, std::move(present)), canvas_(canvas) {
  changed_.MarkAll();
  ListenToCanvas();
}

SpriteSurface::~SpriteSurface() { canvas_.ReportPaintsTo({}); }

void SpriteSurface::ListenToCanvas() {
  canvas_.ReportPaintsTo(
      [this](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) { Painted(PaintBox::At(x, y, w, h)); });
}

void SpriteSurface::Painted(const PaintBox& box) {
  painted_.Mark(box);
  changed_.Mark(box);
}

void SpriteSurface::Fill(Colour colour) {
  // Only when plain_ is set do the tiles outside painted_ already hold ground_, so filling just
  // the painted runs gives the same picture as a full fill.
  if (plain_ && colour == ground_) {
    painted_.ForEachRun([&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
      for (std::int32_t row = y; row < y + h; ++row)
        FillPixels(&back_.Pixels[std::size_t(row) * std::size_t(back_.Width) + std::size_t(x)], std::size_t(w), colour);
    });
    changed_ |= painted_;
  } else {
    // A new colour, or no known ground yet (plain_ starts false), fills every pixel and marks the
    // whole surface changed.
    FillPixels(back_.Pixels.data(), back_.Pixels.size(), colour);
    changed_.MarkAll();
    ground_ = colour;
    plain_ = true;
  }
  painted_.Clear();
}

void SpriteSurface::Draw(int item, std::int32_t x, std::int32_t y) {
  if (item < 0 || item >= SpriteCount) return;
  const SpriteItem& it = sprites_[item];
  DrawItem(back_, it, x, y);
  Painted(PaintBox::At(x, y, it.Pic.Width, it.Pic.Height));
}

void SpriteSurface::DrawWaveX(int item, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                              std::int32_t amplitude, std::int32_t length, std::int32_t phase) {
  if (item < 0 || item >= SpriteCount) return;
  const SpriteItem& it = sprites_[item];
  DrawItemWaveX(back_, it, x, y, width, height, amplitude, length, phase);
  Painted(WaveBox(item, x, y, width, height, amplitude));
}

void SpriteSurface::Flip() {
  // Without a presenter, or while not ready, the changes stay in changed_ until a flip can send
  // them.
  if (ready_ && present_) {
    present_(back_, changed_);
    changed_.Clear();
  }
}

}  // namespace tl
