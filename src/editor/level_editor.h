#pragma once
// The level editor's model: the level in hand, the palette's tool, strokes of
// painting and erasing, the record's fields, undo and redo, the file it came
// from, and the checker's problems after every change. The window only
// shows it and hands it the player's input.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/edit_history.h"
#include "levels/level_checker.h"
#include "levels/level_data.h"

namespace tl {

class LevelEditor {
 public:
  // The palette: the six block kinds by their numbers, then the eraser.
  static constexpr int Eraser = 6;
  static constexpr int ToolCount = 7;

  LevelEditor();

  const LevelData& Level() const { return level_; }
  const std::vector<LevelProblem>& Problems() const { return problems_; }
  int Tool = 3;  // brick

  // A stroke of the mouse: what it paints or erases undoes as one step.
  void BeginStroke();
  // The tool at a point of the field; `erase` erases whatever the tool (the right button).
  void StrokeAt(std::int32_t x, std::int32_t y, bool erase);
  void EndStroke();
  bool Stroking() const { return stroking_; }

  // The level record's fields; each change is a step of its own. Texts are
  // kept as the level file can hold them.
  void SetName(const std::string& name);
  void SetDifficulty(const std::string& difficulty);
  void SetTanks(std::size_t kind, std::int32_t count);

  bool Undo();
  bool Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }

  // The file: Save writes where the level came from or was last saved.
  const std::string& Path() const { return path_; }
  // Whether the level differs from the file as last opened or saved.
  bool Modified() const { return level_ != saved_; }
  // A new level, to be saved at the path.
  void New(const std::string& path);
  // Opens a level file; a file not there yet starts a new level to be saved
  // there. False, and nothing changed, when the file is no level.
  bool Open(const std::string& path);
  bool Save();
  bool SaveAs(const std::string& path);

  // What the last action has to tell the player: a save, a refusal, an error.
  std::string Message;

 private:
  void Step(LevelData before);
  void Check();

  LevelData level_, saved_, strokeStart_;
  bool stroking_ = false;
  EditHistory history_;
  std::vector<LevelProblem> problems_;
  std::string path_;
};

// The file of level n in the player's pack of that name.
std::string PackLevelPath(const std::string& packsDir, const std::string& pack, int n);
// The first level of the pack without a file yet.
std::string FreePackLevelPath(const std::string& packsDir, const std::string& pack);

}  // namespace tl
