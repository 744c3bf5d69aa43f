#include "editor/ui/level_editor_window.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "editor/field_picture.h"
#include "editor/grid_edits.h"
#include "editor/level_editor.h"
#include "editor/ui/play_test_window.h"
#include "frontend/startup/level_packs.h"
#include "frontend/ui/classic_look.h"
#include "frontend/ui/modal_window.h"
#include "frontend/ui/sdl_events.h"
#include "levels/block_kinds.h"
#include "levels/level_files.h"
#include "levels/str_to_int.h"
#include "media/content/sprite_list.h"
#include "media/machinery/sprite_surface.h"
#include "media/sdl/window_icon.h"

namespace tl::ui {

namespace {

constexpr const char* Caption = "Tamberlock level editor";
constexpr const char* DefaultPack = "My levels";
constexpr float Margin = 8, PanelWidth = 248, ProblemsHeight = 108, StatusHeight = 22;
constexpr int StartWidth = int(Margin + FieldWidth + Margin + PanelWidth + Margin);
constexpr int StartHeight = int(Margin + FieldHeight + ProblemsHeight + StatusHeight + Margin);
constexpr std::size_t MaxTextBytes = 200, MaxPathBytes = 4096;
constexpr std::array<const char*, LevelEditor::ToolCount> ToolNames{"Stone", "Forest", "Water", "Brick",
                                                                    "Bridge", "Sand", "Eraser"};
constexpr std::array<const char*, 5> TankLabels{"Small", "Large", "Bauta", "Fast", "Smart"};

constexpr ImU32 Colour(int r, int g, int b, int a = 255) { return IM_COL32(r, g, b, a); }
constexpr ImU32 ProblemRed = Colour(255, 40, 40), FixedYellow = Colour(255, 220, 0), Cursor = Colour(255, 255, 255);

// A picture in a texture of the window's renderer, drawn by ImGui without blurring.
class Texture {
 public:
  Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
  }
  void Upload(SDL_Renderer* renderer, const Picture& p) {
    if (texture_ && (width_ != p.Width || height_ != p.Height)) {
      SDL_DestroyTexture(texture_);
      texture_ = nullptr;
    }
    if (!texture_) {
      // Colours are 0x00RRGGBB words; the byte left over is not looked at, so every pixel is opaque.
      texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, p.Width, p.Height);
      if (!texture_) return;
      SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
      width_ = p.Width;
      height_ = p.Height;
    }
    SDL_UpdateTexture(texture_, nullptr, p.Pixels.data(), int(p.Width * sizeof(std::uint32_t)));
  }
  ImTextureID Id() const { return static_cast<ImTextureID>(texture_); }

 private:
  SDL_Texture* texture_ = nullptr;
  std::int32_t width_ = 0, height_ = 0;
};

// A tool of the palette as its button shows it: the block on black, four
// bricks for the brick, a cross for the eraser.
Picture ToolPicture(const SpriteList& sprites, int tool) {
  Picture p(TileSize, TileSize);
  static constexpr int Items[] = {SprSten, SprSkog, SprVatten, SprTegel, SprBro, SprSand};
  if (tool == BlockBrick) {
    for (std::int32_t y = 0; y < TileSize; y += BrickSize)
      for (std::int32_t x = 0; x < TileSize; x += BrickSize) DrawItem(p, sprites[SprTegel], x, y);
  } else if (tool < LevelEditor::Eraser) {
    DrawItem(p, sprites[Items[tool]], 0, 0);
  } else {
    for (std::int32_t i = 8; i < 32; ++i)
      for (std::int32_t w = 0; w < 3; ++w) {
        p.Set(i + w - 1, i, Rgb(255, 80, 80));
        p.Set(TileSize - i + w - 2, i, Rgb(255, 80, 80));
      }
  }
  return p;
}

std::string ToolHint(int tool) {
  if (tool == LevelEditor::Eraser) return "Eraser: takes away what covers a brick's place";
  return std::string(ToolNames[std::size_t(tool)]) + (tool == BlockBrick ? ": on the 20-pixel grid" : ": on the 40-pixel grid");
}

class EditorWindow {
 public:
  EditorWindow(LevelEditor& editor, std::string programDir, std::string packsDir);
  EditorWindow(const EditorWindow&) = delete;
  EditorWindow& operator=(const EditorWindow&) = delete;

  bool Open() const { return window_.Open(); }
  void Run();

 private:
  // What waits for the question about unsaved changes.
  enum class Pending { None, Open, OpenPack, New, Quit };

  void Paint();
  void DrawField(const Rect& area);
  void DrawMarks(float x, float y, float scale);
  void DrawPanel(float x);
  void DrawFileGroup(float x, float y);
  void DrawLevelGroup(float x, float y);
  void DrawBlocksGroup(float x, float y);
  void DrawProblems(const Rect& r);
  void DrawStatus(const Rect& r);
  void DrawQuestions();
  void Request(Pending action);
  void Carry(Pending action);
  void Save();
  void HandleKey(const SDL_Keysym& key);
  void HandleMouse(const SDL_Event& e);
  void StrokeTo(float wx, float wy);
  void Play();
  // A text field at a place of the window; true when an edit of it ended.
  bool Field(const char* id, const Rect& r, std::string& text, ImGuiInputTextFlags flags = 0,
             std::size_t maxBytes = MaxTextBytes);

  LevelEditor& editor_;
  std::string programDir_, packsDir_;
  int width_ = StartWidth, height_ = StartHeight;
  // Made before the textures and so gone after them: the window with its
  // renderer and ImGui context, for as long as the editor is open.
  DialogWindow window_{Caption, StartWidth, StartHeight, WindowKind::Normal, SDL_WINDOW_RESIZABLE};
  bool running_ = true, playRequested_ = false;

  SpriteList sprites_;
  NoFontCanvas canvas_;
  SpriteSurface surface_{sprites_, canvas_};
  FieldPainter painter_;
  Texture field_;
  std::array<Texture, LevelEditor::ToolCount> tools_;
  LevelData shown_;  // what the field's texture shows
  bool fieldPainted_ = false;

  // The fields' texts, taken from the editor whenever its values change.
  std::string fileText_, packText_ = DefaultPack, numberText_ = "1", nameText_, difficultyText_;
  std::array<std::string, 5> tankTexts_;
  std::string fileShown_;
  LevelData recordShown_;
  bool recordTaken_ = false;

  Pending pending_ = Pending::None;
  bool askUnsaved_ = false, askReplace_ = false;

  // Where the field was drawn last, in window pixels, and how large.
  float fieldX_ = 0, fieldY_ = 0, scale_ = 1;
  // The mouse button of the stroke under way (0: none), where it last was,
  // and the grid place it last painted or erased.
  Uint8 strokeButton_ = 0;
  float strokeX_ = 0, strokeY_ = 0;
  std::int64_t lastCell_ = -1;
  int selectedProblem_ = -1;
  std::string hoverText_;
};

EditorWindow::EditorWindow(LevelEditor& editor, std::string programDir, std::string packsDir)
    : editor_(editor), programDir_(std::move(programDir)), packsDir_(std::move(packsDir)) {
  if (!Open()) return;
  SDL_SetWindowMinimumSize(window_.Window(), 640, 600);
  SetWindowIcon(window_.Window());
  MakeSprites(sprites_);
  for (int t = 0; t < LevelEditor::ToolCount; ++t)
    tools_[std::size_t(t)].Upload(window_.Renderer(), ToolPicture(sprites_, t));
}

bool EditorWindow::Field(const char* id, const Rect& r, std::string& text, ImGuiInputTextFlags flags,
                         std::size_t maxBytes) {
  ImGui::SetCursorScreenPos(ImVec2(r.X, r.Y));
  ImGui::SetNextItemWidth(r.W);
  ImGui::InputText(id, &text, flags);
  const bool ended = ImGui::IsItemDeactivatedAfterEdit();
  CutToBytes(text, maxBytes);
  EditFrame(r);
  return ended;
}

void EditorWindow::Run() {
  InContext in(window_.Context());
  const Uint32 id = SDL_GetWindowID(window_.Window());
  bool shown = false, input = true;
  while (running_) {
    // Paint twice after input, so that what a click changed shows at once.
    for (int pass = 0; pass < (input ? 2 : 1); ++pass) Paint();
    if (!shown) {
      SDL_ShowWindow(window_.Window());
      SDL_RaiseWindow(window_.Window());
      shown = true;
    }
    if (playRequested_) Play();
    if (!running_) break;
    SDL_Event e;
    // The text cursor blinks, so an idle window still paints now and then.
    bool got = SDL_WaitEventTimeout(&e, 250) != 0;
    input = got;
    while (got) {
      if (e.type == SDL_QUIT) Request(Pending::Quit);
      if (EventWindow(e) == id || EventWindow(e) == 0) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) Request(Pending::Quit);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          width_ = e.window.data1;
          height_ = e.window.data2;
        }
        if (e.type == SDL_KEYDOWN) HandleKey(e.key.keysym);
        HandleMouse(e);
        ImGui_ImplSDL2_ProcessEvent(&e);
      }
      got = SDL_PollEvent(&e) != 0;
    }
  }
}

void EditorWindow::HandleKey(const SDL_Keysym& key) {
  // Keys typed into a field are the field's.
  if (ImGui::GetIO().WantTextInput || askUnsaved_ || askReplace_) return;
  const bool ctrl = (key.mod & KMOD_CTRL) != 0, shift = (key.mod & KMOD_SHIFT) != 0;
  if (ctrl && key.sym == SDLK_z && !shift) editor_.Undo();
  else if (ctrl && (key.sym == SDLK_y || (key.sym == SDLK_z && shift))) editor_.Redo();
  else if (ctrl && key.sym == SDLK_s) Save();
  else if (ctrl && key.sym == SDLK_q) Request(Pending::Quit);
  else if (key.sym == SDLK_F5) playRequested_ = true;
  else if (!ctrl && key.sym >= SDLK_1 && key.sym <= SDLK_6) editor_.Tool = int(key.sym - SDLK_1);
  else if (!ctrl && (key.sym == SDLK_e || key.sym == SDLK_0)) editor_.Tool = LevelEditor::Eraser;
}

// Strokes follow the mouse's own events, every one of them: a quick drag
// paints every place it passes, not only where the frames catch the mouse.
void EditorWindow::HandleMouse(const SDL_Event& e) {
  if (e.type == SDL_MOUSEBUTTONDOWN && !strokeButton_ && !askUnsaved_ && !askReplace_ &&
      (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)) {
    const float fx = (float(e.button.x) - fieldX_) / scale_, fy = (float(e.button.y) - fieldY_) / scale_;
    if (fx < 0 || fy < 0 || fx >= FieldWidth || fy >= FieldHeight) return;
    strokeButton_ = e.button.button;
    lastCell_ = -1;
    editor_.BeginStroke();
    strokeX_ = float(e.button.x);
    strokeY_ = float(e.button.y);
    StrokeTo(strokeX_, strokeY_);
  } else if (e.type == SDL_MOUSEMOTION && strokeButton_) {
    StrokeTo(float(e.motion.x), float(e.motion.y));
  } else if ((e.type == SDL_MOUSEBUTTONUP && e.button.button == strokeButton_) ||
             (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
    strokeButton_ = 0;
    editor_.EndStroke();
  }
}

// Walks from where the stroke was to the window point a few pixels at a time.
void EditorWindow::StrokeTo(float wx, float wy) {
  const float dx = wx - strokeX_, dy = wy - strokeY_;
  const int steps = 1 + int(std::max(std::fabs(dx), std::fabs(dy)) / (std::max(scale_, 0.25f) * 5));
  const bool erase = strokeButton_ == SDL_BUTTON_RIGHT;
  for (int i = 1; i <= steps; ++i) {
    const float px = strokeX_ + dx * float(i) / float(steps), py = strokeY_ + dy * float(i) / float(steps);
    const auto fx = std::int32_t(std::floor((px - fieldX_) / scale_)), fy = std::int32_t(std::floor((py - fieldY_) / scale_));
    if (fx < 0 || fy < 0 || fx >= FieldWidth || fy >= FieldHeight) continue;
    const bool erasing = erase || editor_.Tool == LevelEditor::Eraser;
    const PlaceBox place = GridPlace(erasing ? std::uint8_t(BlockBrick) : std::uint8_t(editor_.Tool), fx, fy);
    const std::int64_t cell = std::int64_t(place.Y) * FieldWidth + place.X;
    if (cell == lastCell_) continue;
    lastCell_ = cell;
    editor_.StrokeAt(fx, fy, erase);
  }
  strokeX_ = wx;
  strokeY_ = wy;
}

void EditorWindow::Paint() {
  const float w = float(width_), h = float(height_);
  hoverText_.clear();
  window_.BeginFrame(width_, height_);
  const Rect area{Margin, Margin, w - PanelWidth - 3 * Margin, h - ProblemsHeight - StatusHeight - 2 * Margin};
  DrawField(area);
  DrawProblems({Margin, area.Y + area.H + Margin, area.W, ProblemsHeight - Margin});
  DrawPanel(w - PanelWidth - Margin);
  DrawStatus({0, h - StatusHeight, w, StatusHeight});
  DrawQuestions();
  window_.EndFrame();
}

void EditorWindow::DrawField(const Rect& area) {
  if (!fieldPainted_ || shown_ != editor_.Level()) {
    painter_.Paint(editor_.Level(), surface_);
    field_.Upload(window_.Renderer(), surface_.Back());
    shown_ = editor_.Level();
    fieldPainted_ = true;
  }
  // Scaled by whole pixels where the window allows, as the game's window is.
  float scale = std::max(0.25f, std::min(area.W / FieldWidth, area.H / FieldHeight));
  if (scale >= 1) scale = std::floor(scale);
  const float fw = FieldWidth * scale, fh = FieldHeight * scale;
  const float x = std::floor(area.X + (area.W - fw) / 2), y = std::floor(area.Y + (area.H - fh) / 2);
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  draw.AddImage(field_.Id(), ImVec2(x, y), ImVec2(x + fw, y + fh));

  fieldX_ = x;
  fieldY_ = y;
  scale_ = scale;
  ImGui::SetCursorScreenPos(ImVec2(x, y));
  ImGui::InvisibleButton("##field", ImVec2(fw, fh), ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  const auto fx = std::int32_t(std::floor((mouse.x - x) / scale)), fy = std::int32_t(std::floor((mouse.y - y) / scale));
  const bool onField = fx >= 0 && fy >= 0 && fx < FieldWidth && fy < FieldHeight;
  DrawMarks(x, y, scale);

  if (ImGui::IsItemHovered() && onField) {
    const bool eraser = editor_.Tool == LevelEditor::Eraser;
    const std::uint8_t kind = eraser ? std::uint8_t(BlockBrick) : std::uint8_t(editor_.Tool);
    const PlaceBox place = GridPlace(kind, fx, fy);
    const std::string refused = eraser ? std::string() : PaintRefusal(editor_.Level(), kind, place);
    draw.AddRect(ImVec2(x + float(place.X) * scale, y + float(place.Y) * scale),
                 ImVec2(x + float(place.X + place.Width) * scale, y + float(place.Y + place.Height) * scale),
                 refused.empty() ? Cursor : ProblemRed, 0, 0, 2);
    if (hoverText_.empty())
      hoverText_ = std::to_string(place.X) + ", " + std::to_string(place.Y) + (refused.empty() ? "" : ": " + refused);
  }
}

// The fixed places outlined, and every problem the checker found marked
// where it lies; the one chosen in the list stands out.
void EditorWindow::DrawMarks(float x, float y, float scale) {
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const auto rect = [&](const PlaceBox& b, ImU32 c, float thickness) {
    draw.AddRect(ImVec2(x + float(b.X) * scale, y + float(b.Y) * scale),
                 ImVec2(x + float(b.X + b.Width) * scale, y + float(b.Y + b.Height) * scale), c, 0, 0, thickness);
  };
  draw.PushClipRect(ImVec2(x, y), ImVec2(x + FieldWidth * scale, y + FieldHeight * scale), true);
  for (const FixedPlace& place : FixedPlaces) rect(place.Box, FixedYellow, 1);
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  const auto& problems = editor_.Problems();
  for (std::size_t i = 0; i < problems.size(); ++i) {
    if (!problems[i].Place) continue;
    const PlaceBox& b = *problems[i].Place;
    const bool chosen = int(i) == selectedProblem_;
    if (chosen) {
      draw.AddRectFilled(ImVec2(x + float(b.X) * scale, y + float(b.Y) * scale),
                         ImVec2(x + float(b.X + b.Width) * scale, y + float(b.Y + b.Height) * scale),
                         Colour(255, 40, 40, 110));
    }
    rect(b, ProblemRed, chosen ? 3.0f : 2.0f);
    const float bx = x + float(b.X) * scale, by = y + float(b.Y) * scale;
    if (hoverText_.empty() && ImGui::IsItemHovered() && mouse.x >= bx && mouse.y >= by &&
        mouse.x < bx + float(b.Width) * scale && mouse.y < by + float(b.Height) * scale)
      hoverText_ = ProblemLine(problems[i]);
  }
  draw.PopClipRect();
}

void EditorWindow::DrawPanel(float x) {
  DrawFileGroup(x, Margin);
  DrawLevelGroup(x, 120);
  DrawBlocksGroup(x, 254);
  const float y = 392;
  if (PushButton("##undo", {x, y, 76, 25}, "Undo", false, false, false, editor_.CanUndo())) editor_.Undo();
  if (PushButton("##redo", {x + 86, y, 76, 25}, "Redo", false, false, false, editor_.CanRedo())) editor_.Redo();
  if (PushButton("##play", {x + 172, y, 76, 25}, "Play", false, true)) playRequested_ = true;
  WrappedLabel({x, y + 36, PanelWidth, 80},
               "The left button paints, the right one erases. Keys: 1 to 6 and E choose a tool, "
               "Ctrl+Z undoes, Ctrl+Y redoes, Ctrl+S saves, F5 plays the level; Escape in the game comes back here.");
}

void EditorWindow::DrawFileGroup(float x, float y) {
  GroupBox({x, y, PanelWidth, 106}, "Level file");
  if (editor_.Path() != fileShown_) fileText_ = fileShown_ = editor_.Path();
  Field("##file", {x + 8, y + 18, PanelWidth - 16, 21}, fileText_, 0, MaxPathBytes);
  if (PushButton("##open", {x + 8, y + 46, 72, 25}, "Open", false, false)) Request(Pending::Open);
  if (PushButton("##save", {x + 88, y + 46, 72, 25}, "Save", false, false)) Save();
  if (PushButton("##new", {x + 168, y + 46, 72, 25}, "New", false, false)) Request(Pending::New);
  Label(x + 8, y + 82, "Pack");
  Field("##pack", {x + 38, y + 78, 104, 21}, packText_);
  Label(x + 148, y + 82, "Level");
  Field("##number", {x + 180, y + 78, 32, 21}, numberText_, ImGuiInputTextFlags_CharsDecimal);
  if (PushButton("##go", {x + 216, y + 78, 24, 21}, "Go", false, false)) Request(Pending::OpenPack);
}

void EditorWindow::DrawLevelGroup(float x, float y) {
  GroupBox({x, y, PanelWidth, 126}, editor_.Modified() ? "Level (changed)" : "Level");
  const LevelData& level = editor_.Level();
  // The fields follow the level when undo or a file changes it.
  if (!recordTaken_ || level.Name != recordShown_.Name) nameText_ = level.Name;
  if (!recordTaken_ || level.Difficulty != recordShown_.Difficulty) difficultyText_ = level.Difficulty;
  for (std::size_t k = 0; k < tankTexts_.size(); ++k)
    if (!recordTaken_ || level.Tanks[k] != recordShown_.Tanks[k]) tankTexts_[k] = std::to_string(level.Tanks[k]);
  recordShown_.Name = level.Name;
  recordShown_.Difficulty = level.Difficulty;
  recordShown_.Tanks = level.Tanks;
  recordTaken_ = true;

  Label(x + 8, y + 22, "Name");
  if (Field("##name", {x + 72, y + 18, PanelWidth - 80, 21}, nameText_)) editor_.SetName(nameText_);
  Label(x + 8, y + 48, "Difficulty");
  if (Field("##difficulty", {x + 72, y + 44, PanelWidth - 80, 21}, difficultyText_))
    editor_.SetDifficulty(difficultyText_);
  Label(x + 8, y + 72, "Enemy tanks");
  for (std::size_t k = 0; k < tankTexts_.size(); ++k) {
    const float kx = x + 8 + float(k) * 47;
    Label(kx, y + 86, TankLabels[k]);
    const std::string id = "##tanks" + std::to_string(k);
    if (Field(id.c_str(), {kx, y + 100, 42, 21}, tankTexts_[k], ImGuiInputTextFlags_CharsDecimal)) {
      // What is no whole number goes back to the count as it was.
      if (const auto count = TryStrToInt(tankTexts_[k])) editor_.SetTanks(k, *count);
      tankTexts_[k] = std::to_string(editor_.Level().Tanks[k]);
    }
  }
}

void EditorWindow::DrawBlocksGroup(float x, float y) {
  GroupBox({x, y, PanelWidth, 130}, "Blocks");
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  for (int t = 0; t < LevelEditor::ToolCount; ++t) {
    const float bx = x + 8 + float(t % 4) * 50, by = y + 18 + float(t / 4) * 50;
    const std::string id = std::string("##tool") + ToolNames[std::size_t(t)];
    ImGui::SetCursorScreenPos(ImVec2(bx, by));
    if (ImGui::InvisibleButton(id.c_str(), ImVec2(46, 46))) editor_.Tool = t;
    if (ImGui::IsItemHovered()) hoverText_ = ToolHint(t) + " (key " + (t < 6 ? std::to_string(t + 1) : "E") + ")";
    const bool chosen = editor_.Tool == t;
    draw.AddRectFilled(ImVec2(bx, by), ImVec2(bx + 46, by + 46), chosen ? Colour(10, 36, 106) : Colour(128, 128, 128));
    draw.AddImage(tools_[std::size_t(t)].Id(), ImVec2(bx + 3, by + 3), ImVec2(bx + 43, by + 43));
  }
  const std::size_t count = editor_.Level().Blocks.size();
  const std::string blocks = std::to_string(count) + " / " + std::to_string(MaxBlocks);
  Label(x + 164, y + 76, "Blocks");
  draw.AddText(ImVec2(x + 164, y + 92), count > std::size_t(MaxBlocks) ? Colour(200, 0, 0) : Colour(0, 0, 0),
               blocks.c_str(), blocks.c_str() + blocks.size());
  Label(x + 8, y + 116, ToolHint(editor_.Tool));
}

void EditorWindow::DrawProblems(const Rect& r) {
  const auto& problems = editor_.Problems();
  if (selectedProblem_ >= int(problems.size())) selectedProblem_ = -1;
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
  ImGui::BeginChild("##problems", ImVec2(box.W - 4, box.H - 4), false, ImGuiWindowFlags_AlwaysUseWindowPadding);
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const std::string line = ProblemLine(problems[i]) + "##" + std::to_string(i);
    const bool chosen = int(i) == selectedProblem_;
    // The chosen row stays dark under the mouse too, so its white text can be read.
    if (chosen) {
      ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 255, 255, 255));
      ImGui::PushStyleColor(ImGuiCol_HeaderHovered, IM_COL32(10, 36, 106, 255));
      ImGui::PushStyleColor(ImGuiCol_HeaderActive, IM_COL32(10, 36, 106, 255));
    }
    if (ImGui::Selectable(line.c_str(), chosen)) selectedProblem_ = chosen ? -1 : int(i);
    if (chosen) ImGui::PopStyleColor(3);
  }
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(3);
}

void EditorWindow::DrawStatus(const Rect& r) {
  Panel(r);
  const std::string& text = hoverText_.empty() ? editor_.Message : hoverText_;
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  draw.PushClipRect(ImVec2(r.X + 4, r.Y), ImVec2(r.X + r.W - 4, r.Y + r.H), true);
  Label(r.X + 6, r.Y + 4, text);
  draw.PopClipRect();
}

void EditorWindow::Request(Pending action) {
  if (action != Pending::None && editor_.Modified()) {
    pending_ = action;
    askUnsaved_ = true;
    return;
  }
  Carry(action);
}

void EditorWindow::Carry(Pending action) {
  switch (action) {
    case Pending::None: break;
    case Pending::Open: editor_.Open(fileText_); break;
    case Pending::OpenPack: {
      const auto number = TryStrToInt(numberText_);
      if (!ValidPackName(packText_)) {
        editor_.Message = "A pack's name is a folder's name: no slashes, at most " +
                          std::to_string(MaxPackNameBytes) + " bytes";
      } else if (!number || *number < 1 || *number > 999) {
        editor_.Message = "Levels are numbered from 1 to 999";
      } else if (packsDir_.empty()) {
        editor_.Message = "There is no folder for packs: neither XDG_DATA_HOME nor HOME is set";
      } else {
        editor_.Open(PackLevelPath(packsDir_, packText_, *number));
      }
      break;
    }
    case Pending::New:
      editor_.New(packsDir_.empty() || !ValidPackName(packText_) ? std::string()
                                                                 : FreePackLevelPath(packsDir_, packText_));
      editor_.Message = "A new level";
      break;
    case Pending::Quit: running_ = false; break;
  }
}

void EditorWindow::Save() {
  // Saving to another level file than the one in hand replaces it only when asked.
  if (fileText_ != editor_.Path() && LevelFileExists(fileText_)) {
    askReplace_ = true;
    return;
  }
  editor_.SaveAs(fileText_);
}

// The two questions the editor asks, as modal boxes in the middle of the window.
void EditorWindow::DrawQuestions() {
  const auto box = [&](const char* id, const std::string& text, const std::array<const char*, 3>& buttons) {
    if (!ImGui::IsPopupOpen(id)) ImGui::OpenPopup(id);
    constexpr float W = 360, H = 104;
    ImGui::SetNextWindowPos(ImVec2((float(width_) - W) / 2, (float(height_) - H) / 2));
    ImGui::SetNextWindowSize(ImVec2(W, H));
    int pressed = -1;
    if (ImGui::BeginPopupModal(id, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove)) {
      const ImVec2 at = ImGui::GetWindowPos();
      ImGui::GetWindowDrawList()->AddRectFilled(at, ImVec2(at.x + W, at.y + H), Colour(212, 208, 200));
      Panel({at.x, at.y, W, H});
      WrappedLabel({at.x + 12, at.y + 12, W - 24, 40}, text);
      float bx = at.x + W - 12 - 84 * 3 + 8;
      for (std::size_t i = 0; i < buttons.size(); ++i, bx += 84) {
        if (!buttons[i]) continue;
        const std::string bid = std::string("##q") + std::to_string(i);
        if (PushButton(bid.c_str(), {bx, at.y + H - 37, 76, 25}, buttons[i], false, i == 0)) pressed = int(i);
      }
      if (pressed >= 0) ImGui::CloseCurrentPopup();
      ImGui::EndPopup();
    }
    return pressed;
  };
  if (askUnsaved_) {
    const int answer = box("##unsaved", "The level has changes that are not saved. Save them first?",
                           {"Save", "Don't save", "Cancel"});
    if (answer >= 0) {
      askUnsaved_ = false;
      const Pending action = std::exchange(pending_, Pending::None);
      if (answer == 0 && editor_.SaveAs(fileText_)) Carry(action);
      if (answer == 1) Carry(action);
    }
  } else if (askReplace_) {
    const int answer = box("##replace", fileText_ + " holds a level already. Replace it?", {"Replace", "Cancel", nullptr});
    if (answer >= 0) {
      askReplace_ = false;
      if (answer == 0) editor_.SaveAs(fileText_);
    }
  }
}

void EditorWindow::Play() {
  playRequested_ = false;
  strokeButton_ = 0;
  editor_.EndStroke();
  SDL_HideWindow(window_.Window());
  std::string error;
  if (RunPlayTest(editor_.Level(), programDir_, sprites_, error))
    editor_.Message = "Back from the play-test; the level is as it was";
  else
    editor_.Message = "The play-test cannot start: " + error;
  SDL_ShowWindow(window_.Window());
  SDL_RaiseWindow(window_.Window());
  ImGui::SetCurrentContext(window_.Context());
}

}  // namespace

int RunLevelEditor(const CommandLine& options, const std::string& programDir) {
  const std::string packs = PacksDirectory(std::getenv);
  LevelEditor editor;
  if (options.EditFile) {
    // A file that is no level is not taken: a save keeps it aside first.
    if (!editor.Open(*options.EditFile)) {
      const std::string why = editor.Message;
      editor.New(*options.EditFile);
      editor.Message = why + "; saving keeps it aside";
    }
  } else {
    editor.New(packs.empty() ? std::string() : FreePackLevelPath(packs, DefaultPack));
    editor.Message = "A new level for the pack \"" + std::string(DefaultPack) + "\"";
  }
  EditorWindow window(editor, programDir, packs);
  if (!window.Open()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Caption, "The level editor's window cannot be opened.", nullptr);
    return 1;
  }
  window.Run();
  return 0;
}

}  // namespace tl::ui
