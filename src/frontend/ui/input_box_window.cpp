#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "frontend/box_text.h"
#include "frontend/letter_picker.h"
#include "frontend/ui/classic_look.h"
#include "frontend/ui/dialogs.h"
#include "frontend/ui/modal_window.h"
#include "media/sdl/desktop_hints.h"

namespace tl::ui {

namespace {

// The input box's layout: a prompt, the edit line, OK and Cancel below,
// centred in a box of at least the usual width. With a game pad plugged in,
// the letter picker lies between the edit line and the buttons.
constexpr int BoxWidth = 270, BoxHeight = 102;
constexpr float Margin = 12, EditY = 30, EditHeight = 21, ButtonY = 66, ButtonGap = 6;
constexpr float ButtonWidth = 75, ButtonHeight = 25;
constexpr float KeyWidth = 18, KeyHeight = 20, PickerY = 60;
constexpr float PickerHeight = KeyHeight * LetterPicker::Rows, PickerRoom = PickerHeight + 10;

// The picker's keys; a click moves its cursor there. True when a key was clicked.
bool DrawPicker(LetterPicker& picker, float width) {
  const float left = std::floor((width - KeyWidth * LetterPicker::Columns) / 2);
  bool clicked = false;
  for (int row = 0; row < LetterPicker::Rows; ++row) {
    for (int column = 0; column < LetterPicker::Columns;) {
      const LetterPicker::Key key = LetterPicker::KeyAt(row, column);
      const Rect r{left + KeyWidth * float(column), PickerY + KeyHeight * float(row), KeyWidth * float(key.Width),
                   KeyHeight};
      const std::string id = "##key" + std::to_string(row) + "_" + std::to_string(column);
      const bool lit = picker.Row() == row && picker.Column() == column;
      if (PickerKey(id.c_str(), r, picker.Caption(row, column), lit)) {
        picker.MoveTo(row, column);
        clicked = true;
      }
      column += key.Width;
    }
  }
  return clicked;
}

// The box's edit line and the letter picker that types into it.
class TypedLine {
 public:
  TypedLine(const std::string& text, std::size_t maxBytes)
      : buffer_(maxBytes + 1, '\0'), maxBytes_(maxBytes), picker_(text) {
    text.copy(buffer_.data(), std::min(text.size(), maxBytes));
  }
  std::string Text() const { return buffer_.data(); }
  // Typing goes to the line again after the picker had it.
  void KeyTyped() { focus_ = focus_ || !active_; }
  // A pad's press; the box's button it presses, if it presses one.
  std::optional<InputBox::Button> Pad(PadButton p) {
    switch (p) {
      case PadButton::A: return PressPicked() ? std::optional(InputBox::Button::Ok) : std::nullopt;
      case PadButton::X: Edit(LetterPicker::TakeBack); break;
      case PadButton::Y: picker_.ToggleCapitals(); break;
      case PadButton::Start: return InputBox::Button::Ok;
      case PadButton::B: return InputBox::Button::Cancel;
      default: picker_.Move(p); break;
    }
    return std::nullopt;
  }
  // The line, and the picker below it where it is offered; true when the
  // picker's OK was clicked.
  bool Draw(const Rect& line, float width, bool picking) {
    ImGui::SetCursorScreenPos(ImVec2(line.X, line.Y));
    ImGui::SetNextItemWidth(line.W);
    // The whole starting text is selected, so typing replaces it.
    if (focus_) ImGui::SetKeyboardFocusHere();
    focus_ = false;
    ImGui::InputText("##name", buffer_.data(), buffer_.size(), ImGuiInputTextFlags_AutoSelectAll);
    active_ = ImGui::IsItemActive();
    EditFrame(line);
    return picking && DrawPicker(picker_, width) && PressPicked();
  }

 private:
  // The line shows what the picker typed once the line lets go of its own copy.
  void Edit(const std::function<void(std::string&)>& change) {
    if (active_) ImGui::ClearActiveID();
    std::string typed = buffer_.data();
    change(typed);
    std::fill(buffer_.begin(), buffer_.end(), '\0');
    typed.copy(buffer_.data(), std::min(typed.size(), maxBytes_));
  }
  bool PressPicked() {
    bool done = false;
    Edit([&](std::string& t) { done = picker_.Press(t, maxBytes_); });
    return done;
  }

  std::vector<char> buffer_;
  std::size_t maxBytes_;
  LetterPicker picker_;
  bool focus_ = true, active_ = false;
};

}  // namespace

int InputBoxWidth(const std::string& caption) { return std::max(BoxWidth, int(std::ceil(WidthForCaption(caption)))); }

InputBox::Answer ImGuiInputBox::Ask(const std::string& caption, const std::string& prompt, const std::string& text,
                                    std::size_t maxBytes) {
  ModalWindow window(caption, BoxWidth, BoxHeight, owner_);
  if (!window.Open()) return {};
  // The box is as wide as its caption needs, so the title bar shows it whole;
  // it grows for the picker where a pad is plugged in, or once one is used.
  const float width = float(InputBoxWidth(caption));
  bool picking = false;
  const auto offerPicker = [&](bool offer) {
    picking = offer;
    window.Resize(int(width), BoxHeight + int(offer ? PickerRoom : 0));
  };
  offerPicker(window.PadsPlugged());
  TypedLine line(text, maxBytes);
  Answer answer;
  const auto press = [&](Button b) {
    if (answer.Pressed == Button::Unavailable) answer.Pressed = b;
  };
  window.Run([&](const ModalInput& input) {
    // The program is being ended: no answer.
    if (input.Quit) return false;
    for (const SDL_Keysym& key : input.Keys) {
      if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) press(Button::Ok);
      if (key.sym == SDLK_ESCAPE) press(Button::Cancel);
      line.KeyTyped();
    }
    for (const PadButton p : input.Pads) {
      if (!picking) offerPicker(true);
      if (const auto b = line.Pad(p)) press(*b);
    }
    if (input.CloseBox) press(Button::Cancel);
    if (answer.Pressed != Button::Unavailable) return false;

    Label(Margin, 13, prompt);
    if (line.Draw({Margin, EditY, width - 2 * Margin, EditHeight}, width, picking)) press(Button::Ok);
    const float buttonY = ButtonY + (picking ? PickerRoom : 0);
    const float buttons = (width - 2 * ButtonWidth - ButtonGap) / 2;
    if (PushButton("##ok", {buttons, buttonY, ButtonWidth, ButtonHeight}, "OK", false, true)) press(Button::Ok);
    if (PushButton("##cancel", {buttons + ButtonWidth + ButtonGap, buttonY, ButtonWidth, ButtonHeight}, "Cancel",
                   false, false))
      press(Button::Cancel);
    return true;
  });
  answer.Text = line.Text();
  return answer;
}

void ShowMessageBox(const std::string& caption, const std::string& text, BoxIcon icon, const Owner& owner) {
  ModalWindow window(caption, 300, 100, owner);
  if (!window.Open()) {
    SDL_ShowSimpleMessageBox(icon == BoxIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION,
                             caption.c_str(), text.c_str(), owner.Window);
    return;
  }
  // Icon on the left, the lines beside it, OK centred below; as wide as the
  // longest line or the caption needs, and never more than the screen holds:
  // a long text wraps, a longer one is cut.
  constexpr float TextX = 56, Line = 13, Widest = 600, Frame = 80;
  PixelSize room = UsableDesktop();
  if (room.W <= 0 || room.H <= 0) room = {800, 600};
  const float roomWidth = float(room.W) / window.Scale() - Frame, roomHeight = float(room.H) / window.Scale() - Frame;
  const float textWidth = std::max(100.0f, std::min(Widest, roomWidth) - TextX - 2 * Margin);
  const auto fitting = std::size_t(std::max(1.0f, (roomHeight - 2 * Margin - 23 - Margin) / Line));
  const std::vector<std::string> lines = BoxLines(text, textWidth, fitting, TextWidth);
  const float textHeight = Line * float(lines.size());
  const float top = std::max(32.0f, textHeight) + 2 * Margin;
  float widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, TextWidth(line));
  const float needed = std::max({TextX + widest + 2 * Margin, ButtonWidth + 2 * Margin, WidthForCaption(caption)});
  const int width = int(std::ceil(needed));
  window.Resize(width, int(top + 23 + Margin));
  bool done = false;
  window.Run([&](const ModalInput& input) {
    for (const SDL_Keysym& key : input.Keys) {
      const SDL_Keycode k = key.sym;
      if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_SPACE || k == SDLK_ESCAPE) done = true;
    }
    for (const PadButton p : input.Pads)
      if (p == PadButton::A || p == PadButton::B || p == PadButton::Start) done = true;
    if (input.CloseBox || input.Quit || done) return false;
    if (icon == BoxIcon::Error) ErrorIcon(Margin, Margin);
    else InformationIcon(Margin, Margin);
    for (std::size_t i = 0; i < lines.size(); ++i)
      Label(TextX, Margin + (32 - std::min(32.0f, textHeight)) / 2 + Line * float(i), lines[i]);
    if (PushButton("##ok", {(float(width) - ButtonWidth) / 2, top, ButtonWidth, 23}, "OK", true, true)) done = true;
    return !done;
  });
}

}  // namespace tl::ui
