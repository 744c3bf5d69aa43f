#include "net_attack/measure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "media/machinery/dx_play.h"
#include "media/net/enet_session.h"
#include "net_attack/hostile_peers.h"
#include "net_attack/relay.h"

namespace tl::attack {

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

class Opener : public SessionOpener {
 public:
  Opener(std::unique_ptr<EnetService> service, std::function<bool(EnetService&)> open)
      : service_(std::move(service)), open_(std::move(open)) {}
  bool Run(OpenedSession& opened) override {
    if (!open_(*service_)) return false;
    opened.Service = std::move(service_);
    opened.PlayerName = "Measure";
    return true;
  }

 private:
  std::unique_ptr<EnetService> service_;
  std::function<bool(EnetService&)> open_;
};

// One side: when each of its messages went out, and how long the other's took.
struct Side {
  DXPlay Play;
  std::map<std::uint32_t, Clock::time_point> Sent;
  std::vector<double> Delays;  // of the messages it received
  std::uint32_t Next = 0;
};

void Report(const char* way, std::vector<double> delays) {
  if (delays.empty()) {
    std::printf("%s: nothing arrived\n", way);
    return;
  }
  std::sort(delays.begin(), delays.end());
  const auto at = [&](double share) { return delays[std::min(delays.size() - 1, std::size_t(share * double(delays.size())))]; };
  std::printf("%s: %zu messages, median %.1f ms, 95th percentile %.1f ms, longest %.1f ms\n", way, delays.size(),
              at(0.5), at(0.95), delays.back());
}

bool Open(Side& side, std::unique_ptr<EnetService> service, std::function<bool(EnetService&)> how) {
  Opener opener(std::move(service), std::move(how));
  try {
    side.Play.Open(opener);
  } catch (const SessionAborted&) {
    return false;
  }
  return true;
}

}  // namespace

int MeasureLatency(std::uint16_t port, int seconds) {
  NetSettings s = ReadNetSettings(std::getenv);
  s.Port = port;
  s.PortCount = 1;
  s.BroadcastAddress = "127.0.0.1";
  Side host, join;
  for (Side* me : {&host, &join}) {
    Side* other = me == &host ? &join : &host;
    me->Play.OnMessage = [me, other](const TDXPlayPlayer&, const std::uint8_t* data, std::size_t size) {
      std::uint32_t number;
      std::memcpy(&number, data + size - 4, 4);
      const auto sent = other->Sent.find(number);
      if (sent != other->Sent.end()) me->Delays.push_back(Ms(Clock::now() - sent->second));
    };
  }
  const auto make = [&] { return std::make_unique<EnetService>(s, EnetService::Reach::Loopback, nullptr, nullptr); };
  if (!Open(host, make(), [](EnetService& e) {
        return e.CreateSession({"Measure", DXPlay::GUID, DXPlay::MaxPlayers, true, true}, "Host") == ServiceResult::Done;
      }))
    return 1;
  Relay cable(port, std::uint16_t(port + 1));
  FoundSession through;
  through.Address = "127.0.0.1";
  through.Port = std::uint16_t(port + 1);
  if (!Open(join, make(), [&](EnetService& e) { return e.JoinSession(through, DXPlay::GUID, "Join") == ServiceResult::Done; }))
    return 1;
  const std::uint64_t fromJoin = cable.Bytes(Relay::FromPlayer), toJoin = cable.Bytes(Relay::ToPlayer);
  const std::uint64_t datagramsFrom = cable.Datagrams(Relay::FromPlayer), datagramsTo = cable.Datagrams(Relay::ToPlayer);
  const auto start = Clock::now();
  auto tick = start;
  while (Clock::now() - start < std::chrono::seconds(seconds)) {
    if (Clock::now() >= tick) {
      tick += std::chrono::milliseconds(31);
      // An idle player: engine off and where its tank stands, every tick.
      for (Side* side : {&host, &join})
        for (const auto& [type, text] : {std::pair{17, std::string("1;")}, std::pair{0, std::string("1;400;440;2;")}}) {
          side->Sent[side->Next] = Clock::now();
          // The four bytes after the text, which no copy reads, carry the message's number.
          const auto bytes = GameMessage(type, text, side->Next++);
          side->Play.SendToOthers(bytes.data(), bytes.size());
        }
    }
    host.Play.Receive();
    join.Play.Receive();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  Report("host to player", join.Delays);
  Report("player to host", host.Delays);
  const auto rate = [&](std::uint64_t bytes, std::uint64_t datagrams) {
    // UDP payload, and with the 28 bytes of IPv4 and UDP headers of each datagram.
    std::printf("%.2f KB/s (%.2f KB/s with IP and UDP headers, %.1f datagrams a second)\n", double(bytes) / elapsed / 1000,
                double(bytes + 28 * datagrams) / elapsed / 1000, double(datagrams) / elapsed);
  };
  std::printf("host to player: ");
  rate(cable.Bytes(Relay::ToPlayer) - toJoin, cable.Datagrams(Relay::ToPlayer) - datagramsTo);
  std::printf("player to host: ");
  rate(cable.Bytes(Relay::FromPlayer) - fromJoin, cable.Datagrams(Relay::FromPlayer) - datagramsFrom);
  return 0;
}

int RunRelay(std::uint16_t listen, std::uint16_t target, int seconds) {
  Relay cable(target, listen);
  std::printf("127.0.0.1:%u passes to 127.0.0.1:%u\n", listen, target);
  std::fflush(stdout);
  std::uint64_t lastFrom = 0, lastTo = 0;
  for (int s = 0; seconds <= 0 || s < seconds; ++s) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::uint64_t from = cable.Bytes(Relay::FromPlayer), to = cable.Bytes(Relay::ToPlayer);
    std::printf("%4d s  from the player %6llu bytes, to it %6llu bytes; in all %llu and %llu bytes in %llu and %llu datagrams\n",
                s + 1, static_cast<unsigned long long>(from - lastFrom), static_cast<unsigned long long>(to - lastTo),
                static_cast<unsigned long long>(from), static_cast<unsigned long long>(to),
                static_cast<unsigned long long>(cable.Datagrams(Relay::FromPlayer)),
                static_cast<unsigned long long>(cable.Datagrams(Relay::ToPlayer)));
    std::fflush(stdout);
    lastFrom = from;
    lastTo = to;
  }
  return 0;
}

}  // namespace tl::attack
