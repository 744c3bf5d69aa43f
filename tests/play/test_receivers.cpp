// What each message does on the side that receives it.
#include <gtest/gtest.h>

#include "play/protocol.h"
#include "play/messages_in.h"
#include "state_text.h"
#include "support/full_world.h"

namespace tl::test {
namespace {

// Wraps the text in a whole envelope with BuildEnvelope and hands it to OnMessage with the sender
// name "Anna". So every test here goes through the same envelope reading that real blocks do, not
// straight to a handler.
void Receive(Game& g, std::int32_t type, const std::string& text) {
  const std::vector<std::uint8_t> block = BuildEnvelope(type, text);
  OnMessage(g, block.data(), block.size(), "Anna");
}

// A level in play on the joining side (slot 1) of a two-player game.
class Receiving : public testing::Test {
 protected:
  // Each test gets a fresh world, so state, sound calls and sent messages never carry over between
  // tests.
  FullWorld w;
  GameState& s = w.S;

  // Puts this side on the joining side, so s.Local() is slot 1. The tests below rely on that when
  // they expect only shooter 1 to score or slot 1's start line at 400,440.
  Receiving() { w.TwoPlayer(false); }

  // Inside the class the bare name would find this member, so the free function has to be named in
  // full.
  void Receive(std::int32_t type, const std::string& text) { tl::test::Receive(w.G, type, text); }
  // Messages this side sent back over the wire, in order, as the network spy recorded them.
  const std::vector<SentMessage>& Sent() const { return w.R.Net.Sent; }
  // Every sound call in order: call name, wave, value. Tests compare the whole list, so an extra
  // or reordered call fails.
  const std::vector<SoundCall>& Sounds() const { return w.R.Sound.Calls; }
};

// Any message whose slot falls outside its table, and any type the receiver ignores, must leave
// the state, the sounds and the wire untouched.
TEST_F(Receiving, MessagesNamingNothingInTheirTablesAndUnusedTypesChangeNothing) {
  w.Tank(0, KindSmall, 200, 440, DirUp);
  w.Tank(1, KindSmall, 400, 440, DirUp);
  w.Tank(2, KindLarge, 0, 0, DirDown);
  w.Shot(2, 15, 40, DirDown);
  w.PowerUp(0, PuHomeShield, 100, 100);
  w.Block(BlockStone, 0, 200);
  w.Block(BlockBrick, 40, 200);
  s.EnemiesEntered = true;
  // The whole state as text, taken once. Each case is compared against this same text, so any
  // leftover change from an earlier case also fails.
  const std::string before = StateText(s);
  struct Case {
    std::int32_t Type;
    std::string Text;
  };
  // Two blocks are placed above, so the block count is 2 and block index 2 in "2;1;" is already
  // out of range.
  const Case cases[] = {
      {MsgTankMove, "12;1;2;3;"},        {MsgTankMove, "-1;1;2;3;"},
      {MsgTankSpawn, "12;0;0;1;1;2;0;"}, {MsgTankSpawn, "-1;0;0;1;1;2;0;"},
      {MsgShotFired, "12;12;0;0;5;0;3;1;"}, {MsgShotFired, "3;12;0;0;5;0;3;1;"},
      {MsgShotFired, "-1;2;0;0;5;0;3;1;"},  {MsgPowerUpDropped, "6;1;10;10;"},
      {MsgPowerUpDropped, "-1;1;10;10;"},   {MsgTankDestroyed, "12;0;"},
      {MsgTankDestroyed, "2;12;"},          {MsgTankDestroyed, "1;-1;"},
      {MsgBlockDestroyed, "2;1;"},          {MsgBlockDestroyed, "-1;1;"},
      {MsgBlockDestroyed, "0;12;"},         {MsgShotGone, "12;"},
      {MsgShotGone, "-1;"},                 {MsgPowerUpTaken, "6;1;"},
      {MsgPowerUpTaken, "0;12;"},           {MsgTankStep, "12;0;"},
      {MsgPlaySound, "13;0;0;"},            {MsgPlaySound, "-1;0;0;"},
      // Types the game does not use.
      {1, "0;"}, {2, "0;"}, {11, "0;"}, {13, "0;"}, {24, "0;"}, {26, "0;"}, {-15, "0;"}, {1000, "0;"},
  };
  // The cases run in sequence on one world. A single one that slips through shows up as a changed
  // state text at that case.
  for (const Case& c : cases) {
    Receive(c.Type, c.Text);
    EXPECT_EQ(StateText(s), before) << c.Type << " " << c.Text;
  }
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(Sent().empty());
}

// Byte 4 is the field the test tampers with. A declared text longer than the bytes received, or a
// block cut short, is dropped before anything is acted on.
TEST_F(Receiving, ABlockWhoseTextRunsPastItsEndIsDropped) {
  s.LevelIntro = true;
  // StartRequested is the visible sign that this Continue was acted on.
  std::vector<std::uint8_t> block = BuildEnvelope(MsgContinue, "0;");
  block[4] = 5;  // the text would run into bytes that never came
  block.resize(12);
  OnMessage(w.G, block.data(), block.size());
  EXPECT_FALSE(s.StartRequested);
  // Only the first 7 of the 12 bytes are offered, so the block ends before its text.
  OnMessage(w.G, block.data(), 7);
  EXPECT_FALSE(s.StartRequested);
  // With the length matching the two-byte text, the same 12 bytes are accepted.
  block[4] = 2;
  OnMessage(w.G, block.data(), block.size());
  EXPECT_TRUE(s.StartRequested);
}

// A move touches place and facing only. The tank was dead and stays dead.
TEST_F(Receiving, TankMoveSetsPlaceAndFacingOnly) {
  w.Tank(3, KindFast, 0, 0, DirLeft).Alive = false;
  Receive(MsgTankMove, "3;120;40;3;");
  const TTank& t = s.Tanks[3];
  EXPECT_EQ(t.X, 120);
  EXPECT_EQ(t.Y, 40);
  EXPECT_EQ(t.Dir, DirDown);
  EXPECT_FALSE(t.Alive);
  // A number too wide for 32 bits reads as 7, like any malformed field.
  Receive(MsgTankMove, "3;99999999999;-40;258;");
  EXPECT_EQ(t.X, 7);
  EXPECT_EQ(t.Y, -40);
  EXPECT_EQ(t.Dir, 2);  // a byte keeps the low eight bits
}

// Switches to the host side, so slot 1 is the other side's player and its spawn carries the
// ten-field player form.
TEST_F(Receiving, APlayerTankEntersWithAllItsValuesAndItsEngine) {
  w.TwoPlayer(true);
  s.Tanks[1].CarriesPowerUp = true;
  // Field 6 (carries a power-up) is not read for a player tank.
  Receive(MsgTankSpawn, "1;400;440;1;4;3;1;7;2;9;");
  // Width and height are not in the message; they come out as 40. The last three fields fill
  // terrain, ammunition and shot speed.
  const TTank& t = s.Tanks[1];
  EXPECT_EQ(t.Kind, KindSmall);
  EXPECT_EQ(t.X, 400);
  EXPECT_EQ(t.Y, 440);
  EXPECT_EQ(t.Width, 40);
  EXPECT_EQ(t.Height, 40);
  EXPECT_EQ(t.Armour, 4);
  EXPECT_EQ(t.Speed, 3);
  EXPECT_EQ(t.Terrain, TerrainHover);
  EXPECT_EQ(t.AmmoKind, AmmoHard);
  EXPECT_EQ(t.ShotSpeed, 9);
  EXPECT_EQ(t.Dir, DirUp);
  EXPECT_FALSE(t.CarriesPowerUp);
  EXPECT_FALSE(t.ShotInFlight);
  EXPECT_TRUE(t.Alive);
  // A player tank's entry also starts its engine sound: frequency, then play, then volume.
  EXPECT_EQ(Sounds(), (std::vector<SoundCall>{{"frequency", WaveLiten, 4900}, {"play", WaveLiten, 0},
                                             {"volume", WaveLiten, 0}}));
}

// The kind comes from field 3, and that kind's quota drops by one even from 0. So a smart tank
// turns QuotaSmart from 0 into -1. Kind 9 has no quota: all five stay put, yet the tank still
// takes kind 9.
TEST_F(Receiving, AnEnemyTakesItsKindFromTheQuotaEvenBelowZero) {
  struct Case {
    int Kind;
    std::int32_t GameState::*Quota;
  };
  const Case cases[] = {{KindLarge, &GameState::QuotaLarge}, {KindSmall, &GameState::QuotaSmall},
                        {KindFast, &GameState::QuotaFast},   {KindBauta, &GameState::QuotaBauta},
                        {KindSmart, &GameState::QuotaSmart}, {9, nullptr}};
  for (const Case& c : cases) {
    // Every quota is reset each round, so one case's decrement never shows in the next.
    s.QuotaLarge = s.QuotaSmall = s.QuotaFast = s.QuotaBauta = 2;
    s.QuotaSmart = 0;
    Receive(MsgTankSpawn, Fields({11, 320, 0, c.Kind, 4, 2, 1}));
    for (auto q : {&GameState::QuotaLarge, &GameState::QuotaSmall, &GameState::QuotaFast, &GameState::QuotaBauta,
                   &GameState::QuotaSmart}) {
      // QuotaSmart starts at 0 and the others at 2. So the expected value after a smart tank
      // enters is -1, and 1 after any of the others.
      const std::int32_t start = q == &GameState::QuotaSmart ? 0 : 2;
      EXPECT_EQ(s.*q, q == c.Quota ? start - 1 : start) << "kind " << c.Kind;
    }
    EXPECT_EQ(s.Tanks[11].Kind, c.Kind);
  }
}

// An enemy enters with a fixed direction, ground terrain and plain ammunition whatever it had
// before. Its stale ShotInFlight is cleared.
TEST_F(Receiving, AnEnemyEntersFacingDownOnTheGroundWithPlainAmmunition) {
  w.Tank(4, KindSmall, 0, 0, DirLeft).Alive = false;
  s.Tanks[4].ShotInFlight = true;
  Receive(MsgTankSpawn, "4;600;0;4;4;2;1;");
  const TTank& t = s.Tanks[4];
  EXPECT_EQ(t.X, 600);
  EXPECT_EQ(t.Y, 0);
  EXPECT_EQ(t.Kind, KindSmart);
  EXPECT_EQ(t.Armour, 4);
  EXPECT_EQ(t.Speed, 2);
  EXPECT_EQ(t.ShotSpeed, 5);
  EXPECT_EQ(t.AmmoKind, AmmoNormal);
  EXPECT_EQ(t.Terrain, TerrainGround);  // a smart tank hovers only on the host
  EXPECT_EQ(t.Dir, DirDown);
  EXPECT_TRUE(t.CarriesPowerUp);
  EXPECT_FALSE(t.ShotInFlight);
  EXPECT_TRUE(t.Alive);
  // The enemies' hum starts with the first one only.
  EXPECT_TRUE(s.EnemiesEntered);
  const std::vector<SoundCall> hum{{"looped", WaveStor, 1}, {"volume", WaveStor, -1000}, {"play", WaveStor, 0}};
  EXPECT_EQ(Sounds(), hum);
  Receive(MsgTankSpawn, "5;0;0;1;1;2;2;");
  // Field 6 is 2 here, so no power-up. The unchanged sound list shows the hum was not started a
  // second time.
  EXPECT_FALSE(s.Tanks[5].CarriesPowerUp);  // only 1 means a power-up
  EXPECT_EQ(Sounds(), hum);
}

// A player's shot sounds at volume 0 and an enemy's at -1000. The pan comes from the owner tank's
// X and width, here PanFor(600, 40).
TEST_F(Receiving, AShotFliesHereAndSoundsAtItsOwner) {
  struct Case {
    int Owner;
    std::int32_t Volume;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, -1000}, Case{11, -1000}}) {
    // Clearing the records each round leaves only this shot's three sound calls to compare.
    w.ClearRecords();
    w.Tank(c.Owner, KindSmall, 600, 100, DirLeft);
    Receive(MsgShotFired, Fields({c.Owner, c.Owner, 605, 115, 7, AmmoHard, DirRight, c.Owner >= 2 ? 1 : 0}));
    const TShot& shot = s.Shots[std::size_t(c.Owner)];
    EXPECT_TRUE(shot.Active);
    EXPECT_EQ(shot.Owner, c.Owner);
    EXPECT_EQ(shot.X, 605);
    EXPECT_EQ(shot.Y, 115);
    EXPECT_EQ(shot.Width, 10);
    EXPECT_EQ(shot.Height, 10);
    EXPECT_EQ(shot.Speed, 7);
    EXPECT_EQ(shot.Kind, AmmoHard);
    EXPECT_EQ(shot.Dir, DirRight);
    EXPECT_EQ(shot.FromEnemy, c.Owner >= 2);
    EXPECT_FALSE(s.Tanks[std::size_t(c.Owner)].ShotInFlight);
    EXPECT_EQ(Sounds(), (std::vector<SoundCall>{{"volume", WaveSkott, c.Volume},
                                               {"pan", WaveSkott, PanFor(600, 40)},
                                               {"play", WaveSkott, 0}}));
  }
}

// Field 0 (5) picks the shot slot and its recorded owner. Field 1 (3) picks the tank whose place
// pans the sound: tank 3 at x 0, not tank 5.
TEST_F(Receiving, AShotTakesItsOwnerFromField0AndItsSoundFromField1) {
  w.Tank(3, KindSmall, 0, 100, DirLeft);
  Receive(MsgShotFired, "5;3;100;100;5;0;2;1;");
  EXPECT_EQ(s.Shots[5].Owner, 5);
  EXPECT_EQ(Sounds()[1], (SoundCall{"pan", WaveSkott, PanFor(0, 40)}));
}

// Field 1 is the kind; a received power-up is always shown with 30 seconds left.
TEST_F(Receiving, APowerUpIsPlacedForThirtySeconds) {
  Receive(MsgPowerUpDropped, "5;8;579;299;");
  const TPowerUp& p = s.PowerUps[5];
  EXPECT_TRUE(p.Present);
  EXPECT_TRUE(p.Visible);
  EXPECT_EQ(p.Kind, PuFireAmmo);
  EXPECT_EQ(p.X, 579);
  EXPECT_EQ(p.Y, 299);
  EXPECT_EQ(p.SecondsLeft, 30);
}

// Losing a life with lives to spare costs one (2 to 1). The tank is put back on slot 1's start
// line facing up, with speed 2 and ground terrain, but its laid-mine count is kept. The host is
// then sent the full player spawn.
TEST_F(Receiving, OwnTankDestroyedWithLivesLeftComesBackAndTellsTheHost) {
  s.Local().Lives = 2;
  TTank& own = w.Tank(1, KindSmall, 120, 200, DirLeft);
  own.Speed = 4;
  own.Terrain = TerrainHover;
  own.MinesLaid = 2;
  Receive(MsgTankDestroyed, "1;3;");
  EXPECT_EQ(s.Local().Lives, 1);
  EXPECT_TRUE(own.Alive);
  EXPECT_EQ(own.X, 400);
  EXPECT_EQ(own.Y, 440);
  EXPECT_EQ(own.Speed, 2);
  EXPECT_EQ(own.Terrain, TerrainGround);
  EXPECT_EQ(own.Dir, DirUp);
  EXPECT_EQ(own.MinesLaid, 2);
  EXPECT_EQ(Sent(), (std::vector<SentMessage>{{MsgTankSpawn, "1;400;440;1;1;2;0;0;0;5;"}}));
  // The explosion is panned at the place the tank died, x 120, not where it comes back.
  EXPECT_EQ(Sounds(), (std::vector<SoundCall>{{"pan", WaveLitensprangs, PanFor(120, 40)},
                                             {"volume", WaveLitensprangs, 0},
                                             {"play", WaveLitensprangs, 0}}));
}

// Built per round, because whether the other player is still in decides game over. Banking gives
// 1000 + 300 = 1300, and PlayerOut "1;" is sent. With 2 and 4 queued, the bones move by 3 and 5.
TEST(ReceivingOwnTank, DestroyedWithTheLastLifeGoesOut) {
  for (bool otherStillIn : {true, false}) {
    FullWorld w;
    GameState& s = w.S;
    w.TwoPlayer(false);
    s.Local().Lives = 1;
    s.Local().LevelScore = 300;
    s.Local().TotalScore = 1000;
    s.Player(0).InGame = otherStillIn;
    w.Tank(1, KindSmall, 400, 300, DirUp);
    w.Queue({2, 4});
    Receive(w.G, MsgTankDestroyed, "1;5;");
    EXPECT_EQ(s.Local().Lives, 0);
    EXPECT_FALSE(s.Tanks[1].Alive);
    EXPECT_TRUE(s.Local().Out);
    EXPECT_FALSE(s.Player(1).InGame);
    EXPECT_EQ(s.Local().TotalScore, 1300);
    EXPECT_EQ(w.R.Net.Sent, (std::vector<SentMessage>{{MsgPlayerOut, "1;"}}));
    EXPECT_EQ(s.BonesDX, 3);
    EXPECT_EQ(s.BonesDY, 5);
    EXPECT_EQ(s.BonesY, 500);
    EXPECT_EQ(s.GameOver, !otherStillIn);
    EXPECT_EQ(s.Playing, otherStillIn);
  }
}

// Only shooter 1, this side's player, scores. A large tank from a level score of 10 gives 10 + 350
// = 360. Shooters 0 and 4 leave it at 10. The explosion sounds at -500 either way, and nothing is
// sent.
TEST_F(Receiving, AnotherTankDestroyedScoresOnlyForThisSidesShots) {
  struct Case {
    int Kind;
    std::int32_t Points;
  };
  for (const Case& c : {Case{KindLarge, 350}, Case{KindSmall, 200}, Case{KindFast, 200}, Case{KindBauta, 500},
                        Case{KindSmart, 1000}}) {
    for (int shooter : {0, 1, 4}) {
      s.Local().LevelScore = 10;
      w.ClearRecords();
      w.Tank(7, std::uint8_t(c.Kind), 320, 0, DirDown);
      Receive(MsgTankDestroyed, Fields({7, shooter}));
      EXPECT_FALSE(s.Tanks[7].Alive);
      EXPECT_EQ(s.Local().LevelScore, shooter == 1 ? 10 + c.Points : 10) << "kind " << c.Kind << " shooter " << shooter;
      EXPECT_EQ(Sounds(), (std::vector<SoundCall>{{"pan", WaveExplosion, PanFor(320, 40)},
                                                 {"volume", WaveExplosion, -500},
                                                 {"play", WaveExplosion, 0}}));
      EXPECT_TRUE(Sent().empty());
    }
  }
}

// Stone and brick vanish and score 27 and 7. A bridge stays present but turns to water for 100.
// Forest, water and sand neither change nor score. Only shots from slot 1 are credited.
TEST_F(Receiving, ABlockBreaksByItsKindAndScoresForThisSidesShots) {
  struct Case {
    std::uint8_t Kind;
    bool Present;
    std::uint8_t KindAfter;
    std::int32_t Points, Stones, Bricks, Bridges;
  };
  const Case cases[] = {
      {BlockStone, false, BlockStone, 27, 1, 0, 0},   {BlockBrick, false, BlockBrick, 7, 0, 1, 0},
      {BlockBridge, true, BlockWater, 100, 0, 0, 1},  {BlockForest, true, BlockForest, 0, 0, 0, 0},
      {BlockWater, true, BlockWater, 0, 0, 0, 0},     {BlockSand, true, BlockSand, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    for (int shooter : {1, 0}) {
      // Resetting the count makes each round place the forest guard at index 0 and the tested
      // block at index 1. So the check on block 0 proves only the named block changed.
      s.BlockCount = 0;
      s.Local().LevelScore = s.Local().StonesDestroyed = s.Local().BricksDestroyed = s.Local().BridgesDestroyed = 0;
      w.Block(BlockForest, 0, 0);
      const int b = w.Block(c.Kind, 200, 200);
      Receive(MsgBlockDestroyed, Fields({b, shooter}));
      const TBlock& block = s.Blocks[std::size_t(b)];
      const bool mine = shooter == 1;
      EXPECT_EQ(block.Present, c.Present) << int(c.Kind);
      EXPECT_EQ(block.Kind, c.KindAfter) << int(c.Kind);
      EXPECT_EQ(s.Local().LevelScore, mine ? c.Points : 0) << int(c.Kind) << " shooter " << shooter;
      EXPECT_EQ(s.Local().StonesDestroyed, mine ? c.Stones : 0);
      EXPECT_EQ(s.Local().BricksDestroyed, mine ? c.Bricks : 0);
      EXPECT_EQ(s.Local().BridgesDestroyed, mine ? c.Bridges : 0);
      EXPECT_TRUE(s.Blocks[0].Present);
    }
  }
}

// Freeing the owner's ShotInFlight is what lets that tank fire again.
TEST_F(Receiving, AShotGoneFreesItsOwner) {
  w.Shot(1, 400, 300, DirUp);
  Receive(MsgShotGone, "1;");
  EXPECT_FALSE(s.Shots[1].Active);
  EXPECT_FALSE(s.Tanks[1].ShotInFlight);
}

// Field 0 picks the power-up slot and field 1 the tank. Only the effects listed below are applied
// here. Extra life and hover change nothing, and kind 0 only removes the power-up and plays the
// fanfare.
TEST_F(Receiving, APowerUpTakenOnTheOtherSideActsHereByTheReceivingRules) {
  struct Case {
    std::uint8_t Kind;
    std::int32_t Armour, Speed, ShotSpeed;
    std::uint8_t Ammo, Terrain;
    std::int32_t Shield, Lives;
  };
  // The tank starts hovering with armour 1, speed 2, shot speed 5, hard ammunition.
  const Case cases[] = {
      {PuSpeed, 1, 3, 5, AmmoHard, TerrainHover, 0, 3},
      // Armour also sets the terrain to the power-up's kind: the tank stops hovering here.
      {PuArmour, 4, 2, 5, AmmoHard, PuArmour, 0, 3},
      {PuFastAmmo, 1, 2, 7, AmmoFast, TerrainHover, 0, 3},
      {PuHardAmmo, 1, 2, 5, AmmoHard, TerrainHover, 0, 3},
      {PuHomeShield, 1, 2, 5, AmmoHard, TerrainHover, 20, 3},
      // Extra life and hover were applied on the side that took them.
      {PuExtraLife, 1, 2, 5, AmmoHard, TerrainHover, 0, 3},
      {PuHover, 1, 2, 5, AmmoHard, TerrainHover, 0, 3},
      {PuFireAmmo, 1, 2, 5, AmmoFire, TerrainHover, 0, 3},
      {0, 1, 2, 5, AmmoHard, TerrainHover, 0, 3},
  };
  for (const Case& c : cases) {
    s.HomeShield = 0;
    w.ClearRecords();
    TTank& t = w.Tank(0, KindSmall, 100, 200, DirUp);
    t.Terrain = TerrainHover;
    t.AmmoKind = AmmoHard;
    w.PowerUp(3, c.Kind, 120, 180);
    Receive(MsgPowerUpTaken, "3;0;");
    const std::string kind = "kind " + std::to_string(c.Kind);
    EXPECT_EQ(t.Armour, c.Armour) << kind;
    EXPECT_EQ(t.Speed, c.Speed) << kind;
    EXPECT_EQ(t.ShotSpeed, c.ShotSpeed) << kind;
    EXPECT_EQ(t.AmmoKind, c.Ammo) << kind;
    EXPECT_EQ(t.Terrain, c.Terrain) << kind;
    EXPECT_EQ(s.HomeShield, c.Shield) << kind;
    EXPECT_EQ(s.Local().Lives, c.Lives) << kind;
    EXPECT_FALSE(s.PowerUps[3].Present) << kind;
    EXPECT_EQ(Sounds(), (std::vector<SoundCall>{{"pan", WaveFanfar, PanFor(100, 40)}, {"play", WaveFanfar, 0}}));
  }
}

// At speed 4 and shot speed 11 a further speed or fast-ammunition power-up leaves the values as
// they are.
TEST_F(Receiving, ASpeedOrFastAmmunitionPowerUpStopsAtItsCap) {
  TTank& t = w.Tank(0, KindSmall, 100, 200, DirUp);
  t.Speed = 4;
  t.ShotSpeed = 11;
  w.PowerUp(0, PuSpeed, 0, 0);
  w.PowerUp(1, PuFastAmmo, 0, 0);
  Receive(MsgPowerUpTaken, "0;0;");
  Receive(MsgPowerUpTaken, "1;0;");
  EXPECT_EQ(t.Speed, 4);
  EXPECT_EQ(t.ShotSpeed, 11);
}

// A step moves the tank a full 2 pixels in field 1's direction, so 100 becomes 98 facing left. The
// new place goes out as a TankMove.
TEST_F(Receiving, ATankStepIsAFullStepHere) {
  w.Tank(1, KindSmall, 100, 200, DirUp);
  Receive(MsgTankStep, "1;0;");
  EXPECT_EQ(s.Tanks[1].X, 98);
  EXPECT_EQ(s.Tanks[1].Dir, DirLeft);
  // Its turn is told like any turn of the own tank.
  EXPECT_EQ(Sent(), (std::vector<SentMessage>{{MsgTankMove, "1;98;200;0;"}}));
}

// The level comes from field 0, and the score and lives restart. This side sends nothing back.
TEST_F(Receiving, ANewGameStartsAtTheHostsLevelWithoutAWord) {
  s.LevelNumber = 1;
  s.Local().TotalScore = 500;
  Receive(MsgNewGame, "4;");
  EXPECT_EQ(s.LevelNumber, 4);
  EXPECT_TRUE(s.LevelIntro);
  EXPECT_EQ(s.Local().TotalScore, 0);
  EXPECT_EQ(s.Local().Lives, 3);
  EXPECT_TRUE(Sent().empty());
}

// Field 0 becomes the next level, while ResultsLevel keeps the level just won. The level score is
// banked, 1000 + 250 = 1250, the win count rises, the second timer stops, and remaining enemies
// are removed.
TEST_F(Receiving, ALevelWonShowsTheResultsAndNamesTheNextLevel) {
  s.LevelNumber = 2;
  s.ResultsLevel = 2;
  s.Local().LevelScore = 250;
  s.Local().TotalScore = 1000;
  s.Local().LevelsWon = 1;
  w.G.StartTimer2();
  w.Tank(5, KindLarge, 0, 0, DirDown);
  Receive(MsgLevelWon, "3;1;");
  EXPECT_EQ(s.LevelNumber, 3);
  EXPECT_EQ(s.ResultsLevel, 2);
  EXPECT_TRUE(s.ShowResults);
  EXPECT_TRUE(s.CarryOver);
  EXPECT_EQ(s.Local().LevelsWon, 2);
  EXPECT_EQ(s.Local().TotalScore, 1250);
  EXPECT_FALSE(w.G.Timer2.Enabled());
  EXPECT_FALSE(s.Tanks[5].Alive);
  EXPECT_TRUE(Sent().empty());  // the host starts the score exchange
}

TEST_F(Receiving, FlagsSetByTheOtherSide) {
  Receive(MsgContinue, "0;");
  EXPECT_TRUE(s.StartRequested);
  Receive(MsgEngineOn, "0;");
  EXPECT_TRUE(s.OtherPlayerMoving);
  Receive(MsgEngineOff, "0;");
  EXPECT_FALSE(s.OtherPlayerMoving);
}

// With the shield at 0 the home is lost: this player goes out and the tank dies, but play goes on.
TEST_F(Receiving, TheHomeDestroyedPutsThisPlayerOut) {
  w.Tank(1, KindSmall, 400, 440, DirUp);
  s.HomeShield = 0;
  Receive(MsgHomeDestroyed, "0;");
  EXPECT_TRUE(s.Local().Out);
  EXPECT_FALSE(s.Tanks[1].Alive);
  // Both players are out, but the game is not over: each may continue.
  EXPECT_FALSE(s.GameOver);
  EXPECT_TRUE(s.Playing);
}

// Scores are taken only on the results screen, and answered only while CarryOver is set. Clearing
// it on the first answer is why the host's reply to that answer sends nothing more.
TEST_F(Receiving, LevelScoresAreAnsweredOncePerWonLevel) {
  s.Local().LevelScore = 120;
  s.Local().TotalScore = 900;
  Receive(MsgLevelScores, "300;2000;");  // not on the results screen: ignored
  EXPECT_EQ(s.Other().LevelScore, 0);
  EXPECT_TRUE(Sent().empty());

  s.ShowResults = true;
  s.CarryOver = true;
  Receive(MsgLevelScores, "300;2000;");
  EXPECT_EQ(s.Other().LevelScore, 300);
  EXPECT_EQ(s.Other().TotalScore, 2000);
  EXPECT_FALSE(s.CarryOver);
  EXPECT_EQ(Sent(), (std::vector<SentMessage>{{MsgLevelScores, "120;900;"}}));
  // The host answers the answer; that one ends the exchange.
  Receive(MsgLevelScores, "300;2000;");
  EXPECT_EQ(Sent().size(), 1u);
}

// PlayerOut clears only the named player's InGame; 5 names neither. It then ends the game only
// when both players are out, which holds for any number once both are already out.
TEST_F(Receiving, PlayerOutAndBack) {
  struct Case {
    std::string Out;
    bool P1, P2, Over;
  };
  const Case cases[] = {{"0;", false, true, false}, {"1;", true, false, false}, {"5;", true, true, false}};
  for (const Case& c : cases) {
    s.Player(0).InGame = s.Player(1).InGame = true;
    Receive(MsgPlayerOut, c.Out);
    EXPECT_EQ(s.Player(0).InGame, c.P1) << c.Out;
    EXPECT_EQ(s.Player(1).InGame, c.P2) << c.Out;
    EXPECT_FALSE(s.GameOver);
  }
  // The other player goes out after this one: the game is over.
  s.Player(0).InGame = true;
  s.Player(1).InGame = false;
  Receive(MsgPlayerOut, "0;");
  EXPECT_TRUE(s.GameOver);
  EXPECT_FALSE(s.Playing);
  // A number that is no player still finds both out.
  s.GameOver = false;
  s.Playing = true;
  Receive(MsgPlayerOut, "7;");
  EXPECT_TRUE(s.GameOver);

  Receive(MsgPlayerBack, "0;");
  EXPECT_TRUE(s.Player(0).InGame);
  EXPECT_FALSE(s.Player(1).InGame);
  Receive(MsgPlayerBack, "1;");
  EXPECT_TRUE(s.Player(1).InGame);
}

// Field 0 is the wave, field 1 the volume and field 2 the pan. The calls go pan, volume, play, so
// "4;0;-2500;" sets pan -2500 and volume 0.
TEST_F(Receiving, PlaySoundTakesPanThenVolume) {
  Receive(MsgPlaySound, "4;0;-2500;");
  Receive(MsgPlaySound, "12;-300;0;");
  EXPECT_EQ(Sounds(), (std::vector<SoundCall>{{"pan", 4, -2500},
                                             {"volume", 4, 0},
                                             {"play", 4, 0},
                                             {"pan", 12, 0},
                                             {"volume", 12, -300},
                                             {"play", 12, 0}}));
}

// Pausing stops the frame and second timers and both engine sounds. Resuming restarts the timers
// and the player engine, and restarts the enemy hum only if enemies have entered.
TEST_F(Receiving, PauseStopsAndResumesBothTimersAndTheEngines) {
  w.G.EnableFrameTimer(true);
  w.G.StartTimer2();
  Receive(MsgPause, "1;");
  EXPECT_FALSE(w.G.DXTimer.Enabled());
  EXPECT_FALSE(w.G.Timer2.Enabled());
  EXPECT_EQ(Sounds(), (std::vector<SoundCall>{{"stop", WaveStor, 0}, {"stop", WaveLiten, 0}}));

  for (bool entered : {false, true}) {
    w.ClearRecords();
    s.EnemiesEntered = entered;
    Receive(MsgPause, "0;");
    EXPECT_TRUE(w.G.DXTimer.Enabled());
    EXPECT_TRUE(w.G.Timer2.Enabled());
    std::vector<SoundCall> expected{{"play", WaveLiten, 0}};
    if (entered) expected.insert(expected.end(), {{"looped", WaveStor, 1}, {"volume", WaveStor, -1000}, {"play", WaveStor, 0}});
    EXPECT_EQ(Sounds(), expected);
  }
  // Anything but 1 resumes.
  Receive(MsgPause, "x;");
  EXPECT_TRUE(w.G.DXTimer.Enabled());
}

// The chat window of the front end, as the game calls it.
class ChatSpy : public SpyFlow {
 public:
  using SpyFlow::SpyFlow;
  // Each override records its call in order, so the test sees that every line opens the window
  // before it is written.
  void ShowChat() override { Calls.push_back("ShowChat"); }
  void AppendChatLine(const std::string& line) override { Calls.push_back("line " + line); }
};

// A chat text is never read as fields, even when it looks like a TankMove. It is shown as the
// sender's name, " > ", then the text, even when empty, and the game state stays as it was.
TEST(ReceivingChat, ALineIsShownAsItCameWithTheSendersName) {
  RulesRig rig;
  ChatSpy chat(rig.Flow);
  Game g = rig.GameOn(chat, rig.Wire);
  const std::string before = StateText(rig.S);
  for (const std::string text : {"3;120;40;3;", "a > b", ""}) {
    const std::vector<std::uint8_t> block = BuildEnvelope(MsgChat, text);
    OnMessage(g, block.data(), block.size(), "Anna");
  }
  EXPECT_EQ(chat.Calls, (std::vector<std::string>{"ShowChat", "line Anna > 3;120;40;3;", "ShowChat",
                                                  "line Anna > a > b", "ShowChat", "line Anna > "}));
  EXPECT_EQ(StateText(rig.S), before);
}

}  // namespace
}  // namespace tl::test
