#pragma once
// `tamberlock --edit [FILE]`: the level editor's window.
#include <string>

#include "frontend/startup/command_line.h"

namespace tl::ui {

// Opens the editor on the file given, or on a new level of the player's own
// pack, and runs it until its window is closed. The program's exit status.
int RunLevelEditor(const CommandLine& options, const std::string& programDir);

}  // namespace tl::ui
