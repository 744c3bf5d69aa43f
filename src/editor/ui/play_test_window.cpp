#include "editor/ui/play_test_window.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "editor/play_test.h"
#include "frontend/storage/file_store.h"
#include "frontend/full_screen_switch.h"
#include "frontend/main_form.h"
#include "frontend/ui/dialogs.h"
#include "media/sdl/bmp_reader.h"
#include "media/sdl/sdl_input.h"
#include "media/sdl/sdl_platform.h"
#include "media/sdl/sdl_sound.h"
#include "media/sdl/ttf_canvas.h"
#include "media/machinery/sprite_surface.h"
#include "media/sdl/window_icon.h"

namespace tl::ui {

namespace {

constexpr const char* PlayCaption = "Tamberlock - play-testing the level (Escape returns to the editor)";

// Everything of the game that a play-test needs, made when it starts and gone when it ends.
struct PlayTest {
  SdlDisplay& Display;
  TtfCanvas Canvas;
  SpriteSurface Surface;
  SdlSoundList Sound;
  SdlInput Input;
  DXPlay Net;  // never opened: a play-test is a one-player game
  SdlClock Clock;
  ClassicBoxes Boxes;
  FileStore Stored{ConfigDirectory()};
  ReadOnlyStore Registry{Stored};
  MainForm Form;

  bool Quit = false;  // the program is asked to end

  PlayTest(SpriteList& sprites, SdlDisplay& display)
      : Display(display),
        Surface(sprites, Canvas, [this](const Picture& p, const TileMask& changed) { Display.Present(p, changed); }),
        Input(display.Window()),
        Boxes(Owner{display.Window(), [&display] { display.Repaint(); }}),
        Form({Surface, Sound, Input, Net, Clock, Boxes}, {&Registry, nullptr}) {}
};

void HandleEvent(const SDL_Event& e, PlayTest& t, GameWindowKeys& keys, Uint32 gameWindow, bool startInPlay,
                 bool& focusMoved) {
  // F3 is the play-test's own: the level again from its start.
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3 && e.key.windowID == gameWindow) {
    if (!e.key.repeat) RestartPlayTest(t.Form, startInPlay);
    return;
  }
  if (e.type == SDL_WINDOWEVENT &&
      (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
    focusMoved = true;
  const WindowKeyEvent key = keys.Take(e, false);
  switch (key.Type) {
    case WindowKeyEvent::Down: t.Form.KeyDown(key.Code, key.Alt); return;
    case WindowKeyEvent::Up: t.Form.KeyUp(key.Code); return;
    case WindowKeyEvent::Text:
      for (char c : key.Typed) t.Form.KeyPress(c);
      return;
    case WindowKeyEvent::None: break;
  }
  if (t.Input.HandleDeviceEvent(e)) return;
  // The window's close box ends the test as Escape does; so does the end of the program.
  t.Quit |= e.type == SDL_QUIT;
  if (e.type == SDL_QUIT ||
      (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE && e.window.windowID == gameWindow))
    t.Form.CloseMainWindow();
}

}  // namespace

bool RunPlayTest(const LevelData& level, const std::string& programDir, SpriteList& sprites, bool startInPlay,
                 std::string& error) {
  PlayTestFolder folder(level);
  if (!folder.Ready()) {
    error = "The level cannot be written for the play-test";
    return false;
  }
  SdlDisplay display;
  if (!display.Create(PlayCaption)) {
    error = SDL_GetError();
    return false;
  }
  SDL_Window* window = display.Window();
  SetWindowIcon(window);
  PlayTest t(sprites, display);
  t.Canvas.SetTarget(&t.Surface.Back());
  t.Surface.SetReady(false);
  t.Input.Joystick().OpenFirst();
  t.Form.FormCreate(programDir, SDL_GetTicks() ^ static_cast<std::uint32_t>(std::time(nullptr)));
  // The stored settings, as OK in the settings dialog would apply them, and the player's keys.
  KeyBindings keys = DefaultKeyBindings();
  ShowSettingsDialog(t.Registry, {t.Form.S, sprites, t.Form.DXDraw, ReadBmp, &keys}, true, {{}, std::string()});
  const KeyPlaces places(keys);
  t.Input.UsePlaces(places);
  t.Display.SetPalette(t.Form.DXDraw.ColorTable);
  t.Display.Show();
  if (t.Display.Initialize()) {
    t.Surface.SetReady(true);
    t.Form.DXDrawInitialize();
  }
  SDL_RaiseWindow(window);
  StartPlayTest(t.Form, folder.LevelsDir(), startInPlay);

  const Uint32 gameWindow = SDL_GetWindowID(window);
  GameWindowKeys windowKeys(gameWindow);
  windowKeys.UsePlaces(places);
  bool focusMoved = false;
  while (!t.Form.CloseRequested()) {
    SDL_Event e;
    const auto budget = t.Form.SleepBudget();
    const bool got = budget ? SDL_WaitEventTimeout(&e, static_cast<int>(*budget)) : SDL_WaitEvent(&e);
    if (got) {
      HandleEvent(e, t, windowKeys, gameWindow, startInPlay, focusMoved);
      while (!t.Form.CloseRequested() && SDL_PollEvent(&e))
        HandleEvent(e, t, windowKeys, gameWindow, startInPlay, focusMoved);
    }
    if (std::exchange(focusMoved, false)) {
      if (SDL_GetKeyboardFocus() == window) t.Form.Activate();
      else t.Form.Deactivate();
    }
    if (t.Form.FullScreenRequested())
      SwitchFullScreen(t.Form, t.Display, [&t](bool ready) { t.Surface.SetReady(ready); });
    t.Form.Pump();
  }
  // The editor's loop must still see that the program is asked to end.
  if (t.Quit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }
  return true;
}

}  // namespace tl::ui
