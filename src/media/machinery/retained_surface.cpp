#include "media/machinery/retained_surface.h"

#include <algorithm>

namespace tl {

namespace {

// Separate changed places are painted one by one; past this many, the box
// around them all is painted at once.
constexpr std::size_t MostRects = 32;

// The marked tiles as few boxes: runs of a row joined with the same run of the rows below.
void RectsOf(const TileMask& mask, std::vector<PaintBox>& rects) {
  rects.clear();
  mask.ForEachRun([&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    for (PaintBox& r : rects)
      if (r.X0 == x && r.X1 == x + w && r.Y1 == y) {
        r.Y1 = y + h;
        return;
      }
    rects.push_back(PaintBox::At(x, y, w, h));
  });
  if (rects.size() <= MostRects) return;
  PaintBox all = rects.front();
  for (const PaintBox& r : rects) all.Add(r);
  rects.assign(1, all);
}

ClipBox ClipOf(const PaintBox& b) {
  return {std::int32_t(b.X0), std::int32_t(b.Y0), std::int32_t(b.X1), std::int32_t(b.Y1)};
}

}  // namespace

// The canvas the game paints texts and lines on: it writes them down with the
// font and the pen in force, and measures with the real canvas.
class RetainedSurface::OpCanvas : public TextCanvas {
 public:
  explicit OpCanvas(RetainedSurface& surface) : surface_(surface) {}
  void TextOut(std::int32_t x, std::int32_t y, const std::string& text) override {
    PaintOp& op = surface_.Record(PaintOp::Text);
    op.X = x, op.Y = y, op.Font = Font, op.Words.assign(text);
  }
  std::int32_t TextWidth(const std::string& text) override {
    surface_.canvas_.Font = Font;
    return surface_.canvas_.TextWidth(text);
  }
  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    Pen(surface_.Record(PaintOp::Rectangle), x1, y1, x2, y2);
  }

 protected:
  void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    Pen(surface_.Record(PaintOp::Line), x1, y1, x2, y2);
  }

 private:
  void Pen(PaintOp& op, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    op.X = x1, op.Y = y1, op.X2 = x2, op.Y2 = y2, op.Ink = PenColor, op.PenWidth = PenWidth;
  }
  RetainedSurface& surface_;
};

RetainedSurface::RetainedSurface(SpriteList& sprites, TextCanvas& canvas, Presenter present)
    : PictureSurface(sprites, std::move(present)), canvas_(canvas), ops_(std::make_unique<OpCanvas>(*this)) {
  unsent_.MarkAll();
  canvas_.ReportPaintsTo([this](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    reported_.Add(PaintBox::At(x, y, w, h));
  });
}

RetainedSurface::~RetainedSurface() { canvas_.ReportPaintsTo({}); }

TextCanvas& RetainedSurface::BeginText() { return *ops_; }

PaintOp& RetainedSurface::Record(PaintOp::Kind what) {
  if (count_ == frame_.size()) frame_.emplace_back();
  // A place used before keeps its text's room: only the values start afresh.
  PaintOp& op = frame_[count_++].Op;
  op.What = what;
  op.Item = 0;
  op.X = op.Y = op.X2 = op.Y2 = 0;
  op.Width = op.Height = op.Amplitude = op.Length = op.Phase = 0;
  op.Ink = 0;
  op.PenWidth = 0;
  op.Font = CanvasFont{};
  op.Words.clear();
  return op;
}

// A fill covers whatever came before it in the frame.
void RetainedSurface::Fill(Colour colour) {
  count_ = 0;
  Record(PaintOp::Fill).Ink = colour;
}

void RetainedSurface::Draw(int item, std::int32_t x, std::int32_t y) {
  if (item < 0 || item >= SpriteCount) return;
  PaintOp& op = Record(PaintOp::Draw);
  op.Item = item, op.X = x, op.Y = y;
}

void RetainedSurface::DrawWaveX(int item, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                                std::int32_t amplitude, std::int32_t length, std::int32_t phase) {
  if (item < 0 || item >= SpriteCount) return;
  PaintOp& op = Record(PaintOp::Wave);
  op.Item = item, op.X = x, op.Y = y, op.Width = width, op.Height = height;
  op.Amplitude = amplitude, op.Length = length, op.Phase = phase;
}

PaintBox RetainedSurface::Measure(const PaintOp& op) {
  switch (op.What) {
    case PaintOp::Fill: return PaintBox::At(0, 0, back_.Width, back_.Height);
    case PaintOp::Draw: {
      const Picture& pic = sprites_[op.Item].Pic;
      return PaintBox::At(op.X, op.Y, pic.Width, pic.Height);
    }
    case PaintOp::Wave: return WaveBox(op.Item, op.X, op.Y, op.Width, op.Height, op.Amplitude);
    default: {
      // The canvas tells what it would paint; an empty clip keeps it from painting.
      const ClipBox nothing{0, 0, 0, 0};
      reported_ = {};
      Paint(op, nothing);
      return reported_;
    }
  }
}

void RetainedSurface::Paint(const PaintOp& op, const ClipBox& clip) {
  switch (op.What) {
    case PaintOp::Fill: {
      const ClipBox in = Within(clip, back_);
      for (std::int32_t y = in.Y0; y < in.Y1 && in.X0 < in.X1; ++y)
        FillPixels(&back_.Pixels[std::size_t(y) * std::size_t(back_.Width) + std::size_t(in.X0)],
                   std::size_t(in.X1 - in.X0), op.Ink);
      return;
    }
    case PaintOp::Draw: DrawItem(back_, sprites_[op.Item], op.X, op.Y, clip); return;
    case PaintOp::Wave:
      DrawItemWaveX(back_, sprites_[op.Item], op.X, op.Y, op.Width, op.Height, op.Amplitude, op.Length, op.Phase,
                    clip);
      return;
    case PaintOp::Text:
      canvas_.Clip = clip;
      canvas_.Font = op.Font;
      canvas_.TextOut(op.X, op.Y, op.Words);
      break;
    case PaintOp::Line:
    case PaintOp::Rectangle:
      canvas_.Clip = clip;
      canvas_.SetPen(op.Ink, op.PenWidth);
      if (op.What == PaintOp::Rectangle) {
        canvas_.Rectangle(op.X, op.Y, op.X2, op.Y2);
      } else {
        canvas_.MoveTo(op.X, op.Y);
        canvas_.LineTo(op.X2, op.Y2);
      }
      break;
  }
  canvas_.Clip = {};
}

// The operation at `index` differs from the last frame's there: what both reach may change.
void RetainedSurface::Changed(std::size_t index, TileMask& changed) {
  FrameOp& now = frame_[index];
  now.Box = Measure(now.Op);
  changed.Mark(now.Box);
}

// Operations alike at the start and at the end of both frames keep their
// boxes; between them, operations compared in pairs where both frames hold as
// many, or all of them where not, mark what they reach.
void RetainedSurface::FindChanges(TileMask& changed) {
  const std::size_t n = lastCount_, m = count_;
  if (n == 0 || last_[0].Op.What != PaintOp::Fill) changed.MarkAll();
  std::size_t head = 0, tail = 0;
  while (head < n && head < m && last_[head].Op == frame_[head].Op) frame_[head].Box = last_[head].Box, ++head;
  while (tail < n - head && tail < m - head && last_[n - 1 - tail].Op == frame_[m - 1 - tail].Op) {
    frame_[m - 1 - tail].Box = last_[n - 1 - tail].Box;
    ++tail;
  }
  const bool paired = n == m;
  for (std::size_t i = head; i < n - tail; ++i)
    if (!paired || !(last_[i].Op == frame_[i].Op)) changed.Mark(last_[i].Box);
  for (std::size_t i = head; i < m - tail; ++i) {
    if (paired && last_[i].Op == frame_[i].Op) frame_[i].Box = last_[i].Box;
    else Changed(i, changed);
  }
}

void RetainedSurface::Repaint(const TileMask& changed) {
  if (changed.Empty()) return;
  RectsOf(changed, rects_);
  for (const PaintBox& r : rects_) {
    const ClipBox clip = ClipOf(r);
    for (std::size_t i = 0; i < count_; ++i)
      if (frame_[i].Box.Meets(r)) Paint(frame_[i].Op, clip);
  }
}

// Painting with no fill since the last frame goes over it whole, and the
// last frame's operations take it in.
void RetainedSurface::PaintOver(TileMask& changed) {
  for (std::size_t i = 0; i < count_; ++i) {
    Changed(i, changed);
    Paint(frame_[i].Op, ClipBox{});
    if (lastCount_ == last_.size()) last_.emplace_back();
    last_[lastCount_++] = frame_[i];
  }
}

void RetainedSurface::Flip() {
  TileMask changed;
  if (count_ > 0 && frame_[0].Op.What == PaintOp::Fill) {
    FindChanges(changed);
    Repaint(changed);
    std::swap(frame_, last_);
    lastCount_ = count_;
  } else {
    PaintOver(changed);
  }
  count_ = 0;
  unsent_ |= changed;
  if (ready_ && present_) {
    present_(back_, unsent_);
    unsent_.Clear();
  }
}

}  // namespace tl
