#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "media/machinery/pixels.h"

namespace tl {

enum FontStyleBits : std::uint8_t { FontBold = 1, FontItalic = 2, FontUnderline = 4, FontStrikeOut = 8 };

// The font of the text canvas. It persists from frame to frame: a screen that
// sets only size and colour keeps the face and style the last screen left.
struct CanvasFont {
  std::string Name = "Comic Sans MS";
  std::int32_t Size = 12;  // points
  Colour Color = White;
  std::uint8_t Style = 0;
  bool operator==(const CanvasFont&) const = default;
};

// The text canvas of the back surface. Its state lives here; drawing is the
// implementation's. Brush is always clear: only the glyphs are painted.
class TextCanvas {
 public:
  virtual ~TextCanvas() = default;

  CanvasFont Font;
  Colour PenColor = Black;
  std::int32_t PenWidth = 1;
  bool BrushClear = true;
  // Painting stays inside the clip; what an operation reports is still the
  // whole box it would paint.
  ClipBox Clip;

  void SetFont(const std::string& name) { Font.Name = name; }
  void SetSize(std::int32_t points) { Font.Size = points; }
  void SetColor(Colour c) { Font.Color = c; }
  void SetStyle(std::uint8_t style) { Font.Style = style; }
  void SetPen(Colour c, std::int32_t width) { PenColor = c; PenWidth = width; }

  virtual void TextOut(std::int32_t x, std::int32_t y, const std::string& text) = 0;
  virtual std::int32_t TextWidth(const std::string& text) = 0;
  virtual void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
  void MoveTo(std::int32_t x, std::int32_t y) { penX_ = x; penY_ = y; }
  void LineTo(std::int32_t x, std::int32_t y) {
    Line(penX_, penY_, x, y);
    MoveTo(x, y);
  }

  // The surface learns where the canvas paints: every operation that puts
  // pixels on it reports a box that holds them all.
  using PaintReport = std::function<void(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)>;
  void ReportPaintsTo(PaintReport report) { report_ = std::move(report); }

 protected:
  virtual void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
  void Painted(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    if (report_) report_(x, y, w, h);
  }

 private:
  std::int32_t penX_ = 0, penY_ = 0;
  PaintReport report_;
};

// A canvas without a font: paints nothing and measures every character as 10
// pixels wide. For running the game where nobody looks (the simulator, benchmarks).
class NoFontCanvas : public TextCanvas {
 public:
  void TextOut(std::int32_t, std::int32_t, const std::string&) override {}
  std::int32_t TextWidth(const std::string& text) override { return 10 * std::int32_t(text.size()); }
  void Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}

 protected:
  void Line(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
};

// The display as the game paints it: a 640 x 480 back surface, the sprite
// list's items, the text canvas and the flip to the screen.
class Surface {
 public:
  virtual ~Surface() = default;
  virtual bool CanDraw() = 0;
  virtual std::int32_t Width() const = 0;
  virtual std::int32_t Height() const = 0;
  virtual std::int32_t ItemWidth(int item) const = 0;
  virtual std::int32_t ItemHeight(int item) const = 0;
  virtual void Fill(Colour colour) = 0;
  virtual void Draw(int item, std::int32_t x, std::int32_t y) = 0;
  virtual void DrawWaveX(int item, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                         std::int32_t amplitude, std::int32_t length, std::int32_t phase) = 0;
  // The canvas is held between BeginText and EndText; no sprite is painted meanwhile.
  virtual TextCanvas& BeginText() = 0;
  virtual void EndText() = 0;
  virtual void Flip() = 0;
};

}  // namespace tl
