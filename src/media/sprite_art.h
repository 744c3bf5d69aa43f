#pragma once
#include "media/pixels.h"

// The makers of the sprite pictures. Tanks, their overlays and shots are drawn
// facing up; the other directions are the same picture turned.
namespace tl::art {

// Tanks and what is painted over them (sprite_art_tanks.cpp).
Picture SmallTank();
Picture LargeTank();
Picture BautaTank();
Picture FastTank();
Picture SmartTank();
Picture ShieldOverlay();
Picture SpeedOverlay();
Picture HoverOverlay();
Picture CarrierMarker();
Picture TankIcon();

// The map and the home base (sprite_art_map.cpp).
// Stone worn by `hits` (0 intact .. 3 nearly broken).
Picture Stone(int hits);
Picture Forest();
Picture Water();
Picture Brick();
Picture Bridge();
Picture Sand();
Picture Home(bool shielded);

// Shots, mines and power-ups (sprite_art_items.cpp).
Picture NormalShot();
Picture HardShot();
Picture FastShot();
Picture Mine();
Picture Explosion();
Picture SpeedPowerUp();
Picture ArmourPowerUp();
Picture HomeShieldPowerUp();
Picture FastAmmoPowerUp();
Picture HardAmmoPowerUp();
Picture FireAmmoPowerUp();
Picture ExtraLifePowerUp();
Picture HoverPowerUp();

// The big pictures of the screens (sprite_art_screens.cpp).
Picture GameOverPicture();
Picture HighscoreBanner();

}  // namespace tl::art
