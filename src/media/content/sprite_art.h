#pragma once
#include "media/machinery/pixels.h"
#include "media/content/sprite_draw.h"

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
// The badge over a player's tank: player 1 or 2, each in a colour of its own.
Picture PlayerMarker(int player);
Picture TankIcon();

// The house of the home base, also shown on the home-shield power-up.
constexpr Shades HouseWall{Rgb(70, 50, 30), Rgb(244, 228, 192), Rgb(222, 200, 156), Rgb(170, 148, 108)};
constexpr Shades HouseRoof{Rgb(70, 16, 12), Rgb(232, 96, 72), Rgb(190, 52, 40), Rgb(128, 30, 24)};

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

// The program's icon (sprite_art_icon.cpp) at one of the usual sizes, square,
// in IconKey where it is see-through; empty for any other size. Small sizes
// show the player's tank alone, larger ones the tank in front of the house;
// every size is a drawing enlarged by a whole factor, so it stays crisp.
constexpr Colour IconKey = Rgb(255, 0, 255);
constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};
Picture ProgramIcon(int size);

// The big pictures of the screens (sprite_art_screens.cpp).
Picture GameOverPicture();
Picture HighscoreBanner();

}  // namespace tl::art
