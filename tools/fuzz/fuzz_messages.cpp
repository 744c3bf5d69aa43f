// libFuzzer target: one message from the other player, as the session layer
// hands it over, received on a live game. Every input starts from the same
// battle in full swing (every table full), once on the host and once on the
// joining side, and the world then runs two frames on what the message left.
#include <cstddef>
#include <cstdint>

#include "play/messages_in.h"
#include "play/two_player.h"
#include "support/battlefield.h"
#include "support/quiet_doubles.h"

namespace {

class LiveGame {
 public:
  explicit LiveGame(bool host) {
    tl::StartTwoPlayer(rig_.Form.G, host);
    tl::test::BuildBattlefield(rig_.Form.S, true);
    rig_.Form.S.Player(0).InGame = rig_.Form.S.Player(1).InGame = true;
    start_ = rig_.Form.S;
  }

  void Receive(const std::uint8_t* data, std::size_t size) {
    tl::GameAssembly& form = rig_.Form;
    form.S = start_;
    form.Rnd.ClearQueue();
    form.Rnd.Seed(1);
    // A pause or a won level from an earlier input must not stop this one's frames.
    form.G.EnableFrameTimer(true);
    form.Timer1.Stop();
    form.G.StartTimer2();
    tl::OnMessage(form.G, data, size, "Fuzz");
    rig_.Ticks(2);
  }

 private:
  tl::test::QuietRig rig_;
  tl::GameState start_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static LiveGame host(true), joining(false);
  host.Receive(data, size);
  joining.Receive(data, size);
  return 0;
}
