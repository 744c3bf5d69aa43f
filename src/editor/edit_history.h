#pragma once
// Undo and redo: whole levels kept as they were before each step. The
// history is bounded both in steps and in the blocks it keeps, the oldest
// steps going first.
#include <cstddef>
#include <deque>

#include "levels/level_data.h"

namespace tl {

class EditHistory {
 public:
  static constexpr std::size_t MaxSteps = 500;
  static constexpr std::size_t MaxKeptBlocks = 200'000;

  // A step was made from `before`: it is what Undo brings back. A new step
  // forgets the steps that were undone.
  void Record(LevelData before);
  // Puts the level as it was before the last step; false when there is none.
  bool Undo(LevelData& level);
  // Makes the last undone step again; false when there is none.
  bool Redo(LevelData& level);
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Clear();

 private:
  using Steps = std::deque<LevelData>;
  // Puts the level in hand last on `to` and takes the last of `from` in its place.
  bool Move(Steps& from, Steps& to, LevelData& level);
  void Trim();

  Steps undo_, redo_;
  std::size_t keptBlocks_ = 0;
};

}  // namespace tl
