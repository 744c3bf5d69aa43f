#pragma once
// The windows of the dialogs: each an SDL window painted by a software
// renderer with an ImGui context of its own, made when the dialog is shown
// and gone with it. A modal one runs its own event loop until the dialog is
// done; input for other windows is dropped meanwhile.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/dialog_input.h"
#include "frontend/ui/dialog_pads.h"

struct ImGuiContext;

namespace tl::ui {

// Runs with the given ImGui context current, and puts the one before back.
class InContext {
 public:
  explicit InContext(ImGuiContext* c);
  ~InContext();
  InContext(const InContext&) = delete;
  InContext& operator=(const InContext&) = delete;

 private:
  ImGuiContext* previous_;
};

// How a dialog window presents itself to the window manager.
enum class WindowKind {
  Dialog,  // a fixed dialog: close box only, no minimise or maximise
  Normal,  // an ordinary window the player may resize
};

// A length in the dialogs' own units as pixels of a window at `scale`.
int InPixels(float units, float scale);
// The scale of a new window of the program's own (not the game's) whose
// client area is `width` x `height` in its own units: the desktop's, as far
// as the screen holds the window.
float WindowScale(int width, int height);

// What paints a dialog window: a software renderer on the window's surface
// and an ImGui context in the dialogs' look. Ready() is false when either
// could not be made.
//
// The dialogs place everything in their own units, the pixels of a dialog at
// its first size. At a scale (the desktop's, see DesktopScale) the window is
// that much larger in pixels, its text is rasterised at the larger size and
// the mouse is read back in the dialog's units; what SDL's events tell in
// pixels (a window's new size, the mouse in the event) is divided by Scale().
class DialogPainter {
 public:
  explicit DialogPainter(SDL_Window* window, float scale = 1);
  ~DialogPainter();
  DialogPainter(const DialogPainter&) = delete;
  DialogPainter& operator=(const DialogPainter&) = delete;

  bool Ready() const { return imgui_ != nullptr; }
  ImGuiContext* Context() const { return imgui_; }
  // The renderer the frames are painted with, for pictures of a window's own.
  SDL_Renderer* Renderer() const { return renderer_; }
  float Scale() const { return scale_; }
  // One frame painted over the whole client area, `width` x `height` in the
  // dialog's units, between the two calls, with this painter's context current.
  void BeginFrame(int width, int height);
  void EndFrame();

 private:
  SDL_Window* window_;
  float scale_;
  SDL_Renderer* renderer_ = nullptr;
  ImGuiContext* imgui_ = nullptr;
};

// Creates a hidden dialog window; nothing when the window system refuses.
SDL_Window* CreateDialogWindow(const std::string& caption, int width, int height, WindowKind kind, Uint32 flags = 0);

// A hidden window together with its painter, `width` x `height` in the
// dialog's units at `scale`; Open() is false when either could not be made.
class DialogWindow {
 public:
  DialogWindow(const std::string& caption, int width, int height, WindowKind kind, Uint32 flags = 0,
               float scale = 1);
  ~DialogWindow();
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  bool Open() const { return painter_ && painter_->Ready(); }
  SDL_Window* Window() const { return window_; }
  ImGuiContext* Context() const { return painter_ ? painter_->Context() : nullptr; }
  SDL_Renderer* Renderer() const { return painter_ ? painter_->Renderer() : nullptr; }
  float Scale() const { return painter_ ? painter_->Scale() : 1; }
  void BeginFrame(int width, int height) { painter_->BeginFrame(width, height); }
  void EndFrame() { painter_->EndFrame(); }

 private:
  SDL_Window* window_ = nullptr;
  std::unique_ptr<DialogPainter> painter_;
};

struct ModalInput {
  std::vector<SDL_Keysym> Keys;  // keys pressed since the last frame
  std::vector<PadButton> Pads;   // presses of the game pads since the last frame
  bool CloseBox = false;         // the window's close box
  bool Quit = false;             // the program is asked to end
};

// The window a modal box sits above, and how to paint it again when the box
// uncovers part of it (the box's loop holds the program's own loop). What
// must go on while a box is up, as the session's receiving does, runs in the
// box's loop as each batch of events has been read.
struct Owner {
  Owner() = default;
  Owner(SDL_Window* window, std::function<void()> repaint, std::function<void()> meanwhile = {})
      : Window(window), Repaint(std::move(repaint)), Meanwhile(std::move(meanwhile)) {}
  SDL_Window* Window = nullptr;
  std::function<void()> Repaint;
  std::function<void()> Meanwhile;
};

class ModalWindow {
 public:
  // A dialog window of the given client size, centred, above the owner's
  // window if there is one, at the desktop's scale where it fits the
  // desktop. Its ImGui context is current until it goes.
  ModalWindow(const std::string& caption, int width, int height, Owner owner);
  ~ModalWindow();
  ModalWindow(const ModalWindow&) = delete;
  ModalWindow& operator=(const ModalWindow&) = delete;

  // False when the window could not be made (no display).
  bool Open() const { return window_.Open(); }

  // Paints frames until `frame` returns false. A frame runs between ImGui's
  // NewFrame and Render; it gets the keys, the pads' presses and closing
  // requests since the last. The pads drive a modal window whether or not it
  // has the keyboard, so a player with a pad alone is never stuck.
  // `between` runs after each painting, outside any frame, where the dialog
  // may do what takes a while or opens a window of its own.
  void Run(const std::function<bool(const ModalInput&)>& frame, const std::function<bool()>& between = {});
  // Takes the keyboard back, after a window of its own has closed.
  void TakeFocus();
  // How long the window waits for input before it paints again.
  void SetIdleRepaint(int ms) { idleMs_ = ms; }
  // A window that fits its texts to the font sizes itself before it runs.
  void Resize(int width, int height);
  SDL_Window* Window() const { return window_.Window(); }
  float Scale() const { return window_.Scale(); }
  // Whether a game pad is plugged in, for a window that offers more to one.
  bool PadsPlugged() const { return pads_.Any(); }

 private:
  Owner owner_;
  ImGuiContext* previous_;  // the context current before the window was made
  DialogWindow window_;
  DialogPads pads_;
  int width_, height_;
  int idleMs_ = 250;
};

}  // namespace tl::ui
