// The editor's window on SDL's dummy video driver, frame by frame, fed the
// events a player makes: it starts without a mouse, fits its field to its
// size, and takes what is typed and the keys that work wherever the keyboard is.
#include "editor/ui/editor_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "editor/editor_layout.h"
#include "editor/level_file_io.h"
#include "support/front_end_doubles.h"

namespace tl::ui {
namespace {

// SDL starts fresh for each test on the dummy video driver and quits after it.
class EditorVideo : public ::testing::Test {
 protected:
  void SetUp() override {
    // An overwrite flag of 0 keeps any SDL_VIDEODRIVER already set.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_Quit(); }

  // Each frame must return true; Frame returns false only once the window closes.
  void Frames(EditorWindow& window, int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(window.Frame(0));
  }
  // Recomputes the layout from the window's current size, so tests can aim at the field.
  static EditorLayout Layout(EditorWindow& window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window.Window(), &w, &h);
    return LayOutEditor({w, h});
  }
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  // Moves the pointer, then queues a press and a release at x,y; nothing happens until a frame
  // reads them.
  static void Click(EditorWindow& window, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_WarpMouseInWindow(window.Window(), x, y);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.windowID = SDL_GetWindowID(window.Window());
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
      Push(e);
    }
  }
  // A frame runs after the press and again after the release.
  static void Key(EditorWindow& window, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.windowID = SDL_GetWindowID(window.Window());
      e.key.keysym.sym = key;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
      e.key.keysym.mod = mod;
      Push(e);
      // A frame sees the key down before it comes up.
      ASSERT_TRUE(window.Frame(0));
    }
  }
  static void Type(EditorWindow& window, const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window.Window());
    // SDL_strlcpy cuts the text to fit the event's buffer.
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    Push(e);
  }
  // The window point over a pixel of the field.
  static SDL_Point Over(const EditorLayout& l, int x, int y) {
    // The centre of a field pixel: add 0.5, scale, cut; at scale 2, x 85 lies at Field.X + 171.
    return {int(l.Field.X + (x + 0.5) * l.Scale), int(l.Field.Y + (y + 0.5) * l.Scale)};
  }

  test::ScratchDir dir_;
};

TEST_F(EditorVideo, ItsFirstFramesRunWithoutAMouse) {
  LevelEditor editor;
  EditorWindow window(editor, "./", dir_.Str());
  ASSERT_TRUE(window.Open());
  Frames(window, 5);
}

TEST_F(EditorVideo, TheFieldGrowsWithTheWindowAndTheMouseDrawsWhereItPoints) {
  LevelEditor editor;
  EditorWindow window(editor, "./", dir_.Str());
  ASSERT_TRUE(window.Open());
  Frames(window, 2);
  const EditorLayout small = Layout(window);
  // 1724x998 has room for twice the field.
  SDL_SetWindowSize(window.Window(), 1724, 998);
  Frames(window, 2);
  const EditorLayout large = Layout(window);
  EXPECT_EQ(large.Scale, 2) << "twice the size where the window has room";
  EXPECT_GT(large.Scale, small.Scale);

  editor.Tool = BlockWater;
  // Field pixel 85,125 lies in the cell at 80,120.
  const SDL_Point p = Over(large, 85, 125);
  Click(window, p.x, p.y);
  Frames(window, 2);
  ASSERT_FALSE(editor.Level().Blocks.empty());
  EXPECT_EQ(editor.Level().Blocks.back(), (LevelBlock{BlockWater, 80, 120}));

  editor.Drawing = LevelEditor::Shape::Fill;
  // 2 picks forest; the fill then starts in the open cell at 5,205.
  Key(window, SDLK_2);  // forest by its key
  Click(window, Over(large, 5, 205).x, Over(large, 5, 205).y);
  Frames(window, 2);
  EXPECT_GT(editor.Level().Blocks.size(), 150u) << "the open field filled with forest";
  // One Ctrl+Z removes the whole fill, so the water block is last again.
  Key(window, SDLK_z, KMOD_CTRL);
  Frames(window, 1);
  EXPECT_EQ(editor.Level().Blocks.back(), (LevelBlock{BlockWater, 80, 120})) << "the fill undoes as one step";
}

TEST_F(EditorVideo, TypedTextCountsAtOnceAndCtrlSSavesWhileAFieldHasTheKeyboard) {
  const std::string path = dir_.Str() + "/pack/level1.tlv";
  LevelEditor editor;
  editor.Open(path);
  EditorWindow window(editor, "./", dir_.Str());
  ASSERT_TRUE(window.Open());
  Frames(window, 2);
  // The dummy driver gives no window the mouse: Tab takes the keyboard from
  // field to field instead (the pack's name, the level's number, the level's name).
  for (int i = 0; i < 3; ++i) Key(window, SDLK_TAB);
  Frames(window, 2);
  Key(window, SDLK_END);
  Type(window, "s");
  Frames(window, 2);
  EXPECT_EQ(editor.Level().Name, "New levels") << "the level follows the field as it is typed";
  EXPECT_TRUE(editor.Modified());
  Key(window, SDLK_s, KMOD_CTRL);
  Frames(window, 2);
  EXPECT_FALSE(editor.Modified()) << editor.Message;
  EXPECT_TRUE(std::filesystem::exists(path));

  Type(window, "!");
  Frames(window, 2);
  EXPECT_TRUE(editor.Modified());
  // Closing with an unsaved change asks first; Escape cancels, and the second close is answered
  // with Enter.
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = SDL_GetWindowID(window.Window());
  Push(close);
  EXPECT_TRUE(window.Frame(0)) << "the window asks about the change typed before it closes";
  Key(window, SDLK_ESCAPE);  // Cancel
  Frames(window, 2);
  EXPECT_TRUE(editor.Modified());
  Push(close);
  Frames(window, 2);
  SDL_Event enter{};
  enter.type = SDL_KEYDOWN;
  enter.key.windowID = SDL_GetWindowID(window.Window());
  enter.key.keysym.sym = SDLK_RETURN;
  Push(enter);
  // This frame takes the Enter and saves; the next returns false, as the window has closed.
  window.Frame(0);
  EXPECT_FALSE(window.Frame(0)) << "Enter saves, and the window closes";
  EXPECT_FALSE(editor.Modified());
  EXPECT_EQ(OpenLevelFile(path).Level.Name, "New levels!");
}

}  // namespace
}  // namespace tl::ui
