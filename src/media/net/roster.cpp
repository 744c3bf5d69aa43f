#include "media/net/roster.h"

#include <algorithm>

namespace tl {

void Roster::Create(const std::string& localName) {
  Clear();
  localName_ = localName;
  localId_ = 1;
  nextId_ = 2;
}

void Roster::Join(const std::string& localName, std::size_t hostSlot, const Welcome& welcome) {
  Clear();
  localName_ = localName;
  localId_ = welcome.ID;
  nextId_ = localId_ + 1;
  for (const ServicePlayer& p : welcome.Players) {
    members_.push_back({hostSlot, p});
    nextId_ = std::max(nextId_, p.ID + 1);
  }
  foundAtJoining_ = welcome.Players;
}

Welcome Roster::Admit(std::size_t slot, const std::string& name) {
  Welcome w;
  w.ID = nextId_++;
  w.Players.push_back({localId_, localName_});
  for (const Member& m : members_) w.Players.push_back(m.Player);
  members_.push_back({slot, {w.ID, name}});
  return w;
}

std::vector<ServicePlayer> Roster::Leave(std::size_t slot) {
  std::vector<ServicePlayer> gone;
  for (const Member& m : members_)
    if (m.Slot == slot) gone.push_back(m.Player);
  std::erase_if(members_, [slot](const Member& m) { return m.Slot == slot; });
  return gone;
}

const Roster::Member* Roster::At(std::size_t slot) const {
  const auto it = std::find_if(members_.begin(), members_.end(), [slot](const Member& m) { return m.Slot == slot; });
  return it == members_.end() ? nullptr : &*it;
}

std::vector<std::size_t> Roster::SlotsTo(PlayerId to) const {
  std::vector<std::size_t> slots;
  for (const Member& m : members_)
    if ((to == 0 || m.Player.ID == to) && std::find(slots.begin(), slots.end(), m.Slot) == slots.end())
      slots.push_back(m.Slot);
  return slots;
}

Listing Roster::ListingOf(const std::string& sessionName, std::int32_t maxPlayers) const {
  Listing l;
  l.MaxPlayers = maxPlayers;
  l.SessionName = sessionName;
  l.PlayerNames.push_back(localName_);
  const std::size_t others = std::min(members_.size(), SessionPlayers - 1);
  for (std::size_t i = 0; i < others; ++i) l.PlayerNames.push_back(members_[i].Player.Name);
  return l;
}

}  // namespace tl
