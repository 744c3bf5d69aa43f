#include "media/sdl/ttf_canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

namespace tl {

namespace embedded {
extern const std::uint8_t FontRegular[], FontBold[], FontItalic[], FontBoldItalic[];
extern const std::size_t FontRegularSize, FontBoldSize, FontItalicSize, FontBoldItalicSize;
}  // namespace embedded

namespace {
constexpr std::size_t CacheLimit = 160;

// (s * a + d * (255 - a) + 127) / 255 for each colour channel, red and blue
// side by side in one word; (x + 1 + (x >> 8)) >> 8 is x / 255 for every sum
// that can occur.
Colour Blend(std::uint32_t src, Colour dst, std::uint32_t a) {
  const std::uint32_t rb = (src & 0xFF00FF) * a + (dst & 0xFF00FF) * (255 - a) + 0x7F007F;
  const std::uint32_t g = ((src >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * (255 - a) + 0x7F;
  return (((rb + 0x10001 + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF) | (((g + 1 + (g >> 8)) >> 8) << 8);
}

bool ValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (n < 0 || i + std::size_t(n) >= s.size() + (n == 0 ? 1 : 0)) return false;
    for (int k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + std::size_t(k)]) & 0xC0) != 0x80) return false;
    i += std::size_t(n) + 1;
  }
  return true;
}
}  // namespace

std::string AsUtf8(const std::string& text) {
  if (ValidUtf8(text)) return text;
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The font library counts its users, so each canvas holds its own reference.
TtfCanvas::TtfCanvas() { ready_ = TTF_Init() == 0; }

TtfCanvas::~TtfCanvas() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
  if (ready_) TTF_Quit();
}

void* TtfCanvas::FontFor(std::uint8_t style, std::int32_t size) {
  const int face = (style & FontBold ? 1 : 0) | (style & FontItalic ? 2 : 0);
  const std::int32_t points = std::clamp<std::int32_t>(size, 1, 400);
  auto found = fonts_.find({face, points});
  if (found != fonts_.end()) return found->second;
  static const std::uint8_t* data[4] = {embedded::FontRegular, embedded::FontBold, embedded::FontItalic,
                                        embedded::FontBoldItalic};
  static const std::size_t sizes[4] = {embedded::FontRegularSize, embedded::FontBoldSize, embedded::FontItalicSize,
                                       embedded::FontBoldItalicSize};
  SDL_RWops* rw = SDL_RWFromConstMem(data[face], static_cast<int>(sizes[face]));
  TTF_Font* font = rw ? TTF_OpenFontDPIRW(rw, 1, points, 96, 96) : nullptr;
  fonts_[{face, points}] = font;
  return font;
}

const TtfCanvas::Rendered& TtfCanvas::Render(const std::string& text) {
  TextKey key{0, Font.Size, Font.Style, Font.Color, text};
  auto hit = index_.find(key);
  if (hit != index_.end()) {
    cache_.splice(cache_.begin(), cache_, hit->second);
    return hit->second->second;
  }
  Rendered r;
  if (auto* font = static_cast<TTF_Font*>(FontFor(Font.Style, Font.Size)); font && !text.empty()) {
    int ttfStyle = TTF_STYLE_NORMAL;
    if (Font.Style & FontUnderline) ttfStyle |= TTF_STYLE_UNDERLINE;
    if (Font.Style & FontStrikeOut) ttfStyle |= TTF_STYLE_STRIKETHROUGH;
    TTF_SetFontStyle(font, ttfStyle);
    const SDL_Color colour{Uint8(Font.Color >> 16), Uint8(Font.Color >> 8), Uint8(Font.Color), 255};
    if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, AsUtf8(text).c_str(), colour)) {
      if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0)) {
        r.Width = argb->w;
        r.Height = argb->h;
        r.Argb.resize(std::size_t(argb->w) * std::size_t(argb->h));
        for (int y = 0; y < argb->h; ++y) {
          const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
          std::copy(row, row + argb->w, r.Argb.begin() + std::ptrdiff_t(y) * argb->w);
        }
        SDL_FreeSurface(argb);
      }
      SDL_FreeSurface(rendered);
    }
  }
  cache_.emplace_front(key, std::move(r));
  index_[key] = cache_.begin();
  if (cache_.size() > CacheLimit) {
    index_.erase(cache_.back().first);
    cache_.pop_back();
  }
  return cache_.front().second;
}

void TtfCanvas::TextOut(std::int32_t x, std::int32_t y, const std::string& text) {
  if (!target_ || !ready_) return;
  const Rendered& r = Render(text);
  Painted(x, y, r.Width, r.Height);
  Picture& t = *target_;
  // The part of the text on the surface.
  const std::int32_t fromCol = std::max(0, -x), toCol = std::min(r.Width, t.Width - x);
  const std::int32_t fromRow = std::max(0, -y), toRow = std::min(r.Height, t.Height - y);
  for (std::int32_t row = fromRow; row < toRow; ++row) {
    const std::uint32_t* src = &r.Argb[std::size_t(row) * std::size_t(r.Width)];
    Colour* line = &t.Pixels[std::size_t(y + row) * std::size_t(t.Width)];
    for (std::int32_t col = fromCol; col < toCol; ++col) {
      const std::uint32_t a = src[col] >> 24;
      if (a == 0) continue;
      Colour& dst = line[x + col];
      if (a == 255) {
        dst = src[col] & 0xFFFFFF;
        continue;
      }
      dst = Blend(src[col], dst, a);
    }
  }
}

std::int32_t TtfCanvas::TextWidth(const std::string& text) {
  if (!ready_ || text.empty()) return 0;
  return Render(text).Width;
}

void TtfCanvas::PenDot(std::int32_t cx, std::int32_t cy) {
  if (!target_) return;
  const std::int32_t w = std::max<std::int32_t>(PenWidth, 1), from = -(w - 1) / 2;
  for (std::int32_t dy = from; dy < from + w; ++dy)
    for (std::int32_t dx = from; dx < from + w; ++dx) target_->Set(cx + dx, cy + dy, PenColor);
}

void TtfCanvas::Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (!target_) return;
  // The pen's dots reach half its width to either side of the line.
  const std::int32_t w = std::max<std::int32_t>(PenWidth, 1);
  Painted(std::min(x1, x2) - w, std::min(y1, y2) - w, std::abs(x2 - x1) + 2 * w + 1, std::abs(y2 - y1) + 2 * w + 1);
  // The end point itself is not painted, as lines have always been drawn.
  std::int32_t dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const std::int32_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  std::int32_t err = dx + dy;
  for (std::int32_t guard = 0; guard < 8192 && (x1 != x2 || y1 != y2); ++guard) {
    PenDot(x1, y1);
    const std::int32_t e2 = 2 * err;
    if (e2 >= dy) { err += dy; x1 += sx; }
    if (e2 <= dx) { err += dx; y1 += sy; }
  }
}

void TtfCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // Outline only: the brush is clear. The box covers x1..x2-1, y1..y2-1.
  Line(x1, y1, x2 - 1, y1);
  Line(x2 - 1, y1, x2 - 1, y2 - 1);
  Line(x2 - 1, y2 - 1, x1, y2 - 1);
  Line(x1, y2 - 1, x1, y1);
}

}  // namespace tl
