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

void OtherPlayerJoined(Game& g, const std::string& name) { g.Boxes.ShowMessage(name + " is ready!"); }

void OtherPlayerLeft(Game& g, const std::string& name) {
  // No word will come that it stopped: its tank stays where it was last reported.
  g.S.OtherPlayerMoving = false;
  g.Boxes.ShowMessage(name + " left the game...");
}

void BecomeHost(Game& g) { g.S.IsHost = true; }

}  // namespace tl
