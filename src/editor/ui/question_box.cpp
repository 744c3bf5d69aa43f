/*
 * Holds one question at a time: Ask sets it, and whichever of Draw or Key gets a button returns
 * the answer once and clears the question by setting the topic back to -1. The topic tells the
 * caller which question an answer belongs to.
 */
#include "editor/ui/question_box.h"

#include <imgui.h>

#include "frontend/ui/classic_look.h"

namespace tl::ui {

void QuestionBox::Ask(int topic, std::string text, std::array<const char*, 3> buttons) {
  topic_ = topic;
  text_ = std::move(text);
  buttons_ = buttons;
}

std::optional<QuestionBox::Answer> QuestionBox::Key(int keycode) {
  if (!Asking()) return std::nullopt;
  int button = -1;
  if (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER) button = 0;
  // Escape picks the last button that is not null: with {"Save", "Don't save", nullptr} that is
  // button 1.
  if (keycode == SDLK_ESCAPE)
    for (std::size_t i = 0; i < buttons_.size(); ++i)
      if (buttons_[i]) button = int(i);
  if (button < 0) return std::nullopt;
  const Answer answer{topic_, button};
  topic_ = -1;
  return answer;
}

std::optional<QuestionBox::Answer> QuestionBox::Draw(float width, float height) {
  const char* id = "##question";
  if (!Asking()) {
    // A question the keyboard answered goes from the screen too.
    if (ImGui::IsPopupOpen(id) && ImGui::BeginPopupModal(id, nullptr, ImGuiWindowFlags_NoDecoration)) {
      ImGui::CloseCurrentPopup();
      ImGui::EndPopup();
    }
    return std::nullopt;
  }
  if (!ImGui::IsPopupOpen(id)) ImGui::OpenPopup(id);
  constexpr float W = 420, H = 120;
  ImGui::SetNextWindowPos(ImVec2((width - W) / 2, (height - H) / 2));
  ImGui::SetNextWindowSize(ImVec2(W, H));
  int pressed = -1;
  if (ImGui::BeginPopupModal(id, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove)) {
    const ImVec2 at = ImGui::GetWindowPos();
    ImGui::GetWindowDrawList()->AddRectFilled(at, ImVec2(at.x + W, at.y + H), IM_COL32(212, 208, 200, 255));
    Panel({at.x, at.y, W, H});
    WrappedLabel({at.x + 12, at.y + 12, W - 24, 56}, text_);
    // The buttons fill three 104-pixel slots, right-aligned; a left-out button leaves its slot
    // empty, because bx still advances.
    float bx = at.x + W - 12 - 104 * 3 + 8;
    for (std::size_t i = 0; i < buttons_.size(); ++i, bx += 104) {
      if (!buttons_[i]) continue;
      const std::string bid = "##q" + std::to_string(i);
      // The first button is drawn as the default one.
      if (PushButton(bid.c_str(), {bx, at.y + H - 37, 96, 25}, buttons_[i], false, i == 0)) pressed = int(i);
    }
    // The answer is returned after EndPopup, so begin and end stay paired.
    if (pressed >= 0) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
  }
  if (pressed < 0) return std::nullopt;
  const Answer answer{topic_, pressed};
  topic_ = -1;
  return answer;
}

}  // namespace tl::ui
