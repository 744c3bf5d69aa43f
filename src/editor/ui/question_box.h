#pragma once
// The questions the editor asks (unsaved changes, a file to replace, a level
// to delete...) as a modal box in the middle of its window, one at a time.
#include <array>
#include <optional>
#include <string>

#include <SDL.h>

namespace tl::ui {

class QuestionBox {
 public:
  // Up to three buttons, the first the default; a null button is left out.
  void Ask(int topic, std::string text, std::array<const char*, 3> buttons);
  bool Asking() const { return topic_ >= 0; }

  struct Answer {
    int Topic, Button;
  };
  // Draws the question over a window of that size; the answer when a button
  // was pressed, and the question is gone then.
  std::optional<Answer> Draw(float width, float height);
  // The keyboard answers too: Enter the first button, Escape the last (Cancel).
  std::optional<Answer> Key(int keycode);

 private:
  int topic_ = -1;
  std::string text_;
  std::array<const char*, 3> buttons_{};
};

}  // namespace tl::ui
