/*
 * Keeps the level being edited together with its undo history, last saved copy, file path and the
 * message shown to the user. Edits arrive as strokes, shapes or typing. Begin copies the level
 * into stepStart_, and Close hands that copy to Step, which records it only if the level changed,
 * so a whole stroke or one field's typing becomes one undo step. Every change reruns CheckLevel.
 */
#include "editor/level_editor.h"

#include <algorithm>
#include <filesystem>

#include "editor/drawing/grid_edits.h"
#include "editor/level_file_io.h"
#include "editor/drawing/shape_tools.h"
#include "frontend/startup/level_packs.h"
#include "frontend/startup/pack_folder.h"
#include "levels/block_kinds.h"
#include "levels/level_files.h"

namespace tl {

LevelEditor::LevelEditor() { New({}); }

void LevelEditor::Check() { problems_ = CheckLevel(level_); }

void LevelEditor::Step(LevelData before) {
  // If nothing changed, no step is recorded and the level is not checked again.
  if (before == level_) return;
  history_.Record(std::move(before));
  Check();
}

// A step stays open while a stroke or one field's typing goes on; anything
// else closes it first.
void LevelEditor::Begin(OpenStep kind, int field) {
  // The same stroke, or more typing in the same field, keeps the open step. Switching fields
  // closes the old one, so each field's edit undoes on its own.
  if (open_ == kind && (kind != OpenStep::Typing || field == typingField_)) return;
  Close();
  stepStart_ = level_;
  open_ = kind;
  typingField_ = field;
  Message.clear();
}

void LevelEditor::Close() {
  if (open_ == OpenStep::None) return;
  open_ = OpenStep::None;
  Step(std::move(stepStart_));
}

std::int32_t LevelEditor::GridFor(bool erase) const {
  return erase || Tool == Eraser ? BrickSize : GridOf(std::uint8_t(Tool));
}

void LevelEditor::Apply(const std::vector<PlaceBox>& places, bool erase) {
  const std::vector<PlaceBox> all = Mirror ? WithMirror(places) : places;
  // painted spans the whole shape with its mirror. A stone covered by several brick places of one
  // drawing can therefore be replaced even though no single place covers it.
  const BrickCells painted = CellsOf(all);
  std::string refused;
  for (const PlaceBox& place : all) {
    if (erase || Tool == Eraser) {
      ErasePlace(level_, place);
    } else {
      const PaintOutcome out = PaintPlace(level_, std::uint8_t(Tool), place, painted);
      // Only the first refusal becomes the message; the remaining places are still tried.
      if (refused.empty()) refused = out.Refused;
    }
  }
  if (!refused.empty()) Message = refused;
  Check();
}

void LevelEditor::BeginStroke() { Begin(OpenStep::Stroke); }

void LevelEditor::StrokeAt(std::int32_t x, std::int32_t y, bool erase) {
  const bool wasStroking = Stroking();
  BeginStroke();
  const bool erasing = erase || Tool == Eraser;
  Apply({GridPlace(erasing ? std::uint8_t(BlockBrick) : std::uint8_t(Tool), x, y)}, erase);
  // A call outside a stroke opens and closes its own, so one click is one undo step.
  if (!wasStroking) EndStroke();
}

void LevelEditor::EndStroke() {
  if (open_ == OpenStep::Stroke) Close();
}

std::vector<PlaceBox> LevelEditor::UnmirroredPlaces(Shape shape, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                                    std::int32_t y1, bool erase) const {
  const std::int32_t grid = GridFor(erase);
  std::vector<PlaceBox> places;
  switch (shape) {
    // The pencil uses only the end point, and the fill below uses only the start point.
    case Shape::Pencil: places = LinePlaces(grid, x1, y1, x1, y1); break;
    case Shape::Line: places = LinePlaces(grid, x0, y0, x1, y1); break;
    case Shape::Rectangle: places = RectanglePlaces(grid, x0, y0, x1, y1, false); break;
    case Shape::FilledRectangle: places = RectanglePlaces(grid, x0, y0, x1, y1, true); break;
    case Shape::Fill: places = FillPlaces(level_, grid, x0, y0); break;
  }
  return places;
}

std::vector<PlaceBox> LevelEditor::ShapePlaces(Shape shape, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                               std::int32_t y1, bool erase) const {
  const std::vector<PlaceBox> places = UnmirroredPlaces(shape, x0, y0, x1, y1, erase);
  return Mirror ? WithMirror(places) : places;
}

void LevelEditor::DrawShape(Shape shape, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                            bool erase) {
  Close();
  Message.clear();
  LevelData before = level_;
  // Apply adds the mirror itself, so the places go in unmirrored here; the whole shape becomes one
  // undo step.
  Apply(UnmirroredPlaces(shape, x0, y0, x1, y1, erase), erase);
  Step(std::move(before));
}

void LevelEditor::TypeText(int field, std::string& into, const std::string& typed) {
  Begin(OpenStep::Typing, field);
  into = LevelFileSafeText(typed);
  CutToWholeCharacters(into, MaxLevelTextBytes);
  Check();
}

void LevelEditor::TypeName(const std::string& name) { TypeText(1, level_.Name, name); }

void LevelEditor::TypeDifficulty(const std::string& difficulty) { TypeText(2, level_.Difficulty, difficulty); }

void LevelEditor::TypeTanks(std::size_t kind, const std::string& digits) {
  if (kind >= level_.Tanks.size()) return;
  // Fields 1 and 2 are the name and difficulty, and 3 onward are the tank kinds, so each field
  // keeps its own open step.
  Begin(OpenStep::Typing, 3 + int(kind));
  if (digits.empty()) return;  // still being typed
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    Message = "A count of tanks is a whole number from 0 to " + std::to_string(MaxTanksOfKind);
    return;
  }
  // Leading zeros go first, so "0007" counts as 7 and "000" as 0. More than three digits, or three
  // above MaxTanksOfKind, clamps the count to the maximum.
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
  const std::string_view value = std::string_view(digits).substr(first);
  Message.clear();
  if (value.size() > 3 || (value.size() == 3 && std::stoi(std::string(value)) > MaxTanksOfKind)) {
    level_.Tanks[kind] = MaxTanksOfKind;
    Message = "At most " + std::to_string(MaxTanksOfKind) + " tanks of a kind: the game plays no more";
  } else {
    level_.Tanks[kind] = value.empty() ? 0 : std::stoi(std::string(value));
  }
  Check();
}

void LevelEditor::EndTyping() {
  if (open_ == OpenStep::Typing) Close();
}

void LevelEditor::SetName(const std::string& name) {
  TypeName(name);
  EndTyping();
}

void LevelEditor::SetDifficulty(const std::string& difficulty) {
  TypeDifficulty(difficulty);
  EndTyping();
}

void LevelEditor::SetTanks(std::size_t kind, std::int32_t count) {
  // Negative counts become 0.
  TypeTanks(kind, std::to_string(std::max(count, 0)));
  EndTyping();
}

bool LevelEditor::Undo() {
  // Closing first records an open stroke or typing, so this undo takes back that step.
  Close();
  Message.clear();
  if (!history_.Undo(level_)) return false;
  Check();
  return true;
}

bool LevelEditor::Redo() {
  Close();
  Message.clear();
  if (!history_.Redo(level_)) return false;
  Check();
  return true;
}

void LevelEditor::New(const std::string& path) {
  // open_ is reset without Close, so an open step is dropped instead of recorded, and the history
  // is cleared right after.
  open_ = OpenStep::None;
  level_ = saved_ = NewLevel();
  path_ = path;
  history_.Clear();
  Message.clear();
  Check();
}

bool LevelEditor::Open(const std::string& path) {
  OpenedLevel opened = OpenLevelFile(path);
  // A file that is no level leaves the current level and path as they were. A missing file gives a
  // new level bound to that path.
  switch (opened.Result) {
    case OpenedLevel::Status::NotALevel:
      Message = opened.Error;
      return false;
    case OpenedLevel::Status::Missing:
      New(path);
      Message = "A new level, to be saved as " + path;
      return true;
    case OpenedLevel::Status::Read:
      New(path);
      level_ = saved_ = std::move(opened.Level);
      Check();
      Message = "Opened " + path;
      return true;
  }
  // Reached only for a status outside the three cases.
  return false;
}

bool LevelEditor::Save() { return SaveAs(path_); }

bool LevelEditor::SaveAs(const std::string& to) {
  const std::string path = to;  // it may be SuggestedPath itself
  Close();
  SuggestedPath.clear();
  if (path.empty()) {
    Message = "No file to save to";
    return false;
  }
  // When there is a gap, nothing is written, and SuggestedPath gets the missing number's file name
  // in the same folder.
  if (const std::int32_t missing = MissingLevelBefore(path)) {
    const std::filesystem::path p(path);
    SuggestedPath = (p.parent_path() / LevelFileNameOf(missing)).string();
    Message = "Level " + std::to_string(missing) + " is missing in this folder, so " + p.filename().string() +
              " would never be played: save it as level " + std::to_string(missing);
    return false;
  }
  const SavedLevel saved = SaveLevelFile(path, level_);
  if (!saved.Saved) {
    Message = saved.Error;
    return false;
  }
  path_ = path;
  saved_ = level_;
  Message = "Saved " + path;
  if (!saved.KeptAside.empty()) Message += "; the file that was there, no level, is kept as " + saved.KeptAside;
  return true;
}

std::string PackLevelPath(const std::string& packsDir, const std::string& pack, int n) {
  return PackFolder(packsDir, pack) + LevelFileNameOf(n);
}

std::string FreePackLevelPath(const std::string& packsDir, const std::string& pack) {
  int n = 1;
  while (n < 1000 && LevelFileExists(PackLevelPath(packsDir, pack, n))) ++n;
  return PackLevelPath(packsDir, pack, n);
}

std::int32_t MissingLevelBefore(const std::string& path) {
  const std::filesystem::path p(path);
  const auto n = LevelFileNumber(p.filename().string());
  // A name with no level number, or level 1, never has a gap before it.
  if (!n || *n == 1) return 0;
  const std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
  const std::vector<std::int32_t> numbers = ListPackFolder(folder).Numbers;
  std::int32_t expected = 1;
  // Walks the numbers while they run 1, 2, 3 in order. Saving level 5 beside 1, 2 and 4 stops at 4
  // with expected 3, so 3 is returned. Saving level 3 beside 1 and 2 ends with expected 3, which
  // is not below 3, so 0 is returned.
  for (const std::int32_t there : numbers) {
    if (there != expected || expected >= *n) break;
    ++expected;
  }
  return expected < *n ? expected : 0;
}

}  // namespace tl
