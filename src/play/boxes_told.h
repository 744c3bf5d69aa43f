#pragma once
// The window system's boxes, with the game told whenever one holds this
// side's frame loop: in a game over the network the other side then hears
// what its player is doing instead of watching a tank stand still.
#include "game/game_events.h"
#include "media/message_box.h"

namespace tl {

class BoxesTold : public MessageBoxes {
 public:
  BoxesTold(MessageBoxes& boxes, GameEvents& events) : boxes_(boxes), events_(events) {}
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;

 private:
  MessageBoxes& boxes_;
  GameEvents& events_;
};

}  // namespace tl
