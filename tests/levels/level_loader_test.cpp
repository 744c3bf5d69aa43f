/*
 * Tests how the game core loads a level into GameState. StartLevel reads the name, difficulty
 * text, tank quotas and the Wall0, Wall1 and later block sections, then starts the intro.
 * LoadLevel is the read on its own, ResetLevel clears one level's state, and AddBlock adds a block
 * to the map. Each test runs on the LevelTest fixture, with its own directory and level files.
 * Error boxes collect in rig.Boxes, sound calls in rig.Sound, and the frame timer state is read
 * from rig.DXTimer. The cases fix the defaults, where the block list ends, how a malformed number
 * stops the load, and the MaxBlocks cap.
 */
#include "levels/level_loader.h"

#include <gtest/gtest.h>

#include "level_fixture.h"
#include "support/level_rig.h"

namespace tl {
namespace {

using LevelLoader = test::LevelTest;

// A load writes each count both to the running quota and to the level's own copy. Both run in the
// order Small, Large, Bauta, Fast, Smart.
void ExpectQuotas(const GameState& s, std::array<std::int32_t, 5> q) {
  EXPECT_EQ((std::array{s.QuotaSmall, s.QuotaLarge, s.QuotaBauta, s.QuotaFast, s.QuotaSmart}), q);
  EXPECT_EQ((std::array{s.LevelSmall, s.LevelLarge, s.LevelBauta, s.LevelFast, s.LevelSmart}), q);
}

TEST_F(LevelLoader, AMissingOrEmptyFileGivesTheDefaultLevel) {
  // A null entry stands for no file at all: the path given is a missing.tlv that is never written.
  for (const char* text : std::initializer_list<const char*>{nullptr, "", "[LevelInfo]\n", "[Other]\nName=x\n"}) {
    SCOPED_TRACE(text ? text : "(no file)");
    // The level number set beforehand is what ResultsLevel takes, so 4 shows the number carried
    // through.
    s.LevelNumber = 4;
    StartLevel(rig.G, text ? dir.WriteLevel(4, text) : dir.Path("missing.tlv"), false);
    EXPECT_EQ(s.LevelName, "Default");
    EXPECT_EQ(s.DifficultyText, "Easy");
    // With nothing read, the quotas default to 5, 3, 3, 5 and 5.
    ExpectQuotas(s, {5, 3, 3, 5, 5});  // 21 enemies
    EXPECT_EQ(s.BlockCount, 0);
    EXPECT_EQ(s.ResultsLevel, 4);
    EXPECT_TRUE(s.LevelIntro);
    // The intro starts at row 500, whatever the file held.
    EXPECT_EQ(s.IntroY, 500);
  }
  EXPECT_TRUE(rig.Boxes.Errors.empty());
}

TEST_F(LevelLoader, ReadsTheLevelInformation) {
  Load("[LevelInfo]\nName=Two Rivers\nDifficulty=Anything at all\nSmallTanks=0\nLargeTanks=-2\n"
       "BautaTanks=1\nFastTanks=12\nSmartTanks=3\n");
  EXPECT_EQ(s.LevelName, "Two Rivers");
  EXPECT_EQ(s.DifficultyText, "Anything at all");
  // Zero and negative counts are kept as written. The checker, not the loader, objects to them.
  ExpectQuotas(s, {0, -2, 1, 12, 3});
}

TEST_F(LevelLoader, OnlyANameGivesDefaultsForTheRest) {
  Load("[LevelInfo]\nName=Lonely\n");
  EXPECT_EQ(s.LevelName, "Lonely");
  EXPECT_EQ(s.DifficultyText, "Easy");
  ExpectQuotas(s, {5, 3, 3, 5, 5});
}

TEST_F(LevelLoader, NamesMatchInAnyLetterCase) {
  Load("[levelinfo]\nNAME=Loud\nsmalltanks=2\n[wall0]\nWALLTYPE=1\nTOP=40\nleft=80\n");
  EXPECT_EQ(s.LevelName, "Loud");
  EXPECT_EQ(s.QuotaSmall, 2);
  ASSERT_EQ(s.BlockCount, 1);
  EXPECT_EQ(s.Blocks[0].X, 80);
  EXPECT_EQ(s.Blocks[0].Y, 40);
}

// Kinds outside 1 to 6 come out one below WallType's low eight bits, wrapping around. So 9 gives
// 8, 0 gives 255, -1 gives 254, and -2147483648, whose low byte is 0, gives 255. These blocks get
// no size or strength.
TEST_F(LevelLoader, BuildsEveryBlockKindWithItsSizeAndStrength) {
  const struct {
    const char* WallType;
    std::uint8_t Kind;
    std::int32_t Width, Height, Strength;
  } cases[] = {
      {"1", BlockStone, 40, 40, 4}, {"2", BlockForest, 40, 40, 0}, {"3", BlockWater, 40, 40, 0},
      {"4", BlockBrick, 20, 20, 1}, {"5", BlockBridge, 40, 40, 8}, {"6", BlockSand, 40, 40, 0},
      {"257", BlockStone, 40, 40, 4},  // only the low eight bits of the kind count
      {"9", 8, 0, 0, 0}, {"7", 6, 0, 0, 0}, {"0", 255, 0, 0, 0}, {"-1", 254, 0, 0, 0},
      {"-2147483648", 255, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.WallType);
    Load(std::string("[Wall0]\nWallType=") + c.WallType + "\nTop=60\nLeft=-20\n");
    ASSERT_EQ(s.BlockCount, 1);
    const TBlock& b = s.Blocks[0];
    EXPECT_EQ(b.Kind, c.Kind);
    EXPECT_EQ(b.X, -20);  // half outside the field, as written
    EXPECT_EQ(b.Y, 60);
    EXPECT_EQ(b.Width, c.Width);
    EXPECT_EQ(b.Height, c.Height);
    EXPECT_EQ(b.Strength, c.Strength);
    EXPECT_TRUE(b.Present);  // a kind without a size still takes its place
  }
}

// A missing Top or Left reads as 0.
TEST_F(LevelLoader, ABrickWithoutPositionLiesAtTheOrigin) {
  Load("[Wall0]\nWallType=4\n");
  ASSERT_EQ(s.BlockCount, 1);
  EXPECT_EQ(s.Blocks[0].X, 0);
  EXPECT_EQ(s.Blocks[0].Y, 0);
  EXPECT_EQ(s.Blocks[0].Width, 20);
}

// Wall sections are read in order from Wall0, and the first missing number ends the list. A
// section without WallType, or with the text ERROR, ends it too, and none of these raises an
// error.
TEST_F(LevelLoader, TheBlockListEndsAtTheFirstGapOrError) {
  const struct {
    const char* Text;
    std::int32_t Blocks;
  } cases[] = {
      {"[Wall0]\nWallType=1\n[Wall1]\nWallType=2\n[Wall3]\nWallType=3\n", 2},
      {"[Wall0]\nWallType=ERROR\n[Wall1]\nWallType=2\n", 0},
      {"[Wall0]\nTop=40\n[Wall1]\nWallType=2\n", 0},     // no WallType ends the list
      {"[Wall1]\nWallType=2\n", 0},
      {"[Wall0]\nWallType=6\n[Wall1]\nWallType=ERROR\n[Wall2]\nWallType=x\n", 1},  // Wall2 is never read
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    Load(c.Text);
    EXPECT_EQ(s.BlockCount, c.Blocks);
    EXPECT_TRUE(s.LevelIntro);
  }
  // The malformed Wall2 in the last case is never parsed, so no error box appears.
  EXPECT_TRUE(rig.Boxes.Errors.empty());
}

// Where a malformed number stops the load: what was read before stays, the rest
// keeps its old value, and the intro does not start.
TEST_F(LevelLoader, AMalformedNumberStopsTheLoadAtThatKey) {
  // The -1 values set before each load show which fields the load reached. Case three keeps 5 and
  // 3, so the quotas are read in order with SmartTanks last. IntroY is 500 once [LevelInfo] is
  // done, before any block. With Top=+20 and Left=x the error names +20, because Top is read
  // first.
  const struct {
    const char* Text;
    const char* Error;
    std::int32_t QuotaSmall, QuotaLarge, IntroY, Blocks;
  } cases[] = {
      {"[LevelInfo]\nName=N\nSmallTanks=\n", "'' is not a valid integer value", -1, -1, -1, 0},
      {"[LevelInfo]\nName=N\nSmallTanks=4\nLargeTanks=three\n", "'three' is not a valid integer value", 4, -1, -1, 0},
      {"[LevelInfo]\nName=N\nSmartTanks=1e3\n", "'1e3' is not a valid integer value", 5, 3, -1, 0},
      {"[LevelInfo]\nName=N\n[Wall0]\nWallType=1\n[Wall1]\nWallType=error\n", "'error' is not a valid integer value",
       5, 3, 500, 1},
      {"[LevelInfo]\nName=N\n[Wall0]\nWallType=\n", "'' is not a valid integer value", 5, 3, 500, 0},
      {"[LevelInfo]\nName=N\n[Wall0]\nWallType=4\nTop=+20\nLeft=x\n", "'+20' is not a valid integer value", 5, 3, 500, 0},
      {"[LevelInfo]\nName=N\n[Wall0]\nWallType=4\nLeft=1.5\n", "'1.5' is not a valid integer value", 5, 3, 500, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    rig.Boxes.Errors.clear();
    // A reset before each case removes the previous case's blocks, so Blocks counts only this
    // load's.
    ResetLevel(rig.G);
    s.LevelName = "old";
    s.QuotaSmall = s.QuotaLarge = s.IntroY = -1;
    s.StartRequested = true;
    rig.G.EnableFrameTimer(false);
    // LoadLevel is called directly, so nothing after the read, such as the intro, can hide where
    // it stopped.
    LoadLevel(rig.G, dir.WriteLevel(1, c.Text));
    EXPECT_EQ(rig.Boxes.Errors, std::vector<std::string>{c.Error});
    EXPECT_EQ(s.LevelName, "N");
    EXPECT_EQ(s.QuotaSmall, c.QuotaSmall);
    EXPECT_EQ(s.QuotaLarge, c.QuotaLarge);
    EXPECT_EQ(s.IntroY, c.IntroY);
    // StartRequested is cleared at the same point IntroY becomes 500, so it stays set only when
    // the error came first.
    EXPECT_EQ(s.StartRequested, c.IntroY != 500);  // cleared with IntroY, before the blocks
    EXPECT_EQ(s.BlockCount, c.Blocks);
    EXPECT_FALSE(s.LevelIntro);
    // The frame timer, switched off above, stays off after a failed load.
    EXPECT_FALSE(rig.DXTimer.Enabled());
  }
}

TEST_F(LevelLoader, ExtraBlocksBeyondTheMapAreIgnored) {
  std::string text;
  // Each block's Left holds its index, so the last one built shows which sections were kept.
  for (int i = 0; i < MaxBlocks + 5; ++i) text += "[Wall" + std::to_string(i) + "]\nWallType=4\nLeft=" + std::to_string(i) + "\n";
  // This malformed section lies past the cap and is never read, so no error box appears.
  text += "[Wall" + std::to_string(MaxBlocks + 5) + "]\nWallType=error\n";  // past the map: never read
  Load(text);
  EXPECT_EQ(s.BlockCount, MaxBlocks);
  EXPECT_EQ(s.Blocks[MaxBlocks - 1].X, MaxBlocks - 1);
  EXPECT_TRUE(s.LevelIntro);
  EXPECT_TRUE(rig.Boxes.Errors.empty());

  // On a full map AddBlock leaves the count at MaxBlocks.
  AddBlock(rig.G, BlockStone, 1, 1);  // a full map takes nothing more
  EXPECT_EQ(s.BlockCount, MaxBlocks);
}

TEST_F(LevelLoader, LoadingTheSameFileTwiceGivesTheSameMap) {
  const std::string path = dir.WriteLevel(1, "[Wall0]\nWallType=1\nLeft=40\n[Wall1]\nWallType=4\nTop=20\n"
                                              "[Wall2]\nWallType=5\nTop=200\nLeft=200\n");
  StartLevel(rig.G, path, false);
  // The whole array is copied, unused slots included, so the second load must leave every slot the
  // same.
  const auto first = s.Blocks;
  StartLevel(rig.G, path, false);
  ASSERT_EQ(s.BlockCount, 3);
  for (int i = 0; i < MaxBlocks; ++i) {
    const TBlock &a = first[std::size_t(i)], &b = s.Blocks[std::size_t(i)];
    EXPECT_TRUE(a.Kind == b.Kind && a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height &&
                a.Strength == b.Strength && a.Present == b.Present)
        << "block " << i;
  }
}

TEST_F(LevelLoader, ALoadSwitchesTheFrameTimerOn) {
  // A paused timer must be switched back on by the load.
  rig.G.EnableFrameTimer(false);  // paused
  Load("[LevelInfo]\nName=Wake up\n");
  EXPECT_TRUE(rig.DXTimer.Enabled());
}

TEST_F(LevelLoader, ResetClearsTheLevelButNotTheGame) {
  // Every slot is filled with values that differ from those after a reset, so any field the reset
  // leaves alone shows up.
  for (int i = 0; i < TankSlots; ++i)
    s.Tanks[std::size_t(i)] = TTank{KindBauta, 5, 6, 40, 40, 4, 1, 5, AmmoHard, true, true, DirUp, true, TerrainHover, 2};
  for (TShot& shot : s.Shots) shot = TShot{1, 2, 10, 10, 5, AmmoHard, true, 3, true, DirDown};
  for (int m = 1; m <= MineSlots; ++m) s.Mines[std::size_t(m)] = TMine{1, 2, 10, 10, true};
  for (TPowerUp& p : s.PowerUps) p = TPowerUp{PuArmour, 100, 100, true, 12, true};
  AddBlock(rig.G, BlockStone, 40, 40);
  s.HomeShield = 9;
  s.EnemiesEntered = s.GameOver = s.LevelIntro = true;
  s.Playing = s.ShowResults = s.Local().Out = s.CarryOver = true;
  s.Local().Lives = 2;
  s.LevelTime = 33;
  // The sound log is cleared, so only the reset's own calls are compared.
  rig.Sound.Calls.clear();

  ResetLevel(rig.G);

  std::vector<test::SoundCall> stops;
  // The reset stops waves 0 through 8, once each and in that order.
  for (int wave = 0; wave <= 8; ++wave) stops.push_back({"stop", wave, 0});
  EXPECT_EQ(rig.Sound.Calls, stops);
  EXPECT_FALSE(s.EnemiesEntered || s.GameOver || s.LevelIntro);
  // The game-wide flags, the lives and LevelTime belong to the game, not the level, and must
  // survive.
  EXPECT_TRUE(s.Playing && s.ShowResults && s.Local().Out && s.CarryOver);
  EXPECT_EQ(s.Local().Lives, 2);
  EXPECT_EQ(s.LevelTime, 33);
  EXPECT_EQ(s.HomeShield, 0);
  for (const TTank& t : s.Tanks) {
    EXPECT_EQ(t.Kind, KindSmall);
    EXPECT_TRUE(t.X == 0 && t.Y == 0 && t.Width == 0 && t.Height == 0 && t.Armour == 0 && t.Speed == 0 &&
                t.ShotSpeed == 0 && t.AmmoKind == 0 && !t.ShotInFlight && !t.Alive && t.Dir == DirLeft &&
                !t.CarriesPowerUp && t.Terrain == 0);
    // MinesLaid survives a reset.
    EXPECT_EQ(t.MinesLaid, 2);  // cleared only when a player tank is placed
  }
  for (const TShot& shot : s.Shots)
    EXPECT_TRUE(shot.X == 0 && shot.Y == 0 && shot.Width == 0 && shot.Height == 0 && shot.Speed == 0 &&
                shot.Kind == 0 && !shot.FromEnemy && shot.Owner == 0 && !shot.Active && shot.Dir == 0);
  for (int m = 1; m <= MineSlots; ++m) EXPECT_FALSE(s.Mines[std::size_t(m)].Active);
  for (const TPowerUp& p : s.PowerUps) {
    EXPECT_FALSE(p.Present);
    // A power-up only leaves the field; its remaining time is kept.
    EXPECT_EQ(p.SecondsLeft, 12);  // only taken off the field
  }
  EXPECT_EQ(s.BlockCount, 0);
  // The stone added above is gone: slot 0 reads as an absent forest with no strength.
  EXPECT_EQ(s.Blocks[0].Kind, BlockForest);
  EXPECT_FALSE(s.Blocks[0].Present);
  EXPECT_EQ(s.Blocks[0].Strength, 0);
}

}  // namespace
}  // namespace tl
