#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/content/sprite_list.h"
#include "media/machinery/sprite_surface.h"
#include "media/machinery/tile_mask.h"
#include "media/surface.h"

namespace tl {

// One thing a frame paints, as the game asked for it.
struct PaintOp {
  enum Kind : std::uint8_t { Fill, Draw, Wave, Text, Line, Rectangle };
  Kind What = Fill;
  int Item = 0;
  std::int32_t X = 0, Y = 0, X2 = 0, Y2 = 0;  // a line's or a rectangle's second corner
  std::int32_t Width = 0, Height = 0, Amplitude = 0, Length = 0, Phase = 0;  // a wave's
  Colour Ink = 0;  // the fill's colour or the pen's
  std::int32_t PenWidth = 0;
  CanvasFont Font;
  std::string Words;
  bool operator==(const PaintOp&) const = default;
};

// The back surface of a window, painted where the frame changed. Painting is
// written down as it is asked for and done when the frame is flipped: a frame
// begun by a fill is compared with the frame before, and only the tiles where
// an operation differs are painted again (every operation that reaches them,
// clipped to them) and sent to the screen. A still screen costs the writing
// down and the comparison; the picture is always the one that painting the
// whole frame would give, as long as the sprites' pictures stay as they were
// when the frames began (the background is loaded before the first).
class RetainedSurface : public PictureSurface {
 public:
  RetainedSurface(SpriteList& sprites, TextCanvas& canvas, Presenter present = {});
  ~RetainedSurface() override;
  RetainedSurface(const RetainedSurface&) = delete;
  RetainedSurface& operator=(const RetainedSurface&) = delete;

  void Fill(Colour colour) override;
  void Draw(int item, std::int32_t x, std::int32_t y) override;
  void DrawWaveX(int item, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                 std::int32_t amplitude, std::int32_t length, std::int32_t phase) override;
  TextCanvas& BeginText() override;
  void EndText() override {}
  void Flip() override;

 private:
  struct FrameOp {
    PaintOp Op;
    PaintBox Box;
  };
  class OpCanvas;
  friend class OpCanvas;

  PaintOp& Record(PaintOp::Kind what);
  PaintBox Measure(const PaintOp& op);
  void Paint(const PaintOp& op, const ClipBox& clip);
  void FindChanges(TileMask& changed);
  void Changed(std::size_t index, TileMask& changed);
  void Repaint(const TileMask& changed);
  void PaintOver(TileMask& changed);

  TextCanvas& canvas_;
  std::unique_ptr<OpCanvas> ops_;
  // This frame's operations since its fill and the last frame's; the
  // vectors only grow, so a frame like the last allocates nothing.
  std::vector<FrameOp> frame_, last_;
  std::size_t count_ = 0, lastCount_ = 0;
  TileMask unsent_;  // changed while nothing could be shown
  PaintBox reported_;
  std::vector<PaintBox> rects_;
};

}  // namespace tl
