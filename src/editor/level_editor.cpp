#include "editor/level_editor.h"

#include "editor/grid_edits.h"
#include "editor/level_file_io.h"
#include "frontend/startup/level_packs.h"
#include "levels/level_files.h"

namespace tl {

LevelEditor::LevelEditor() { New({}); }

void LevelEditor::Check() { problems_ = CheckLevel(level_); }

void LevelEditor::Step(LevelData before) {
  if (before == level_) return;
  history_.Record(std::move(before));
  Check();
}

void LevelEditor::BeginStroke() {
  if (stroking_) return;
  strokeStart_ = level_;
  stroking_ = true;
}

void LevelEditor::StrokeAt(std::int32_t x, std::int32_t y, bool erase) {
  const bool wasStroking = stroking_;
  BeginStroke();
  if (erase || Tool == Eraser) {
    EraseBlocks(level_, x, y);
  } else {
    const PaintOutcome painted = PaintBlock(level_, std::uint8_t(Tool), x, y);
    if (!painted.Refused.empty()) Message = painted.Refused;
  }
  Check();
  if (!wasStroking) EndStroke();
}

void LevelEditor::EndStroke() {
  if (!stroking_) return;
  stroking_ = false;
  Step(std::move(strokeStart_));
}

void LevelEditor::SetName(const std::string& name) {
  LevelData before = level_;
  level_.Name = LevelFileSafeText(name);
  Step(std::move(before));
}

void LevelEditor::SetDifficulty(const std::string& difficulty) {
  LevelData before = level_;
  level_.Difficulty = LevelFileSafeText(difficulty);
  Step(std::move(before));
}

void LevelEditor::SetTanks(std::size_t kind, std::int32_t count) {
  if (kind >= level_.Tanks.size()) return;
  LevelData before = level_;
  level_.Tanks[kind] = count;
  Step(std::move(before));
}

bool LevelEditor::Undo() {
  EndStroke();
  if (!history_.Undo(level_)) return false;
  Check();
  return true;
}

bool LevelEditor::Redo() {
  EndStroke();
  if (!history_.Redo(level_)) return false;
  Check();
  return true;
}

void LevelEditor::New(const std::string& path) {
  stroking_ = false;
  level_ = saved_ = NewLevel();
  path_ = path;
  history_.Clear();
  Check();
}

bool LevelEditor::Open(const std::string& path) {
  OpenedLevel opened = OpenLevelFile(path);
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
  return false;
}

bool LevelEditor::Save() { return SaveAs(path_); }

bool LevelEditor::SaveAs(const std::string& path) {
  EndStroke();
  if (path.empty()) {
    Message = "No file to save to";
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
  return PackFolder(packsDir, pack) + "level" + std::to_string(n) + ".tlv";
}

std::string FreePackLevelPath(const std::string& packsDir, const std::string& pack) {
  int n = 1;
  while (n < 1000 && LevelFileExists(PackLevelPath(packsDir, pack, n))) ++n;
  return PackLevelPath(packsDir, pack, n);
}

}  // namespace tl
