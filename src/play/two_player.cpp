#include "play/two_player.h"

#include "game/game.h"

namespace tl {

void StartTwoPlayer(Game& g, bool host) {
  GameState& s = g.S;
  s.SinglePlayer = false;
  s.IsHost = host;
  s.LocalPlayer = host ? 0 : 1;
  s.SameComputer = false;
  s.ComputerPartner = false;
}

void StartTwoPlayersHere(Game& g) {
  GameState& s = g.S;
  s.SinglePlayer = false;
  s.IsHost = true;
  s.LocalPlayer = 0;
  s.SameComputer = true;
  s.ComputerPartner = false;
}

void StartPartnerHere(Game& g) {
  StartTwoPlayersHere(g);
  g.S.ComputerPartner = true;
}

namespace {

// Nothing is known of a player who has just come or gone.
void ForgetOtherPlayer(GameState& s, const std::string& name) {
  s.OtherPlayerName = name;
  s.OtherDoing = Doing::Playing;
  s.PausedByOther = false;
}

}  // namespace

// The player who joined is sent the game as it stands before the box holds
// this side's frame loop.
void OtherPlayerJoined(Game& g, const std::string& name) {
  ForgetOtherPlayer(g.S, name);
  g.Events.PlayerJoined(!g.DXTimer.Enabled());
  g.Boxes.ShowMessage(name + " is ready!");
}

void OtherPlayerLeft(Game& g, const std::string& name) {
  // No word will come that it stopped: its tank stays where it was last reported.
  g.S.OtherPlayerMoving = false;
  ForgetOtherPlayer(g.S, name);
  g.Boxes.ShowMessage(name + " left the game...");
}

void BecomeHost(Game& g) { g.S.IsHost = true; }

}  // namespace tl
