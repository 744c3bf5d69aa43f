#include "editor/editor_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tl {

namespace {

constexpr std::int32_t M = EditorMargin;
// Window pixels beside the field across and down.
constexpr std::int32_t AroundAcross = M + StripWidth + M + M + PanelWidth + M;
constexpr std::int32_t AroundDown = M + M + StatusHeight;

PixelSize WindowFor(std::int32_t factor) {
  return {std::max(SmallestEditorWindow.W, PictureSize.W * factor + AroundAcross),
          std::max(SmallestEditorWindow.H, PictureSize.H * factor + AroundDown)};
}

}  // namespace

EditorLayout LayOutEditor(PixelSize window) {
  const std::int32_t w = std::max(window.W, SmallestEditorWindow.W), h = std::max(window.H, SmallestEditorWindow.H);
  const std::int32_t inner = h - AroundDown;
  EditorLayout l;
  l.Strip = {M, M, StripWidth, inner};
  l.Panel = {w - M - PanelWidth, M, PanelWidth, inner};
  l.Problems = {l.Panel.X, M + PanelGroupsHeight, PanelWidth, inner - PanelGroupsHeight};
  l.FieldArea = {M + StripWidth + M, M, l.Panel.X - M - (M + StripWidth + M), inner};
  // As the game's window shows its picture: as large as fits, the aspect kept.
  const PixelRect fitted = FitPicture({l.FieldArea.W, l.FieldArea.H});
  l.Field = {l.FieldArea.X + fitted.X, l.FieldArea.Y + fitted.Y, fitted.W, fitted.H};
  l.Scale = double(l.Field.W) / PictureSize.W;
  l.Status = {0, h - StatusHeight, w, StatusHeight};
  return l;
}

PixelSize EditorStartSize(PixelSize usable) {
  if (usable.W <= 0 || usable.H <= 0) return WindowFor(1);
  std::int32_t factor = 1;
  while (factor < 16) {
    const PixelSize next = WindowFor(factor + 1);
    if (next.W + FrameRoom.W > usable.W || next.H + FrameRoom.H > usable.H) break;
    ++factor;
  }
  return WindowFor(factor);
}

std::optional<FieldPoint> NearestFieldPoint(const PixelRect& field, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y) || field.W <= 0 || field.H <= 0) return std::nullopt;
  // Compared as real numbers first: only a point near the field becomes a whole number.
  const double fx = std::clamp(std::floor((x - field.X) * PictureSize.W / field.W), 0.0, PictureSize.W - 1.0);
  const double fy = std::clamp(std::floor((y - field.Y) * PictureSize.H / field.H), 0.0, PictureSize.H - 1.0);
  return FieldPoint{std::int32_t(fx), std::int32_t(fy)};
}

std::optional<FieldPoint> FieldPointAt(const PixelRect& field, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y) || x < field.X || y < field.Y || x >= double(field.X) + field.W ||
      y >= double(field.Y) + field.H)
    return std::nullopt;
  return NearestFieldPoint(field, x, y);
}

std::string EndThatFits(const std::string& text, float width, const std::function<float(const std::string&)>& measure) {
  if (measure(text) <= width) return text;
  static const std::string Ellipsis = "\u2026";
  // Where whole characters begin; the fewest of them go from the left so
  // that the rest fits after the ellipsis (the shorter the rest, the narrower).
  std::vector<std::size_t> starts;
  for (std::size_t i = 1; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  std::size_t low = 0, high = starts.size();
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    if (measure(Ellipsis + text.substr(starts[mid])) <= width) high = mid;
    else low = mid + 1;
  }
  return low < starts.size() ? Ellipsis + text.substr(starts[low]) : Ellipsis;
}

}  // namespace tl
