#pragma once
// The checker's problems in a list below the panel, and the status line along
// the window's foot.
#include <string>
#include <vector>

#include "levels/level_checker.h"
#include "media/machinery/window_fit.h"

namespace tl::ui {

// The list; a row clicked is chosen (and marked on the field), clicked again
// it is not. `chosen` is -1 when none is.
void DrawProblems(const PixelRect& r, const std::vector<LevelProblem>& problems, int& chosen);

void DrawStatus(const PixelRect& r, const std::string& text);

}  // namespace tl::ui
