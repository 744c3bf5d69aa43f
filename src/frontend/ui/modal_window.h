#pragma once
// A modal window of its own for a Dear ImGui dialog: an SDL window with an
// OpenGL context, one ImGui context, and an event loop that runs until the
// dialog is done. Input for other windows is dropped while it is up.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

struct ImGuiContext;

namespace tl::ui {

// The parts of every dialog window: a hidden SDL window with an OpenGL 2.1
// context made current (no window on failure; no context where OpenGL is
// missing), an ImGui context in the dialogs' look made current, and one
// frame painted over the whole client area between Begin and End.
SDL_Window* CreateGlWindow(const std::string& caption, int width, int height, Uint32 flags, SDL_GLContext& gl);
ImGuiContext* CreateDialogImGui(SDL_Window* window, SDL_GLContext gl);
void BeginDialogFrame(SDL_Window* window, SDL_GLContext gl, int width, int height);
void EndDialogFrame(SDL_Window* window, int width, int height);

struct ModalInput {
  std::vector<SDL_Keysym> Keys;  // keys pressed since the last frame
  bool CloseBox = false;         // the window's close box
  bool Quit = false;             // the program is asked to end
};

class ModalWindow {
 public:
  // A window of the given client size, centred, above `parent` if there is one.
  ModalWindow(const std::string& caption, int width, int height, SDL_Window* parent);
  ~ModalWindow();
  ModalWindow(const ModalWindow&) = delete;
  ModalWindow& operator=(const ModalWindow&) = delete;

  // False when the window could not be made (no display, no OpenGL).
  bool Open() const { return imgui_ != nullptr; }

  // Paints frames until `frame` returns false. A frame runs between ImGui's
  // NewFrame and Render; it gets the keys and closing requests since the last.
  // `between` runs after each painting, outside any frame, where the dialog
  // may do what takes a while or opens a window of its own.
  void Run(const std::function<bool(const ModalInput&)>& frame, const std::function<bool()>& between = {});
  // Takes the keyboard back, after a window of its own has closed.
  void TakeFocus();
  // How long the window waits for input before it paints again.
  void SetIdleRepaint(int ms) { idleMs_ = ms; }
  // A window that fits its text to the font sizes itself in its first frame,
  // before it is shown.
  void Resize(int width, int height);

 private:
  SDL_Window* parent_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  ImGuiContext* imgui_ = nullptr;
  ImGuiContext* previous_ = nullptr;
  int width_, height_;
  int idleMs_ = 250;
};

}  // namespace tl::ui
