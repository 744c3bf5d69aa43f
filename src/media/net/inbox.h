#pragma once
// What waits for the main thread: the service's events in the order they
// were made. Each is charged its bytes and a fixed cost for its record, in
// all and for the connection it came from, so that what one peer may leave
// waiting can be held down.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "media/session_service.h"

namespace tl {

// The connection an event came from: its peer slot and the serial number of
// the connection in that slot.
struct Source {
  static constexpr std::size_t NoSlot = std::size_t(-1);
  std::size_t Slot = NoSlot;
  std::uint32_t Serial = 0;
};

class Inbox {
 public:
  // What one waiting event costs beyond its bytes: its record in the queue and
  // the heap blocks of its sender's name and of its bytes.
  static constexpr std::size_t EventCost = sizeof(ServiceEvent) + 2 * sizeof(void*) + (MaxNameBytes + 1) + 2 * 16;
  static std::size_t Charge(std::size_t bytes) { return EventCost + bytes; }

  void Push(ServiceEvent event, Source from = {});
  // The oldest event; false when none waits.
  bool Pop(ServiceEvent& event);
  // A connection sent away: what it sent that was not yet taken goes with it.
  void DropFrom(Source from);
  void Clear();

  std::size_t Events() const { return queue_.size(); }
  std::size_t Bytes() const { return bytes_; }
  std::size_t WaitingFrom(Source from) const;
  // Arrivals and departures among the waiting events.
  std::size_t RosterWaiting() const { return roster_; }

 private:
  struct Queued {
    ServiceEvent Event;
    std::size_t Charge;
    Source From;
  };
  struct Tally {
    std::uint32_t Serial = 0;
    std::size_t Bytes = 0;
  };
  Tally* TallyOf(Source from);

  std::deque<Queued> queue_;
  std::vector<Tally> tallies_;  // by slot
  std::size_t bytes_ = 0, roster_ = 0;
};

}  // namespace tl
