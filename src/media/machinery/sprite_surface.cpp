#include "media/machinery/sprite_surface.h"

#include <algorithm>

namespace tl {

SpriteSurface::SpriteSurface(SpriteList& sprites, TextCanvas& canvas, Presenter present)
    : sprites_(sprites), canvas_(canvas), present_(std::move(present)), back_(640, 480) {
  changed_.MarkAll();
  ListenToCanvas();
}

SpriteSurface::~SpriteSurface() { canvas_.ReportPaintsTo({}); }

void SpriteSurface::ListenToCanvas() {
  canvas_.ReportPaintsTo(
      [this](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) { Painted(x, y, w, h); });
}

void SpriteSurface::Painted(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  painted_.Mark(x, y, w, h);
  changed_.Mark(x, y, w, h);
}

void SpriteSurface::Fill(Colour colour) {
  if (plain_ && colour == ground_) {
    painted_.ForEachRun([&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
      for (std::int32_t row = y; row < y + h; ++row)
        FillPixels(&back_.Pixels[std::size_t(row) * std::size_t(back_.Width) + std::size_t(x)], std::size_t(w), colour);
    });
    changed_ |= painted_;
  } else {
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
  Painted(x, y, it.Pic.Width, it.Pic.Height);
}

void SpriteSurface::DrawWaveX(int item, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                              std::int32_t amplitude, std::int32_t length, std::int32_t phase) {
  if (item < 0 || item >= SpriteCount) return;
  const SpriteItem& it = sprites_[item];
  DrawItemWaveX(back_, it, x, y, width, height, amplitude, length, phase);
  // Lines shift sideways by at most the amplitude (the sine rounds to within it).
  const std::int32_t reach = amplitude < 0 ? -amplitude : amplitude;
  Painted(x - reach, y, std::min(width, it.Pic.Width) + 2 * reach, std::min(height, it.Pic.Height));
}

void SpriteSurface::Flip() {
  if (ready_ && present_) {
    present_(back_, changed_);
    changed_.Clear();
  }
}

}  // namespace tl
