#include "media/sprite_list.h"

namespace tl {

// Placeholder art: every item a plain box in a colour of its own.
void MakeSprites(SpriteList& list) {
  for (int i = 0; i < SpriteCount; ++i) {
    const SpriteSpec& spec = SpriteSpecs[std::size_t(i)];
    SpriteItem& item = list[i];
    item.Name = spec.Name;
    item.Transparent = spec.Transparent;
    item.TransparentColor = spec.TransparentColor;
    item.Pic = Picture(spec.Width, spec.Height, Rgb(40 + (i * 37) % 200, 40 + (i * 71) % 200, 40 + (i * 13) % 200));
  }
  list.BuildColourTable();
}

}  // namespace tl
