#pragma once
// The game itself: the main window with the settings dialog before it, the
// connection wizard for a game over the network, the chat window beside it,
// and the event loop, which sleeps until the next tick is due or an event
// arrives (while a session is open, the network's helper thread posts an
// event when something has arrived).
#include <string>

#include "frontend/startup/command_line.h"
#include "play/recording/recording_files.h"

namespace tl {

// Plays until the main window closes; the program's exit status.
int PlayGame(const CommandLine& options, const std::string& gameFiles, RecordingFiles& recording);

}  // namespace tl
