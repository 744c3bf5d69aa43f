// What the editor's requests do: opening, saving and starting levels with the
// questions they ask, changes of the pack, its archive, and the play-test.
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "editor/drawing/grid_edits.h"
#include "editor/level_file_io.h"
#include "editor/packs/pack_archive.h"
#include "editor/packs/pack_edits.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/play_test_window.h"
#include "frontend/startup/level_packs.h"
#include "frontend/startup/pack_folder.h"
#include "levels/str_to_int.h"

namespace tl::ui {

namespace fs = std::filesystem;

// Panel requests are dropped while a question is open, so nothing asked from under the question
// box takes effect. New aims at the path FreePackLevelPath gives for the typed pack when a packs
// folder exists and the pack name is valid; otherwise its path is empty, and Carry's message then
// speaks of a new level with no file.
void EditorWindow::Act(const PanelRequests& asked) {
  if (question_.Asking()) return;
  if (asked.Open) Request({Pending::Kind::Open, panel_.FileText});
  if (asked.Save) Save();
  if (asked.New) {
    const bool packable = !packsDir_.empty() && ValidPackName(panel_.PackText);
    Request({Pending::Kind::New, packable ? FreePackLevelPath(packsDir_, panel_.PackText) : std::string()});
  }
  if (asked.GoToLevel) GoToPackLevel();
  if (asked.Export) Export(false);
  if (asked.Import) Import();
  if (asked.Play) playRequested_ = true;
}

// Deleting only asks here and happens through Answer's DeleteLevel case. Every other change except
// None runs at once.
void EditorWindow::Act(const StripRequests& asked) {
  if (question_.Asking()) return;
  if (!asked.Open.empty()) Request({Pending::Kind::Open, asked.Open});
  if (asked.Asked == StripRequests::Change::Delete) {
    question_.Ask(DeleteLevel,
                  "Delete level " + std::to_string(strip_.Number()) + ", \"" + editor_.Level().Name +
                      "\", and its file? The levels after it move up a place." +
                      (editor_.Modified() ? " The changes not saved go too." : ""),
                  {"Delete", "Cancel", nullptr});
  } else if (asked.Asked != StripRequests::Change::None) {
    ChangePack(asked.Asked);
  }
}

// Button 0 is always the question's first button (Save, Delete, Save there, Replace). For Unsaved,
// the waiting action is taken out before anything else, so Cancel (button 2) drops it. The action
// goes ahead after a save that succeeds, or on "Don't save".
void EditorWindow::Answer(int topic, int button) {
  switch (topic) {
    case Unsaved: {
      const Pending action = std::exchange(pending_, {});
      if (button == 0 && editor_.SaveAs(panel_.FileText)) Carry(action);
      if (button == 1) Carry(action);
      break;
    }
    case Replace:
      if (button == 0) SaveTo(panel_.FileText);
      break;
    case Gap:
      if (button == 0) {
        // Copied because SaveTo reads SuggestedPath again after SaveAs, which may set it anew
        // while the reference is still in use.
        const std::string suggested = editor_.SuggestedPath;
        SaveTo(suggested);
      }
      break;
    case DeleteLevel:
      if (button == 0) ChangePack(StripRequests::Change::Delete);
      break;
    case ReplaceArchive:
      if (button == 0) Export(true);
      break;
  }
}

// With unsaved changes, a request waits in pending_ behind the Unsaved question. Without changes,
// or for Kind::None, it is carried out at once.
void EditorWindow::Request(Pending action) {
  if (action.Is != Pending::Kind::None && editor_.Modified()) {
    pending_ = std::move(action);
    question_.Ask(Unsaved, "The level has changes that are not saved. Save them first?", {"Save", "Don't save", "Cancel"});
    return;
  }
  Carry(action);
}

void EditorWindow::Carry(const Pending& action) {
  switch (action.Is) {
    case Pending::Kind::None: break;
    case Pending::Kind::Open: editor_.Open(action.Path); break;
    case Pending::Kind::New:
      editor_.New(action.Path);
      editor_.Message = action.Path.empty() ? "A new level" : "A new level, to be saved as " + action.Path;
      break;
    // Quitting only clears running_: Frame finishes the frame it is in, then returns false.
    case Pending::Kind::Quit: running_ = false; break;
  }
}

void EditorWindow::Save() {
  const std::string target = panel_.FileText;
  // Saving to another file than the level's own replaces it only when asked.
  if (target != editor_.Path())
    if (const std::string asked = ReplaceQuestion(target); !asked.empty())
      return question_.Ask(Replace, asked, {"Save", "Cancel", nullptr});
  SaveTo(target);
}

// After a failed save, a suggested path means SaveAs offers another file; the question lets the
// player save there.
void EditorWindow::SaveTo(const std::string& path) {
  if (editor_.SaveAs(path)) {
    strip_.Refresh();
    return;
  }
  if (!editor_.SuggestedPath.empty()) question_.Ask(Gap, editor_.Message + ".", {"Save there", "Cancel", nullptr});
}

// The checks run in order: the pack name, then the number (e.g. "0", "1000" or text TryStrToInt
// can't read is refused), then the packs folder. Only then is the open requested, and it may still
// wait on the Unsaved question.
void EditorWindow::GoToPackLevel() {
  const auto number = TryStrToInt(panel_.NumberText);
  if (!ValidPackName(panel_.PackText))
    editor_.Message = "A pack's name is a folder's name: no slashes, at most " + std::to_string(MaxPackNameBytes) + " bytes";
  else if (!number || *number < 1 || *number > MaxPackLevels)
    editor_.Message = "Levels are numbered from 1 to " + std::to_string(MaxPackLevels);
  else if (packsDir_.empty())
    editor_.Message = "There is no folder for packs: neither XDG_DATA_HOME nor HOME is set";
  else
    Request({Pending::Kind::Open, PackLevelPath(packsDir_, panel_.PackText, *number)});
}

// Each change works on the strip's folder and number. editor_.Moved runs before Done is checked,
// so the level in hand follows its file whenever NumberAfter gives it a number, even if the change
// reports an error. Example: moving level 3 up gives now = 2 and "Level 3 is now level 2".
void EditorWindow::ChangePack(StripRequests::Change change) {
  using C = StripRequests::Change;
  const std::string folder = strip_.Folder();
  const std::int32_t n = strip_.Number();
  PackChange done;
  switch (change) {
    case C::Up: done = MovePackLevel(folder, n, -1); break;
    case C::Down: done = MovePackLevel(folder, n, +1); break;
    case C::Insert: done = InsertPackLevel(folder, n, NewLevel()); break;
    case C::Duplicate: done = DuplicatePackLevel(folder, n); break;
    case C::Delete: done = DeletePackLevel(folder, n); break;
    case C::CloseGaps: done = CloseGaps(folder); break;
    case C::None: return;
  }
  // The level in hand goes with its file.
  const std::int32_t now = NumberAfter(done, n);
  if (now > 0) editor_.Moved(folder + LevelFileNameOf(now));
  strip_.Refresh();
  if (!done.Done) {
    editor_.Message = done.Error;
    return;
  }
  editor_.Message = now > 0 && now != n ? "Level " + std::to_string(n) + " is now level " + std::to_string(now)
                                        : "The pack is renumbered from 1";
  if (change == C::Delete) {
    // The level in hand went with its file: the one now in its place comes up.
    const std::vector<std::int32_t>& left = strip_.Numbers();
    // The strip is refreshed already, so its numbers are those after the delete. Deleting level 5
    // of 5 leaves 4 as the last number, so level 4 opens; deleting level 2 of 5 opens the new
    // level 2; an empty pack opens level 1.
    const std::int32_t next = left.empty() ? 1 : std::min(n, left.back());
    editor_.Open(folder + LevelFileNameOf(next));
    editor_.Message = "Level " + std::to_string(n) + " is deleted";
  }
  // The inserted level opens through Request, so unsaved changes in hand are asked about first; a
  // duplicate leaves the original in hand.
  if (change == C::Insert && done.Made > 0) Request({Pending::Kind::Open, folder + LevelFileNameOf(done.Made)});
  if (change == C::Duplicate && done.Made > 0)
    editor_.Message = "Level " + std::to_string(done.Made) + " is a copy of level " + std::to_string(now);
}

// Exporting needs the level in hand to be in a pack. A file already at the path is replaced only
// after the question, and only when IsPackArchive recognises it; Answer calls Export(true) to skip
// both checks.
void EditorWindow::Export(bool replace) {
  const std::string& path = panel_.ArchiveText;
  if (strip_.Folder().empty()) {
    editor_.Message = "The level in hand is in no pack: save it as level 1 of one first";
    return;
  }
  std::error_code ec;
  if (!replace && fs::exists(path, ec)) {
    if (IsPackArchive(path))
      question_.Ask(ReplaceArchive, path + " holds a pack already. Replace it?", {"Replace", "Cancel", nullptr});
    else
      editor_.Message = path + " is there and is no pack's archive: export under another name";
    return;
  }
  const ArchiveResult r = ExportPack(strip_.Folder(), path);
  editor_.Message = r.Done ? "Exported the " + std::to_string(r.Levels) + " levels of \"" + r.Pack + "\" to " + path
                           : r.Error;
}

// On success the pack field takes the imported name and level 1 is requested. The checker's count
// of problems and the first of them join the message.
void EditorWindow::Import() {
  if (packsDir_.empty()) {
    editor_.Message = "There is no folder for packs: neither XDG_DATA_HOME nor HOME is set";
    return;
  }
  const ArchiveResult r = ImportPack(panel_.ArchiveText, packsDir_);
  if (!r.Done) {
    editor_.Message = "Not imported: " + r.Error;
    return;
  }
  panel_.PackText = r.Pack;
  Request({Pending::Kind::Open, PackLevelPath(packsDir_, r.Pack, 1)});
  editor_.Message = "Imported the " + std::to_string(r.Levels) + " levels of \"" + r.Pack + "\"" +
                    (r.Problems.empty() ? std::string()
                                        : "; the checker finds " + std::to_string(r.Problems.size()) +
                                              " problems, the first: " + r.Problems.front());
}

// The flag is cleared first so one request plays once. Any stroke and any typing are ended before
// the window hides; it stays hidden while RunPlayTest runs, then comes back raised, and the
// editor's ImGui context is made current again.
void EditorWindow::Play() {
  playRequested_ = false;
  field_.Cancel();
  editor_.EndTyping();
  SDL_HideWindow(window_.Window());
  std::string error;
  if (RunPlayTest(editor_.Level(), programDir_, pictures_.Sprites(), panel_.StartInPlay, error))
    editor_.Message = "Back from the play-test; the level is as it was";
  else
    editor_.Message = "The play-test cannot start: " + error;
  SDL_ShowWindow(window_.Window());
  SDL_RaiseWindow(window_.Window());
  ImGui::SetCurrentContext(window_.Context());
}

}  // namespace tl::ui
