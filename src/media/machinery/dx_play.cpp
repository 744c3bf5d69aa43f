/*
 * Keeps DXPlay's session state. Open runs the wizard and fills the player list with the local
 * player first and those already present after it. Receive drains the service's queue through
 * Handle, which keeps the list in step with joins and departures and passes messages to the
 * handlers. Close shuts the service down and empties the list. The code reads players_.front()
 * only while opened_ is true, when the list is not empty.
 */
#include "media/machinery/dx_play.h"

#include <algorithm>

namespace tl {

namespace {

// A flood of waiting messages is handed over in slices, so that the frame
// loop gets its turn between them.
constexpr int EventsPerPass = 1024;

}  // namespace

DXPlay::~DXPlay() {
  // The game's handlers may be gone by now; only the service is closed.
  OnClose = nullptr;
  Close();
}

void DXPlay::Open(SessionOpener& wizard) {
  // Closing first fires OnClose for a session still open, so the game sees the old session end
  // before the new one begins.
  Close();
  OpenedSession opened;
  if (!wizard.Run(opened) || !opened.Service) throw SessionAborted();
  service_ = std::move(opened.Service);
  providerName_ = opened.ProviderName;
  sessionName_ = opened.SessionName;
  players_.clear();
  players_.push_back({service_->LocalPlayer(), opened.PlayerName, false});
  // The players already there fire no event.
  for (const ServicePlayer& p : service_->OtherPlayers()) players_.push_back({p.ID, p.Name, true});
  // With no one else present, this side is the host.
  isHost_ = players_.size() == 1;
  opened_ = true;
  if (OnOpen) OnOpen();
  // Handlers get a copy rather than a reference into players_, so a handler that closes the
  // session or changes the list leaves its argument intact.
  const TDXPlayPlayer local = players_.front();
  if (OnAddPlayer) OnAddPlayer(local);
}

void DXPlay::Close() {
  if (opened_ && OnClose) OnClose();
  if (service_) service_->Close();
  service_.reset();
  players_.clear();
  opened_ = false;
}

void DXPlay::SendMessage(PlayerId to, const std::uint8_t* data, std::size_t size) {
  if (!opened_) return;
  if (size < 4 || size > MaxMessageBytes) throw SessionError("The message form is illegal");
  // A message to the local player's ID loops straight back to OnMessage without going through the
  // service; 0 and remote IDs go to the service.
  if (to == players_.front().ID) {
    const TDXPlayPlayer local = players_.front();
    if (OnMessage) OnMessage(local, data, size);
    return;
  }
  service_->Send(to, data, size);
}

const TDXPlayPlayer* DXPlay::Find(PlayerId id) const {
  const auto it = std::find_if(players_.begin(), players_.end(), [id](const TDXPlayPlayer& p) { return p.ID == id; });
  return it == players_.end() ? nullptr : &*it;
}

void DXPlay::Receive() {
  // Past MaxReceiveDepth nested runs, events stay queued for an outer run to pick up.
  if (depth_ >= MaxReceiveDepth) return;
  // The guard restores depth_ however this pass ends, including when a handler throws.
  struct Depth {
    int& Count;
    explicit Depth(int& count) : Count(++count) {}
    ~Depth() { --Count; }
  } nested(depth_);
  ServiceEvent event;
  // opened_ and service_ are checked before each event because a handler may close the session
  // partway through a pass; at most EventsPerPass events are taken before control returns.
  for (int n = 0; n < EventsPerPass && opened_ && service_ && service_->Receive(event); ++n) Handle(event);
}

void DXPlay::Handle(ServiceEvent& e) {
  using K = ServiceEvent::Kind;
  const PlayerId local = players_.front().ID;
  switch (e.Type) {
    case K::Message: {
      // Too short to be a message of the game, or from no one in the session: dropped.
      const TDXPlayPlayer* from = Find(e.Player.ID);
      if (e.Data.size() <= 3 || !from) return;
      const TDXPlayPlayer sender = *from;
      if (OnMessage) OnMessage(sender, e.Data.data(), e.Data.size());
      return;
    }
    case K::PlayerCreated:
      // The local player's own creation and repeated creations are ignored, so each ID appears
      // once in the list.
      if (e.Player.ID == local || Find(e.Player.ID)) return;
      players_.push_back({e.Player.ID, e.Player.Name, true});
      if (OnAddPlayer) {
        const TDXPlayPlayer joined = players_.back();
        OnAddPlayer(joined);
      }
      return;
    case K::PlayerDestroyed: {
      if (e.Player.ID == local) return;
      const TDXPlayPlayer* p = Find(e.Player.ID);
      if (!p) return;
      const TDXPlayPlayer leaving = *p;
      // OnDeletePlayer runs while the player is still listed; removal comes after it, by ID,
      // because the handler may have changed the list and left p invalid.
      if (OnDeletePlayer) OnDeletePlayer(leaving);
      std::erase_if(players_, [&](const TDXPlayPlayer& q) { return q.ID == leaving.ID; });
      return;
    }
    case K::SessionLost:
      if (OnSessionLost) OnSessionLost();
      // OnSessionLost comes before Close, so its handler still sees the players and Opened();
      // Close then fires OnClose as well.
      Close();
      return;
    case K::BecameHost:
      isHost_ = true;
      if (OnBecomeHost) OnBecomeHost();
      return;
    case K::About: {
      const TDXPlayPlayer* from = Find(e.Player.ID);
      if (!from) return;
      const TDXPlayPlayer sender = *from;
      if (OnPlayerAbout) OnPlayerAbout(sender, std::string(e.Data.begin(), e.Data.end()));
      return;
    }
  }
}

}  // namespace tl
