/*
 * Holds the fixed table of sprite descriptions (name, width, height, transparency flag and key
 * colour) and builds the shared 256-colour table from the finished pictures. BuildColourTable
 * reads every item's pixels, so it has to run after the pictures are drawn. It ranks colours by
 * how many pixels use them across all items and keeps black at entry 0.
 */
#include "media/content/sprite_list.h"

#include <algorithm>
#include <map>
#include <vector>

namespace tl {

namespace {
// This key colour is used only by the Bones entry, in place of the White or Black the others use.
constexpr Colour BonesKey = Rgb(212, 208, 200);
}

// Position i describes the sprite whose SpriteIndex value is i, so entries must keep the enum's
// order. Bakgrund is listed with a size of 0 by 0.
const std::array<SpriteSpec, SpriteCount> SpriteSpecs = {{
    {"Sten", 40, 40, false, Black},
    {"Skog", 40, 40, true, White},
    {"Vatten", 40, 40, false, Black},
    {"Tegel", 20, 20, false, Black},
    {"Liten vänster", 40, 40, true, White},
    {"Liten höger", 40, 40, true, White},
    {"Liten upp", 40, 40, true, White},
    {"Liten ner", 40, 40, true, White},
    {"Stor vänster", 40, 40, true, White},
    {"Stor höger", 40, 40, true, White},
    {"Stor upp", 40, 40, true, White},
    {"Stor ner", 40, 40, true, White},
    {"Bauta vänster", 40, 40, true, White},
    {"Bauta höger", 40, 40, true, White},
    {"Bauta upp", 40, 40, true, White},
    {"Bauta ner", 40, 40, true, White},
    {"Snabb vänster", 40, 40, true, White},
    {"Snabb höger", 40, 40, true, White},
    {"Snabb upp", 40, 40, true, White},
    {"Snabb ner", 40, 40, true, White},
    {"Skott vänster", 10, 10, true, White},
    {"Skott höger", 10, 10, true, White},
    {"Skott upp", 10, 10, true, White},
    {"Skott ner", 10, 10, true, White},
    {"Hemmet", 80, 60, false, Black},
    {"Bones", 330, 146, true, BonesKey},
    {"puArmour", 50, 50, true, White},
    {"puSpeed", 50, 50, true, White},
    {"puHomeShield", 50, 50, true, White},
    {"puFastammo", 50, 50, true, White},
    {"puHardammo", 50, 50, true, White},
    {"puFireAmmo", 50, 50, true, White},
    {"Liten vänster shield", 40, 40, true, White},
    {"Liten höger shield", 40, 40, true, White},
    {"Liten upp shield", 40, 40, true, White},
    {"Liten ner shield", 40, 40, true, White},
    {"Liten vänster snabb", 40, 40, true, White},
    {"Liten höger snabb", 40, 40, true, White},
    {"Liten upp snabb", 40, 40, true, White},
    {"Liten ner snabb", 40, 40, true, White},
    {"Skott vänster hårt", 10, 10, true, White},
    {"Skott höger hårt", 10, 10, true, White},
    {"Skott upp hårt", 10, 10, true, White},
    {"Skott ner hårt", 10, 10, true, White},
    {"Skott vänster snabbt", 10, 10, true, White},
    {"Skott höger snabbt", 10, 10, true, White},
    {"Skott upp snabbt", 10, 10, true, White},
    {"Skott ner snabbt", 10, 10, true, White},
    {"Hemmet med sköld", 80, 60, false, Black},
    {"Powerup", 40, 40, true, White},
    {"X-Life", 50, 50, true, White},
    {"Highscore", 305, 64, true, White},
    {"Bro", 40, 40, false, Black},
    {"Bakgrund", 0, 0, true, Black},
    {"Strvs", 15, 15, true, Black},
    {"smartv", 40, 40, true, White},
    {"smartu", 40, 40, true, White},
    {"smarth", 40, 40, true, White},
    {"smartn", 40, 40, true, White},
    {"sand", 40, 40, true, White},
    {"hoverv", 40, 40, true, White},
    {"hoveru", 40, 40, true, White},
    {"hoverh", 40, 40, true, White},
    {"hovern", 40, 40, true, White},
    {"puHover", 50, 50, true, White},
    {"sten2", 40, 40, false, Black},
    {"sten3", 40, 40, false, Black},
    {"sten4", 40, 40, true, White},
    {"mina", 10, 10, true, White},
    {"explosion", 20, 20, true, White},
    {"spelare1", 13, 13, true, White},
    {"spelare2", 13, 13, true, White},
}};

void SpriteList::BuildColourTable() {
  // The most used colours of all pictures, most frequent first; black is entry 0.
  std::map<Colour, std::uint64_t> counts;
  // Each pixel counts once, so large pictures such as Bones weigh far more than the 10 by 10
  // shots.
  for (const SpriteItem& item : Items)
    for (Colour c : item.Pic.Pixels) ++counts[c];
  std::vector<std::pair<Colour, std::uint64_t>> byUse(counts.begin(), counts.end());
  // The map yields colours in ascending value, and the stable sort keeps that order among equal
  // counts, so ties always resolve the same way.
  std::stable_sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  // Slots left over when fewer than 255 other colours occur stay black.
  ColourTable.fill(Black);
  std::size_t next = 1;
  for (const auto& [colour, n] : byUse) {
    if (next >= ColourTable.size()) break;
    // Black is skipped here so it appears only at entry 0, however often it is used.
    if (colour == Black) continue;
    ColourTable[next++] = colour;
  }
}

}  // namespace tl
