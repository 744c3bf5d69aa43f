/*
 * Holds this side's player apart from members_, the other players, each tied to an ENet slot.
 * Create and Join reset everything and set the identifiers. Admit and Leave add and remove
 * members. GoAway, Return and LeaveAwaySince move members into and out of the away state, in which
 * Slot is NoSlot and Was holds the old slot.
 */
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
    members_.emplace_back(hostSlot, p);
    // nextId_ ends above the highest identifier seen, own or listed. For example, own 3 with
    // listed 1 and 5 gives 6.
    nextId_ = std::max(nextId_, p.ID + 1);
  }
  foundAtJoining_ = welcome.Players;
}

Welcome Roster::Admit(std::size_t slot, const std::string& name, std::uint64_t token) {
  Welcome w;
  w.ID = nextId_++;
  // The welcome is built before the newcomer is added. It lists this side's player first, then the
  // existing members, and never the newcomer itself.
  w.Players.push_back({localId_, localName_});
  for (const Member& m : members_) w.Players.push_back(m.Player);
  Member joined(slot, {w.ID, name});
  joined.Token = token;
  members_.push_back(std::move(joined));
  return w;
}

std::vector<ServicePlayer> Roster::Leave(std::size_t slot) {
  std::vector<ServicePlayer> gone;
  for (const Member& m : members_)
    if (m.Slot == slot) gone.push_back(m.Player);
  std::erase_if(members_, [slot](const Member& m) { return m.Slot == slot; });
  return gone;
}

void Roster::GoAway(std::size_t slot, std::uint32_t now) {
  for (Member& m : members_)
    if (m.Slot == slot) {
      m.Was = slot;
      m.Slot = NoSlot;
      m.AwaySince = now;
    }
}

void Roster::Return(PlayerId id, std::size_t slot) {
  const Member* back = WithId(id);
  // Only an away member can return. Its old slot picks out every member reached through that
  // connection, and all of them move to the new slot together.
  if (!back || !back->AwaySince) return;
  const std::size_t was = back->Was;
  for (Member& m : members_)
    if (m.AwaySince && m.Was == was) {
      m.Slot = slot;
      m.Was = NoSlot;
      m.AwaySince.reset();
    }
}

std::vector<ServicePlayer> Roster::LeaveAwaySince(std::uint32_t now, std::uint32_t longest) {
  // The unsigned difference survives clock wrap. For example, away since 100 with longest 50 is
  // over at now 150.
  const auto over = [&](const Member& m) { return m.AwaySince && now - *m.AwaySince >= longest; };
  std::vector<ServicePlayer> gone;
  for (const Member& m : members_)
    if (over(m)) gone.push_back(m.Player);
  std::erase_if(members_, over);
  return gone;
}

bool Roster::AnyAway() const {
  return std::any_of(members_.begin(), members_.end(), [](const Member& m) { return m.AwaySince.has_value(); });
}

Roster::Member* Roster::At(std::size_t slot) {
  const auto it = std::find_if(members_.begin(), members_.end(), [slot](const Member& m) { return m.Slot == slot; });
  // NoSlot always gives nullptr, even though away members carry it as their Slot.
  return it == members_.end() || slot == NoSlot ? nullptr : &*it;
}

const Roster::Member* Roster::At(std::size_t slot) const { return const_cast<Roster*>(this)->At(slot); }

Roster::Member* Roster::WithId(PlayerId id) {
  const auto it = std::find_if(members_.begin(), members_.end(), [id](const Member& m) { return m.Player.ID == id; });
  return it == members_.end() ? nullptr : &*it;
}

std::vector<Roster::Member*> Roster::To(PlayerId to) {
  // Away members are grouped by the slot they were reached through, so an away connection still
  // gets exactly one carrier.
  const auto through = [](const Member& m) { return m.AwaySince ? m.Was : m.Slot; };
  std::vector<Member*> carriers;
  std::vector<std::size_t> reached;
  for (const Member& m : members_) {
    if ((to != 0 && m.Player.ID != to) || std::find(reached.begin(), reached.end(), through(m)) != reached.end())
      continue;
    reached.push_back(through(m));
    // The first member reached that way carries the connection's count.
    const auto carrier =
        std::find_if(members_.begin(), members_.end(), [&](const Member& c) { return through(c) == through(m); });
    carriers.push_back(&*carrier);
  }
  return carriers;
}

Listing Roster::ListingOf(const std::string& sessionName, std::int32_t maxPlayers) const {
  Listing l;
  l.MaxPlayers = maxPlayers;
  l.SessionName = sessionName;
  l.PlayerNames.push_back(localName_);
  // The names are capped at SessionPlayers, counting this side's player.
  const std::size_t others = std::min(members_.size(), SessionPlayers - 1);
  for (std::size_t i = 0; i < others; ++i) l.PlayerNames.push_back(members_[i].Player.Name);
  return l;
}

}  // namespace tl
