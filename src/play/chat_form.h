#pragma once
// The chat window (TChatform): the line being written, the log, and whether
// the window is shown. The window that draws it lives in frontend/ui.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace tl {
struct Game;

class TChatform {
 public:
  static constexpr const char* Caption = "Chat window";
  static constexpr int Width = 401, Height = 361;  // outer size
  static constexpr const char* Label1 = "Message to send:";
  static constexpr const char* Button1 = "Send --->";
  // What the field takes, and how much of the log is kept: a peer that talks
  // without end cannot make the log grow without end.
  static constexpr std::size_t MaxLineBytes = 1000;
  static constexpr std::size_t MaxLogBytes = 1024 * 1024;

  std::string Edit1;  // the line being written
  const std::deque<std::string>& Memo1() const { return memo_; }
  bool Visible() const { return visible_; }

  // The name of this side's player: the first of the session's players; with
  // no session there is none and the log shows the line without a name.
  std::function<std::string()> LocalPlayerName;

  // Shown and brought to the front (F9, or a line that arrives).
  void Show();
  // Escape in the window: only hidden; the log stays.
  void Hide() { visible_ = false; }
  // Whether the window should come to the front now (asked once per Show).
  bool TakeRaise();

  // The send button (or Enter in the window): the line goes into the log under
  // this side's name, out as message 23 exactly as typed, and the field empties.
  void Send(Game& g);
  // A line for the log: a name, " > ", the text.
  void Append(const std::string& line);

 private:
  std::deque<std::string> memo_;
  std::size_t memoBytes_ = 0;
  bool visible_ = false;
  bool raise_ = false;
};

}  // namespace tl
