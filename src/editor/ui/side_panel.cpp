/*
 * Draws the editor's side panel as four groups stacked down it: the file, the level's record, the
 * blocks and drawing tools, and undo, redo and play. Tool, shape, mirror, undo and the level's
 * typed fields change the editor at once; the file and play buttons come back in PanelRequests for
 * the caller. The text fields keep their own strings, which follow the level when it changes
 * elsewhere and feed it while typed in.
 */
#include "editor/ui/side_panel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "editor/ui/canvas.h"
#include "frontend/ui/classic_look.h"
#include "levels/block_kinds.h"

namespace tl::ui {

namespace {

constexpr float W = PanelWidth;
constexpr std::size_t MaxPathBytes = 4096;
// The tools' names in tool order; the last, at index 6, is the eraser, whose key is E.
constexpr std::array<const char*, LevelEditor::ToolCount> KindNames{"Stone", "Forest", "Water", "Brick",
                                                                   "Bridge", "Sand", "Eraser"};
constexpr std::array<const char*, LevelEditor::ShapeCount> ShapeNames{"Pencil", "Line", "Rectangle",
                                                                     "Filled rectangle", "Fill"};
// Each shape's key, in Shape order, as the hints show it.
constexpr std::array<char, LevelEditor::ShapeCount> ShapeKeys{'D', 'L', 'R', 'B', 'F'};
constexpr std::array<const char*, 5> TankLabels{"Small", "Large", "Bauta", "Fast", "Smart"};

constexpr ImU32 Chosen = Colour(10, 36, 106), Unchosen = Colour(128, 128, 128);

// A text field at a place of the panel; true when its text changed.
bool Field(const char* id, const Rect& r, std::string& text, std::size_t maxBytes = MaxLevelTextBytes,
           ImGuiInputTextFlags flags = 0, ImGuiInputTextCallback filter = nullptr) {
  ImGui::SetCursorScreenPos(ImVec2(r.X, r.Y));
  ImGui::SetNextItemWidth(r.W);
  const bool changed = ImGui::InputText(id, &text, flags, filter);
  // The text is kept to maxBytes after every edit, typed or pasted.
  CutToBytes(text, maxBytes);
  EditFrame(r);
  return changed;
}

// Counts take digits only, typed or pasted.
int DigitsOnly(ImGuiInputTextCallbackData* data) { return data->EventChar < '0' || data->EventChar > '9'; }

// The drawing tools' buttons show what they draw.
void ShapeIcon(LevelEditor::Shape shape, float x, float y, ImU32 c) {
  using S = LevelEditor::Shape;
  switch (shape) {
    case S::Pencil: Canvas().AddRectFilled(ImVec2(x + 13, y + 13), ImVec2(x + 23, y + 23), c); break;
    case S::Line:
      for (int i = 0; i < 4; ++i)
        Canvas().AddRectFilled(ImVec2(x + 6 + 6.0f * float(i), y + 24 - 6.0f * float(i)),
                             ImVec2(x + 12 + 6.0f * float(i), y + 30 - 6.0f * float(i)), c);
      break;
    case S::Rectangle: Canvas().AddRect(ImVec2(x + 6, y + 9), ImVec2(x + 30, y + 27), c, 0, 0, 3); break;
    case S::FilledRectangle: Canvas().AddRectFilled(ImVec2(x + 6, y + 9), ImVec2(x + 30, y + 27), c); break;
    case S::Fill:
      // A drop of paint.
      Canvas().AddTriangleFilled(ImVec2(x + 18, y + 5), ImVec2(x + 10, y + 20), ImVec2(x + 26, y + 20), c);
      Canvas().AddCircleFilled(ImVec2(x + 18, y + 22), 8, c, 16);
      break;
  }
}

}  // namespace

SidePanel::SidePanel(LevelEditor& editor, SDL_Renderer* renderer, const SpriteList& sprites) : editor_(editor) {
  // Each tool's palette picture is uploaded once, here.
  for (int t = 0; t < LevelEditor::ToolCount; ++t) palette_[std::size_t(t)].Upload(renderer, PalettePicture(sprites, t));
}

std::string SidePanel::ToolHint(int tool) {
  if (tool == LevelEditor::Eraser) return "Eraser, a brick's place at a time";
  // Brick is the only kind on the 20-pixel grid; the others and the eraser's wording come from the
  // tool number.
  return std::string(KindNames[std::size_t(tool)]) + (tool == BlockBrick ? ", on the 20-pixel grid" : ", on the 40-pixel grid");
}

std::string SidePanel::ShapeHint(LevelEditor::Shape shape) {
  const auto s = std::size_t(shape);
  const std::string name = std::string(ShapeNames[s]) + " (key " + ShapeKeys[s] + ")";
  switch (shape) {
    case LevelEditor::Shape::Pencil: return name + ": a place at a time, as the mouse moves";
    case LevelEditor::Shape::Line: return name + ": drag from one end to the other";
    case LevelEditor::Shape::Rectangle: return name + ": its border, dragged from corner to corner";
    case LevelEditor::Shape::FilledRectangle: return name + ": dragged from corner to corner";
    case LevelEditor::Shape::Fill: return name + ": every place joined to the one clicked that holds the same";
  }
  // Reached only for a value outside the listed shapes.
  return name;
}

PanelRequests SidePanel::Draw(const PixelRect& panel, std::string& hover) {
  PanelRequests asked;
  const float x = float(panel.X), y = float(panel.Y);
  // Each group starts 8 pixels below the one above: 134 + 8 = 142, 142 + 126 + 8 = 276, 276 + 150
  // + 8 = 434.
  DrawFileGroup(x, y, asked);
  DrawLevelGroup(x, y + 142);
  DrawToolsGroup(x, y + 276, hover);
  DrawPlayGroup(x, y + 434, asked);
  return asked;
}

// editing has three states: 0 shows the end of the path and waits for a click, 2 is the frame
// after the click, when the field takes the focus, and 1 lasts while the field is edited. From 2
// the field becomes 1 whether or not it is active yet; from 1 it goes back to 0 once it is no
// longer active.
void SidePanel::PathField(const char* id, float x, float y, float w, std::string& text, int& editing) {
  const Rect r{x, y, w, 21};
  if (editing == 0) {
    // Not being edited: the end of the path, where the file's name is.
    ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(x, y), ImVec2(x + w, y + 21), Colour(255, 255, 255));
    EditFrame(r);
    Label(x + 4, y + 4, EndThatFits(text, w - 8, [](const std::string& t) { return TextWidth(t); }));
    ImGui::SetCursorScreenPos(ImVec2(x, y));
    const std::string button = std::string(id) + "-shown";
    if (ImGui::InvisibleButton(button.c_str(), ImVec2(w, 21))) editing = 2;
    return;
  }
  // The field takes the keyboard in the frame after the click.
  if (editing == 2) ImGui::SetKeyboardFocusHere();
  Field(id, r, text, MaxPathBytes);
  if (ImGui::IsItemActive()) editing = 1;
  else if (editing == 1) editing = 0;
  else editing = 1;
}

void SidePanel::DrawFileGroup(float x, float y, PanelRequests& asked) {
  GroupBox({x, y, W, 134}, "Level file");
  // A new path from the editor replaces what was typed; otherwise the typed text stays.
  if (editor_.Path() != fileShown_) FileText = fileShown_ = editor_.Path();
  PathField("##file", x + 8, y + 18, W - 16, FileText, fileEditing_);
  asked.Open = PushButton("##open", {x + 8, y + 46, 88, 25}, "Open", false, false);
  asked.Save = PushButton("##save", {x + 106, y + 46, 88, 25}, "Save", false, false);
  asked.New = PushButton("##new", {x + 204, y + 46, 88, 25}, "New", false, false);
  Label(x + 8, y + 82, "Pack");
  Field("##pack", {x + 40, y + 78, 140, 21}, PackText, 64);
  Label(x + 188, y + 82, "Level");
  // At most three digits.
  Field("##number", {x + 222, y + 78, 36, 21}, NumberText, 3, ImGuiInputTextFlags_CallbackCharFilter, DigitsOnly);
  asked.GoToLevel = PushButton("##go", {x + 264, y + 78, 28, 21}, "Go", false, false);
  Label(x + 8, y + 110, "Archive");
  PathField("##archive", x + 56, y + 106, 100, ArchiveText, archiveEditing_);
  asked.Export = PushButton("##export", {x + 162, y + 104, 62, 25}, "Export", false, false);
  asked.Import = PushButton("##import", {x + 230, y + 104, 62, 25}, "Import", false, false);
}

void SidePanel::DrawLevelGroup(float x, float y) {
  GroupBox({x, y, W, 126}, editor_.Modified() ? "Level (changed)" : "Level");
  const LevelData& level = editor_.Level();
  // The fields follow the level when undo or a file changes it; while a
  // field is typed in, the level follows the field.
  if (!recordTaken_ || level.Name != recordShown_.Name) nameText_ = level.Name;
  if (!recordTaken_ || level.Difficulty != recordShown_.Difficulty) difficultyText_ = level.Difficulty;
  for (std::size_t k = 0; k < tankTexts_.size(); ++k)
    if (!recordTaken_ || level.Tanks[k] != recordShown_.Tanks[k]) tankTexts_[k] = std::to_string(level.Tanks[k]);
  recordTaken_ = true;

  Label(x + 8, y + 22, "Name");
  if (Field("##name", {x + 72, y + 18, W - 80, 21}, nameText_)) editor_.TypeName(nameText_);
  if (ImGui::IsItemDeactivated()) editor_.EndTyping();
  Label(x + 8, y + 48, "Difficulty");
  if (Field("##difficulty", {x + 72, y + 44, W - 80, 21}, difficultyText_)) editor_.TypeDifficulty(difficultyText_);
  if (ImGui::IsItemDeactivated()) editor_.EndTyping();
  Label(x + 8, y + 72, "Enemy tanks");
  for (std::size_t k = 0; k < tankTexts_.size(); ++k) {
    const float kx = x + 8 + float(k) * 57;
    Label(kx, y + 86, TankLabels[k]);
    const std::string id = "##tanks" + std::to_string(k);
    if (Field(id.c_str(), {kx, y + 100, 50, 21}, tankTexts_[k], 8, ImGuiInputTextFlags_CallbackCharFilter, DigitsOnly))
      editor_.TypeTanks(k, tankTexts_[k]);
    if (ImGui::IsItemDeactivated()) {
      editor_.EndTyping();
      // The field shows the count as the level holds it.
      tankTexts_[k] = std::to_string(editor_.Level().Tanks[k]);
    }
  }
  // The copy is taken after the typing, so the next frame does not see the field's own change as
  // one made elsewhere and write the level's value back over what is being typed.
  recordShown_.Name = editor_.Level().Name;
  recordShown_.Difficulty = editor_.Level().Difficulty;
  recordShown_.Tanks = editor_.Level().Tanks;
}

void SidePanel::DrawToolsGroup(float x, float y, std::string& hover) {
  GroupBox({x, y, W, 150}, "Blocks and tools");
  for (int t = 0; t < LevelEditor::ToolCount; ++t) {
    const float bx = x + 8 + float(t) * 40, by = y + 18;
    const std::string id = std::string("##kind") + KindNames[std::size_t(t)];
    ImGui::SetCursorScreenPos(ImVec2(bx, by));
    if (ImGui::InvisibleButton(id.c_str(), ImVec2(36, 36))) editor_.Tool = t;
    if (ImGui::IsItemHovered())
      hover = std::string(KindNames[std::size_t(t)]) + " (key " + (t < 6 ? std::to_string(t + 1) : "E") + ")";
    Canvas().AddRectFilled(ImVec2(bx, by), ImVec2(bx + 36, by + 36), editor_.Tool == t ? Chosen : Unchosen);
    Canvas().AddImage(palette_[std::size_t(t)].Id(), ImVec2(bx + 2, by + 2), ImVec2(bx + 34, by + 34));
  }
  for (int s = 0; s < LevelEditor::ShapeCount; ++s) {
    const float bx = x + 8 + float(s) * 40, by = y + 58;
    const auto shape = LevelEditor::Shape(s);
    const bool chosen = editor_.Drawing == shape;
    const std::string id = std::string("##shape") + ShapeNames[std::size_t(s)];
    ImGui::SetCursorScreenPos(ImVec2(bx, by));
    if (ImGui::InvisibleButton(id.c_str(), ImVec2(36, 36))) editor_.Drawing = shape;
    if (ImGui::IsItemHovered()) hover = ShapeHint(shape);
    Canvas().AddRectFilled(ImVec2(bx, by), ImVec2(bx + 36, by + 36), chosen ? Chosen : Colour(230, 228, 222));
    Canvas().AddRect(ImVec2(bx, by), ImVec2(bx + 36, by + 36), Unchosen);
    ShapeIcon(shape, bx, by, chosen ? Colour(255, 255, 255) : Colour(0, 0, 0));
  }
  const std::size_t count = editor_.Level().Blocks.size();
  const std::string blocks = std::to_string(count) + " / " + std::to_string(MaxBlocks);
  Label(x + 212, y + 60, "Blocks");
  // The count turns red once it passes MaxBlocks.
  Canvas().AddText(ImVec2(x + 212, y + 76), count > std::size_t(MaxBlocks) ? Colour(200, 0, 0) : Colour(0, 0, 0),
                 blocks.c_str(), blocks.c_str() + blocks.size());
  if (CheckBox("##mirror", {x + 8, y + 100, 136, 17}, "Mirror left-right (M)", editor_.Mirror, true, false))
    editor_.Mirror = !editor_.Mirror;
  if (CheckBox("##ways", {x + 150, y + 100, 142, 17}, "Ground ways (W)", ShowWays, true, false)) ShowWays = !ShowWays;
  if (ImGui::IsItemHovered()) hover = "Shades where a tank on the ground can drive from each player's start";
  Label(x + 8, y + 126, ToolHint(editor_.Tool));
}

void SidePanel::DrawPlayGroup(float x, float y, PanelRequests& asked) {
  // Undo and Redo are greyed out when there is nothing to take back or do again.
  if (PushButton("##undo", {x + 8, y, 88, 25}, "Undo", false, false, false, editor_.CanUndo())) editor_.Undo();
  if (PushButton("##redo", {x + 106, y, 88, 25}, "Redo", false, false, false, editor_.CanRedo())) editor_.Redo();
  asked.Play = PushButton("##play", {x + 204, y, 88, 25}, "Play (F5)", false, true);
  if (CheckBox("##inplay", {x + 8, y + 32, W - 16, 17}, "Play-test without the intro (F3 plays again)", StartInPlay,
               true, false))
    StartInPlay = !StartInPlay;
}

}  // namespace tl::ui
