/*
 * Starts the level editor: finds the packs' folder, opens the file asked for or makes a new level
 * at the next free place of the default pack, then opens the window and runs it until it closes.
 */
#include "editor/ui/level_editor_window.h"

#include <SDL.h>

#include <cstdlib>

#include "editor/level_editor.h"
#include "editor/ui/editor_window.h"
#include "frontend/startup/level_packs.h"

namespace tl::ui {

namespace {
constexpr const char* DefaultPack = "My levels";
}

int RunLevelEditor(const CommandLine& options, const std::string& programDir) {
  const std::string packs = PacksDirectory(std::getenv);
  LevelEditor editor;
  if (options.EditFile) {
    // A file that is no level is not taken: a save keeps it aside first.
    if (!editor.Open(*options.EditFile)) {
      // The reason is copied first, as the message is replaced below.
      const std::string why = editor.Message;
      editor.New(*options.EditFile);
      editor.Message = why + "; saving keeps it aside";
    }
  } else {
    // With no packs folder the new level starts without a path.
    editor.New(packs.empty() ? std::string() : FreePackLevelPath(packs, DefaultPack));
    editor.Message = "A new level for the pack \"" + std::string(DefaultPack) + "\"";
  }
  EditorWindow window(editor, programDir, packs);
  if (!window.Open()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tamberlock level editor",
                             "The level editor's window cannot be opened.", nullptr);
    return 1;
  }
  window.Run();
  return 0;
}

}  // namespace tl::ui
