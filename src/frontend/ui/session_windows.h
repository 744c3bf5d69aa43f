#pragma once
// The windows of two-player play, drawn with Dear ImGui: the connection
// wizard, the TCP/IP provider's question where to search, and the chat window.
#include <SDL.h>

#include "frontend/connection_wizard.h"
#include "frontend/input_box.h"
#include "frontend/main_form.h"
#include "media/message_box.h"
#include "media/net/enet_session.h"

struct ImGuiContext;

namespace tl::ui {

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

// The application's error box for the wizard's failures.
class ErrorBoxes : public MessageBoxes {
 public:
  explicit ErrorBoxes(InputBox& box) : box_(box) {}
  void ShowMessage(const std::string& text) override { box_.ShowError("Tamberlock", text); }
  void ShowError(const std::string& text) override { box_.ShowError("Tamberlock", text); }

 private:
  InputBox& box_;
};

// The chat window: a top-level window beside the game's, always on top, shown
// and hidden as the main window's Chatform says. It is not modal: the game
// goes on while it is up, and only its own keys reach it.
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
  void Paint();
  void FitOuterSize();

  MainForm& form_;
  SDL_Window* game_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  ImGuiContext* imgui_ = nullptr;
  bool shown_ = false, sized_ = false;
  int width_, height_;
  int passes_ = 0;  // frames still to paint for what happened
  std::uint32_t lastPaint_ = 0;
  std::size_t linesShown_ = 0;
  bool focusField_ = true;
  bool fieldActive_ = false;
};

}  // namespace tl::ui
