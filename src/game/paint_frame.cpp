/*
 * Paints every screen of the game from the state. The sprite choosers map a tank's kind, a shot
 * owner's ammunition, a stone's strength or a power-up's kind to a sprite, or to -1 for nothing.
 * The Paint functions draw the ground, home, shots, mines, tanks, upper layer, power-ups and HUD
 * in that order, so forest, brick and stone come after the tanks and shots. The overloads that
 * take a state and a surface draw anywhere, while the Game overloads draw on g.Display. StepBones
 * keeps the bounce's position and speed in the state between frames, and StartBones must set them
 * first.
 */
#include "game/paint_frame.h"

#include <string>

#include "game/game.h"
#include "media/content/sprite_list.h"

namespace tl {

namespace {
// Sprites by direction: left, right, up, down.
using ByDirection = int[4];
// Every lookup below indexes these tables with Dir & 3, so an entry's position in the table is its
// direction.
constexpr ByDirection SmallBody = {SprLitenV, SprLitenH, SprLitenU, SprLitenN};
constexpr ByDirection LargeBody = {SprStorV, SprStorH, SprStorU, SprStorN};
constexpr ByDirection FastBody = {SprSnabbV, SprSnabbH, SprSnabbU, SprSnabbN};
constexpr ByDirection BautaBody = {SprBautaV, SprBautaH, SprBautaU, SprBautaN};
constexpr ByDirection SmartBody = {SprSmartV, SprSmartH, SprSmartU, SprSmartN};
// The small tank's overlays.
constexpr ByDirection SpeedOverlay = {SprLitenSnabbV, SprLitenSnabbH, SprLitenSnabbU, SprLitenSnabbN};
constexpr ByDirection ShieldOverlay = {SprLitenShieldV, SprLitenShieldH, SprLitenShieldU, SprLitenShieldN};
constexpr ByDirection HoverOverlay = {SprHoverV, SprHoverH, SprHoverU, SprHoverN};
// Shots by the owner's ammunition.
constexpr ByDirection NormalShot = {SprSkottV, SprSkottH, SprSkottU, SprSkottN};
constexpr ByDirection HardShot = {SprSkottHardV, SprSkottHardH, SprSkottHardU, SprSkottHardN};
constexpr ByDirection FastShot = {SprSkottSnabbV, SprSkottSnabbH, SprSkottSnabbU, SprSkottSnabbN};

// x that centres a text of this width on a surface of the given width.
std::int32_t Centred(std::int32_t surfaceWidth, std::int32_t textWidth) {
  // The spare width is halved by RoundHalfEven in 64 bits, so the subtraction cannot overflow: a
  // 640-wide surface and a 100-wide text give 270. A text wider than the surface gives a negative
  // x.
  return RoundHalfEven(std::int64_t(surfaceWidth) - textWidth, 2);
}
}  // namespace

int TankSprite(const TTank& t) {
  // Masking keeps any Dir inside the four-entry tables. An unknown kind gives -1, and PaintTanks
  // skips the body for it.
  const int d = t.Dir & 3;
  switch (t.Kind) {
    case KindLarge: return LargeBody[d];
    case KindSmall: return SmallBody[d];
    case KindFast: return FastBody[d];
    case KindBauta: return BautaBody[d];
    case KindSmart: return SmartBody[d];
    default: return -1;
  }
}

int ShotSprite(const GameState& s, const TShot& shot) {
  const ByDirection* sprites = &NormalShot;
  // Only slots 0 and 1 are looked up for ammunition, so an enemy's shot always has the normal
  // sprite. Any ammunition other than hard or fast, fire included, also falls back to it.
  if (shot.Owner == 0 || shot.Owner == 1) {
    const std::uint8_t ammo = s.Tanks[std::size_t(shot.Owner)].AmmoKind;
    if (ammo == AmmoHard) sprites = &HardShot;
    if (ammo == AmmoFast) sprites = &FastShot;
  }
  return (*sprites)[shot.Dir & 3];
}

int StoneSprite(std::int32_t strength) {
  // Strength 4 gives SprSten and strength 1 gives SprSten4. Any strength outside 1 to 4 paints
  // nothing.
  switch (strength) {
    case 1: return SprSten4;
    case 2: return SprSten3;
    case 3: return SprSten2;
    case 4: return SprSten;
    default: return -1;
  }
}

int PowerUpSprite(std::uint8_t kind) {
  static constexpr int sprites[9] = {-1, SprPuSpeed, SprPuArmour, SprPuFastammo, SprPuHardammo,
                                     SprPuHomeShield, SprXLife, SprPuHover, SprPuFireAmmo};
  // The kind is unsigned, so only the upper bound is checked. Kind 0 and kinds above 8 give -1.
  return kind <= 8 ? sprites[kind] : -1;
}

void PaintGround(Game& g) { PaintGround(g.S, g.Display); }

void PaintGround(const GameState& s, Surface& display) {
  // Only the first BlockCount entries are read, and entries with Present cleared are skipped.
  for (std::int32_t i = 0; i < s.BlockCount; ++i) {
    const TBlock& b = s.Blocks[std::size_t(i)];
    if (!b.Present) continue;
    if (b.Kind == BlockWater) display.Draw(SprVatten, b.X, b.Y);
    else if (b.Kind == BlockBridge) display.Draw(SprBro, b.X, b.Y);
    else if (b.Kind == BlockSand) display.Draw(SprSand, b.X, b.Y);
  }
}

void PaintHome(Game& g) { PaintHome(g.S, g.Display); }

void PaintHome(const GameState& s, Surface& display) {
  // The shielded sprite shows while HomeShield is 1 or more.
  display.Draw(s.HomeShield < 1 ? SprHemmet : SprHemmetSkold, HomeX, HomeY);
}

void PaintShots(Game& g) {
  for (const TShot& shot : g.S.Shots)
    if (shot.Active) g.Display.Draw(ShotSprite(g.S, shot), shot.X, shot.Y);
}

void PaintMines(Game& g) {
  // Mine slots run from 1 up to MineSlotsInUse inclusive, and entry 0 is never painted. LayMine's
  // 0 is the "no mine" result in LayOwnMine.
  for (int m = 1; m <= MineSlotsInUse(g.S); ++m) {
    const TMine& mine = g.S.Mines[std::size_t(m)];
    if (mine.Active) g.Display.Draw(SprMina, mine.X, mine.Y);
  }
}

void PaintTanks(Game& g) {
  for (int slot = 0; slot < TankSlots; ++slot) {
    const TTank& t = g.S.Tanks[std::size_t(slot)];
    if (!t.Alive) continue;
    const int body = TankSprite(t);
    // An unknown kind skips only the body; the overlays, the badge and the power-up marker are
    // still drawn.
    if (body >= 0) g.Display.Draw(body, t.X, t.Y);
    if (t.Kind == KindSmall) {
      const int d = t.Dir & 3;
      // Only the small tank gets overlays: one for Speed above 2, one for Armour above 1, one for
      // hover terrain.
      if (t.Speed > 2) g.Display.Draw(SpeedOverlay[d], t.X, t.Y);
      if (t.Armour > 1) g.Display.Draw(ShieldOverlay[d], t.X, t.Y);
      if (t.Terrain == TerrainHover) g.Display.Draw(HoverOverlay[d], t.X, t.Y);
    }
    // A player's tank carries its player's badge, so it never looks like a small enemy.
    if (slot < FirstEnemySlot) {
      // The badge is centred on the tank: a 32-wide tank and a 12-wide badge put it at t.X + 10.
      const int badge = slot == 0 ? SprPlayer1Marker : SprPlayer2Marker;
      g.Display.Draw(badge, PixelSum(t.X, Centred(t.Width, g.Display.ItemWidth(badge))),
                     PixelSum(t.Y, Centred(t.Height, g.Display.ItemHeight(badge))));
    }
    // The marker is drawn last, over the body and the badge.
    if (t.CarriesPowerUp) g.Display.Draw(SprPowerup, t.X, t.Y);
  }
}

void PaintUpperLayer(Game& g) { PaintUpperLayer(g.S, g.Display); }

void PaintUpperLayer(const GameState& s, Surface& display) {
  for (std::int32_t i = 0; i < s.BlockCount; ++i) {
    const TBlock& b = s.Blocks[std::size_t(i)];
    if (!b.Present) continue;
    if (b.Kind == BlockForest) {
      display.Draw(SprSkog, b.X, b.Y);
    } else if (b.Kind == BlockBrick) {
      display.Draw(SprTegel, b.X, b.Y);
    } else if (b.Kind == BlockStone) {
      const int sprite = StoneSprite(b.Strength);
      if (sprite >= 0) display.Draw(sprite, b.X, b.Y);
    }
  }
}

void PaintPowerUps(Game& g) {
  for (const TPowerUp& p : g.S.PowerUps) {
    if (!p.Present || !p.Visible) continue;
    const int sprite = PowerUpSprite(p.Kind);
    if (sprite >= 0) g.Display.Draw(sprite, p.X, p.Y);
  }
}

namespace {
// At this computer a player who is out is shown on their side of the HUD,
// with the button that brings them back, while the other plays on.
void PaintOutMarkers(const GameState& s, TextCanvas& c) {
  c.SetSize(12);
  c.SetColor(Red);
  // Fixed spots on the HUD's bottom row. The second marker is right-aligned, so it ends at x 496
  // whatever its measured width.
  if (s.Local().Out) c.TextOut(48, 456, "OUT - Enter/Start");
  if (s.Other().Out) {
    static const std::string second = "OUT - Tab/Start";
    c.TextOut(496 - c.TextWidth(second), 456, second);
  }
}
}  // namespace

void PaintHud(Game& g) {
  const GameState& s = g.S;
  g.Display.Draw(SprStrvs, 10, 460);
  g.Display.Draw(SprStrvs, 600, 10);
  TextCanvas& c = g.Display.BeginText();
  c.BrushClear = true;
  c.SetColor(White);
  c.SetSize(12);
  c.TextOut(570, 456, "FPS: " + std::to_string(g.DXTimer.FrameRate()));
  c.TextOut(0, 0, "TIME: " + std::to_string(s.LevelTime));
  c.TextOut(30, 456, std::to_string(s.Local().Lives));
  // Smart tanks are not counted among the enemies still to come. A level file
  // may give any quotas, so the sum is taken in 64 bits.
  c.TextOut(620, 6, std::to_string(std::int64_t(s.QuotaSmall) + s.QuotaLarge + s.QuotaBauta + s.QuotaFast));
  // In the same-computer branch below, the second player's tank is read from slot 1.
  const TTank& own = s.Tanks[std::size_t(s.LocalPlayer)];
  if (own.Armour > 1) {
    c.SetColor(Cyan);
    c.SetSize(10);
    c.TextOut(15, 442, std::to_string(own.Armour));
  }
  // The second player on this computer has their lives and armour at the right.
  if (s.SameComputer) {
    c.SetColor(White);
    c.SetSize(12);
    c.TextOut(540, 456, std::to_string(s.Other().Lives));
    // The second player's armour shows only while that tank is alive, whereas the first player's
    // shows either way.
    if (s.Tanks[1].Armour > 1 && s.Tanks[1].Alive) {
      c.SetColor(Cyan);
      c.SetSize(10);
      c.TextOut(525, 442, std::to_string(s.Tanks[1].Armour));
    }
    PaintOutMarkers(s, c);
  }
  g.Display.EndText();
  // The second player's badge and icon are drawn after the text block is closed.
  if (s.SameComputer) {
    g.Display.Draw(SprPlayer2Marker, 502, 461);
    g.Display.Draw(SprStrvs, 520, 460);
  }
}

void PaintOverGround(Game& g) {
  PaintShots(g);
  PaintMines(g);
  PaintTanks(g);
  PaintUpperLayer(g);
  PaintPowerUps(g);
  PaintHud(g);
}

void PaintPlayFrame(Game& g) {
  // The same layer order as in play, with no world update between the ground and the rest.
  PaintGround(g);
  PaintHome(g);
  PaintOverGround(g);
}

void PaintIntro(Game& g) {
  const GameState& s = g.S;
  TextCanvas& c = g.Display.BeginText();
  c.BrushClear = true;
  const std::int32_t w = g.Display.Width();
  // Each line sets its own font, size, style and colour, so the bold first line does not carry its
  // style over. The lines sit 40 pixels apart below IntroY.
  const auto line = [&](const std::string& text, Colour colour, std::uint8_t style, std::int32_t y) {
    c.SetFont("Comic Sans MS");
    c.SetSize(20);
    c.SetStyle(style);
    c.SetColor(colour);
    c.TextOut(Centred(w, c.TextWidth(text)), y, text);
  };
  line("Level " + std::to_string(s.LevelNumber), Blue, FontBold, s.IntroY);
  line(s.LevelName, Green, 0, s.IntroY + 40);
  line("Difficulty: " + s.DifficultyText, Red, 0, s.IntroY + 80);
  g.Display.EndText();
}

void StartBones(Game& g) {
  GameState& s = g.S;
  s.BonesDX = g.Rnd(5) + 1;
  s.BonesDY = g.Rnd(5) + 1;
  // The picture is centred across the width: a 640-wide display and a 200-wide picture give x 220.
  s.BonesX = RoundHalfEven(std::int64_t(g.Display.Width()) - g.Display.ItemWidth(SprBones), 2);
  s.BonesY = 500;
}

void StepBones(Game& g) {
  GameState& s = g.S;
  const std::int32_t bw = g.Display.ItemWidth(SprBones), bh = g.Display.ItemHeight(SprBones);
  s.BonesX += s.BonesDX;
  s.BonesY += s.BonesDY;
  // An edge only turns the speed, with a fresh random size, and the position is never clamped. The
  // bottom turn comes 50 pixels early: on a 480-high display with a 100-high picture, it comes
  // once BonesY passes 330. Starting at 500, the first step already turns the picture upward.
  if (s.BonesX < 0) s.BonesDX = g.Rnd(5) + 1;
  if (g.Display.Width() - bw < s.BonesX) s.BonesDX = -(g.Rnd(5) + 1);
  if (s.BonesY < 0) s.BonesDY = g.Rnd(5) + 1;
  if (g.Display.Height() - bh < s.BonesY + 50) s.BonesDY = -(g.Rnd(5) + 1);
  g.Display.Draw(SprBones, s.BonesX, s.BonesY);
  TextCanvas& c = g.Display.BeginText();
  c.BrushClear = true;
  c.SetFont("Comic Sans MS");
  c.SetSize(20);
  c.SetStyle(FontBold);
  c.SetColor(Green);
  // The lines are built in a kept buffer: a long score must not allocate every frame.
  static std::string text;
  const auto centredUnder = [&](std::int32_t y) {
    // (bw + 2*BonesX - width)/2 centres the text under the picture: BonesX 100, a 200-wide picture
    // and a 120-wide text give x 140.
    c.TextOut(RoundHalfEven(std::int64_t(bw) + 2 * std::int64_t(s.BonesX) - c.TextWidth(text), 2), y, text);
  };
  text.assign("Your score: ");
  text += std::to_string(s.Local().TotalScore);
  centredUnder(s.BonesY + bh);
  // Two players on this computer: once both are out, the second player's score below.
  if (s.SameComputer && s.GameOver) {
    text.assign("P2 score: ");
    text += std::to_string(s.Other().TotalScore);
    centredUnder(s.BonesY + bh + 28);
  }
  g.Display.EndText();
}

}  // namespace tl
