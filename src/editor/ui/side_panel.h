#pragma once
// The editor's panel beside the field: the level's file and pack, the level's
// record as it is typed, the palette of block kinds and drawing tools with
// the mirror and the ground ways, undo, redo and the play-test.
#include <SDL.h>

#include <array>
#include <string>

#include "editor/editor_layout.h"
#include "editor/field_picture.h"
#include "editor/level_editor.h"
#include "editor/ui/picture_texture.h"

namespace tl::ui {

// What the panel asks of the window in a frame.
struct PanelRequests {
  bool Open = false, Save = false, New = false, GoToLevel = false, Export = false, Import = false, Play = false;
};

class SidePanel {
 public:
  SidePanel(LevelEditor& editor, SDL_Renderer* renderer, const SpriteList& sprites);

  PanelRequests Draw(const PixelRect& panel, std::string& hover);
  // What a block kind and a drawing tool do, in a line each.
  static std::string ToolHint(int tool);
  static std::string ShapeHint(LevelEditor::Shape shape);

  // The texts of the file fields.
  std::string FileText, PackText = "My levels", NumberText = "1", ArchiveText;
  // The play-test starts in play, without the level's intro.
  bool StartInPlay = true;
  // Shade where a tank on the ground can drive.
  bool ShowWays = false;

 private:
  void DrawFileGroup(float x, float y, PanelRequests& asked);
  void DrawLevelGroup(float x, float y);
  void DrawToolsGroup(float x, float y, std::string& hover);
  void DrawPlayGroup(float x, float y, PanelRequests& asked);
  // A path field that shows its end (the file's name) while it is not edited.
  void PathField(const char* id, float x, float y, float w, std::string& text, int& editing);

  LevelEditor& editor_;
  std::array<PictureTexture, LevelEditor::ToolCount> palette_;
  std::string fileShown_;
  int fileEditing_ = 0, archiveEditing_ = 0;
  // The record's texts as typed, and the record they last showed.
  std::string nameText_, difficultyText_;
  std::array<std::string, 5> tankTexts_;
  LevelData recordShown_;
  bool recordTaken_ = false;
};

}  // namespace tl::ui
