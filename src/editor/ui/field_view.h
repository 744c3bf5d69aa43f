#pragma once
// The field in the editor's window: the level as the game shows it, scaled to
// the room it has, with the fixed places outlined, the problems marked, the
// ways a ground tank can drive shaded on demand, and the place or shape under
// the mouse. The mouse paints, erases and draws shapes on it.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor_layout.h"
#include "editor/field_picture.h"
#include "editor/level_editor.h"
#include "editor/ui/picture_texture.h"

namespace tl::ui {

class FieldView {
 public:
  FieldView(LevelEditor& editor, LevelPictures& pictures) : editor_(editor), pictures_(pictures) {}

  // Shade where a tank on the ground can drive from each player's start.
  bool ShowWays = false;
  // The window's pixels to one of its units (the desktop's scale).
  float Scale = 1;

  // Draws the field in the rectangle of the window; `chosenProblem` stands
  // out. What the mouse is over goes to `hover`.
  void Draw(SDL_Renderer* renderer, const PixelRect& field, int chosenProblem, std::string& hover);
  // Strokes and shapes follow the mouse's own events, every one of them: a
  // quick drag paints every place it passes, not only where frames catch it.
  void HandleMouse(const SDL_Event& e);
  // Ends what the mouse was doing (the window goes away for a while).
  void Cancel();

 private:
  void DrawPicture(SDL_Renderer* renderer, const PixelRect& field);
  void DrawWays(const PixelRect& field);
  void DrawMarks(const PixelRect& field, int chosenProblem, std::optional<FieldPoint> mouse, std::string& hover);
  void DrawCursor(const PixelRect& field, FieldPoint mouse, std::string& hover);
  void StrokeTo(float wx, float wy);
  // A point of a mouse event, in the window's units.
  float Units(Sint32 pixels) const { return float(pixels) / Scale; }
  bool Erasing() const;

  LevelEditor& editor_;
  LevelPictures& pictures_;
  PictureResizer resizer_;
  PictureTexture texture_;
  LevelData shown_;  // what the texture shows, and at which size
  PixelSize shownSize_;
  bool painted_ = false;

  PixelRect field_;  // where the field was drawn last, in window pixels
  // The mouse button of the stroke or shape under way (0: none), where the
  // mouse last was, the grid place last painted, and where a shape began.
  Uint8 button_ = 0;
  float mouseX_ = 0, mouseY_ = 0;
  std::int64_t lastCell_ = -1;
  FieldPoint anchor_;
  LevelEditor::Shape shape_ = LevelEditor::Shape::Pencil;
};

}  // namespace tl::ui
