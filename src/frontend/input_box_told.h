#pragma once
// The high-score entry's boxes, with the game told while one holds this
// side's frame loop: the other side of a game over the network hears that
// this side's player is choosing a name (or reading the box's error).
#include "frontend/input_box.h"
#include "game/game_events.h"

namespace tl {

class InputBoxTold : public InputBox {
 public:
  InputBoxTold(InputBox& box, GameEvents& events) : box_(box), events_(events) {}

  Answer Ask(const std::string& caption, const std::string& prompt, const std::string& text,
             std::size_t maxBytes) override {
    events_.BoxOpened(Doing::ChoosingName);
    Answer answer = box_.Ask(caption, prompt, text, maxBytes);
    events_.BoxClosed();
    return answer;
  }
  void ShowError(const std::string& caption, const std::string& text) override {
    events_.BoxOpened(Doing::ReadingMessage);
    box_.ShowError(caption, text);
    events_.BoxClosed();
  }

 private:
  InputBox& box_;
  GameEvents& events_;
};

}  // namespace tl
