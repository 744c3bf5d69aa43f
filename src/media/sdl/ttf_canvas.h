#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "media/machinery/byte_lru.h"
#include "media/surface.h"

namespace tl {

// The text canvas on SDL_ttf, painting into a picture (the back surface).
// "Comic Sans MS" is rendered with the embedded Comic Neue; sizes are points
// at 96 dots per inch. Rendered texts are kept for reuse, since the same
// few lines are painted every frame, up to a budget of bytes. A line wider
// than the target is rendered only from the characters that fall on it, so a
// level name of thousands of characters costs no more than one that fits.
class TtfCanvas : public TextCanvas {
 public:
  TtfCanvas();
  ~TtfCanvas() override;
  TtfCanvas(const TtfCanvas&) = delete;
  TtfCanvas& operator=(const TtfCanvas&) = delete;

  void SetTarget(Picture* target) { target_ = target; }
  bool Ready() const { return ready_; }

  void TextOut(std::int32_t x, std::int32_t y, const std::string& text) override;
  std::int32_t TextWidth(const std::string& text) override;
  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;

  // What the kept texts cost, in bytes; never much above these budgets.
  std::size_t CachedBytes() const { return rendered_.Bytes() + sizes_.Bytes(); }
  static constexpr std::size_t RenderedBudget = 4 * 1024 * 1024, SizesBudget = 256 * 1024;

 protected:
  void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;

 private:
  // Pixels of a line: all of it, or the columns from Left on.
  struct Rendered {
    std::int32_t Left = 0, Width = 0, Height = 0;
    std::vector<std::uint32_t> Argb;
  };
  struct Extent {
    std::int32_t Width = 0, Height = 0;
  };
  // Font size, style and colour, the text, and the columns of the line wanted.
  using TextKey = std::tuple<std::int32_t, std::uint8_t, Colour, std::string, std::int32_t, std::int32_t>;
  using SizeKey = std::tuple<std::int32_t, std::uint8_t, std::string>;

  void* FontFor(std::uint8_t style, std::int32_t size);
  void* StyledFont();
  Extent Measure(const std::string& text);
  const Rendered& Render(const std::string& text, std::int32_t from, std::int32_t to, Extent whole);
  Rendered RenderColumns(const std::string& utf8, std::int32_t from, std::int32_t to);
  void Blit(const Rendered& r, std::int32_t x, std::int32_t y);
  void PenDot(std::int32_t cx, std::int32_t cy);

  Picture* target_ = nullptr;
  bool ready_ = false;
  std::map<std::pair<int, std::int32_t>, void*> fonts_;
  ByteLru<TextKey, Rendered> rendered_{RenderedBudget};
  ByteLru<SizeKey, Extent> sizes_{SizesBudget};
};

// Text as UTF-8: bytes that are not valid UTF-8 are taken as Windows-1252/Latin-1.
std::string AsUtf8(const std::string& text);

}  // namespace tl
