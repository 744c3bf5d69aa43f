#include "media/net/doorman.h"

#include <algorithm>

namespace tl {

std::uint32_t Doorman::Note(std::size_t slot, const Caller& caller, std::uint32_t now) {
  Record& r = records_[slot];
  if (!caller.Present) {
    r = {};
  } else if (r.Serial == 0 || r.ConnectId != caller.ConnectId) {
    r = {};
    if (nextSerial_ == 0) nextSerial_ = 1;
    r.Serial = nextSerial_++;
    r.ConnectId = caller.ConnectId;
    r.Since = r.CreditAt = now;
    r.Credit = std::uint64_t(rules_.WaitingLimit) * 1000;
  }
  return r.Serial;
}

void Doorman::NoteAll(const std::vector<Caller>& callers, std::uint32_t now) {
  for (std::size_t i = 0; i < callers.size() && i < records_.size(); ++i) Note(i, callers[i], now);
}

void Doorman::Forget(std::size_t slot) { records_[slot] = {}; }

// If every slot is taken, or the asker's address holds its share, the
// stranger there the longest goes: a player on the way in greets within
// moments, so the longer a stranger has been silent, the surer it is not one.
std::optional<std::size_t> Doorman::MakeRoomFor(const std::vector<Caller>& callers, std::uint32_t address,
                                                std::uint16_t port, std::uint32_t connectId, std::uint32_t now) {
  NoteAll(callers, now);
  std::size_t free = 0, fromAddress = 0;
  for (const Caller& c : callers) {
    if (!c.Present) {
      ++free;
    } else if (!c.Asking && c.Address == address) {
      // ENet ignores a request it already holds.
      if (c.Port == port && c.ConnectId == connectId) return std::nullopt;
      ++fromAddress;
    }
  }
  const bool crowded = fromAddress >= rules_.AddressSlots;
  if (!crowded && free > 0) return std::nullopt;
  std::optional<std::size_t> oldest;
  for (std::size_t i = 0; i < callers.size(); ++i) {
    if (!callers[i].Stranger || (crowded && callers[i].Address != address)) continue;
    if (!oldest || now - records_[i].Since > now - records_[*oldest].Since) oldest = i;
  }
  if (oldest) Forget(*oldest);
  return oldest;
}

std::vector<std::size_t> Doorman::Overdue(const std::vector<Caller>& callers, std::uint32_t now) {
  NoteAll(callers, now);
  std::vector<std::size_t> late;
  for (std::size_t i = 0; i < callers.size(); ++i) {
    if (!callers[i].Stranger || now - records_[i].Since < rules_.GreetingMs) continue;
    Forget(i);
    late.push_back(i);
  }
  return late;
}

Entry Doorman::Greet(std::size_t slot, const std::uint8_t* data, std::size_t size, const Door& door) {
  Record& r = records_[slot];
  if (r.Greeted) return {};
  r.Greeted = true;
  const auto refuse = [](Refusal why) { return Entry{Entry::Kind::Refuse, why, {}, {}}; };
  if (!door.IsHost) return refuse(NoGreeting);
  if (size > 0 && data[0] == FrameResume) {
    const std::optional<Resume> back = ReadResume(data, size, *door.Guid);
    if (!back) return refuse(NoGreeting);
    return {Entry::Kind::Back, Goodbye, {}, *back};
  }
  Greeting hello = ReadHello(data, size, *door.Guid);
  if (hello.Is == Greeting::Verdict::NoGreeting) return refuse(NoGreeting);
  if (hello.Is == Greeting::Verdict::OtherGame) return refuse(OtherGame);
  // Nobody new is let in while the game has not yet heard of the last arrival
  // or departure: each is a box the player must see, and a peer that comes
  // and goes again and again must not pile them up.
  if (std::int32_t(door.Players) + 1 > door.MaxPlayers || door.RosterWaiting) return refuse(SessionFull);
  return {Entry::Kind::Welcome, Goodbye, std::move(hello.Name), {}};
}

bool Doorman::TooManyFrames(std::size_t slot, std::uint32_t now) {
  Record& r = records_[slot];
  if (now - r.CountFrom >= rules_.FloodWindowMs) {
    r.CountFrom = now;
    r.Frames = 0;
  }
  return ++r.Frames > rules_.FloodFrames;
}

bool Doorman::TooMuchWaiting(std::size_t slot, std::size_t waiting, std::size_t charge, std::uint32_t now) {
  Record& r = records_[slot];
  const std::uint64_t full = std::uint64_t(rules_.WaitingLimit) * 1000;
  r.Credit = std::min(full, r.Credit + std::uint64_t(std::uint32_t(now - r.CreditAt)) * rules_.GameBytesPerSecond);
  r.CreditAt = now;
  const std::uint64_t cost = std::uint64_t(charge) * 1000;
  if (cost > r.Credit || waiting + charge > rules_.HoldLimit) return true;
  r.Credit -= cost;
  return false;
}

}  // namespace tl
