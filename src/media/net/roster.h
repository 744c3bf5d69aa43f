#pragma once
// The players of the session as this side knows them: its own first, then
// the others, each reached through one of ENet's peer slots (on the side that
// joined, every other player is reached through the host's).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "media/net/session_frames.h"

namespace tl {

class Roster {
 public:
  struct Member {
    std::size_t Slot;
    ServicePlayer Player;
  };

  // A new session: this side's player is its first.
  void Create(const std::string& localName);
  // Joined through the host's slot, as the host's welcome tells.
  void Join(const std::string& localName, std::size_t hostSlot, const Welcome& welcome);
  void Clear() { *this = {}; }

  // A newcomer through `slot`: its identifier, and the welcome it is sent.
  Welcome Admit(std::size_t slot, const std::string& name);
  // The players reached through `slot`, gone with it.
  std::vector<ServicePlayer> Leave(std::size_t slot);

  const Member* At(std::size_t slot) const;
  // The slots a message to `to` (0: every other player) goes through, each once.
  std::vector<std::size_t> SlotsTo(PlayerId to) const;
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
