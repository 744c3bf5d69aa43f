// Tamberlock: the program. Creates the window and the media layer, hands them
// to the main window's handlers, and runs the event loop. The loop sleeps
// until the next tick is due or an event arrives; while a session is open,
// the network's helper thread posts an event when something has arrived.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/ui/level_editor_window.h"
#include "frontend/startup/check_level.h"
#include "frontend/startup/command_line.h"
#include "frontend/storage/file_store.h"
#include "frontend/startup/level_packs.h"
#include "frontend/full_screen_switch.h"
#include "frontend/startup/game_files.h"
#include "frontend/main_form.h"
#include "frontend/program_recording.h"
#include "frontend/two_player_start.h"
#include "play/two_player.h"
#include "frontend/ui/demo_player.h"
#include "frontend/startup/window_settings.h"
#include "levels/level_files.h"
#include "frontend/ui/dialogs.h"
#include "frontend/ui/session_windows.h"
#include "media/sdl/bmp_reader.h"
#include "media/sdl/sdl_input.h"
#include "media/sdl/sdl_platform.h"
#include "media/sdl/sdl_sound.h"
#include "media/sdl/ttf_canvas.h"
#include "media/sdl/window_icon.h"
#include "media/content/sprite_list.h"
#include "media/machinery/sprite_surface.h"

namespace {

std::string ProgramDirectory() {
  std::string dir = ".";
  if (char* base = SDL_GetBasePath()) {
    dir = base;
    SDL_free(base);
  }
  return dir;
}

void HandleEvent(const SDL_Event& e, tl::MainForm& form, tl::SdlInput& input, tl::SdlInput& secondInput,
                 tl::SdlDisplay& display, Uint32 gameWindow) {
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
  // A joystick plugged in or pulled out: each player's looks again.
  const bool first = input.HandleDeviceEvent(e);
  if (secondInput.HandleDeviceEvent(e) || first) return;
  switch (e.type) {
    case SDL_QUIT:
      form.CloseMainWindow();
      break;
    case SDL_WINDOWEVENT:
      // Uncovered or resized, the window shows the picture again even while
      // no frames run (paused, or another program has the focus).
      if (e.window.windowID == gameWindow &&
          (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        display.Repaint();
      break;
    default:
      break;
  }
}

// The game runs while a window of the program has the focus: the chat window
// taking it from the game's window does not pause the game. Followed after
// each batch of events, when the focus has settled.
void FollowFocus(const SDL_Event& e, bool& moved) {
  if (e.type == SDL_WINDOWEVENT &&
      (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
    moved = true;
}

void SettleFocus(tl::MainForm& form, bool& moved) {
  if (!std::exchange(moved, false)) return;
  if (SDL_GetKeyboardFocus()) form.Activate();
  else form.Deactivate();
}

// The session's sleep limits: a wake-up eaten by a modal window is made up
// for within this long, and a shown chat window's caret goes on blinking.
constexpr std::uint32_t SessionPollMs = 100, ChatRepaintMs = 250;

// The settings dialog is skipped by --no-dialog or by TAMBERLOCK_NO_DIALOG=1 (automated runs).
bool SkipSettingsDialog(const tl::CommandLine& options) {
  const char* skip = std::getenv("TAMBERLOCK_NO_DIALOG");
  return options.NoDialog || (skip && std::string(skip) == "1");
}

}  // namespace

int main(int argc, char** argv) {
  const tl::CommandLineResult line = tl::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.Error.empty()) {
    std::fprintf(stderr, "tamberlock: %s\n", line.Error.c_str());
    return 2;
  }
  tl::CommandLine options = line.Options;
  if (options.Help) {
    std::fputs(tl::UsageText().c_str(), stdout);
    return 0;
  }
  if (options.Version) {
    std::printf("%s\n", tl::ProgramVersionText);
    return 0;
  }
  // Checking a level or a pack needs no display: it is done before SDL starts.
  if (options.CheckLevel) return tl::CheckLevelPath(*options.CheckLevel, std::cout, std::cerr);
  // A folder of levels is taken from the working directory, and must be there with its first level.
  if (options.LevelsDir) {
    std::error_code ec;
    const tl::LevelsFolder levels =
        tl::ChooseLevelsFolder(*options.LevelsDir, std::filesystem::current_path(ec).string(), tl::IsFolder,
                               tl::LevelFileExists);
    if (!levels.Error.empty()) {
      std::fprintf(stderr, "tamberlock: %s\n", levels.Error.c_str());
      return 2;
    }
    options.LevelsDir = levels.Dir;
  }
  // Every game is recorded (the editor's play-tests are not games of the player's);
  // a file that must not be written stops us before anything shows.
  tl::RecordingFiles recording;
  if (!options.Edit) {
    const tl::RecordingOpened opened = tl::OpenRecording(recording, options, std::getenv);
    for (const std::string& text : {opened.Error, opened.Warning})
      if (!text.empty()) std::fprintf(stderr, "tamberlock: %s\n", text.c_str());
    if (!opened.Error.empty()) return 2;
  }

  SDL_SetHint(SDL_HINT_APP_NAME, "Tamberlock");
  // The desktop matches the window to the installed desktop entry and icon by this name.
  setenv("SDL_VIDEO_X11_WMCLASS", tl::ProgramId, 0);
  // A game controller's A is the bottom face button whatever is printed on it.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    SDL_Log("Tamberlock cannot start: %s", SDL_GetError());
    return 1;
  }
  // Without joystick support the game is played with the keyboard alone.
  SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
  // Beside the program in the build folder, or the installed share/tamberlock.
  const std::string gameFiles = tl::GameFilesDir(ProgramDirectory(), tl::IsFolder);
  if (options.Edit || options.Demo != tl::DemoPace::None) {
    const int status = options.Edit ? tl::ui::RunLevelEditor(options, gameFiles)
                                    : tl::ui::PlayRecordedGame(options, gameFiles);
    SDL_Quit();
    return status;
  }
  {
    tl::FileStore registry(tl::ConfigDirectory());
    tl::SdlDisplay display;
    const char* caption = "Tamberlock 1.6c - defend the house, one tank against the rest";
    if (!display.Create(caption, tl::ReadWindowSize(registry))) {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tamberlock", SDL_GetError(), nullptr);
      SDL_Quit();
      return 1;
    }
    tl::SetWindowIcon(display.Window());
    tl::SpriteList sprites;
    tl::MakeSprites(sprites);
    tl::TtfCanvas canvas;
    tl::SpriteSurface surface(sprites, canvas,
                              [&](const tl::Picture& p, const tl::TileMask& changed) { display.Present(p, changed); });
    canvas.SetTarget(&surface.Back());
    surface.SetReady(false);

    tl::SdlSoundList sound;
    tl::SdlInput input(display.Window());
    tl::SdlInput secondInput(display.Window(), true);  // two players on this computer
    input.PairWith(secondInput);
    input.Joystick().OpenFirst();
    secondInput.Joystick().OpenFirst();
    const Uint32 gameWindow = SDL_GetWindowID(display.Window());
    // The network's helper thread wakes the loop with an event of its own.
    const Uint32 netWake = SDL_RegisterEvents(1);
    const auto wake = [netWake] {
      SDL_Event e{};
      e.type = netWake;
      SDL_PushEvent(&e);
    };
    // Boxes over the game window keep it painted behind them.
    const tl::ui::Owner gameOwner{display.Window(), [&display] { display.Repaint(); }};
    tl::ui::ImGuiInputBox sessionBoxes(tl::ui::Owner{});
    tl::ui::AddressBox addressBox(sessionBoxes);
    const auto providers = tl::NetProviders(tl::ReadNetSettings(std::getenv), addressBox, wake);
    tl::DXPlay net;
    tl::SdlClock clock;
    tl::ui::ClassicBoxes boxes(gameOwner);
    tl::ui::ImGuiInputBox nameBox(gameOwner);
    tl::RecordedInput keys(input);
    tl::RecordedInput secondKeys(secondInput);
    tl::GameRecorder recorder(recording, keys, &secondKeys);
    tl::MainForm form({surface, sound, keys, net, clock, boxes, &secondKeys}, {&registry, &nameBox});
    form.FormCreate(gameFiles, SDL_GetTicks() ^ static_cast<std::uint32_t>(std::time(nullptr)));
    if (options.LevelsDir) form.S.LevelsDir = tl::WithTrailingSeparator(*options.LevelsDir);
    tl::ConnectSession(net, form);
    // The settings dialog comes before the main window is shown; a two-player
    // choice opens the session through the wizard.
    const tl::PlayChoice choice =
        tl::ui::ShowSettingsDialog(registry, {form.S, sprites, form.DXDraw, tl::ReadBmp}, SkipSettingsDialog(options),
                                   {tl::PacksDirectory(std::getenv), options.LevelsDir});
    if (choice == tl::PlayChoice::ThisComputer) tl::StartTwoPlayersHere(form.G);
    if (choice == tl::PlayChoice::Network) {
      std::vector<tl::SessionProvider*> offered;
      for (const auto& p : providers) offered.push_back(p.get());
      tl::ui::ClassicBoxes wizardErrors(tl::ui::Owner{});
      tl::ui::WizardWindow wizardWindow;
      tl::WizardOpener wizard(offered, wizardErrors, clock, wizardWindow);
      tl::OpenTwoPlayerSession(net, wizard, form);
    }
    display.SetPalette(form.DXDraw.ColorTable);
    tl::ui::ChatWindow chat(form, display.Window());

    const auto surfaceReady = [&surface](bool ready) { surface.SetReady(ready); };
    if (display.Initialize()) {
      surface.SetReady(true);
      form.DXDrawInitialize();
    }
    if (!recording.Empty()) recorder.Start(form, "levels " + form.S.LevelsDir);
    // A start in full screen (asked for, or as the player left the game) is
    // made before the window is shown: it then shows full screen from the first.
    if (tl::StartsFullScreen(options.Display, tl::RegistryRead(registry, tl::FullScreenValueName)))
      form.ToggleFullScreen();
    if (form.FullScreenRequested()) tl::SwitchFullScreen(form, display, surfaceReady);
    display.Show();
    SDL_StartTextInput();

    bool focusMoved = false;
    const auto dispatch = [&](const SDL_Event& e) {
      FollowFocus(e, focusMoved);
      if (e.type == netWake || chat.HandleEvent(e)) return;
      HandleEvent(e, form, input, secondInput, display, gameWindow);
    };
    while (!form.CloseRequested()) {
      SDL_Event e;
      auto budget = form.SleepBudget();
      for (const auto limit : {net.Opened() ? SessionPollMs : 0u, form.Chatform.Visible() ? ChatRepaintMs : 0u})
        if (limit) budget = std::min(budget.value_or(limit), limit);
      const bool got = budget ? SDL_WaitEventTimeout(&e, static_cast<int>(*budget)) : SDL_WaitEvent(&e);
      if (got) {
        dispatch(e);
        while (!form.CloseRequested() && SDL_PollEvent(&e)) dispatch(e);
      }
      SettleFocus(form, focusMoved);
      if (form.FullScreenRequested()) tl::SwitchFullScreen(form, display, surfaceReady);
      form.Pump();
      net.Receive();
      chat.Update();
    }
    for (const std::string& error : tl::FinishRecording(recorder, recording))
      std::fprintf(stderr, "tamberlock: %s\n", error.c_str());
    tl::RegistryWrite(registry, {{tl::FullScreenValueName, display.FullScreen() ? "1" : "0"}});
    form.FormClose();
    tl::WriteWindowSize(registry, display.WindowedSize());
  }
  SDL_Quit();
  return 0;
}
