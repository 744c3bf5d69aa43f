#pragma once
// --playdemo and --timedemo: a recorded game played in a window of its own.
#include <string>

#include "frontend/startup/command_line.h"

namespace tl {

// Plays options.DemoFile at its own pace (Escape stops it) or as fast as it
// goes, then tells the figures; the program's exit status: 0 played, 1 not
// played or ended elsewhere than recorded, 2 the recording is damaged.
int PlayRecordedGame(const CommandLine& options, const std::string& programDirectory);

}  // namespace tl
