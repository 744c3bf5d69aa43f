#pragma once
// The players of the session as this side knows them: its own first, then
// the others, each reached through one of ENet's peer slots (on the side that
// joined, every other player is reached through the host's). A player whose
// connection dropped is away: reached through no slot, its place kept until
// it comes back or its time is up.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "media/net/message_link.h"
#include "media/net/session_frames.h"

namespace tl {

class Roster {
 public:
  static constexpr std::size_t NoSlot = std::size_t(-1);
  struct Member {
    Member(std::size_t slot, ServicePlayer player) : Slot(slot), Player(std::move(player)) {}
    std::size_t Slot;
    ServicePlayer Player;
    // What was sent and received through the member's connection; on the
    // side that joined, the first member reached through a slot carries it
    // for all of them.
    MessageLink Link;
    std::uint64_t Token = 0;   // the secret it comes back with after a drop
    bool Introduced = false;   // it has said what it is
    std::optional<std::uint32_t> AwaySince;
    std::size_t Was = NoSlot;  // while away: the slot it was reached through
  };

  // A new session: this side's player is its first.
  void Create(const std::string& localName);
  // Joined through the host's slot, as the host's welcome tells.
  void Join(const std::string& localName, std::size_t hostSlot, const Welcome& welcome);
  void Clear() { *this = {}; }

  // A newcomer through `slot`, with its secret: its identifier, and the welcome it is sent.
  Welcome Admit(std::size_t slot, const std::string& name, std::uint64_t token);
  // The players reached through `slot`, gone with it.
  std::vector<ServicePlayer> Leave(std::size_t slot);
  // The players reached through `slot` are away from `now`.
  void GoAway(std::size_t slot, std::uint32_t now);
  // The away player `id` is back through `slot`, with those it was reached with.
  void Return(PlayerId id, std::size_t slot);
  // The players away since before `deadline`, gone.
  std::vector<ServicePlayer> LeaveAwaySince(std::uint32_t now, std::uint32_t longest);
  bool AnyAway() const;

  // The member a slot reaches first (the one that carries its link).
  Member* At(std::size_t slot);
  const Member* At(std::size_t slot) const;
  Member* WithId(PlayerId id);
  // The members a message to `to` (0: every other player) goes to, one for
  // each connection, away or not.
  std::vector<Member*> To(PlayerId to);
  std::size_t Others() const { return members_.size(); }
  // The session as a search is told it.
  Listing ListingOf(const std::string& sessionName, std::int32_t maxPlayers) const;

  PlayerId LocalId() const { return localId_; }
  const std::string& LocalName() const { return localName_; }
  // The players who were there when this side joined; those who come later arrive as events.
  const std::vector<ServicePlayer>& FoundAtJoining() const { return foundAtJoining_; }

 private:
  PlayerId localId_ = 0, nextId_ = 1;
  std::string localName_;
  std::vector<Member> members_;
  std::vector<ServicePlayer> foundAtJoining_;
};

}  // namespace tl
