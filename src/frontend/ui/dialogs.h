#pragma once
// The program's dialog windows, drawn with Dear ImGui.
#include <SDL.h>

#include "frontend/input_box.h"
#include "frontend/play_type.h"

namespace tl::ui {

// Start-up: the settings dialog, shown modally until OK or its close box
// closes it (both store and apply the settings). Skipped, nothing is shown
// and the stored settings are taken as if OK had been pressed. True when a
// two-player game was chosen.
bool ShowSettingsDialog(Store& registry, SettingsTarget target, bool skip, PackSettings packs = {});

// Draws the dialog and feeds it the keys until it is closed; the window's
// close box closes it too. A dialog that cannot be shown is closed by its close box.
void RunPlayType(PlayType& dialog);

// The high-score name box and the error box, each a modal window over the
// game window. Where no window can be made, the name box is unavailable and
// the error box falls back to SDL's own message box.
class ImGuiInputBox : public InputBox {
 public:
  explicit ImGuiInputBox(SDL_Window* parent) : parent_(parent) {}
  Answer Ask(const std::string& caption, const std::string& prompt, const std::string& text,
             std::size_t maxBytes) override;
  void ShowError(const std::string& caption, const std::string& text) override;

 private:
  SDL_Window* parent_;
};

}  // namespace tl::ui
