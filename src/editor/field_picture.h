#pragma once
// The field as the game shows it when play begins, painted by the game's own
// layers: water, bridges and sand, the home base, the tanks at their places
// (enemies at the entry points, the players at their starts), then forest,
// brick and stone. The editor shows it at any size, and its palette with the
// same sprites.
#include "game/game_state.h"
#include "levels/level_data.h"
#include "media/content/sprite_list.h"
#include "media/machinery/picture_scaler.h"
#include "media/machinery/sprite_surface.h"
#include "media/surface.h"

namespace tl {

class FieldPainter {
 public:
  void Paint(const LevelData& level, Surface& surface);

 private:
  GameState map_;  // the blocks as the game builds them
};

// The picture at another size, as the game's window shows its picture: whole
// multiples in sharp blocks, sharp scaling between, the nearest pixel below
// the picture's own size.
class PictureResizer {
 public:
  const Picture& Resize(const Picture& picture, PixelSize to);

 private:
  PictureScaler scaler_;
  Picture out_;
};

// Levels painted with the game's sprites, as 640 x 480 pictures.
class LevelPictures {
 public:
  LevelPictures();
  LevelPictures(const LevelPictures&) = delete;
  LevelPictures& operator=(const LevelPictures&) = delete;

  const Picture& Paint(const LevelData& level);
  SpriteList& Sprites() { return sprites_; }

 private:
  SpriteList sprites_;
  NoFontCanvas canvas_;
  SpriteSurface surface_{sprites_, canvas_};
  FieldPainter painter_;
};

// A tool of the palette as its button shows it, 40 x 40: the block on black,
// four bricks for the brick, a red cross for the eraser.
Picture PalettePicture(const SpriteList& sprites, int tool);

}  // namespace tl
