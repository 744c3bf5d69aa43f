#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "media/surface.h"

namespace tl {

// The text canvas on SDL_ttf, painting into a picture (the back surface).
// "Comic Sans MS" is rendered with the embedded Comic Neue; sizes are points
// at 96 dots per inch. Rendered texts are kept for reuse, since the same
// few lines are painted every frame.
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

 protected:
  void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;

 private:
  struct Rendered {
    std::int32_t Width = 0, Height = 0;
    std::vector<std::uint32_t> Argb;
  };
  using TextKey = std::tuple<int, std::int32_t, std::uint8_t, Colour, std::string>;

  void* FontFor(std::uint8_t style, std::int32_t size);
  const Rendered& Render(const std::string& text);
  void PenDot(std::int32_t cx, std::int32_t cy);

  Picture* target_ = nullptr;
  bool ready_ = false;
  std::map<std::pair<int, std::int32_t>, void*> fonts_;
  std::list<std::pair<TextKey, Rendered>> cache_;  // most recent first
  std::map<TextKey, std::list<std::pair<TextKey, Rendered>>::iterator> index_;
};

// Text as UTF-8: bytes that are not valid UTF-8 are taken as Windows-1252/Latin-1.
std::string AsUtf8(const std::string& text);

}  // namespace tl
