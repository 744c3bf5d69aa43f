#pragma once
// The pack of the level in hand as a strip of small pictures of its levels,
// in the order the game plays them, with the buttons that change the order.
// The level in hand shows as it is being edited; the others as their files
// hold them, read again when the files change.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "editor/field_picture.h"
#include "editor/level_editor.h"
#include "editor/ui/picture_texture.h"
#include "media/machinery/window_fit.h"

namespace tl::ui {

struct StripRequests {
  std::string Open;  // a level clicked, to be opened
  enum class Change { None, Up, Down, Insert, Duplicate, Delete, CloseGaps };
  Change Asked = Change::None;
};

class PackStrip {
 public:
  PackStrip(LevelEditor& editor, LevelPictures& pictures) : editor_(editor), pictures_(pictures) {}

  // The folder of the level in hand, when its file is a numbered level file.
  const std::string& Folder() const { return folder_; }
  // The number of the level in hand in its pack, or 0.
  std::int32_t Number() const { return number_; }
  const std::vector<std::int32_t>& Numbers() const { return numbers_; }
  // Looks at the pack's folder again: after a save or a change of the pack,
  // and now and then for changes made elsewhere.
  void Refresh();

  StripRequests Draw(SDL_Renderer* renderer, const PixelRect& strip, std::string& hover);

 private:
  struct Thumb {
    std::filesystem::file_time_type Written;
    std::uintmax_t Size = 0;
    std::string Name;
    PictureTexture Texture;
    bool Read = false;
  };
  void DrawItem(SDL_Renderer* renderer, std::int32_t n, float x, float y, StripRequests& asked, std::string& hover);
  Thumb& ThumbOf(SDL_Renderer* renderer, std::int32_t n);
  bool HasFile() const;

  LevelEditor& editor_;
  LevelPictures& pictures_;
  PictureResizer resizer_;
  std::string path_, folder_;
  std::int32_t number_ = 0;
  std::vector<std::int32_t> numbers_;
  std::map<std::int32_t, Thumb> thumbs_;
  Thumb inHand_;
  LevelData inHandShown_;
  std::uint32_t lookedAt_ = 0;
};

}  // namespace tl::ui
