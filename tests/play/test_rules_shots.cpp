// Shots with the whole rules behind them: what the other side is told of fire and hits, and what the level layer makes of them.
#include <gtest/gtest.h>

#include "game/shots.h"
#include "game/tanks.h"
#include "play/protocol.h"
#include "support/full_world.h"

namespace tl::test {
namespace {

// The pan follows the firing tank's x: the player's tank at x 0 pans left, the enemy at x 600 pans
// right. The player's shot plays at volume 0 and the enemy's at -1000.
TEST(FireShot, SoundsLouderForPlayersThanForEnemies) {
  FullWorld w;
  w.Tank(0, KindSmall, 0, 100, DirUp);
  w.Tank(5, KindBauta, 600, 0, DirDown);
  FireShot(w.G, 0);
  FireShot(w.G, 5);
  EXPECT_TRUE(w.S.Shots[5].FromEnemy);
  EXPECT_EQ(w.R.Sound.Calls, (std::vector<SoundCall>{{"pan", WaveSkott, -9375},
                                                      {"volume", WaveSkott, 0},
                                                      {"play", WaveSkott, 0},
                                                      {"pan", WaveSkott, 9375},
                                                      {"volume", WaveSkott, -1000},
                                                      {"play", WaveSkott, 0}}));
  EXPECT_TRUE(w.R.Net.Sent.empty());
}

// The shot starts 15 to the right of the tank's x (400 gives 415, 320 gives 335); a downward shot
// starts 40 below the tank's y (0 gives 40). The last field is 0 for the player's shot and 1 for
// the enemy's.
TEST(FireShot, EitherSideOfATwoPlayerGameTellsTheOther) {
  FullWorld w;
  w.TwoPlayer(false);
  w.Tank(1, KindSmall, 400, 440, DirUp);
  FireShot(w.G, 1);
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgShotFired, "1;1;415;440;5;0;2;0;"}}));
  FullWorld h;
  h.TwoPlayer(true);
  h.Tank(7, KindSmall, 320, 0, DirDown);
  FireShot(h.G, 7);
  EXPECT_EQ(h.R.Net.Sent, (std::vector<SentMessage>{{MsgShotFired, "7;7;335;40;5;0;3;1;"}}));
}

// Shot 1 destroys tank 2, which carries a power-up; shot 3 hits the home base, so the local player
// is out. The four queued zeros feed the draws that follow the kill.
TEST(ShotPass, OnePlayerGameSendsNothing) {
  FullWorld w;
  w.S.EnemiesEntered = true;
  w.Block(BlockStone, 100, 100);
  w.Tank(2, KindSmall, 300, 100, DirUp).CarriesPowerUp = true;
  w.Tank(4, KindLarge, 500, 300, DirUp);  // the level goes on
  w.Shot(0, 95, 110, DirRight);
  w.Shot(1, 295, 110, DirRight);
  w.Shot(3, 300, 415, DirDown);
  w.Queue({0, 0, 0, 0});
  ShotPass(w.G);
  EXPECT_FALSE(w.S.Tanks[2].Alive);
  EXPECT_TRUE(w.S.Local().Out);
  EXPECT_TRUE(w.R.Net.Sent.empty());
}

// Messages follow slot order, and each shot's MsgShotGone comes before what that shot did. A
// surviving target only gets a sound message; its pan for the large enemy comes from its place at
// x 500.
TEST(ShotPass, TheHostTellsWhatBlocksAndTanksTook) {
  FullWorld w;
  w.TwoPlayer(true);
  w.Block(BlockStone, 100, 100);
  w.Block(BlockBrick, 100, 300);
  w.Tank(1, KindSmall, 300, 100, DirUp);
  w.Tank(5, KindLarge, 500, 100, DirUp);
  w.Shot(0, 95, 110, DirRight);   // the stone survives
  w.Shot(1, 495, 110, DirRight);  // the other player's shot: the large enemy survives
  w.Shot(2, 95, 305, DirRight);   // the brick breaks
  w.Shot(3, 295, 110, DirRight);  // the other player's tank is destroyed
  w.Shot(4, 3, 200, DirLeft);     // leaves the field
  ShotPass(w.G);
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{
                              {MsgShotGone, "0;"},
                              {MsgPlaySound, "5;0;0;"},
                              {MsgShotGone, "1;"},
                              {MsgPlaySound, "4;0;" + std::to_string(PanFor(500, 40)) + ";"},
                              {MsgShotGone, "2;"},
                              {MsgBlockDestroyed, "1;2;"},
                              {MsgShotGone, "3;"},
                              {MsgTankDestroyed, "1;3;"},
                              {MsgShotGone, "4;"},
                          }));
  // The other player's tank is that side's business: no life is lost here.
  EXPECT_EQ(w.Flow.Count("LoseLocalTank"), 0);
  EXPECT_EQ(w.S.Local().Lives, 3);
}

// The quota of one Bauta lets a replacement come in. After the kill come the dropped power-up,
// then the replacement's spawn and its first move.
TEST(ShotPass, TheHostTellsAKillItsPowerUpAndTheReplacement) {
  FullWorld w;
  w.TwoPlayer(true);
  w.S.EnemiesEntered = true;
  w.S.QuotaBauta = 1;
  w.Tank(6, KindSmall, 500, 300, DirUp).CarriesPowerUp = true;
  w.Shot(0, 495, 305, DirRight);
  w.Queue({5, 100, 50, 1, 2, 4});  // power-up kind 6 at (100, 50); entry point 1; Bauta; carries
  ShotPass(w.G);
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{
                              {MsgShotGone, "0;"},
                              {MsgTankDestroyed, "6;0;"},
                              {MsgPowerUpDropped, "0;6;100;50;"},
                              {MsgTankSpawn, "2;320;0;3;4;1;1;"},
                              {MsgTankMove, "2;320;0;0;"},
                          }));
}

// The home base hit by shot 7 ends the pass, so shot 8 is never flown or tested and stays active.
// The player is out, but that alone is not game over.
TEST(ShotPass, TheHostTellsTheHomeBaseHitAfterTheShot) {
  FullWorld w;
  w.TwoPlayer(true);
  w.Shot(7, 300, 415, DirDown);
  w.Shot(8, 3, 200, DirLeft);  // would leave the field, but the pass has ended
  ShotPass(w.G);
  EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgShotGone, "7;"}, {MsgHomeDestroyed, "0;"}}));
  EXPECT_TRUE(w.S.Shots[8].Active);
  EXPECT_TRUE(w.S.Local().Out);
  EXPECT_FALSE(w.S.GameOver);
}

// On the joining side, shots only fly: shot 0 moves 95 to 100 and shot 2 moves 415 to 420 at speed
// 5. The block keeps its strength of 4 and the tank stays alive. The shot leaving the field clears
// its owner's ShotInFlight.
TEST(FlyShots, JoiningSideFliesWithoutHitTestsAndEndsSilently) {
  FullWorld w;
  w.TwoPlayer(false);
  w.Block(BlockStone, 100, 100);
  w.Tank(3, KindSmall, 300, 100, DirUp);
  w.Shot(0, 95, 110, DirRight);
  w.Shot(1, 295, 110, DirRight);
  w.Shot(2, 300, 415, DirDown);
  w.Shot(4, 3, 200, DirLeft);
  FlyShots(w.G);
  EXPECT_TRUE(w.S.Blocks[0].Present);
  EXPECT_EQ(w.S.Blocks[0].Strength, 4);
  EXPECT_TRUE(w.S.Tanks[3].Alive);
  EXPECT_EQ(w.S.Shots[0].X, 100);
  EXPECT_EQ(w.S.Shots[2].Y, 420);
  EXPECT_FALSE(w.S.Shots[4].Active);
  EXPECT_FALSE(w.S.Tanks[4].ShotInFlight);
  EXPECT_FALSE(w.S.Local().Out);
  EXPECT_TRUE(w.R.Net.Sent.empty());
  EXPECT_TRUE(w.R.Sound.Calls.empty());
}

// The enemy at 285, 425 lies in the path of shot 3 too, but the home base is tested first. The
// pass ends on that hit, so the enemy keeps its armour of 1.
TEST(ShotPass, TheHomeBaseComesBeforeTanksAndEndsThePass) {
  FullWorld w;
  TTank& enemy = w.Tank(4, KindSmall, 285, 425, DirUp);
  w.Shot(2, 100, 100, DirDown);
  w.Shot(3, 300, 415, DirDown);
  w.Shot(5, 100, 200, DirDown);
  ShotPass(w.G);
  EXPECT_EQ(w.Flow.Count("HomeLost"), 1);
  EXPECT_TRUE(w.S.Local().Out);
  EXPECT_FALSE(w.S.Shots[3].Active);
  EXPECT_TRUE(enemy.Alive);
  EXPECT_EQ(enemy.Armour, 1);
  // Slot 2 flew before the hit; slot 5 neither flew nor was tested.
  EXPECT_EQ(w.S.Shots[2].Y, 105);
  EXPECT_EQ(w.S.Shots[5].Y, 200);
}

// The player's own shot, 300, 411 heading down, reaches the home base just as an enemy shot would.
TEST(ShotPass, APlayersOwnShotDestroysTheHomeBase) {
  FullWorld w;
  w.Tank(0, KindSmall, 300, 300, DirDown);
  w.Shot(0, 300, 411, DirDown);
  ShotPass(w.G);
  EXPECT_TRUE(w.S.Local().Out);
}

// Losing the life takes lives from 3 to 2 and puts the tank back at x 200, alive.
TEST(ShotPass, EnemyShotDestroysTheLocalTankAndALifeIsLost) {
  FullWorld w;
  w.Tank(0, KindSmall, 100, 100, DirUp);
  w.Shot(2, 95, 110, DirRight);
  ShotPass(w.G);
  EXPECT_EQ(w.Flow.Count("LoseLocalTank"), 1);
  EXPECT_EQ(w.S.Local().Lives, 2);
  EXPECT_TRUE(w.S.Tanks[0].Alive);  // back on its start line
  EXPECT_EQ(w.S.Tanks[0].X, 200);
}

}  // namespace
}  // namespace tl::test
