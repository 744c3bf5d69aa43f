#include <imgui.h>

#include <algorithm>
#include <vector>

#include "frontend/ui/classic_look.h"
#include "frontend/ui/dialogs.h"
#include "frontend/ui/modal_window.h"

namespace tl::ui {

namespace {

// The input box's layout: a prompt, the edit line, OK and Cancel below.
constexpr int BoxWidth = 270, BoxHeight = 102;
constexpr Rect Edit{12, 30, 246, 21};
constexpr Rect OkButton{57, 66, 75, 25};
constexpr Rect CancelButton{138, 66, 75, 25};

}  // namespace

InputBox::Answer ImGuiInputBox::Ask(const std::string& caption, const std::string& prompt, const std::string& text,
                                    std::size_t maxBytes) {
  ModalWindow window(caption, BoxWidth, BoxHeight, parent_);
  if (!window.Open()) return {};
  std::vector<char> buffer(maxBytes + 1, '\0');
  text.copy(buffer.data(), std::min(text.size(), maxBytes));
  Answer answer;
  bool first = true, done = false;
  const auto press = [&](Button b) {
    if (done) return;
    answer.Pressed = b;
    done = true;
  };
  window.Run([&](const ModalInput& input) {
    if (input.Quit) press(Button::Unavailable);
    for (const SDL_Keysym& key : input.Keys) {
      if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) press(Button::Ok);
      if (key.sym == SDLK_ESCAPE) press(Button::Cancel);
    }
    if (input.CloseBox) press(Button::Cancel);
    if (done) return false;

    Label(12, 13, prompt);
    ImGui::SetCursorScreenPos(ImVec2(Edit.X, Edit.Y));
    ImGui::SetNextItemWidth(Edit.W);
    // The whole starting text is selected, so typing replaces it.
    if (first) ImGui::SetKeyboardFocusHere();
    first = false;
    ImGui::InputText("##name", buffer.data(), buffer.size(), ImGuiInputTextFlags_AutoSelectAll);
    EditFrame(Edit);
    if (PushButton("##ok", OkButton, "OK", false, true)) press(Button::Ok);
    if (PushButton("##cancel", CancelButton, "Cancel", false, false)) press(Button::Cancel);
    return true;
  });
  answer.Text = buffer.data();
  return answer;
}

void ImGuiInputBox::ShowError(const std::string& caption, const std::string& text) {
  ModalWindow window(caption, 300, 100, parent_);
  if (!window.Open()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), parent_);
    return;
  }
  std::vector<std::string> lines;
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  // Icon on the left, the lines beside it, OK centred below.
  constexpr float Margin = 12, TextX = 56, Line = 13;
  float widest = 0;
  bool sized = false, done = false;
  window.Run([&](const ModalInput& input) {
    for (const SDL_Keysym& key : input.Keys)
      if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER || key.sym == SDLK_SPACE || key.sym == SDLK_ESCAPE) done = true;
    if (input.CloseBox || input.Quit || done) return false;
    if (!sized) {
      for (const std::string& line : lines) widest = std::max(widest, TextWidth(line));
    }
    const float textHeight = Line * float(lines.size());
    const float top = std::max(32.0f, textHeight) + 2 * Margin;
    const int width = int(std::max(TextX + widest + 2 * Margin, 75 + 2 * Margin));
    const int height = int(top + 23 + Margin);
    if (!sized) {
      window.Resize(width, height);
      sized = true;
    }
    ErrorIcon(Margin, Margin);
    for (std::size_t i = 0; i < lines.size(); ++i)
      Label(TextX, Margin + (32 - std::min(32.0f, textHeight)) / 2 + Line * float(i), lines[i]);
    if (PushButton("##ok", {(float(width) - 75) / 2, top, 75, 23}, "OK", true, true)) done = true;
    return !done;
  });
}

}  // namespace tl::ui
