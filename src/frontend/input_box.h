#pragma once
#include <cstddef>
#include <string>

namespace tl {

// The window system's modal boxes that the high-score entry uses: the input
// box with OK and Cancel, and an error box with a caption of its own.
class InputBox {
 public:
  enum class Button {
    Ok,
    Cancel,
    Unavailable,  // the box could not be shown, or the program is being ended
  };
  struct Answer {
    Button Pressed = Button::Unavailable;
    std::string Text;
  };

  virtual ~InputBox() = default;
  // Asks for a text, starting with `text`; at most maxBytes bytes of UTF-8 can be typed.
  virtual Answer Ask(const std::string& caption, const std::string& prompt, const std::string& text,
                     std::size_t maxBytes) = 0;
  // An error box: error icon, the caption, the text and an OK button.
  virtual void ShowError(const std::string& caption, const std::string& text) = 0;
};

// Nothing can be shown: every question goes unanswered.
class NoInputBox : public InputBox {
 public:
  Answer Ask(const std::string&, const std::string&, const std::string&, std::size_t) override { return {}; }
  void ShowError(const std::string&, const std::string&) override {}
};

}  // namespace tl
