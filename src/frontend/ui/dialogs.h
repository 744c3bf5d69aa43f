#pragma once
// The program's dialog windows, drawn with Dear ImGui.
#include <SDL.h>

#include <string>

#include "frontend/input_box.h"
#include "frontend/play_type.h"
#include "frontend/ui/modal_window.h"
#include "media/message_box.h"

namespace tl::ui {

// Start-up: the settings dialog, shown modally until OK or its close box
// closes it (both store and apply the settings). Skipped, nothing is shown
// and the stored settings are taken as if OK had been pressed. True when a
// two-player game was chosen.
PlayChoice ShowSettingsDialog(Store& registry, SettingsTarget target, bool skip, PackSettings packs = {});

// Draws the dialog and feeds it the keys until it is closed; the window's
// close box closes it too. A dialog that cannot be shown is closed by its close box.
void RunPlayType(PlayType& dialog);

enum class BoxIcon { Error, Information };

// A message box in the look of the other dialogs: the icon, the text (a new
// line at each "\n", long lines wrapped) and OK, as wide as its caption and
// its text need but never larger than the screen, in its middle. Where no
// window can be made, SDL's own message box shows the text.
void ShowMessageBox(const std::string& caption, const std::string& text, BoxIcon icon, const Owner& owner);

// The input box's client width: its usual width, or wider where the caption needs it.
int InputBoxWidth(const std::string& caption);

// The high-score name box and the error box, each a modal window over the
// game window. Where no window can be made, the name box is unavailable.
class ImGuiInputBox : public InputBox {
 public:
  explicit ImGuiInputBox(Owner owner) : owner_(std::move(owner)) {}
  Answer Ask(const std::string& caption, const std::string& prompt, const std::string& text,
             std::size_t maxBytes) override;
  void ShowError(const std::string& caption, const std::string& text) override {
    ShowMessageBox(caption, text, BoxIcon::Error, owner_);
  }

 private:
  Owner owner_;
};

// The game's message and error boxes ("Tamberlock" in the caption).
class ClassicBoxes : public MessageBoxes {
 public:
  explicit ClassicBoxes(Owner owner) : owner_(std::move(owner)) {}
  void ShowMessage(const std::string& text) override {
    ShowMessageBox("Tamberlock", text, BoxIcon::Information, owner_);
  }
  void ShowError(const std::string& text) override { ShowMessageBox("Tamberlock", text, BoxIcon::Error, owner_); }

 private:
  Owner owner_;
};

}  // namespace tl::ui
