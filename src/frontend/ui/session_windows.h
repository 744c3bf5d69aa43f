#pragma once
// The windows of two-player play, drawn with Dear ImGui: the connection
// wizard, the TCP/IP provider's question where to search, and the chat window.
#include <SDL.h>

#include <memory>

#include "frontend/connection_wizard.h"
#include "frontend/input_box.h"
#include "frontend/main_form.h"
#include "media/message_box.h"
#include "media/net/enet_session.h"

namespace tl::ui {

class DialogPainter;

// The wizard as a modal window of its own.
class WizardWindow : public WizardRunner {
 public:
  void Run(ConnectionWizard& wizard) override;
};

// "Which host?" in an input box; Cancel or no window is a cancelled search.
class AddressBox : public AddressPrompt {
 public:
  explicit AddressBox(InputBox& box) : box_(box) {}
  std::optional<std::string> AskSearchHost() override;

 private:
  InputBox& box_;
};

// The chat window: a top-level window beside the game's, always on top, shown
// and hidden as the main window's Chatform says. It is not modal: the game
// goes on while it is up, and only its own keys reach it. The window is made
// when it is first shown and then only hidden, while what paints it (its
// renderer and ImGui context) exists only while it is shown; the log and the
// line being written are the chat form's.
class ChatWindow {
 public:
  ChatWindow(MainForm& form, SDL_Window* gameWindow);
  ~ChatWindow();
  ChatWindow(const ChatWindow&) = delete;
  ChatWindow& operator=(const ChatWindow&) = delete;

  // True for an event of this window, which it then takes.
  bool HandleEvent(const SDL_Event& e);
  // Shows, raises or hides the window as the chat form says, and paints it.
  void Update();
  SDL_Window* Window() const { return window_; }

 private:
  void Open();
  void Close();
  void Paint();
  void FitOuterSize();

  MainForm& form_;
  SDL_Window* game_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<DialogPainter> painter_;
  float scale_ = 1;      // the window's, in its pixels to the dialogs' units
  bool failed_ = false;  // no window could be made: the chat form stays without one
  bool sized_ = false;
  int width_, height_;
  int passes_ = 0;  // frames still to paint for what happened
  std::uint32_t lastPaint_ = 0;
  std::size_t linesShown_ = 0;
  bool focusField_ = true;
  bool fieldActive_ = false;
};

}  // namespace tl::ui
