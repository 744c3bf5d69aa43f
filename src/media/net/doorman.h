#pragma once
// Who may come in at the session host's door, and who must go: the
// connections of strangers and how long they may stay silent, room for a
// newcomer, the one greeting each connection may make, and floods from
// those who are in. The doorman keeps a record for each of ENet's peer slots
// and is told what the slots hold; it sends nothing itself.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "media/net/session_frames.h"

namespace tl {

// One of ENet's peer slots as the doorman is shown it.
struct Caller {
  bool Present = false;    // the slot holds a connection, complete or not
  bool Asking = false;     // this side's own request to connect, not yet answered
  bool Stranger = false;   // present, yet neither a player nor this side's own connection out
  bool Connected = false;  // the connection is complete
  std::uint32_t Address = 0, ConnectId = 0;
  std::uint16_t Port = 0;
};

struct DoorRules {
  // How long a stranger may hold a slot without greeting.
  std::uint32_t GreetingMs = 3000;
  // Connections from one address at once: a newcomer from an address that
  // holds as many makes room there, so one machine cannot hold every slot.
  std::size_t AddressSlots = 4;
  // A player sends some seventy messages a second, and even the burst after a
  // hiccup holds no more than the seconds before a silent peer counts as gone;
  // more than this in one second is a flood.
  std::uint32_t FloodFrames = 4096, FloodWindowMs = 1000;
  // What a player's messages cost as they wait for the main thread, at most:
  // a peer may run this far ahead of the game's own pace at once (a level
  // file, the burst after a hiccup), and earns room again at that pace. More
  // is a flood, whether or not the main thread takes what waits.
  std::size_t WaitingLimit = 2 * 1024 * 1024;
  std::size_t GameBytesPerSecond = 128 * 1024;
  // The most that may wait from one peer, however slowly it came: the main
  // thread has taken nothing for longer than any box is up.
  std::size_t HoldLimit = 8 * 1024 * 1024;
};

// What the session is when a greeting comes.
struct Door {
  bool IsHost = false;
  const std::vector<std::uint8_t>* Guid = nullptr;
  std::size_t Players = 0;  // in the session, this side's own included
  std::int32_t MaxPlayers = 2;
  bool RosterWaiting = false;  // an arrival or departure the game has not yet heard of
};

// The doorman's word on a greeting: let in with a name, sent away, a player
// who says it is coming back after a drop (whether it is, the session knows),
// or no word at all (a connection greets once; what it sends later goes
// nowhere).
struct Entry {
  enum class Kind { Ignore, Welcome, Refuse, Back };
  Kind Is = Kind::Ignore;
  Refusal Why = Goodbye;
  std::string Name;
  Resume Back;
};

class Doorman {
 public:
  Doorman(std::size_t slots, DoorRules rules) : rules_(rules), records_(slots) {}

  // The slot's connection, noted afresh when it is a new one; its serial
  // number tells its connection from any later one in the same slot (0 while
  // the slot is free).
  std::uint32_t Note(std::size_t slot, const Caller& caller, std::uint32_t now);
  void NoteAll(const std::vector<Caller>& callers, std::uint32_t now);
  // The slot's connection is gone.
  void Forget(std::size_t slot);

  // Someone asks to connect from this address: the slot of the stranger who
  // must make room for them, quietly, if any must.
  std::optional<std::size_t> MakeRoomFor(const std::vector<Caller>& callers, std::uint32_t address,
                                         std::uint16_t port, std::uint32_t connectId, std::uint32_t now);
  // The strangers whose greeting is overdue.
  std::vector<std::size_t> Overdue(const std::vector<Caller>& callers, std::uint32_t now);

  // The first frame of a connection that is not a player's is its greeting.
  Entry Greet(std::size_t slot, const std::uint8_t* data, std::size_t size, const Door& door);

  // A player's frame, counted: true when it is one too many in its second.
  bool TooManyFrames(std::size_t slot, std::uint32_t now);
  // A player's message of this charge, with `waiting` already waiting from
  // it: true when it runs ahead of any game, or there is no room left.
  bool TooMuchWaiting(std::size_t slot, std::size_t waiting, std::size_t charge, std::uint32_t now);

 private:
  struct Record {
    std::uint32_t Serial = 0;  // 0 while the slot is free; new for every connection
    std::uint32_t ConnectId = 0, Since = 0;
    bool Greeted = false;  // its one greeting was read
    std::uint32_t CountFrom = 0, Frames = 0;
    std::uint64_t Credit = 0;  // in thousandths of a byte, so that a slow refill is exact
    std::uint32_t CreditAt = 0;
  };

  DoorRules rules_;
  std::vector<Record> records_;
  std::uint32_t nextSerial_ = 1;
};

}  // namespace tl
