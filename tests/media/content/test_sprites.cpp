// The drawn sprite list: names, sizes and colour keys of every item, tanks that
// face their direction, overlays that let the tank show, and the colour table.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>

#include "media/content/sprite_list.h"

namespace tl {
namespace {

class Sprites : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The function-local static is drawn once for the whole suite and outlives every test. list
    // points at it, so all tests read the same pictures.
    static SpriteList built;
    MakeSprites(built);
    list = &built;
  }
  static const SpriteList* list;

  static const SpriteItem& Item(int i) { return (*list)[i]; }
  // A pixel counts as see-through when it equals the item's own TransparentColor, whatever that
  // colour is.
  static bool IsKey(int i, int x, int y) { return Item(i).Pic.At(x, y) == Item(i).TransparentColor; }
  // Integer percentage rounded down: 400 key pixels in a 40x40 picture of 1600 give 25.
  static int KeyPercent(int i) {
    const Picture& p = Item(i).Pic;
    const auto keys = std::count(p.Pixels.begin(), p.Pixels.end(), Item(i).TransparentColor);
    return int(keys * 100 / std::ptrdiff_t(p.Pixels.size()));
  }
};
const SpriteList* Sprites::list = nullptr;

// A square picture turned a quarter clockwise.
Picture TurnedClockwise(const Picture& p) {
  // Pixel (x, y) moves to (Width-1-y, x): in a 40-wide picture the top-left (0,0) lands at (39,0),
  // the top-right corner. The output keeps width and height as they are, so only a square input
  // comes out whole.
  Picture out(p.Width, p.Height);
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x) out.Set(p.Width - 1 - y, x, p.At(x, y));
  return out;
}

bool Same(const Picture& a, const Picture& b) {
  // Two pictures are the same only when the size and every pixel match.
  return a.Width == b.Width && a.Height == b.Height && a.Pixels == b.Pixels;
}

void ExpectAllDifferent(const SpriteList& list, std::initializer_list<int> items) {
  for (int a : items)
    for (int b : items) {
      // Each unordered pair is compared once, so five items make ten comparisons. A failure names
      // both items.
      if (a < b) {
        EXPECT_FALSE(Same(list[a].Pic, list[b].Pic)) << list[a].Name << " and " << list[b].Name;
      }
    }
}

TEST_F(Sprites, EveryItemHasTheNameSizeAndKeyOfTheTable) {
  // Every drawn item matches its SpriteSpecs row, and its pixel buffer holds exactly Width*Height
  // entries, e.g. 1600 for a 40x40 tile.
  for (int i = 0; i < SpriteCount; ++i) {
    const SpriteSpec& entry = SpriteSpecs[std::size_t(i)];
    SCOPED_TRACE(std::to_string(i) + " " + entry.Name);
    EXPECT_EQ(Item(i).Name, entry.Name);
    EXPECT_EQ(Item(i).Transparent, entry.Transparent);
    EXPECT_EQ(Item(i).TransparentColor, entry.TransparentColor);
    EXPECT_EQ(Item(i).Pic.Width, entry.Width);
    EXPECT_EQ(Item(i).Pic.Height, entry.Height);
    EXPECT_EQ(Item(i).Pic.Pixels.size(), std::size_t(entry.Width) * std::size_t(entry.Height));
  }
  // The background item is drawn with no pixels at all.
  EXPECT_TRUE(Item(SprBakgrund).Pic.Empty());
}

TEST_F(Sprites, TheTableHoldsTheGameNamesSizesAndKeys) {
  struct Row {
    int Index;
    const char* Name;
    int W, H;
    bool Transparent;
    Colour Key;
  };
  const Row rows[] = {
      {0, "Sten", 40, 40, false, Black},           {1, "Skog", 40, 40, true, White},
      {3, "Tegel", 20, 20, false, Black},          {5, "Liten höger", 40, 40, true, White},
      {24, "Hemmet", 80, 60, false, Black},        {25, "Bones", 330, 146, true, Rgb(212, 208, 200)},
      {43, "Skott ner hårt", 10, 10, true, White}, {48, "Hemmet med sköld", 80, 60, false, Black},
      {51, "Highscore", 305, 64, true, White},     {53, "Bakgrund", 0, 0, true, Black},
      {54, "Strvs", 15, 15, true, Black},          {56, "smartu", 40, 40, true, White},
      {62, "hoverh", 40, 40, true, White},         {67, "sten4", 40, 40, true, White},
      {68, "mina", 10, 10, true, White},           {69, "explosion", 20, 20, true, White},
  };
  for (const Row& r : rows) {
    const SpriteSpec& entry = SpriteSpecs[std::size_t(r.Index)];
    SCOPED_TRACE(r.Index);
    EXPECT_STREQ(entry.Name, r.Name);
    EXPECT_EQ(entry.Width, r.W);
    EXPECT_EQ(entry.Height, r.H);
    EXPECT_EQ(entry.Transparent, r.Transparent);
    // The key colour is checked only for transparent rows.
    if (r.Transparent) {
      EXPECT_EQ(entry.TransparentColor, r.Key);
    }
  }
}

TEST_F(Sprites, DrawingAgainGivesTheSamePictures) {
  // MakeSprites gives the same result each time: a list drawn from scratch equals the suite's list
  // pixel for pixel.
  SpriteList again;
  MakeSprites(again);
  for (int i = 0; i < SpriteCount; ++i) EXPECT_TRUE(Same(again[i].Pic, Item(i).Pic)) << i;
}

// The directional groups: first index and whether they run left, up, right, down.
struct Group {
  const char* What;
  int First;
  bool LeftUpRightDown;
};
const Group DirectionGroups[] = {
    {"small", SprLitenV, false},         {"large", SprStorV, false},      {"Bauta", SprBautaV, false},
    {"fast", SprSnabbV, false},          {"smart", SprSmartV, true},      {"shield", SprLitenShieldV, false},
    {"speed", SprLitenSnabbV, false},    {"hover", SprHoverV, true},      {"shot", SprSkottV, false},
    {"hard shot", SprSkottHardV, false}, {"fast shot", SprSkottSnabbV, false},
};

struct Facing {
  int Left, Right, Up, Down;
};
Facing Places(const Group& g) {
  // The first order puts up at First+1 and right at First+2. The second puts right at First+1 and
  // up at First+2. In both, left is First and down is First+3.
  return g.LeftUpRightDown ? Facing{g.First, g.First + 2, g.First + 1, g.First + 3}
                           : Facing{g.First, g.First + 1, g.First + 2, g.First + 3};
}

TEST_F(Sprites, EachDirectionIsTheUpwardPictureTurned) {
  for (const Group& g : DirectionGroups) {
    SCOPED_TRACE(g.What);
    const Facing f = Places(g);
    const Picture& up = Item(f.Up).Pic;
    // Turning up once, twice and three times must give right, down and left. The inequality checks
    // stop a picture that looks the same after turning from passing trivially.
    const Picture right = TurnedClockwise(up), down = TurnedClockwise(right), left = TurnedClockwise(down);
    EXPECT_TRUE(Same(Item(f.Right).Pic, right));
    EXPECT_TRUE(Same(Item(f.Down).Pic, down));
    EXPECT_TRUE(Same(Item(f.Left).Pic, left));
    EXPECT_FALSE(Same(up, right));
    EXPECT_FALSE(Same(up, down));
    EXPECT_FALSE(Same(right, left));
  }
}

TEST_F(Sprites, TanksAndShotsPointTheirGunForwards) {
  // Facing up, something reaches the top edge near the middle (the gun, the
  // prow or the nose of the shot), while the top corners stay see-through.
  for (const Group& g : DirectionGroups) {
    // The overlay groups are checked separately below, since they are painted over a tank.
    if (std::string(g.What) == "shield" || std::string(g.What) == "speed" || std::string(g.What) == "hover") continue;
    SCOPED_TRACE(g.What);
    const int up = Places(g).Up, w = Item(up).Pic.Width;
    bool front = false;
    // Scans the eight columns around the middle, x 16 to 23 for a 40-wide picture, in the top two
    // rows.
    for (int x = w / 2 - 4; x < w / 2 + 4; ++x) front = front || !IsKey(up, x, 0) || !IsKey(up, x, 1);
    EXPECT_TRUE(front);
    EXPECT_TRUE(IsKey(up, 0, 0));
    EXPECT_TRUE(IsKey(up, w - 1, 0));
    // For a width of 40 the probe is (20, 24), a little below the centre.
    EXPECT_FALSE(IsKey(up, w / 2, w / 2 + w / 10)) << "the body has a hole in its middle";
  }
}

TEST_F(Sprites, EveryKindOfTankShotStoneAndPowerUpLooksDifferent) {
  // Within each set every pair must differ, so no two kinds share a picture.
  ExpectAllDifferent(*list, {SprLitenU, SprStorU, SprBautaU, SprSnabbU, SprSmartU});
  ExpectAllDifferent(*list, {SprSkottU, SprSkottHardU, SprSkottSnabbU, SprMina});
  ExpectAllDifferent(*list, {SprSten, SprSten2, SprSten3, SprSten4});
  ExpectAllDifferent(*list, {SprPuSpeed, SprPuArmour, SprPuFastammo, SprPuHardammo, SprPuHomeShield, SprXLife,
                             SprPuHover, SprPuFireAmmo});
}

TEST_F(Sprites, OverlaysLeaveTheSmallTankInSight) {
  // Painted over the small tank at the same point: open corners and an open
  // middle, so the turret beneath still shows.
  for (int first : {int(SprLitenShieldV), int(SprLitenSnabbV), int(SprHoverV)})
    for (int i = first; i < first + 4; ++i) {
      SCOPED_TRACE(i);
      // The corners are tested at 0 and 39, which fits the 40-pixel overlays. (20,20) and (19,23)
      // lie in the open middle.
      EXPECT_TRUE(IsKey(i, 0, 0) && IsKey(i, 39, 0) && IsKey(i, 0, 39) && IsKey(i, 39, 39));
      EXPECT_TRUE(IsKey(i, 20, 20) && IsKey(i, 19, 23));
      EXPECT_GT(KeyPercent(i), 60);
    }
  // Row 20 at x 10 and x 30 must be see-through on the power-up overlay.
  EXPECT_TRUE(IsKey(SprPowerup, 10, 20) && IsKey(SprPowerup, 30, 20));
  EXPECT_GT(KeyPercent(SprPowerup), 70);
}

TEST_F(Sprites, ForestHidesMostOfATankButShowsItThroughGaps) {
  // Open corners and a solid middle, with 6 to 39 percent key, hide most of a tank while leaving
  // gaps.
  EXPECT_TRUE(IsKey(SprSkog, 0, 0) && IsKey(SprSkog, 39, 0) && IsKey(SprSkog, 0, 39) && IsKey(SprSkog, 39, 39));
  EXPECT_FALSE(IsKey(SprSkog, 20, 20));
  EXPECT_GT(KeyPercent(SprSkog), 5);
  EXPECT_LT(KeyPercent(SprSkog), 40);
}

TEST_F(Sprites, GroundAndWallsCoverTheirWholeBox) {
  // Opaque pictures show no unpainted black, and sand (keyed on white) has no
  // hole through which the black field would show under a tank.
  for (int i : {int(SprSten), int(SprVatten), int(SprTegel), int(SprHemmet), int(SprHemmetSkold), int(SprBro),
                int(SprSten2), int(SprSten3)}) {
    SCOPED_TRACE(Item(i).Name);
    ASSERT_FALSE(Item(i).Transparent);
    const Picture& p = Item(i).Pic;
    // These items are opaque, so any black pixel would be a spot left unpainted.
    EXPECT_EQ(std::count(p.Pixels.begin(), p.Pixels.end(), Black), 0);
  }
  // Sand is checked both by its key percentage and by a raw count of white pixels.
  EXPECT_EQ(KeyPercent(SprSand), 0);
  const Picture& sand = Item(SprSand).Pic;
  EXPECT_EQ(std::count(sand.Pixels.begin(), sand.Pixels.end(), White), 0);
}

TEST_F(Sprites, NearlyBrokenStoneHasHolesButStillStands) {
  // The last stone stage must be between 11 and 49 percent see-through.
  EXPECT_GT(KeyPercent(SprSten4), 10);
  EXPECT_LT(KeyPercent(SprSten4), 50);
}

TEST_F(Sprites, KeyedPicturesKeepTheirKeyOnlyWhereMeant) {
  // Corners of the round power-up plates, the HUD icon and the big pictures
  // are see-through; their middles are not.
  for (int i : {int(SprPuArmour), int(SprPuSpeed), int(SprPuHomeShield), int(SprPuFastammo), int(SprPuHardammo),
                int(SprPuFireAmmo), int(SprXLife), int(SprPuHover), int(SprStrvs), int(SprBones), int(SprHighscore),
                int(SprMina), int(SprExplosion)}) {
    SCOPED_TRACE(Item(i).Name);
    const int w = Item(i).Pic.Width, h = Item(i).Pic.Height;
    // All four corners must be key, yet under 90 percent of the picture, so each item still shows
    // something.
    EXPECT_TRUE(IsKey(i, 0, 0) && IsKey(i, w - 1, 0) && IsKey(i, 0, h - 1) && IsKey(i, w - 1, h - 1));
    EXPECT_LT(KeyPercent(i), 90);
  }
  // The round power-up plates are held to under 10 percent key, much tighter than the other items.
  for (int i : {int(SprPuArmour), int(SprPuSpeed), int(SprPuHomeShield), int(SprPuFastammo), int(SprPuHardammo),
                int(SprPuFireAmmo), int(SprXLife), int(SprPuHover)}) {
    EXPECT_LT(KeyPercent(i), 10) << Item(i).Name;
  }
}

TEST_F(Sprites, ColourTableStartsWithBlackAndHoldsTheCommonColours) {
  const auto& table = list->ColourTable;
  EXPECT_EQ(table[0], Black);
  std::set<Colour> seen;
  // Index 0 is checked apart from the rest. Further black entries are skipped, so only non-black
  // colours must be unique, and more than 200 of them are wanted.
  for (std::size_t i = 1; i < table.size(); ++i)
    if (table[i] != Black) {
      EXPECT_TRUE(seen.insert(table[i]).second) << "colour listed twice at " << i;
    }
  EXPECT_GT(seen.size(), 200u);
  EXPECT_TRUE(seen.count(White)) << "the key of most items";
}

}  // namespace
}  // namespace tl
