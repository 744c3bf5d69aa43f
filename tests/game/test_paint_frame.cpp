/*
 * Checks what the paint functions leave on a GameRig's recording display: the layering of a play
 * frame, the sprite chosen for a stone, shot or tank, the HUD, the level intro and the bouncing
 * score. Each test fills a fresh GameState through AddBlock and Tank, calls one paint function,
 * then reads the recorded sprite draws and canvas texts. DrawIndex turns a draw into its place in
 * the record, so a later index means a sprite painted over an earlier one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/paint_frame.h"
#include "media/content/sprite_list.h"
#include "support/game_rig.h"

namespace tl {
namespace {

using test::DrawCall;
using test::GameRig;

// Appends at slot BlockCount and advances the count, so blocks keep the order they were added in.
// Bricks get 20 by 20 and every other kind 40 by 40. The last field is true, so the block starts
// present; DestroyedThingsAreNotPainted clears it afterwards.
void AddBlock(GameState& s, std::uint8_t kind, std::int32_t x, std::int32_t y, std::int32_t strength) {
  TBlock& b = s.Blocks[std::size_t(s.BlockCount++)];
  b = TBlock{kind, x, y, kind == BlockBrick ? 20 : 40, kind == BlockBrick ? 20 : 40, strength, true};
}

// A live 40 by 40 tank with armour 1 and speed 2. Every other field keeps its TTank default, and
// the tests change what they need afterwards.
TTank Tank(std::uint8_t kind, std::uint8_t dir, std::int32_t x, std::int32_t y) {
  TTank t;
  t.Kind = kind;
  t.Dir = dir;
  t.X = x;
  t.Y = y;
  t.Width = t.Height = 40;
  t.Armour = 1;
  t.Speed = 2;
  t.Alive = true;
  return t;
}

// Index of the first draw of this sprite at this place, or -1.
int DrawIndex(const test::RecordingSurface& d, int item, std::int32_t x, std::int32_t y) {
  // Equality takes the whole DrawCall, so sprite, X and Y must all match. When a sprite is drawn
  // more than once, the earliest draw counts.
  const auto it = std::find(d.Draws.begin(), d.Draws.end(), DrawCall{item, x, y});
  return it == d.Draws.end() ? -1 : int(it - d.Draws.begin());
}

TEST(PaintPlayFrame, GroundUnderTanksForestAndWallsOverThem) {
  GameRig rig;
  GameState& s = rig.S;
  AddBlock(s, BlockForest, 100, 100, 0);
  AddBlock(s, BlockWater, 200, 100, 0);
  AddBlock(s, BlockBridge, 300, 100, 0);
  AddBlock(s, BlockSand, 400, 100, 0);
  AddBlock(s, BlockBrick, 500, 100, 1);
  s.Tanks[2] = Tank(KindLarge, DirDown, 100, 100);
  PaintPlayFrame(rig.G);
  const auto& d = rig.Display;
  // The ASSERT stops the test here, so the comparisons below never use a missing index of -1.
  const int tank = DrawIndex(d, 11, 100, 100);
  ASSERT_GE(tank, 0);
  EXPECT_GT(DrawIndex(d, SprSkog, 100, 100), tank) << "forest hides the tank";
  EXPECT_GT(DrawIndex(d, SprTegel, 500, 100), tank);
  // A missing ground sprite would give -1, which is below any index. The ASSERT therefore comes
  // first, so EXPECT_LT cannot pass on an absent draw.
  for (auto [item, x] : {std::pair{SprVatten, 200}, {SprBro, 300}, {SprSand, 400}}) {
    const int at = DrawIndex(d, item, x, 100);
    ASSERT_GE(at, 0) << item;
    EXPECT_LT(at, tank) << item << " lies under the tanks";
  }
  // No home block was added, yet the home base sprite is expected at HomeX, HomeY beneath the
  // tank, so the frame paints it by itself.
  EXPECT_LT(DrawIndex(d, SprHemmet, HomeX, HomeY), tank);
  EXPECT_EQ(d.DrawsWhileHeld, 0) << "no sprite while the text canvas is held";
}

TEST(PaintPlayFrame, StoneSpriteFollowsItsStrength) {
  // The table is indexed by strength 0 to 6. Strength 4 shows SprSten, 3 shows SprSten2, 2 shows
  // SprSten3 and 1 shows SprSten4; strengths 0, 5 and 6 show nothing.
  const int expected[] = {-1, SprSten4, SprSten3, SprSten2, SprSten, -1, -1};
  for (int strength = 0; strength <= 6; ++strength) {
    GameRig rig;
    AddBlock(rig.S, BlockStone, 40, 40, strength);
    PaintPlayFrame(rig.G);
    // Any draw at (40, 40) counts here, so for the -1 strengths no sprite of any kind may land on
    // the block.
    const bool painted = std::any_of(rig.Display.Draws.begin(), rig.Display.Draws.end(),
                                     [](const DrawCall& c) { return c.X == 40 && c.Y == 40; });
    EXPECT_EQ(painted, expected[strength] >= 0) << "strength " << strength;
    if (expected[strength] >= 0) {
      EXPECT_GE(DrawIndex(rig.Display, expected[strength], 40, 40), 0) << "strength " << strength;
    }
  }
}

// A brick cleared of Present, a dead tank, a present but hidden power-up and an inactive mine must
// all go undrawn, checked both by place and by sprite.
TEST(PaintPlayFrame, DestroyedThingsAreNotPainted) {
  GameRig rig;
  GameState& s = rig.S;
  AddBlock(s, BlockBrick, 0, 0, 1);
  s.Blocks[0].Present = false;
  s.Tanks[3] = Tank(KindFast, DirLeft, 80, 80);
  s.Tanks[3].Alive = false;
  s.PowerUps[0] = TPowerUp{PuSpeed, 200, 200, true, 9, false};  // blinking: hidden this second
  s.Mines[2] = TMine{300, 300, 10, 10, false};
  PaintPlayFrame(rig.G);
  for (const DrawCall& c : rig.Display.Draws) {
    EXPECT_FALSE(c.X == 0 && c.Y == 0) << c.Item;
    EXPECT_FALSE(c.X == 80 && c.Y == 80) << c.Item;
    EXPECT_NE(c.Item, SprPuSpeed);
    EXPECT_NE(c.Item, SprMina);
  }
}

// Owners 0 and 1 take their picture from their tank's current AmmoKind. Owners 4 and 11 get the
// normal-ammunition pictures whatever their tank holds: owner 4 with fast ammunition facing left
// gets 20, just as owner 0 with normal ammunition does.
TEST(ShotSprite, FollowsThePlayersCurrentAmmunitionButNeverAnEnemys) {
  GameState s;
  struct Case {
    int owner;
    std::uint8_t ownerAmmo, dir;
    int sprite;
  };
  const Case cases[] = {
      {0, AmmoNormal, DirLeft, 20}, {0, AmmoHard, DirRight, 41}, {1, AmmoFast, DirUp, 46},
      {1, AmmoFire, DirDown, 23},   {0, AmmoFast, DirDown, 47},  {4, AmmoFast, DirLeft, 20},
      {11, AmmoHard, DirUp, 22},
  };
  for (const Case& c : cases) {
    // One GameState serves every case. Each case writes its owner's AmmoKind first, so nothing
    // left from an earlier case decides the result.
    s.Tanks[std::size_t(c.owner)].AmmoKind = c.ownerAmmo;
    TShot shot;
    shot.Owner = c.owner;
    shot.Dir = c.dir;
    shot.Kind = AmmoNormal;  // the shot's own kind does not choose the picture
    EXPECT_EQ(ShotSprite(s, shot), c.sprite) << "owner " << c.owner;
  }
}

TEST(TankSprite, ByKindAndDirection) {
  // Rows are indexed by kind 0 to 4 and columns by direction 0 to 3. Unlike the other rows, the
  // row for kind 4 does not ascend: its middle entries are 57 then 56.
  const int expected[5][4] = {{8, 9, 10, 11}, {4, 5, 6, 7}, {16, 17, 18, 19}, {12, 13, 14, 15}, {55, 57, 56, 58}};
  for (std::uint8_t kind = 0; kind < 5; ++kind)
    for (std::uint8_t dir = 0; dir < 4; ++dir)
      EXPECT_EQ(TankSprite(Tank(kind, dir, 0, 0)), expected[kind][dir]) << int(kind) << " " << int(dir);
}

// The small tank and the Bauta tank get the same boosts. The whole list is compared, so nothing
// else may be drawn: five draws for the small tank in slot 5, then only the base sprite for the
// Bauta in slot 6.
TEST(PaintTanks, SmallTankOverlaysInOrderAndTheCarrierMarkerLast) {
  GameRig rig;
  TTank t = Tank(KindSmall, DirUp, 40, 80);
  t.Speed = 3;
  t.Armour = 2;
  t.Terrain = TerrainHover;
  t.CarriesPowerUp = true;
  rig.S.Tanks[5] = t;
  TTank big = Tank(KindBauta, DirLeft, 200, 80);
  big.Speed = 4;
  big.Armour = 4;
  big.Terrain = TerrainHover;
  rig.S.Tanks[6] = big;
  PaintTanks(rig.G);
  const std::vector<DrawCall> expected = {{6, 40, 80},  {38, 40, 80}, {34, 40, 80},
                                          {61, 40, 80}, {49, 40, 80}, {12, 200, 80}};
  EXPECT_EQ(rig.Display.Draws, expected) << "overlays belong to the small kind only";
}

// The enemy count at X 620 reads 3, which is QuotaSmall 1 plus QuotaFast 2, with QuotaSmart 5 left
// out. A fresh rig shows FPS: 0, and the armour number at (15, 442) appears only from armour 2 up.
TEST(PaintHud, ArmourNumberOnlyFromTwoUp) {
  for (int armour : {0, 1, 2, 7}) {
    GameRig rig;
    rig.S.Tanks[0].Armour = armour;
    rig.S.Local().Lives = 2;
    rig.S.LevelTime = 61;
    rig.S.QuotaSmall = 1;
    rig.S.QuotaFast = 2;
    rig.S.QuotaSmart = 5;  // smart tanks are not counted
    PaintHud(rig.G);
    const auto& c = rig.Display.Canvas;
    const test::TextCall* number = nullptr;
    for (const auto& t : c.Texts)
      if (t.X == 15 && t.Y == 442) number = &t;
    EXPECT_EQ(number != nullptr, armour >= 2) << armour;
    if (number) {
      EXPECT_EQ(number->Text, std::to_string(armour));
      EXPECT_EQ(number->Font.Color, Rgb(0, 255, 255));
      EXPECT_EQ(number->Font.Size, 10);
    }
    ASSERT_NE(c.Find("TIME: 61"), nullptr);
    EXPECT_EQ(c.Find("TIME: 61")->X, 0);
    ASSERT_NE(c.Find("3"), nullptr);
    EXPECT_EQ(c.Find("3")->X, 620);
    EXPECT_EQ(c.Find("2")->X, 30);
    EXPECT_EQ(c.Find("FPS: 0")->Y, 456);
  }
}

// Three quotas of 2147483647 plus 4 make 6442450945, which is beyond any 32-bit integer, so the
// sum must be formed in a wider type.
TEST(PaintHud, QuotasFromALevelFileNeverOverflowTheCount) {
  GameRig rig;
  rig.S.QuotaSmall = rig.S.QuotaLarge = rig.S.QuotaBauta = 2147483647;
  rig.S.QuotaFast = 4;
  PaintHud(rig.G);
  ASSERT_NE(rig.Display.Canvas.Find("6442450945"), nullptr);
  EXPECT_EQ(rig.Display.Canvas.Find("6442450945")->X, 620);
}

// Each line is centred on X 320. "Level 12" is 8 characters, 80 pixels, so it starts at 280; "Sand
// Trap" is 90 pixels, so it starts at 275. The lines fall 40 pixels apart from IntroY.
TEST(PaintIntro, ThreeCentredLinesInTheirFonts) {
  GameRig rig;
  rig.S.LevelNumber = 12;
  rig.S.LevelName = "Sand Trap";
  rig.S.DifficultyText = "Hard";
  rig.S.IntroY = 200;
  PaintIntro(rig.G);
  const auto& texts = rig.Display.Canvas.Texts;
  ASSERT_EQ(texts.size(), 3u);
  // The recording canvas makes every character 10 pixels wide.
  EXPECT_EQ(texts[0].Text, "Level 12");
  EXPECT_EQ(texts[0].X, 280);
  EXPECT_EQ(texts[0].Y, 200);
  EXPECT_EQ(texts[0].Font.Style, FontBold);
  EXPECT_EQ(texts[0].Font.Color, Rgb(0, 0, 255));
  EXPECT_EQ(texts[1].Text, "Sand Trap");
  EXPECT_EQ(texts[1].X, 275);
  EXPECT_EQ(texts[1].Y, 240);
  EXPECT_EQ(texts[1].Font.Style, 0);
  EXPECT_EQ(texts[2].Text, "Difficulty: Hard");
  EXPECT_EQ(texts[2].Y, 280);
  EXPECT_EQ(texts[2].Font.Color, Rgb(255, 0, 0));
  for (const auto& t : texts) {
    EXPECT_EQ(t.Font.Name, "Comic Sans MS");
    EXPECT_EQ(t.Font.Size, 20);
  }
}

// Each random draw n becomes a step of n + 1, so draws 2 and 4 give steps of 3 and 5.
TEST(StepBones, BouncesOffTheEdgesWithFreshRandomSteps) {
  GameRig rig;
  GameState& s = rig.S;
  s.Local().TotalScore = 1500;
  rig.G.Rnd.Queue(2);
  rig.G.Rnd.Queue(4);
  StartBones(rig.G);
  EXPECT_EQ(s.BonesX, 155);
  EXPECT_EQ(s.BonesY, 500);
  EXPECT_EQ(s.BonesDX, 3);
  EXPECT_EQ(s.BonesDY, 5);
  // Coming up from below the screen it turns upwards at once.
  rig.G.Rnd.Queue(0);
  // The move goes to (158, 505). Being below the screen, the next draw 0 becomes an upward step of
  // -1. "Your score: 1500" is 160 pixels wide, so it starts 80 left of X + 165.
  StepBones(rig.G);
  EXPECT_EQ(s.BonesX, 158);
  EXPECT_EQ(s.BonesY, 505);
  EXPECT_EQ(s.BonesDY, -1);
  const auto& text = rig.Display.Canvas.Texts.back();
  EXPECT_EQ(text.Text, "Your score: 1500");
  EXPECT_EQ(text.X, 158 + 165 - 80);
  EXPECT_EQ(text.Y, 505 + 146);
  EXPECT_EQ(text.Font.Style, FontBold);
  EXPECT_EQ(text.Font.Color, Rgb(0, 255, 0));
  // At the left edge a new rightward step is drawn.
  s.BonesX = 1;
  s.BonesDX = -2;
  s.BonesY = 100;
  s.BonesDY = 1;
  rig.G.Rnd.Queue(3);
  // X 1 minus 2 gives -1, and the sprite is drawn there. Draw 3 turns the step to +4, and a queue
  // left at 0 shows exactly one draw was taken.
  StepBones(rig.G);
  EXPECT_EQ(s.BonesDX, 4);
  EXPECT_EQ(rig.G.Rnd.Queued(), 0u);
  EXPECT_EQ(rig.Display.Draws.back(), (DrawCall{SprBones, -1, 101}));
}

}  // namespace
}  // namespace tl
