#pragma once
// The level editor's window: the pack strip, the field and the panel laid out
// for the window's size, its frames, events and keys (editor_window.cpp), and
// what its buttons and requests do with the level in hand, its file and its
// pack, with the questions they ask (editor_requests.cpp).
#include <SDL.h>

#include <string>

#include "editor/field_picture.h"
#include "editor/level_editor.h"
#include "editor/ui/field_view.h"
#include "editor/ui/pack_strip.h"
#include "editor/ui/question_box.h"
#include "editor/ui/side_panel.h"
#include "frontend/ui/modal_window.h"

namespace tl::ui {

class EditorWindow {
 public:
  // `packsDir` is where the player's packs are kept (empty when nowhere).
  EditorWindow(LevelEditor& editor, std::string programDir, std::string packsDir);
  EditorWindow(const EditorWindow&) = delete;
  EditorWindow& operator=(const EditorWindow&) = delete;

  bool Open() const { return open_; }
  SDL_Window* Window() const { return window_.Window(); }
  // Frames until the window is closed.
  void Run();
  // One frame: paints, then takes the events there are, waiting up to
  // `waitMs` for the first. False once the editor is to close.
  bool Frame(int waitMs);

 private:
  // What waits for the question about unsaved changes.
  struct Pending {
    enum class Kind { None, Open, New, Quit } Is = Kind::None;
    std::string Path;
  };
  enum Topic { Unsaved, Replace, Gap, DeleteLevel, ReplaceArchive };

  void Paint();
  void FollowThePack();
  void Resized(int w, int h);
  void HandleEvent(const SDL_Event& e);
  void HandleKey(const SDL_Keysym& key);
  void Answer(int topic, int button);
  void Act(const PanelRequests& panel);
  void Act(const StripRequests& strip);
  void Request(Pending action);
  void Carry(const Pending& action);
  void Save();
  void SaveTo(const std::string& path);
  void GoToPackLevel();
  void ChangePack(StripRequests::Change change);
  void Export(bool replace);
  void Import();
  void Play();

  LevelEditor& editor_;
  std::string programDir_, packsDir_;
  // Made before everything that paints in it and so gone after: the window
  // with its renderer and ImGui context, for as long as the editor is open.
  DialogWindow window_;
  bool open_ = false;
  int width_ = 0, height_ = 0;
  bool running_ = true, shown_ = false, input_ = true, playRequested_ = false;

  LevelPictures pictures_;
  FieldView field_{editor_, pictures_};
  PackStrip strip_{editor_, pictures_};
  SidePanel panel_;
  QuestionBox question_;
  Pending pending_;
  int chosenProblem_ = -1;
  // The pack and the level number the panel's fields were last given.
  std::string folderShown_;
  std::int32_t numberShown_ = 0;
  std::string hover_;
  PanelRequests panelAsked_;
  StripRequests stripAsked_;
};

}  // namespace tl::ui
