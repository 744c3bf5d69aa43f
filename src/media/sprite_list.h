#pragma once
#include <array>
#include <cstdint>

#include "media/pixels.h"

namespace tl {

constexpr int SpriteCount = 70;

// Indexes of the sprite list. Groups of four run left, right, up, down, except
// the smart and hover groups, which run left, up, right, down.
enum SpriteIndex : int {
  SprSten = 0, SprSkog = 1, SprVatten = 2, SprTegel = 3,
  SprLitenV = 4, SprLitenH = 5, SprLitenU = 6, SprLitenN = 7,
  SprStorV = 8, SprBautaV = 12, SprSnabbV = 16,
  SprSkottV = 20, SprHemmet = 24, SprBones = 25,
  SprPuArmour = 26, SprPuSpeed = 27, SprPuHomeShield = 28, SprPuFastammo = 29, SprPuHardammo = 30, SprPuFireAmmo = 31,
  SprLitenShieldV = 32, SprLitenSnabbV = 36, SprSkottHardV = 40, SprSkottSnabbV = 44,
  SprHemmetSkold = 48, SprPowerup = 49, SprXLife = 50, SprHighscore = 51, SprBro = 52, SprBakgrund = 53,
  SprStrvs = 54, SprSmartV = 55, SprSmartU = 56, SprSmartH = 57, SprSmartN = 58, SprSand = 59,
  SprHoverV = 60, SprHoverU = 61, SprHoverH = 62, SprHoverN = 63, SprPuHover = 64,
  SprSten2 = 65, SprSten3 = 66, SprSten4 = 67, SprMina = 68, SprExplosion = 69,
};

// The fixed description of each item: name, size and transparency.
struct SpriteSpec {
  const char* Name;
  std::int32_t Width, Height;
  bool Transparent;
  Colour TransparentColor;
};
extern const std::array<SpriteSpec, SpriteCount> SpriteSpecs;

// The 70 pictures of the game, addressed by index, and the 256-entry colour
// table built from them (the palette of 8-bit display modes).
struct SpriteList {
  std::array<SpriteItem, SpriteCount> Items;
  std::array<Colour, 256> ColourTable{};

  const SpriteItem& operator[](int index) const { return Items[std::size_t(index)]; }
  SpriteItem& operator[](int index) { return Items[std::size_t(index)]; }
  void BuildColourTable();
};

// Creates every item with its name, size and transparency and draws its picture.
void MakeSprites(SpriteList& list);

}  // namespace tl
