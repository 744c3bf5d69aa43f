/*
 * Draws the checker's problems as a list to choose from inside a group box, and the status line as
 * a label on a panel, cut at its sides.
 */
#include "editor/ui/problem_list.h"

#include <imgui.h>

#include "frontend/ui/classic_look.h"

namespace tl::ui {

void DrawProblems(const PixelRect& area, const std::vector<LevelProblem>& problems, int& chosen) {
  // A list that got shorter drops a choice past its end: chosen 5 with three problems becomes -1.
  if (chosen >= int(problems.size())) chosen = -1;
  const Rect r{float(area.X), float(area.Y), float(area.W), float(area.H)};
  const std::string caption = problems.empty() ? "Problems: none, the level is sound"
                                               : "Problems: " + std::to_string(problems.size());
  GroupBox(r, caption);
  const Rect box{r.X + 8, r.Y + 18, r.W - 16, r.H - 26};
  TextBox(box);
  ImGui::SetCursorScreenPos(ImVec2(box.X + 2, box.Y + 2));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(255, 255, 255, 255));
  ImGui::PushStyleColor(ImGuiCol_Header, IM_COL32(10, 36, 106, 255));
  ImGui::PushStyleColor(ImGuiCol_HeaderHovered, IM_COL32(200, 210, 235, 255));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(2, 1));
  ImGui::BeginChild("##problems", ImVec2(box.W - 4, box.H - 4), false,
                    ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_HorizontalScrollbar);
  for (std::size_t i = 0; i < problems.size(); ++i) {
    // The "##" and the index tell ImGui apart rows with the same text; only the text before them
    // is shown.
    const std::string line = ProblemLine(problems[i]) + "##" + std::to_string(i);
    const bool isChosen = int(i) == chosen;
    // The chosen row stays dark under the mouse too, so its white text can be read.
    if (isChosen) {
      ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 255, 255, 255));
      ImGui::PushStyleColor(ImGuiCol_HeaderHovered, IM_COL32(10, 36, 106, 255));
      ImGui::PushStyleColor(ImGuiCol_HeaderActive, IM_COL32(10, 36, 106, 255));
    }
    if (ImGui::Selectable(line.c_str(), isChosen)) chosen = isChosen ? -1 : int(i);
    // The tooltip shows the line without its "##" suffix.
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", ProblemLine(problems[i]).c_str());
    // These pops match the three pushes made for the chosen row alone.
    if (isChosen) ImGui::PopStyleColor(3);
  }
  ImGui::EndChild();
  ImGui::PopStyleVar();
  // Pops the three colours pushed before the child, after the child and the padding are closed.
  ImGui::PopStyleColor(3);
}

void DrawStatus(const PixelRect& area, const std::string& text) {
  const Rect r{float(area.X), float(area.Y), float(area.W), float(area.H)};
  Panel(r);
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  // The text is cut 4 pixels in from each side of the panel.
  draw.PushClipRect(ImVec2(r.X + 4, r.Y), ImVec2(r.X + r.W - 4, r.Y + r.H), true);
  Label(r.X + 6, r.Y + 4, text);
  draw.PopClipRect();
}

}  // namespace tl::ui
