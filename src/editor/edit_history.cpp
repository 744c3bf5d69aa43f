#include "editor/edit_history.h"

namespace tl {

void EditHistory::Record(LevelData before) {
  for (const LevelData& l : redo_) keptBlocks_ -= l.Blocks.size();
  redo_.clear();
  keptBlocks_ += before.Blocks.size();
  undo_.push_back(std::move(before));
  Trim();
}

bool EditHistory::Undo(LevelData& level) { return Move(undo_, redo_, level); }

bool EditHistory::Redo(LevelData& level) { return Move(redo_, undo_, level); }

bool EditHistory::Move(Steps& from, Steps& to, LevelData& level) {
  if (from.empty()) return false;
  keptBlocks_ += level.Blocks.size();
  to.push_back(std::move(level));
  level = std::move(from.back());
  from.pop_back();
  keptBlocks_ -= level.Blocks.size();
  Trim();
  return true;
}

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
  keptBlocks_ = 0;
}

// The steps furthest from the level in hand go first: the oldest undo, and
// once none is left, the last redo.
void EditHistory::Trim() {
  while (undo_.size() + redo_.size() > MaxSteps || keptBlocks_ > MaxKeptBlocks) {
    if (!undo_.empty()) {
      keptBlocks_ -= undo_.front().Blocks.size();
      undo_.pop_front();
    } else if (!redo_.empty()) {
      keptBlocks_ -= redo_.front().Blocks.size();
      redo_.pop_front();
    } else {
      break;
    }
  }
}

}  // namespace tl
