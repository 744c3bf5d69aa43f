// Tamberlock: the program. Creates the window and the media layer, hands them
// to the main window's handlers, and runs the event loop. The loop sleeps
// until the next tick is due or an event arrives.
#include <SDL.h>

#include <ctime>
#include <string>

#include "frontend/file_store.h"
#include "frontend/main_form.h"
#include "frontend/ui/dialogs.h"
#include "media/sdl/bmp_reader.h"
#include "media/sdl/sdl_input.h"
#include "media/sdl/sdl_platform.h"
#include "media/sdl/sdl_sound.h"
#include "media/sdl/ttf_canvas.h"
#include "media/sprite_list.h"
#include "media/sprite_surface.h"

namespace {

std::string ProgramDirectory() {
  std::string dir = ".";
  if (char* base = SDL_GetBasePath()) {
    dir = base;
    SDL_free(base);
  }
  return dir;
}

void HandleEvent(const SDL_Event& e, tl::MainForm& form, tl::SdlInput& input, Uint32 gameWindow) {
  // Key events reach the game's handlers before anything else in the window.
  const tl::WindowKeyEvent key = tl::GameWindowKeyEvent(e, gameWindow);
  switch (key.Type) {
    case tl::WindowKeyEvent::Down: form.KeyDown(key.Code, key.Alt); return;
    case tl::WindowKeyEvent::Up: form.KeyUp(key.Code); return;
    case tl::WindowKeyEvent::Text:
      for (char c : key.Typed) form.KeyPress(c);
      return;
    case tl::WindowKeyEvent::None: break;
  }
  if (input.HandleDeviceEvent(e)) return;
  switch (e.type) {
    case SDL_QUIT:
      form.CloseMainWindow();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) form.Activate();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) form.Deactivate();
      break;
    default:
      break;
  }
}

}  // namespace

int main(int, char**) {
  SDL_SetHint(SDL_HINT_APP_NAME, "Tamberlock");
  // A game controller's A is the bottom face button whatever is printed on it.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    SDL_Log("Tamberlock cannot start: %s", SDL_GetError());
    return 1;
  }
  // Without joystick support the game is played with the keyboard alone.
  SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
  {
    tl::SdlDisplay display;
    if (!display.Create("Tamberlock 1.6c - defend the house, one tank against the rest")) {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tamberlock", SDL_GetError(), nullptr);
      SDL_Quit();
      return 1;
    }
    tl::SpriteList sprites;
    tl::MakeSprites(sprites);
    tl::TtfCanvas canvas;
    tl::SpriteSurface surface(sprites, canvas, [&](const tl::Picture& p) { display.Present(p); });
    canvas.SetTarget(&surface.Back());
    surface.SetReady(false);

    tl::SdlSoundList sound;
    tl::SdlInput input(display.Window());
    input.Joystick().OpenFirst();
    const Uint32 gameWindow = SDL_GetWindowID(display.Window());
    tl::NoSession net;
    tl::SdlClock clock;
    tl::SdlMessageBoxes boxes(display.Window());
    tl::FileStore registry(tl::ConfigDirectory());
    tl::ui::ImGuiInputBox nameBox(display.Window());
    tl::MainForm form({surface, sound, input, net, clock, boxes}, {&registry, &nameBox});
    form.FormCreate(ProgramDirectory(), SDL_GetTicks() ^ static_cast<std::uint32_t>(std::time(nullptr)));
    // The settings dialog comes before the main window is shown. A two-player
    // choice stays a one-player game until sessions can be opened.
    tl::ui::ShowSettingsDialog(registry, {form.S, sprites, form.DXDraw, tl::ReadBmp});
    display.SetPalette(form.DXDraw.ColorTable);

    display.Show();
    if (display.Initialize()) {
      surface.SetReady(true);
      form.DXDrawInitialize();
    }
    SDL_StartTextInput();

    while (!form.CloseRequested()) {
      SDL_Event e;
      const auto budget = form.SleepBudget();
      const bool got = budget ? SDL_WaitEventTimeout(&e, static_cast<int>(*budget)) : SDL_WaitEvent(&e);
      if (got) {
        HandleEvent(e, form, input, gameWindow);
        while (!form.CloseRequested() && SDL_PollEvent(&e)) HandleEvent(e, form, input, gameWindow);
      }
      if (form.FullScreenRequested()) {
        form.DXDrawFinalize();
        surface.SetReady(false);
        const std::string error = display.ToggleFullScreen(form.DXDraw.Display);
        if (!error.empty()) boxes.ShowError(error);
        if (display.Initialized()) {
          surface.SetReady(true);
          form.DXDrawInitialize();
        }
      }
      form.Pump();
    }
    form.FormClose();
  }
  SDL_Quit();
  return 0;
}
