#pragma once
// The level editor's model: the level in hand, the palette's block kind and
// drawing tool, strokes of painting and erasing, lines, rectangles and
// fills, the left-right mirror, the record's fields as they are typed, undo
// and redo, the file it came from, and the checker's problems after every
// change. The window only shows it and hands it the player's input.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/edit_history.h"
#include "levels/fixed_places.h"
#include "levels/level_checker.h"
#include "levels/level_data.h"

namespace tl {

class LevelEditor {
 public:
  // The palette: the six block kinds by their numbers, then the eraser.
  static constexpr int Eraser = 6;
  static constexpr int ToolCount = 7;
  // How the chosen kind is drawn: a place at a time as the mouse moves, a
  // line or a rectangle (its border, or filled) from where the button went
  // down to where it came up, or a flood fill of the place clicked.
  enum class Shape { Pencil, Line, Rectangle, FilledRectangle, Fill };
  static constexpr int ShapeCount = 5;

  LevelEditor();

  const LevelData& Level() const { return level_; }
  const std::vector<LevelProblem>& Problems() const { return problems_; }
  int Tool = 3;  // brick
  Shape Drawing = Shape::Pencil;
  // Everything drawn is drawn again opposite, across the field's middle.
  bool Mirror = false;

  // A stroke of the mouse: what it paints or erases undoes as one step.
  void BeginStroke();
  // The tool at a point of the field; `erase` erases whatever the tool (the right button).
  void StrokeAt(std::int32_t x, std::int32_t y, bool erase);
  void EndStroke();
  bool Stroking() const { return open_ == OpenStep::Stroke; }

  // A line, a rectangle or a fill from the first point to the second, as one step.
  void DrawShape(Shape shape, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, bool erase);
  // The places it would paint or erase, the mirrored ones too.
  std::vector<PlaceBox> ShapePlaces(Shape shape, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                                    bool erase) const;

  // Typing into a field of the record: the level follows every change at
  // once, and one field's typing undoes as one step, which EndTyping closes.
  // Texts are kept as the level file can hold them, at most 200 bytes.
  void TypeName(const std::string& name);
  void TypeDifficulty(const std::string& difficulty);
  // A count typed in digits; more than the game plays is cut to its limit and
  // said so, and what is not a count is refused and said so.
  void TypeTanks(std::size_t kind, const std::string& digits);
  void EndTyping();
  // A field set at once, as a step of its own.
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
  // A level file of a pack is never saved past a gap: level 3 where no level 2
  // is would never be played. Then SuggestedPath names the level to save instead.
  bool SaveAs(const std::string& path);
  std::string SuggestedPath;
  // The file moved (its pack was renumbered): the level in hand goes with it.
  void Moved(const std::string& path) { path_ = path; }

  // What the last action has to tell the player: a save, a refusal, an error.
  // Each new action starts without one.
  std::string Message;

 private:
  enum class OpenStep { None, Stroke, Typing };
  void Begin(OpenStep kind, int field = 0);
  void Close();
  void Step(LevelData before);
  void Check();
  void TypeText(int field, std::string& into, const std::string& typed);
  // Paints or erases the places and their mirror images.
  void Apply(const std::vector<PlaceBox>& places, bool erase);
  std::vector<PlaceBox> UnmirroredPlaces(Shape shape, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                         std::int32_t y1, bool erase) const;
  std::int32_t GridFor(bool erase) const;

  LevelData level_, saved_, stepStart_;
  OpenStep open_ = OpenStep::None;
  int typingField_ = 0;
  EditHistory history_;
  std::vector<LevelProblem> problems_;
  std::string path_;
};

// The file of level n in the player's pack of that name.
std::string PackLevelPath(const std::string& packsDir, const std::string& pack, int n);
// The first level of the pack without a file yet.
std::string FreePackLevelPath(const std::string& packsDir, const std::string& pack);
// The first level missing below the level file at the path in its folder,
// or 0 when none is (or the file is no numbered level file).
std::int32_t MissingLevelBefore(const std::string& path);

}  // namespace tl
