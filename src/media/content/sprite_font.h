#pragma once
#include <string_view>

#include "media/machinery/pixels.h"

// The little bitmap font of the sprite art: the capitals, small letters and
// signs that the power-up labels, the game-over picture and the high-score
// banner spell. Letters stand on a 9-line cell (7 above the base line, 2 for
// descenders) and are as wide as they need; a blank column separates them.
namespace tl::art {

constexpr int GlyphHeight = 9;

int TextWidth(std::string_view text);
// The text as a mask (see sprite_draw.h), TextWidth x GlyphHeight.
Picture TextMask(std::string_view text);
// Paints the text with its top-left corner at (x, y).
void Text(Picture& p, int x, int y, std::string_view text, Colour c);

}  // namespace tl::art
