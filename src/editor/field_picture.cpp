#include "editor/field_picture.h"

#include <algorithm>

#include "game/paint_frame.h"
#include "levels/block_kinds.h"
#include "levels/fixed_places.h"

namespace tl {

void FieldPainter::Paint(const LevelData& level, Surface& surface) {
  // The game builds the first 401 blocks of a file, and so does the picture.
  map_.BlockCount = std::int32_t(std::min<std::size_t>(level.Blocks.size(), MaxBlocks));
  for (std::int32_t i = 0; i < map_.BlockCount; ++i) {
    const LevelBlock& b = level.Blocks[std::size_t(i)];
    map_.Blocks[std::size_t(i)] = MapBlock(b.Kind, b.X, b.Y);
  }
  surface.Fill(Black);
  PaintGround(map_, surface);
  PaintHome(map_, surface);
  // The entry points and the players' starts, each with its tank.
  for (std::size_t i = 0; i < FirstPlayerStart + 2; ++i) {
    TTank tank;
    tank.Kind = i < EntryPointCount ? KindLarge : KindSmall;
    tank.Dir = i < EntryPointCount ? DirDown : DirUp;
    surface.Draw(TankSprite(tank), FixedPlaces[i].Box.X, FixedPlaces[i].Box.Y);
  }
  PaintUpperLayer(map_, surface);
}

}  // namespace tl
