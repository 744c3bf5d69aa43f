// A short drop of the connection between two copies that can resume: the
// player keeps its place, the side that joined connects to the host again and
// says who it is, and each side sends again what the other lacks. A drop of
// up to twice the silence limit is made good; a longer one is a departure.
#include <enet/enet.h>

#include <random>

#include "media/net/enet_basics.h"
#include "media/net/enet_session.h"

namespace tl {

namespace {

// How often each side tells the other how many messages it has, so that the
// other keeps only what a drop could lose.
constexpr std::uint32_t TellingMs = 250;
// How often the side that joined asks the host again while it is away.
constexpr std::uint32_t RetryMs = 250;

bool Due(std::uint32_t now, std::uint32_t at) { return std::int32_t(now - at) >= 0; }

}  // namespace

// ENet counts a peer gone only when a frame it sends again is due, and it
// sends again less and less often: a connection that was silent for the
// limit can be counted gone as late as twice the limit after the silence
// began. A place is held that long again, so that whatever drop ENet counted
// gone was no longer than the limit twice over.
std::uint32_t EnetService::HoldAwayMs() const { return 2 * settings_.TimeoutMs; }

std::uint64_t EnetService::NewToken() {
  std::random_device device;
  std::uint64_t token = 0;
  while (token == 0) token = std::uint64_t(device()) << 32 | device();
  return token;
}

// What this copy is, and (from the host) the secret the other player comes
// back with after a drop.
void EnetService::Introduce(ENetPeer* peer, std::uint64_t token) {
  SendFrame(peer, AboutFrame({true, token, aboutText_}));
}

// What the other copy is: the game hears it once.
void EnetService::OnAbout(ENetPeer* peer, const std::uint8_t* data, std::size_t size) {
  const Source from = SourceOf(peer);
  Roster::Member* m = roster_.At(from.Slot);
  const std::optional<About> about = ReadAbout(data, size);
  if (!about || m->Introduced) return;
  m->Introduced = true;
  if (about->Resumes) m->Link.Resumable();
  if (!isHost_) m->Token = about->Token;
  ServiceEvent told;
  told.Type = ServiceEvent::Kind::About;
  told.Player = m->Player;
  told.Data.assign(about->Text.begin(), about->Text.end());
  inbox_.Push(std::move(told), from);
}

// Counts told, players away too long gone, and the host sought again.
void EnetService::KeepLinks() {
  const std::uint32_t now = NetNow();
  if (Due(now, nextTelling_)) {
    nextTelling_ = now + TellingMs;
    for (Roster::Member* m : roster_.To(0))
      if (!m->AwaySince && m->Link.Resumes())
        if (const auto count = m->Link.ConfirmationDue()) SendFrame(&host_->peers[m->Slot], ReceivedFrame(*count));
  }
  Depart(roster_.LeaveAwaySince(now, HoldAwayMs()));
  if (rehome_) Rehome();
  ConnectAgain();
}

// An attempt the host has not answered is given up after a short while and
// made afresh: ENet would wait longer and longer before asking again.
void EnetService::ConnectAgain() {
  const std::uint32_t now = NetNow();
  if (isHost_ || !roster_.AnyAway() || !Due(now, nextTry_)) return;
  if (joining_) {
    if (joining_->state != ENET_PEER_STATE_CONNECTING) return;
    doorman_.Forget(SlotOf(joining_));
    enet_peer_reset(joining_);
    joining_ = nullptr;
  }
  nextTry_ = now + RetryMs;
  ENetAddress to{};
  to.host = hostAddress_;
  to.port = hostPort_;
  joining_ = enet_host_connect(host_, &to, 1, ProtocolVersion);
  if (!joining_) return;
  enet_peer_timeout(joining_, 0, settings_.TimeoutMs, settings_.TimeoutMs);
  enet_peer_ping_interval(joining_, settings_.PingMs);
}

// The greeting of the side that joined, coming back: who it is, its secret,
// and how many of the host's messages it has.
Resume EnetService::ComingBack() {
  Resume back;
  back.ID = roster_.LocalId();
  for (Roster::Member* m : roster_.To(0)) {
    back.Token = m->Token;
    back.Received = m->Link.ReceivedCount();
  }
  return back;
}

// On the host: a player says it is coming back. With its secret, it takes
// its place again (its old connection goes, if this side has not yet seen it
// drop), is told how many of its messages the host has, and gets what it lacks.
void EnetService::OnComingBack(ENetPeer* peer, const Resume& back) {
  Roster::Member* m = roster_.WithId(back.ID);
  const bool known = m && m->Token != 0 && m->Token == back.Token && m->Link.Resumes();
  const auto lacking = known ? m->Link.Since(back.Received) : std::nullopt;
  if (!lacking) {
    enet_peer_disconnect(peer, NoGreeting);
    return;
  }
  if (!m->AwaySince) {
    const std::size_t old = m->Slot;
    doorman_.Forget(old);
    roster_.GoAway(old, NetNow());
    enet_peer_reset(&host_->peers[old]);
  }
  roster_.Return(back.ID, SlotOf(peer));
  ++comeBack_;
  SendFrame(peer, ResumedFrame(m->Link.ReceivedCount()));
  SendKept(peer, *lacking);
}

// On the side that joined: the host's answer to its coming back.
void EnetService::OnBackIn(ENetPeer* peer, const std::uint8_t* data, std::size_t size) {
  const std::optional<std::uint32_t> count = ReadResumed(data, size);
  if (!count) return;
  joining_ = nullptr;
  std::vector<Roster::Member*> away = roster_.To(0);
  std::erase_if(away, [](const Roster::Member* m) { return !m->AwaySince; });
  const auto lacking = away.empty() ? std::nullopt : away.front()->Link.Since(*count);
  if (!lacking) {
    // What the host lacks is no longer kept: the game cannot go on as one.
    enet_peer_disconnect_now(peer, Leaving);
    Depart(roster_.LeaveAwaySince(NetNow(), 0));
    return;
  }
  roster_.Return(away.front()->Player.ID, SlotOf(peer));
  ++comeBack_;
  SendKept(peer, *lacking);
}

void EnetService::SendKept(ENetPeer* peer, const std::vector<MessageLink::Frame>& frames) {
  for (const MessageLink::Frame& frame : frames) SendFrame(peer, frame);
}

}  // namespace tl
