/*
 * Routes the network session's callbacks to the main window's handlers and opens a two-player
 * session at start-up. The lambdas capture the form and the session by reference, so both must
 * outlive the session's use of them. Opening first resets the state to a one-player game, so a
 * failed opening leaves exactly that.
 */
#include "frontend/two_player_start.h"

#include <exception>

#include "frontend/copy_about.h"
#include "frontend/startup/command_line.h"
#include "play/two_player.h"

namespace tl {

void ConnectSession(DXPlay& session, MainForm& form) {
  session.OnAddPlayer = [&form](const TDXPlayPlayer& p) { form.DXPlay1AddPlayer(p); };
  session.OnDeletePlayer = [&form](const TDXPlayPlayer& p) { form.DXPlay1DeletePlayer(p); };
  session.OnMessage = [&form](const TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size) {
    form.DXPlay1Message(from, data, size);
  };
  session.OnBecomeHost = [&form] { form.DXPlay1BecomeHost(); };
  // Before play: where the other player's copy is not this one, the player is told how.
  session.OnPlayerAbout = [&form](const TDXPlayPlayer& p, const std::string& about) {
    // Compares a description of this copy with the one the other player sent and shows a message
    // only when they differ.
    const std::vector<std::string> differ = HowCopiesDiffer(AboutThisCopy(ProgramVersionText, form.S), about);
    if (!differ.empty()) form.G.Boxes.ShowMessage(DifferenceText(p.Name, differ));
  };
  form.Chatform.LocalPlayerName = [&session] { return session.LocalPlayerName(); };
}

bool OpenTwoPlayerSession(DXPlay& session, SessionOpener& wizard, MainForm& form) {
  GameState& s = form.S;
  // Set before opening, so a thrown open leaves a one-player game with this side in slot 0.
  s.LocalPlayer = 0;
  s.SinglePlayer = true;
  try {
    session.Open(wizard);
  } catch (const std::exception&) {
    return false;
  }
  StartTwoPlayer(form.G, session.IsHost());
  return true;
}

}  // namespace tl
