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

void* TtfCanvas::StyledFont() {
  auto* font = static_cast<TTF_Font*>(FontFor(Font.Style, Font.Size));
  if (!font) return nullptr;
  int ttfStyle = TTF_STYLE_NORMAL;
  if (Font.Style & FontUnderline) ttfStyle |= TTF_STYLE_UNDERLINE;
  if (Font.Style & FontStrikeOut) ttfStyle |= TTF_STYLE_STRIKETHROUGH;
  TTF_SetFontStyle(font, ttfStyle);
  return font;
}

// The size of the whole line, measured without rendering it.
TtfCanvas::Extent TtfCanvas::Measure(const std::string& text) {
  SizeKey key{Font.Size, Font.Style, text};
  if (const Extent* known = sizes_.Find(key)) return *known;
  Extent e;
  if (auto* font = static_cast<TTF_Font*>(StyledFont()); font && !text.empty())
    if (TTF_SizeUTF8(font, AsUtf8(text).c_str(), &e.Width, &e.Height) != 0) e = {};
  return sizes_.Put(key, e, sizeof(SizeKey) + sizeof(Extent) + text.size() + 64);
}

namespace {

// The line rendered whole, as ARGB rows.
std::vector<std::uint32_t> RenderedPixels(TTF_Font* font, const std::string& utf8, Colour colour, int& w, int& h) {
  std::vector<std::uint32_t> argb;
  w = h = 0;
  const SDL_Color c{Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), c);
  if (!rendered) return argb;
  if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0)) {
    w = converted->w;
    h = converted->h;
    argb.resize(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch);
      std::copy(row, row + w, argb.begin() + std::ptrdiff_t(y) * w);
    }
    SDL_FreeSurface(converted);
  }
  SDL_FreeSurface(rendered);
  return argb;
}

// Where each character of UTF-8 text begins, and the end.
std::vector<std::size_t> CharacterStarts(const std::string& utf8) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < utf8.size(); ++i)
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(utf8.size());
  return starts;
}

}  // namespace

// The columns from..to of a line too wide for the target: the characters
// whose glyphs may reach them (a font height to either side is room for any
// overhang), rendered on their own and placed where the line's first
// characters end.
TtfCanvas::Rendered TtfCanvas::RenderColumns(const std::string& utf8, std::int32_t from, std::int32_t to) {
  Rendered r;
  auto* font = static_cast<TTF_Font*>(StyledFont());
  if (!font || from >= to) return r;
  const std::vector<std::size_t> starts = CharacterStarts(utf8);
  const std::size_t chars = starts.size() - 1;
  const auto prefix = [&](std::size_t n) {
    int w = 0, h = 0;
    if (n > 0) TTF_SizeUTF8(font, utf8.substr(0, starts[n]).c_str(), &w, &h);
    return w;
  };
  // The widths of longer beginnings never shrink: both ends are found by halving.
  const auto firstReaching = [&](std::int32_t column) {
    std::size_t low = 0, high = chars;
    while (low < high) {
      const std::size_t mid = (low + high) / 2;
      if (prefix(mid + 1) < column) low = mid + 1;
      else high = mid;
    }
    return low;
  };
  const std::int32_t room = TTF_FontHeight(font);
  const std::size_t first = firstReaching(from - room), last = std::min(chars, firstReaching(to + room) + 1);
  // The first character's pen lies where the line up to it ends, less the
  // character's own width: both include the same ink to the pen's right.
  if (first > 0) {
    int alone = 0, h = 0;
    TTF_SizeUTF8(font, utf8.substr(starts[first], starts[first + 1] - starts[first]).c_str(), &alone, &h);
    r.Left = prefix(first + 1) - alone;
  }
  r.Argb = RenderedPixels(font, utf8.substr(starts[first], starts[last] - starts[first]), Font.Color, r.Width, r.Height);
  return r;
}

const TtfCanvas::Rendered& TtfCanvas::Render(const std::string& text, std::int32_t from, std::int32_t to,
                                             Extent whole) {
  TextKey key{Font.Size, Font.Style, Font.Color, text, from, to};
  if (const Rendered* kept = rendered_.Find(key)) return *kept;
  Rendered r;
  if (auto* font = static_cast<TTF_Font*>(StyledFont()); font && !text.empty()) {
    if (from == 0 && to == whole.Width) r.Argb = RenderedPixels(font, AsUtf8(text), Font.Color, r.Width, r.Height);
    else r = RenderColumns(AsUtf8(text), from, to);
  }
  const std::size_t bytes = r.Argb.size() * sizeof(std::uint32_t) + text.size() + sizeof(TextKey) + sizeof(Rendered) + 64;
  return rendered_.Put(key, std::move(r), bytes);
}

void TtfCanvas::TextOut(std::int32_t x, std::int32_t y, const std::string& text) {
  if (!target_ || !ready_) return;
  const Extent whole = Measure(text);
  // A line that fits the target is rendered whole and kept wherever it goes;
  // a wider one only where it falls on the target.
  std::int32_t from = 0, to = whole.Width;
  if (whole.Width > target_->Width) {
    from = std::clamp(-x, 0, whole.Width);
    to = std::clamp(target_->Width - x, from, whole.Width);
  }
  const Rendered& r = Render(text, from, to, whole);
  Painted(x + r.Left, y, r.Width, r.Height);
  Blit(r, x + r.Left, y);
}

void TtfCanvas::Blit(const Rendered& r, std::int32_t x, std::int32_t y) {
  Picture& t = *target_;
  // The part of the text on the surface and in the clip.
  const ClipBox in = Within(Clip, t);
  const std::int32_t fromCol = std::max(0, in.X0 - x), toCol = std::min(r.Width, in.X1 - x);
  const std::int32_t fromRow = std::max(0, in.Y0 - y), toRow = std::min(r.Height, in.Y1 - y);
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
  return Measure(text).Width;
}

void TtfCanvas::PenDot(std::int32_t cx, std::int32_t cy) {
  if (!target_) return;
  const std::int32_t w = std::max<std::int32_t>(PenWidth, 1), from = -(w - 1) / 2;
  if (cx + from >= Clip.X1 || cx + from + w <= Clip.X0 || cy + from >= Clip.Y1 || cy + from + w <= Clip.Y0) return;
  for (std::int32_t dy = from; dy < from + w; ++dy)
    for (std::int32_t dx = from; dx < from + w; ++dx)
      if (Clip.Contains(cx + dx, cy + dy)) target_->Set(cx + dx, cy + dy, PenColor);
}

void TtfCanvas::Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (!target_) return;
  // The pen's dots reach half its width to either side of the line.
  const std::int32_t w = std::max<std::int32_t>(PenWidth, 1);
  const std::int32_t left = std::min(x1, x2) - w, top = std::min(y1, y2) - w;
  const std::int32_t right = std::max(x1, x2) + w + 1, bottom = std::max(y1, y2) + w + 1;
  Painted(left, top, right - left, bottom - top);
  if (right <= Clip.X0 || left >= Clip.X1 || bottom <= Clip.Y0 || top >= Clip.Y1) return;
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
