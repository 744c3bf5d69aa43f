/*
 * Paints a level into a picture the way the game draws its map, and resizes such pictures for the
 * editor's view. FieldPainter loads the blocks into a GameState and runs the game's layer painters
 * on a Surface. LevelPictures owns the sprites and the surface it paints on, and PictureResizer
 * keeps one output picture between calls.
 */
#include "editor/field_picture.h"

#include <algorithm>
#include <iterator>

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
    // The first EntryPointCount places get a large tank facing down, and the rest a small one
    // facing up.
    tank.Kind = i < EntryPointCount ? KindLarge : KindSmall;
    tank.Dir = i < EntryPointCount ? DirDown : DirUp;
    surface.Draw(TankSprite(tank), FixedPlaces[i].Box.X, FixedPlaces[i].Box.Y);
  }
  // This comes after the tanks, so forest, brick and stone cover any tank under them.
  PaintUpperLayer(map_, surface);
}

const Picture& PictureResizer::Resize(const Picture& picture, PixelSize to) {
  // The output is rebuilt only when the size changes, and a negative size becomes 0. An empty
  // result or source returns out_ unpainted, and the reference stays valid until the next call.
  if (out_.Width != to.W || out_.Height != to.H) out_ = Picture(std::max(to.W, 0), std::max(to.H, 0));
  if (out_.Empty() || picture.Empty()) return out_;
  scaler_.SetSizes({picture.Width, picture.Height}, to);
  scaler_.Paint(picture.Pixels.data(), std::size_t(picture.Width), {0, 0, to.W, to.H}, out_.Pixels.data(),
                std::size_t(to.W));
  return out_;
}

LevelPictures::LevelPictures() { MakeSprites(sprites_); }

const Picture& LevelPictures::Paint(const LevelData& level) {
  painter_.Paint(level, surface_);
  return surface_.Back();
}

Picture PalettePicture(const SpriteList& sprites, int tool) {
  Picture p(TileSize, TileSize);
  static constexpr int Items[] = {SprSten, SprSkog, SprVatten, SprTegel, SprBro, SprSand};
  if (tool == BlockBrick) {
    for (std::int32_t y = 0; y < TileSize; y += BrickSize)
      for (std::int32_t x = 0; x < TileSize; x += BrickSize) DrawItem(p, sprites[SprTegel], x, y);
  } else if (tool >= 0 && tool < std::int32_t(std::size(Items))) {
    DrawItem(p, sprites[Items[tool]], 0, 0);
  } else {
    // Any other tool value, the eraser included, gets two red diagonals three pixels thick over
    // rows 8 to 31.
    for (std::int32_t i = 8; i < 32; ++i)
      for (std::int32_t w = 0; w < 3; ++w) {
        p.Set(i + w - 1, i, Rgb(255, 80, 80));
        p.Set(TileSize - i + w - 2, i, Rgb(255, 80, 80));
      }
  }
  return p;
}

}  // namespace tl
