// tamberlock-bot [--partner] LEVELS_DIR SEED OUT.sim [MINUTES]
// A stand-in player for sample recordings: plays the first level through the
// main window's handlers, headless, with the recorder on and a clock that
// wavers as a real machine's does. It steers under the nearest enemy and
// fires up at it, and fires at whatever stops it. With --partner the
// computer partner plays beside it as player 2. It stops a second after the
// results screen comes up, when the game is lost (alone: when it is out), or
// after MINUTES (default 5) of play. Exit status 0 when the level was won.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "play/partner/partner.h"
#include "play/recording/game_recorder.h"
#include "play/two_player.h"
#include "play/recording/recording_files.h"
#include "media/machinery/keyboard_map.h"
#include "support/quiet_doubles.h"

namespace {

using namespace tl;

struct Bot {
  test::QuietSurface Display;
  SilentSoundList Sound;
  test::QuietKeys Devices;
  RecordedInput Keys{Devices};
  NoInput NoSecondDevices;
  RecordedInput SecondKeys{NoSecondDevices};
  std::optional<Partner> Mate2;
  NoSession Net;
  ManualClock Time;
  test::QuietBoxes Boxes;
  GameAssembly Form{{Display, Sound, Keys, Net, Time, Boxes, &SecondKeys}};
  std::minstd_rand Jitter;
  Key held = Key::Other;

  explicit Bot(std::uint32_t seed) : Jitter(seed) {
    Form.Create("./", seed);
    Time.Set(seed * 7u);
  }

  // The computer partner as player 2, its commands recorded as player 2's pad.
  void TakePartner(std::uint32_t seed) {
    Mate2.emplace(Form.S, 1, seed);
    SecondKeys.SetSource(*Mate2);
    StartPartnerHere(Form.G);
  }

  // The idle loop's next frame: a little late now and then.
  void Frame() {
    const auto due = Form.DXTimer.MillisecondsToNextTick(Time.Milliseconds()).value_or(31);
    const unsigned roll = Jitter() % 100;
    Time.Advance(due + (roll < 60 ? 0 : roll < 85 ? 1 : roll < 95 ? 2 : 3 + roll % 7));
    Form.Pump();
  }
  void Press(Key k) {
    Devices.Held |= KeyboardStates([&](Key x) { return x == k; });
    Form.KeyDown(k, false);
  }
  void Release(Key k) {
    Devices.Held &= ~KeyboardStates([&](Key x) { return x == k; });
    Form.KeyUp(k);
  }
  void Tap(Key k) {
    Press(k);
    Frame();
    Release(k);
  }
  // Holds one direction key (or none), letting go of the one held before.
  void Steer(Key k) {
    if (k == held) return;
    if (held != Key::Other) Release(held);
    held = k;
    if (k != Key::Other) Press(k);
  }

  // One decision a frame.
  void Play() {
    const GameState& s = Form.S;
    const TTank& me = s.Tanks[0];
    const int cx = me.X + me.Width / 2, cy = me.Y + me.Height / 2;
    if (!me.Alive) return Frame();
    const TTank* target = nullptr;
    for (int slot = FirstEnemySlot; slot < TankSlots; ++slot) {
      const TTank& e = s.Tanks[std::size_t(slot)];
      if (e.Alive && (!target || std::abs(e.X - me.X) < std::abs(target->X - me.X))) target = &e;
    }
    // The tank keeps to the row above the wall round the house, so nothing
    // it fires sideways can reach the house.
    if (me.Y > 360) {
      Steer(Key::Up);
      return Frame();
    }
    if (!target) {
      Steer(Key::Other);
      return Frame();
    }
    const int ex = target->X + target->Width / 2, ey = target->Y + target->Height / 2;
    const auto fire = [&](std::uint8_t dir, Key face) {
      if (me.Dir != dir) {
        Steer(face);
        return Frame();
      }
      Steer(Key::Other);
      if (!me.ShotInFlight) return Tap(Key::Space);
      Frame();
    };
    const bool overHouse = cx > HomeX - 40 && cx < HomeX + HomeWidth + 40;
    if (std::abs(ex - cx) <= 6 && (ey < cy || !overHouse))
      return fire(ey < cy ? DirUp : DirDown, ey < cy ? Key::Up : Key::Down);
    if (std::abs(ey - cy) <= 6) return fire(ex < cx ? DirLeft : DirRight, ex < cx ? Key::Left : Key::Right);
    if (me.Y < 320) {
      Steer(Key::Down);
      return Frame();
    }
    // Under the enemy, shooting through whatever stands in the way.
    const int x = me.X;
    Steer(ex < cx ? Key::Left : Key::Right);
    Frame();
    if (me.X == x && !me.ShotInFlight) Tap(Key::Space);
  }
};

}  // namespace

// A player's points: the total, and the level's when they are not in it yet.
std::int32_t Points(const GameState& s, const TPlayer& p) {
  return p.TotalScore + (s.ShowResults || p.Out ? 0 : p.LevelScore);
}

int main(int argc, char** argv) {
  const bool partner = argc > 1 && std::string(argv[1]) == "--partner";
  if (partner) --argc, ++argv;
  std::uint32_t seed = 0;
  int minutes = 5;
  if (argc < 4 || std::from_chars(argv[2], argv[2] + std::string(argv[2]).size(), seed).ec != std::errc() ||
      (argc > 4 && (minutes = std::atoi(argv[4])) <= 0)) {
    std::fprintf(stderr, "usage: tamberlock-bot [--partner] LEVELS_DIR SEED OUT.sim [MINUTES]\n");
    return 2;
  }
  RecordingFiles file;
  if (const std::string error = file.AddFile(argv[3]); !error.empty()) {
    std::fprintf(stderr, "tamberlock-bot: %s\n", error.c_str());
    return 2;
  }
  Bot bot(seed);
  bot.Form.S.LevelsDir = WithTrailingSeparator(argv[1]);
  if (partner) bot.TakePartner(seed);
  GameRecorder recorder(file, bot.Keys, &bot.SecondKeys);
  bot.Time.Advance(40);
  bot.Form.DXDrawInitialize();
  recorder.Start(bot.Form, std::string("played by tamberlock-bot") + (partner ? " and the computer partner" : "") +
                               ", seed " + std::to_string(seed));
  const GameState& s = bot.Form.S;
  for (int i = 0; i < 30; ++i) bot.Frame();
  bot.Tap(Key::F1);
  for (int i = 0; i < 40; ++i) bot.Frame();
  bot.Tap(Key::Enter);
  const std::uint32_t end = bot.Time.Milliseconds() + std::uint32_t(minutes) * 60000u;
  // Beside the partner the level goes on while either of them plays.
  const auto lost = [&] { return s.GameOver || (s.Local().Out && !partner) || (s.Local().Out && s.Other().Out); };
  while (!s.ShowResults && !lost() && std::int32_t(bot.Time.Milliseconds() - end) < 0) bot.Play();
  const bool won = s.ShowResults;
  const std::int32_t time = s.LevelTime, points = Points(s, s.Local()), partnerPoints = Points(s, s.Other());
  bot.Steer(Key::Other);
  for (int i = 0; i < 32; ++i) bot.Frame();
  bot.Tap(Key::Escape);
  recorder.Finish();
  for (const std::string& error : file.Commit(true)) std::fprintf(stderr, "tamberlock-bot: %s\n", error.c_str());
  std::printf("%s after %d seconds of level time, score %d", won ? "won" : "not won", time, points);
  if (partner) std::printf(", the partner's %d", partnerPoints);
  std::printf("\n");
  return won ? 0 : 1;
}
