#pragma once
// What the main window's handlers were called for, one event at a time, as a
// recorder of the game hears it: each event after its handler has run.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media/keys.h"

namespace tl {

struct HandledEvent {
  enum Kind {
    FrameTick,   // DXTimerTimer
    Second,      // Timer2Timer
    EntryTimer,  // Timer1Timer
    KeyDown,
    KeyUp,
    KeyPress,
    Message,  // a block from the other player, as the session delivered it
    BecameHost,
    PlayerJoined,  // the other player joined this side's session (Name)
    PlayerLeft,    // the other player left (Name)
    Activated,  // a window of the program gained the focus
    Deactivated,
    DisplayOn,  // DXDrawInitialize
    DisplayOff,
  };
  Kind Type;
  Key Code = Key::Other;
  bool Alt = false;
  char Typed = 0;
  const std::uint8_t* Data = nullptr;
  std::size_t Size = 0;
  std::string_view Name = {};
};

class HandledEvents {
 public:
  virtual ~HandledEvents() = default;
  virtual void Handled(const HandledEvent& event) = 0;
};

}  // namespace tl
