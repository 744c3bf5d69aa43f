/*
 * Runs the editor window frame by frame: Frame paints (twice after input), starts a play-test when
 * one was asked for, then waits for events and hands them to the keys, the field's mouse handling
 * and ImGui. Paint lays out the strip, field, panel, problem list and status line, keeps what the
 * strip and panel asked for, and acts on it only after the frame ends. hover_ is shared during a
 * paint: the first view to fill it takes the status line over editor_.Message and the help line.
 * While a question is open, keys only answer it and the field gets no mouse events.
 */
#include "editor/ui/editor_window.h"

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "editor/ui/problem_list.h"
#include "frontend/startup/level_packs.h"
#include "frontend/ui/sdl_events.h"
#include "media/sdl/desktop_hints.h"
#include "media/sdl/window_icon.h"

namespace tl::ui {

namespace {

namespace fs = std::filesystem;

constexpr const char* Caption = "Tamberlock level editor";
constexpr const char* HelpLine =
    "Left button draws, right erases. Keys: 1-6 and E block kind; D, L, R, B, F pencil, line, rectangle, "
    "filled rectangle, fill; M mirror; W ground ways; Ctrl+Z/Y undo/redo; Ctrl+S saves; F5 plays";

// The window at the desktop's scale, with the field at the largest whole
// multiple that fits the desktop beside the rest.
struct Opening {
  PixelSize Size;
  float Scale = 1;
};

// The usable desktop is measured in units by dividing by the desktop scale: 2560x1440 at scale 2
// gives 1280x720 units for EditorStartSize, and ScaleToFit then picks the scale that size is shown
// at.
Opening StartWindow() {
  const float desktop = DesktopScale();
  const PixelSize usable = UsableDesktop();
  const PixelSize units{int(float(usable.W) / desktop), int(float(usable.H) / desktop)};
  const PixelSize size = EditorStartSize(units);
  return {size, ScaleToFit(desktop, size, usable)};
}

}  // namespace

// When the window fails to open, the constructor stops and Open() reports false. Otherwise width_
// and height_ come from the size the window really got, which may differ from the one asked for.
EditorWindow::EditorWindow(LevelEditor& editor, std::string programDir, std::string packsDir)
    : editor_(editor),
      programDir_(std::move(programDir)),
      packsDir_(std::move(packsDir)),
      window_(Caption, StartWindow().Size.W, StartWindow().Size.H, WindowKind::Normal, SDL_WINDOW_RESIZABLE,
              StartWindow().Scale),
      panel_(editor_, window_.Renderer(), pictures_.Sprites()) {
  open_ = window_.Open();
  if (!open_) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.Window(), &w, &h);
  Resized(w, h);
  SDL_SetWindowMinimumSize(window_.Window(), SmallestEditorWindow.W, SmallestEditorWindow.H);
  SetWindowIcon(window_.Window());
}

void EditorWindow::Run() {
  while (Frame(250)) {
  }
}

// The window is shown only after its first paint, so it never appears empty. running_ is checked
// before waiting, so a quit does not wait out waitMs.
bool EditorWindow::Frame(int waitMs) {
  InContext in(window_.Context());
  // Painted twice after input, so that what a click changed shows at once.
  for (int pass = 0; pass < (input_ ? 2 : 1); ++pass) Paint();
  if (!shown_) {
    SDL_ShowWindow(window_.Window());
    SDL_RaiseWindow(window_.Window());
    shown_ = true;
  }
  if (playRequested_) Play();
  if (!running_) return false;
  SDL_Event e;
  // The text cursor blinks, so an idle window still paints now and then.
  bool got = SDL_WaitEventTimeout(&e, waitMs) != 0;
  input_ = got;
  while (got) {
    HandleEvent(e);
    got = SDL_PollEvent(&e) != 0;
  }
  return running_;
}

void EditorWindow::HandleEvent(const SDL_Event& e) {
  // SDL_QUIT is taken before the window check because it belongs to no window. Events of other
  // windows are skipped, while those with window 0 still pass.
  if (e.type == SDL_QUIT) Request({Pending::Kind::Quit, {}});
  const Uint32 id = SDL_GetWindowID(window_.Window());
  if (EventWindow(e) != id && EventWindow(e) != 0) return;
  if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) Request({Pending::Kind::Quit, {}});
  if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resized(e.window.data1, e.window.data2);
  if (e.type == SDL_KEYDOWN) HandleKey(e.key.keysym);
  if (!question_.Asking()) field_.HandleMouse(e);
  ImGui_ImplSDL2_ProcessEvent(&e);
}

// The window's pixels in its own units.
void EditorWindow::Resized(int w, int h) {
  const float scale = window_.Scale();
  // A size in pixels becomes units: 1600x900 at scale 1.25 gives 1280x720.
  width_ = int(std::lround(float(w) / scale));
  height_ = int(std::lround(float(h) / scale));
  field_.Scale = scale;
}

void EditorWindow::HandleKey(const SDL_Keysym& key) {
  if (question_.Asking()) {
    if (const auto answer = question_.Key(key.sym)) Answer(answer->Topic, answer->Button);
    return;
  }
  const bool ctrl = (key.mod & KMOD_CTRL) != 0, shift = (key.mod & KMOD_SHIFT) != 0;
  // Saving, playing and quitting work wherever the keyboard is.
  if (ctrl && key.sym == SDLK_s) return Save();
  if (key.sym == SDLK_F5) {
    playRequested_ = true;
    return;
  }
  if (ctrl && key.sym == SDLK_q) return Request({Pending::Kind::Quit, {}});
  // Other keys typed into a field are the field's.
  if (ImGui::GetIO().WantTextInput) return;
  using S = LevelEditor::Shape;
  // Ctrl+Z undoes; Ctrl+Y or Ctrl+Shift+Z redoes. Every other Ctrl combination ends here, so
  // Ctrl+D or Ctrl+1 changes no tool. Keys 1 to 6 choose tools 0 to 5.
  if (ctrl && key.sym == SDLK_z && !shift) editor_.Undo();
  else if (ctrl && (key.sym == SDLK_y || (key.sym == SDLK_z && shift))) editor_.Redo();
  else if (ctrl) return;
  else if (key.sym >= SDLK_1 && key.sym <= SDLK_6) editor_.Tool = int(key.sym - SDLK_1);
  else if (key.sym == SDLK_e || key.sym == SDLK_0) editor_.Tool = LevelEditor::Eraser;
  else if (key.sym == SDLK_d) editor_.Drawing = S::Pencil;
  else if (key.sym == SDLK_l) editor_.Drawing = S::Line;
  else if (key.sym == SDLK_r) editor_.Drawing = S::Rectangle;
  else if (key.sym == SDLK_b) editor_.Drawing = S::FilledRectangle;
  else if (key.sym == SDLK_f) editor_.Drawing = S::Fill;
  else if (key.sym == SDLK_m) editor_.Mirror = !editor_.Mirror;
  else if (key.sym == SDLK_w) panel_.ShowWays = !panel_.ShowWays;
}

// The pack's fields follow the level in hand when it comes from another
// pack or takes another number; between, they are the player's to type in.
void EditorWindow::FollowThePack() {
  // For a folder such as "/d/packs/mine/", parent_path drops the trailing slash and filename gives
  // "mine". The pack field is filled only when that folder is the packs folder's pack of that
  // name. The archive path is HOME/name.zip, or ./name.zip when HOME is unset or not absolute.
  if (strip_.Folder().empty() || (strip_.Folder() == folderShown_ && strip_.Number() == numberShown_)) return;
  const std::string name = fs::path(strip_.Folder()).parent_path().filename().string();
  if (strip_.Folder() != folderShown_) {
    if (!packsDir_.empty() && PackFolder(packsDir_, name) == strip_.Folder()) panel_.PackText = name;
    const char* home = std::getenv("HOME");
    panel_.ArchiveText = std::string(home && *home == '/' ? home : ".") + "/" + name + ".zip";
  }
  panel_.NumberText = std::to_string(strip_.Number());
  folderShown_ = strip_.Folder();
  numberShown_ = strip_.Number();
}

// The answer and the requests are handled after EndFrame, so a frame is drawn whole before the
// level, the pack or the window's state changes.
void EditorWindow::Paint() {
  const EditorLayout layout = LayOutEditor({width_, height_});
  FollowThePack();
  hover_.clear();
  window_.BeginFrame(width_, height_);
  stripAsked_ = strip_.Draw(window_.Renderer(), layout.Strip, hover_);
  field_.ShowWays = panel_.ShowWays;
  field_.Draw(window_.Renderer(), layout.Field, chosenProblem_, hover_);
  panelAsked_ = panel_.Draw(layout.Panel, hover_);
  DrawProblems(layout.Problems, editor_.Problems(), chosenProblem_);
  DrawStatus(layout.Status, !hover_.empty() ? hover_ : !editor_.Message.empty() ? editor_.Message : HelpLine);
  const auto answer = question_.Draw(float(width_), float(height_));
  window_.EndFrame();
  if (answer) Answer(answer->Topic, answer->Button);
  Act(panelAsked_);
  Act(stripAsked_);
}

}  // namespace tl::ui
