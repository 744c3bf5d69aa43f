#pragma once
#include <array>
#include <cstdint>

#include "media/machinery/pixels.h"

namespace tl {

constexpr int SpriteCount = 72;

// Indexes of the sprite list, named after the items (V left, H right, U up,
// N down). Groups of four run left, right, up, down, except the smart and
// hover groups, which run left, up, right, down.
enum SpriteIndex : int {
  SprSten = 0, SprSkog = 1, SprVatten = 2, SprTegel = 3,
  SprLitenV = 4, SprLitenH = 5, SprLitenU = 6, SprLitenN = 7,
  SprStorV = 8, SprStorH = 9, SprStorU = 10, SprStorN = 11,
  SprBautaV = 12, SprBautaH = 13, SprBautaU = 14, SprBautaN = 15,
  SprSnabbV = 16, SprSnabbH = 17, SprSnabbU = 18, SprSnabbN = 19,
  SprSkottV = 20, SprSkottH = 21, SprSkottU = 22, SprSkottN = 23,
  SprHemmet = 24, SprBones = 25,
  SprPuArmour = 26, SprPuSpeed = 27, SprPuHomeShield = 28, SprPuFastammo = 29, SprPuHardammo = 30, SprPuFireAmmo = 31,
  SprLitenShieldV = 32, SprLitenShieldH = 33, SprLitenShieldU = 34, SprLitenShieldN = 35,
  SprLitenSnabbV = 36, SprLitenSnabbH = 37, SprLitenSnabbU = 38, SprLitenSnabbN = 39,
  SprSkottHardV = 40, SprSkottHardH = 41, SprSkottHardU = 42, SprSkottHardN = 43,
  SprSkottSnabbV = 44, SprSkottSnabbH = 45, SprSkottSnabbU = 46, SprSkottSnabbN = 47,
  SprHemmetSkold = 48, SprPowerup = 49, SprXLife = 50, SprHighscore = 51, SprBro = 52, SprBakgrund = 53,
  SprStrvs = 54, SprSmartV = 55, SprSmartU = 56, SprSmartH = 57, SprSmartN = 58, SprSand = 59,
  SprHoverV = 60, SprHoverU = 61, SprHoverH = 62, SprHoverN = 63, SprPuHover = 64,
  SprSten2 = 65, SprSten3 = 66, SprSten4 = 67, SprMina = 68, SprExplosion = 69,
  SprPlayer1Marker = 70, SprPlayer2Marker = 71,
};

// The fixed description of each item: name, size and transparency.
struct SpriteSpec {
  const char* Name;
  std::int32_t Width, Height;
  bool Transparent;
  Colour TransparentColor;
};
extern const std::array<SpriteSpec, SpriteCount> SpriteSpecs;

// The 72 pictures of the game, addressed by index, and the 256-entry colour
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
