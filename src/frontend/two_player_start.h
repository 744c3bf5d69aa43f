#pragma once
#include "frontend/main_form.h"
#include "media/machinery/dx_play.h"

namespace tl {

// The session component's events go to the main window's handlers, and the
// chat window takes this side's player name from the session.
void ConnectSession(DXPlay& session, MainForm& form);

// "Multiplayer mode" chosen at start-up: the session is opened through the
// wizard; on success the host drives slot 0 and the side that joined slot 1.
// A cancelled or failed opening leaves a one-player game without a word.
// True when the game is a two-player game.
bool OpenTwoPlayerSession(DXPlay& session, SessionOpener& wizard, MainForm& form);

}  // namespace tl
