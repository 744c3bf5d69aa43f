#pragma once
// Where the parts of the level editor's window go: the pack strip on the
// left, the field in the middle at the largest scale the window allows, the
// panel of files, the level's record, the tools and the problems on the
// right, and the status line along the bottom.
#include <functional>
#include <optional>
#include <string>

#include "media/machinery/window_fit.h"

namespace tl {

struct EditorLayout {
  PixelRect Strip, FieldArea, Field, Panel, Problems, Status;
  // How many screen pixels a pixel of the field takes.
  double Scale = 1;
};

inline constexpr std::int32_t EditorMargin = 8;
inline constexpr std::int32_t StripWidth = 112;
inline constexpr std::int32_t PanelWidth = 300;
inline constexpr std::int32_t StatusHeight = 22;
// The panel's groups above the problem list, their gaps included.
inline constexpr std::int32_t PanelGroupsHeight = 492;
// The problem list keeps room for its caption and five lines.
inline constexpr std::int32_t ProblemRowHeight = 17;
inline constexpr std::int32_t MinProblemsHeight = 26 + 5 * ProblemRowHeight;
// The smallest window: everything of the panel shows, the field at about half size.
inline constexpr PixelSize SmallestEditorWindow{800, EditorMargin + PanelGroupsHeight + MinProblemsHeight +
                                                         EditorMargin + StatusHeight};

// The parts for a window of the given client size (never smaller than the smallest).
EditorLayout LayOutEditor(PixelSize window);

// The window at start: the largest whole multiple of the field that fits the
// desktop's usable area together with the rest of the window and its frame
// (2x on 1920 x 1080); at least the smallest window. An unknown area (0 x 0)
// gives the field at 1x.
PixelSize EditorStartSize(PixelSize usable);

struct FieldPoint {
  std::int32_t X = 0, Y = 0;
  bool operator==(const FieldPoint&) const = default;
};

// The field's pixel under a point of the window (the field shown in the
// rectangle); none off the field, and none for a point that is no point at
// all: while the window has no mouse, ImGui's mouse is at -FLT_MAX.
std::optional<FieldPoint> FieldPointAt(const PixelRect& field, double x, double y);
// The same, brought onto the field's nearest edge when off it: a shape
// dragged out of the field ends at its edge.
std::optional<FieldPoint> NearestFieldPoint(const PixelRect& field, double x, double y);

// The end of a text that fits the width, led by "…" when its start had to go
// (a path shows its file name): whole characters only.
std::string EndThatFits(const std::string& text, float width, const std::function<float(const std::string&)>& measure);

}  // namespace tl
