/*
 * Shows the level on the field and turns the mouse into edits. Draw paints the level picture,
 * drawn again only when the level or its pixel size changes, then ground ways, fixed places, the
 * checker's problems and a preview of what the tool would do, giving the status line its text.
 * HandleMouse works on the field rectangle from the last Draw: a press sets anchor_ and button_,
 * motion updates the mouse position, and a release draws the shape. Pencil strokes go to the
 * editor at once through StrokeTo, and a fill acts at the press.
 */
#include "editor/ui/field_view.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "editor/drawing/grid_edits.h"
#include "editor/ui/canvas.h"
#include "levels/block_kinds.h"
#include "levels/ground_ways.h"

namespace tl::ui {

namespace {

constexpr ImU32 ProblemRed = Colour(255, 40, 40), FixedYellow = Colour(255, 220, 0), Cursor = Colour(255, 255, 255);
// The ways from the first player's start only, the second's only, and both.
constexpr ImU32 FirstWay = Colour(60, 140, 255, 90), SecondWay = Colour(255, 150, 40, 90), BothWays = Colour(60, 230, 90, 80);

// One scale serves both axes: with field.W twice FieldWidth, the point (10, 5) lands at field.X +
// 20, field.Y + 10.
ImVec2 At(const PixelRect& field, double x, double y) {
  const double scale = double(field.W) / FieldWidth;
  return ImVec2(float(field.X + x * scale), float(field.Y + y * scale));
}

void Outline(const PixelRect& field, const PlaceBox& b, ImU32 c, float thickness) {
  Canvas().AddRect(At(field, b.X, b.Y), At(field, double(b.X) + b.Width, double(b.Y) + b.Height), c, 0, 0, thickness);
}

void Shade(const PixelRect& field, const PlaceBox& b, ImU32 c) {
  Canvas().AddRectFilled(At(field, b.X, b.Y), At(field, double(b.X) + b.Width, double(b.Y) + b.Height), c);
}

std::string Where(const PlaceBox& b) { return std::to_string(b.X) + ", " + std::to_string(b.Y); }

const char* ShapeName(LevelEditor::Shape shape) {
  switch (shape) {
    case LevelEditor::Shape::Line: return "line";
    case LevelEditor::Shape::Rectangle: return "rectangle";
    case LevelEditor::Shape::FilledRectangle: return "filled rectangle";
    case LevelEditor::Shape::Fill: return "fill";
    case LevelEditor::Shape::Pencil: break;
  }
  return "place";
}

}  // namespace

// Erasing is the right button with any tool, or either button with the Eraser tool.
bool FieldView::Erasing() const { return button_ == SDL_BUTTON_RIGHT || editor_.Tool == LevelEditor::Eraser; }

void FieldView::DrawPicture(SDL_Renderer* renderer, const PixelRect& field) {
  // Painted for the screen's own pixels, which the window's units may not be.
  const PixelSize size{int(std::lround(float(field.W) * Scale)), int(std::lround(float(field.H) * Scale))};
  if (!painted_ || shown_ != editor_.Level() || shownSize_ != size) {
    texture_.Upload(renderer, resizer_.Resize(pictures_.Paint(editor_.Level()), size));
    shown_ = editor_.Level();
    shownSize_ = size;
    painted_ = true;
  }
  Canvas().AddImage(texture_.Id(), At(field, 0, 0), At(field, FieldWidth, FieldHeight));
}

void FieldView::Draw(SDL_Renderer* renderer, const PixelRect& field, int chosenProblem, std::string& hover) {
  field_ = field;
  DrawPicture(renderer, field);
  ImGui::SetCursorScreenPos(At(field, 0, 0));
  // The invisible button covers the field, so ImGui counts a press there as taken, and the mouse
  // counts for the field only while the button is hovered.
  ImGui::InvisibleButton("##field", ImVec2(float(field.W), float(field.H)),
                         ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
  const ImVec2 m = ImGui::GetIO().MousePos;
  const std::optional<FieldPoint> mouse = ImGui::IsItemHovered() ? FieldPointAt(field, m.x, m.y) : std::nullopt;
  Canvas().PushClipRect(At(field, 0, 0), At(field, FieldWidth, FieldHeight), true);
  if (ShowWays) DrawWays(field);
  DrawMarks(field, chosenProblem, mouse, hover);
  // While a shape other than the pencil is held, the preview ends at the field point nearest the
  // last motion, even outside the field; otherwise it follows the hovered point.
  if (button_ && shape_ != LevelEditor::Shape::Pencil) {
    if (const auto end = NearestFieldPoint(field, mouseX_, mouseY_)) DrawCursor(field, *end, hover);
  } else if (mouse) {
    DrawCursor(field, *mouse, hover);
  }
  Canvas().PopClipRect();
}

void FieldView::DrawWays(const PixelRect& field) {
  const LevelData& level = editor_.Level();
  // The cells reached from each player's start box, indexed row by row as r * WayColumns + c; a
  // cell reached from both is green.
  const CellMap first = DrivenCells(level, FixedPlaces[FirstPlayerStart].Box);
  const CellMap second = DrivenCells(level, FixedPlaces[FirstPlayerStart + 1].Box);
  for (std::int32_t r = 0; r < WayRows; ++r)
    for (std::int32_t c = 0; c < WayColumns; ++c) {
      const std::size_t i = std::size_t(r * WayColumns + c);
      if (!first[i] && !second[i]) continue;
      Shade(field, {c * BrickSize, r * BrickSize, BrickSize, BrickSize},
            first[i] && second[i] ? BothWays : first[i] ? FirstWay : SecondWay);
    }
}

// The fixed places outlined, and every problem the checker found marked
// where it lies; the one chosen in the list stands out.
void FieldView::DrawMarks(const PixelRect& field, int chosenProblem, std::optional<FieldPoint> mouse,
                          std::string& hover) {
  for (const FixedPlace& place : FixedPlaces) Outline(field, place.Box, FixedYellow, 1);
  const auto& problems = editor_.Problems();
  for (std::size_t i = 0; i < problems.size(); ++i) {
    if (!problems[i].Place) continue;
    const PlaceBox& b = *problems[i].Place;
    const bool chosen = int(i) == chosenProblem;
    if (chosen) Shade(field, b, Colour(255, 40, 40, 110));
    Outline(field, b, ProblemRed, chosen ? 3.0f : 2.0f);
    // Only the first problem found under the mouse, and only when nothing else has filled hover
    // yet, names the problem in the status line.
    if (hover.empty() && mouse && mouse->X >= b.X && mouse->Y >= b.Y && mouse->X - b.X < b.Width &&
        mouse->Y - b.Y < b.Height)
      hover = ProblemLine(problems[i]);
  }
}

// What the tool would do here: the place under the mouse, or the places of
// the shape being drawn or of the fill, red where painting is refused.
void FieldView::DrawCursor(const PixelRect& field, FieldPoint mouse, std::string& hover) {
  const bool erasing = Erasing();
  const LevelEditor::Shape shape = button_ ? shape_ : editor_.Drawing;
  // While a shape is held it spans from anchor_ to the mouse; a fill, and the cursor with no
  // button held, use the mouse point as both ends.
  const FieldPoint from = button_ && shape != LevelEditor::Shape::Fill ? anchor_ : mouse;
  const std::vector<PlaceBox> places = editor_.ShapePlaces(shape, from.X, from.Y, mouse.X, mouse.Y, erasing);
  const BrickCells painted = CellsOf(places);
  std::string refused;
  for (const PlaceBox& place : places) {
    // The shape's own cells go to PaintRefusal as painted, and only the first reason is kept.
    // Erasing is never refused.
    const std::string why = erasing ? std::string() : PaintRefusal(editor_.Level(), std::uint8_t(editor_.Tool), place, painted);
    if (refused.empty()) refused = why;
    Outline(field, place, why.empty() ? Cursor : ProblemRed, places.size() > 40 ? 1.0f : 2.0f);
  }
  if (!hover.empty() || places.empty()) return;
  hover = Where(places.front());
  // How many places a shape takes, once it is being drawn (a fill before the click).
  if (button_ || shape == LevelEditor::Shape::Fill)
    if (shape != LevelEditor::Shape::Pencil)
      hover += ": " + std::string(ShapeName(shape)) + " of " + std::to_string(places.size()) +
               (places.size() == 1 ? " place" : " places");
  if (!refused.empty()) hover += ": " + refused;
}

void FieldView::HandleMouse(const SDL_Event& e) {
  // A press is ignored while a button is already held, or outside the field. A fill draws at once
  // and releases the button. The pencil starts a stroke and paints the pressed point, since
  // StrokeTo with no distance takes one step.
  if (e.type == SDL_MOUSEBUTTONDOWN && !button_ &&
      (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)) {
    const auto point = FieldPointAt(field_, Units(e.button.x), Units(e.button.y));
    if (!point) return;
    button_ = e.button.button;
    shape_ = editor_.Drawing;
    anchor_ = *point;
    mouseX_ = Units(e.button.x);
    mouseY_ = Units(e.button.y);
    if (shape_ == LevelEditor::Shape::Fill) {
      editor_.DrawShape(shape_, point->X, point->Y, point->X, point->Y, Erasing());
      button_ = 0;
    } else if (shape_ == LevelEditor::Shape::Pencil) {
      lastCell_ = -1;
      editor_.BeginStroke();
      StrokeTo(mouseX_, mouseY_);
    }
  } else if (e.type == SDL_MOUSEMOTION && button_) {
    // StrokeTo walks from the old position before it is replaced.
    if (shape_ == LevelEditor::Shape::Pencil) StrokeTo(Units(e.motion.x), Units(e.motion.y));
    mouseX_ = Units(e.motion.x);
    mouseY_ = Units(e.motion.y);
  } else if (e.type == SDL_MOUSEBUTTONUP && button_ && e.button.button == button_) {
    // Only the release of the held button ends a shape, which is drawn to the nearest field point
    // even when released outside. Losing focus cancels without drawing.
    if (shape_ != LevelEditor::Shape::Pencil)
      if (const auto end = NearestFieldPoint(field_, Units(e.button.x), Units(e.button.y)))
        editor_.DrawShape(shape_, anchor_.X, anchor_.Y, end->X, end->Y, Erasing());
    Cancel();
  } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    Cancel();
  }
}

void FieldView::Cancel() {
  button_ = 0;
  // EndStroke runs for every shape, and Play calls Cancel too, so a stroke never stays open across
  // a play-test.
  editor_.EndStroke();
}

// Walks from where the stroke was to the window point a few pixels at a time.
void FieldView::StrokeTo(float wx, float wy) {
  const float dx = wx - mouseX_, dy = wy - mouseY_;
  const float scale = std::max(float(field_.W) / FieldWidth, 0.25f);
  // One step per five field units of distance, with the scale kept at 0.25 or above: at scale 2, a
  // move of 25 pixels takes 1 + 25 / 10 = 3 steps.
  const int steps = 1 + int(std::max(std::fabs(dx), std::fabs(dy)) / (scale * 5));
  const bool erasing = Erasing();
  for (int i = 1; i <= steps; ++i) {
    const auto p = FieldPointAt(field_, mouseX_ + dx * float(i) / float(steps), mouseY_ + dy * float(i) / float(steps));
    if (!p) continue;
    const PlaceBox place = GridPlace(erasing ? std::uint8_t(BlockBrick) : std::uint8_t(editor_.Tool), p->X, p->Y);
    // The cell is the grid place of the block being painted, so steps inside one place paint it
    // once.
    const std::int64_t cell = std::int64_t(place.Y) * FieldWidth + place.X;
    if (cell == lastCell_) continue;
    lastCell_ = cell;
    editor_.StrokeAt(p->X, p->Y, button_ == SDL_BUTTON_RIGHT);
  }
  mouseX_ = wx;
  mouseY_ = wy;
}

}  // namespace tl::ui
