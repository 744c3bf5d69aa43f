#pragma once
// The editor's windows draw on the draw list of the ImGui window at hand, in
// colours given as red, green, blue and opacity.
#include <imgui.h>

namespace tl::ui {

inline ImDrawList& Canvas() { return *ImGui::GetWindowDrawList(); }
constexpr ImU32 Colour(int r, int g, int b, int a = 255) { return IM_COL32(r, g, b, a); }

}  // namespace tl::ui
