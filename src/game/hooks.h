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
  virtual void LoseLocalTank() = 0;
  virtual void PlayerOut() = 0;
  virtual void PaintTitle() = 0;

  // The windows around the game.
  virtual bool OfferHighScore() { return false; }
  // Two players on this computer: the second player's entry, and the second
  // player's start button while they are out.
  virtual bool OfferSecondPlayerHighScore() { return false; }
  virtual void SecondPlayerBack() {}
  virtual void CloseMainWindow() {}
  virtual void ShowChat() {}
  // A line for the chat window's log: the sender's name, " > ", the text.
  virtual void AppendChatLine(const std::string&) {}
  virtual void ToggleFullScreen() {}
};

}  // namespace tl
