/*
 * Holds the chat window's state: Show sets a raise flag that TakeRaise hands out once, and Send
 * logs the line before telling the events and emptying the field.
 */
#include "play/chat_form.h"

#include <utility>

#include "game/game.h"

namespace tl {

void TChatform::Show() {
  visible_ = true;
  raise_ = true;
}

bool TChatform::TakeRaise() { return std::exchange(raise_, false); }

void TChatform::Send(Game& g) {
  const std::string name = LocalPlayerName ? LocalPlayerName() : std::string();
  Append(name + " > " + Edit1);
  // The event carries the bare text; the name goes only into this side's log.
  g.Events.ChatLine(Edit1);
  Edit1.clear();
}

void TChatform::Append(const std::string& line) {
  memo_.push_back(line);
  memoBytes_ += line.size();
  // The oldest lines go first; the newest always stays.
  while (memoBytes_ > MaxLogBytes && memo_.size() > 1) {
    memoBytes_ -= memo_.front().size();
    memo_.pop_front();
  }
}

}  // namespace tl
