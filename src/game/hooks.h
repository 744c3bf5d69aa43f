#pragma once
#include <string>

namespace tl {

// Operations of the level and front-end layers that the game core calls
// (level loading, the game flow, the players' lives, the title screen and the
// windows of the front end).
class Hooks {
 public:
  virtual ~Hooks() = default;
  virtual void LoadLevel(const std::string& fileName) = 0;
  virtual void NewGame() = 0;
  virtual void LevelWon() = 0;
  virtual void PlacePlayerTank(int slot, int x, int y) = 0;
  // The tank of a player played here was destroyed.
  virtual void LoseLocalTank(int slot) = 0;
  // The home base fell: every player here is out.
  virtual void HomeLost() = 0;
  // The start button of a player who is out.
  virtual void ContinueAfterOut(int /*slot*/) {}
  // Two players at this computer, both out: a start button ends the game.
  virtual void EndGameOfTwoHere() {}
  virtual void PaintTitle() = 0;

  // The windows around the game: the player of the slot is offered a place
  // in the high-score table.
  virtual bool OfferHighScore(int /*slot*/) { return false; }
  virtual void CloseMainWindow() {}
  virtual void ShowChat() {}
  // A line for the chat window's log: the sender's name, " > ", the text.
  virtual void AppendChatLine(const std::string&) {}
  virtual void ToggleFullScreen() {}
};

}  // namespace tl
