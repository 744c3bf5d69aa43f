/*
 * Holds the service's events in arrival order, alongside running totals: all bytes charged, the
 * number of player-created and player-destroyed events, and a per-slot tally tagged with the
 * connection's serial. Push adds each event's charge to these totals. Pop and DropFrom take away
 * the charge stored in each queued record, so the totals always match what is still queued.
 */
#include "media/net/inbox.h"

#include <algorithm>

namespace tl {

namespace {
bool IsRoster(const ServiceEvent& e) {
  return e.Type == ServiceEvent::Kind::PlayerCreated || e.Type == ServiceEvent::Kind::PlayerDestroyed;
}
}  // namespace

Inbox::Tally* Inbox::TallyOf(Source from) {
  if (from.Slot == Source::NoSlot || from.Serial == 0) return nullptr;
  if (from.Slot >= tallies_.size()) tallies_.resize(from.Slot + 1);
  return &tallies_[from.Slot];
}

void Inbox::Push(ServiceEvent event, Source from) {
  const std::size_t charge = Charge(event.Data.size());
  if (Tally* t = TallyOf(from)) {
    // A new connection in the slot starts a tally of its own.
    if (t->Serial != from.Serial) *t = {from.Serial, 0};
    t->Bytes += charge;
  }
  bytes_ += charge;
  if (IsRoster(event)) ++roster_;
  queue_.push_back({std::move(event), charge, from});
}

bool Inbox::Pop(ServiceEvent& event) {
  if (queue_.empty()) return false;
  Queued& next = queue_.front();
  bytes_ -= next.Charge;
  if (IsRoster(next.Event)) --roster_;
  // Only the tally of the same connection is reduced. If the slot now holds a newer serial, Push
  // restarted its tally, and that tally never counted this event.
  if (Tally* t = TallyOf(next.From); t && t->Serial == next.From.Serial) t->Bytes -= next.Charge;
  event = std::move(next.Event);
  queue_.pop_front();
  return true;
}

void Inbox::DropFrom(Source from) {
  const auto sent = [&](const Queued& q) { return q.From.Slot == from.Slot && q.From.Serial == from.Serial; };
  for (const Queued& q : queue_)
    if (sent(q)) {
      bytes_ -= q.Charge;
      if (IsRoster(q.Event)) --roster_;
    }
  std::erase_if(queue_, sent);
  // The tally is cleared only if it still belongs to this serial. A newer connection in the slot
  // keeps its own count.
  if (Tally* t = TallyOf(from); t && t->Serial == from.Serial) *t = {};
}

void Inbox::Clear() {
  queue_.clear();
  tallies_.clear();
  bytes_ = roster_ = 0;
}

std::size_t Inbox::WaitingFrom(Source from) const {
  if (from.Slot >= tallies_.size() || tallies_[from.Slot].Serial != from.Serial) return 0;
  return tallies_[from.Slot].Bytes;
}

}  // namespace tl
