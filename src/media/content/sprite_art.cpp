/*
 * Fills the sprite list in two passes. First, every entry gets its name and transparency from
 * SpriteSpecs and an empty picture. Then each drawn item gets its art, and each four-direction
 * group is made by turning a single upward picture. The colour table is built last, once the
 * pictures are set.
 */
#include "media/content/sprite_art.h"

#include "media/content/sprite_draw.h"
#include "media/content/sprite_list.h"

namespace tl {

namespace {
// Quarter turns from the drawn (upward) picture to each place of a group.
constexpr int LeftRightUpDown[4] = {3, 1, 0, 2};
// The smart tank and hover groups use this order because their places run left, up, right, down
// instead of left, right, up, down.
constexpr int LeftUpRightDown[4] = {3, 0, 1, 2};

// Writes the four consecutive items from first on, with turns[i] giving the quarter turns for item
// first+i; with LeftRightUpDown, for example, item first+1 gets the picture turned once.
void PutFour(SpriteList& list, int first, const Picture& up, const int (&turns)[4]) {
  for (int i = 0; i < 4; ++i) list[first + i].Pic = art::Turned(up, turns[i]);
}
}  // namespace

void MakeSprites(SpriteList& list) {
  // This reset runs before any art is set, so an item given no art below keeps an empty picture.
  for (int i = 0; i < SpriteCount; ++i) {
    const SpriteSpec& entry = SpriteSpecs[std::size_t(i)];
    SpriteItem& item = list[i];
    item.Name = entry.Name;
    item.Transparent = entry.Transparent;
    item.TransparentColor = entry.TransparentColor;
    item.Pic = Picture();
  }
  // The four stone sprites take Stone(0) to Stone(3) in order.
  list[SprSten].Pic = art::Stone(0);
  list[SprSten2].Pic = art::Stone(1);
  list[SprSten3].Pic = art::Stone(2);
  list[SprSten4].Pic = art::Stone(3);
  list[SprSkog].Pic = art::Forest();
  list[SprVatten].Pic = art::Water();
  list[SprTegel].Pic = art::Brick();
  list[SprBro].Pic = art::Bridge();
  list[SprSand].Pic = art::Sand();
  list[SprHemmet].Pic = art::Home(false);
  list[SprHemmetSkold].Pic = art::Home(true);

  PutFour(list, SprLitenV, art::SmallTank(), LeftRightUpDown);
  PutFour(list, SprStorV, art::LargeTank(), LeftRightUpDown);
  PutFour(list, SprBautaV, art::BautaTank(), LeftRightUpDown);
  PutFour(list, SprSnabbV, art::FastTank(), LeftRightUpDown);
  PutFour(list, SprSmartV, art::SmartTank(), LeftUpRightDown);
  PutFour(list, SprLitenShieldV, art::ShieldOverlay(), LeftRightUpDown);
  PutFour(list, SprLitenSnabbV, art::SpeedOverlay(), LeftRightUpDown);
  PutFour(list, SprHoverV, art::HoverOverlay(), LeftUpRightDown);
  list[SprPowerup].Pic = art::CarrierMarker();
  list[SprPlayer1Marker].Pic = art::PlayerMarker(1);
  list[SprPlayer2Marker].Pic = art::PlayerMarker(2);
  list[SprStrvs].Pic = art::TankIcon();

  PutFour(list, SprSkottV, art::NormalShot(), LeftRightUpDown);
  PutFour(list, SprSkottHardV, art::HardShot(), LeftRightUpDown);
  PutFour(list, SprSkottSnabbV, art::FastShot(), LeftRightUpDown);
  list[SprMina].Pic = art::Mine();
  list[SprExplosion].Pic = art::Explosion();

  list[SprPuSpeed].Pic = art::SpeedPowerUp();
  list[SprPuArmour].Pic = art::ArmourPowerUp();
  list[SprPuHomeShield].Pic = art::HomeShieldPowerUp();
  list[SprPuFastammo].Pic = art::FastAmmoPowerUp();
  list[SprPuHardammo].Pic = art::HardAmmoPowerUp();
  list[SprPuFireAmmo].Pic = art::FireAmmoPowerUp();
  list[SprXLife].Pic = art::ExtraLifePowerUp();
  list[SprPuHover].Pic = art::HoverPowerUp();

  list[SprBones].Pic = art::GameOverPicture();
  list[SprHighscore].Pic = art::HighscoreBanner();
  // Item 53 `Bakgrund` stays without a picture until a background is loaded.
  list.BuildColourTable();
}

}  // namespace tl
