#include "program/play_step.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "frontend/copy_about.h"
#include "frontend/full_screen_switch.h"
#include "frontend/main_form.h"
#include "frontend/startup/level_packs.h"
#include "frontend/startup/window_settings.h"
#include "frontend/storage/file_store.h"
#include "frontend/two_player_start.h"
#include "frontend/ui/dialogs.h"
#include "frontend/ui/session_windows.h"
#include "media/content/sprite_list.h"
#include "media/machinery/retained_surface.h"
#include "media/sdl/bmp_reader.h"
#include "media/sdl/sdl_input.h"
#include "media/sdl/sdl_platform.h"
#include "media/sdl/sdl_sound.h"
#include "media/sdl/ttf_canvas.h"
#include "media/sdl/window_icon.h"
#include "play/partner/partner.h"
#include "play/recording/game_recorder.h"
#include "play/recording/program_recording.h"
#include "play/two_player.h"

namespace tl {

namespace {

void HandleEvent(const SDL_Event& e, MainForm& form, SdlInput& input, SdlInput& secondInput,
                 SdlDisplay& display, GameWindowKeys& keys, Uint32 gameWindow) {
  // Key events reach the game's handlers before anything else in the window.
  const WindowKeyEvent key = keys.Take(e, SecondPlayerAtKeyboard(form.S));
  switch (key.Type) {
    case WindowKeyEvent::Down: form.KeyDown(key.Code, key.Alt); return;
    case WindowKeyEvent::Up: form.KeyUp(key.Code); return;
    case WindowKeyEvent::Text:
      for (char c : key.Typed) form.KeyPress(c);
      return;
    case WindowKeyEvent::None: break;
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

void SettleFocus(MainForm& form, bool& moved) {
  if (!std::exchange(moved, false)) return;
  if (SDL_GetKeyboardFocus()) form.Activate();
  else form.Deactivate();
}

// The session's sleep limits: a wake-up eaten by a modal window is made up
// for within this long, and a shown chat window's caret goes on blinking.
constexpr std::uint32_t SessionPollMs = 100, ChatRepaintMs = 250;

// The settings dialog is skipped by --no-dialog or by TAMBERLOCK_NO_DIALOG=1 (automated runs).
bool SkipSettingsDialog(const CommandLine& options) {
  const char* skip = std::getenv("TAMBERLOCK_NO_DIALOG");
  return options.NoDialog || (skip && std::string(skip) == "1");
}

// The main window and everything it is shown with, from its creation to its close.
class GameWindow {
 public:
  GameWindow(const CommandLine& options, const std::string& gameFiles, RecordingFiles& recording)
      : options_(options), gameFiles_(gameFiles), recording_(recording), registry_(ConfigDirectory()) {}

  bool Create();
  void ChooseHowToPlay();
  void Show();
  void Run();
  void Close();

 private:
  void MakeMedia();
  void DispatchEvent(const SDL_Event& e);
  void WaitForSomething();
  std::vector<PlayerName> PlayerNames() const;
  void TellRecordingFailures();

  const CommandLine& options_;
  const std::string& gameFiles_;
  RecordingFiles& recording_;
  FileStore registry_;
  SdlDisplay display_;
  SpriteList sprites_;
  TtfCanvas canvas_;
  std::unique_ptr<RetainedSurface> surface_;
  std::unique_ptr<SdlSoundList> sound_;
  std::unique_ptr<SdlInput> input_, secondInput_;
  std::unique_ptr<GameWindowKeys> windowKeys_;
  std::unique_ptr<RecordedInput> keys_, secondKeys_;
  std::unique_ptr<Partner> partner_;  // player 2, when the computer plays them
  std::unique_ptr<GameRecorder> recorder_;
  Uint32 gameWindow_ = 0, netWake_ = 0;
  std::unique_ptr<ui::ImGuiInputBox> sessionBoxes_, nameBox_;
  std::unique_ptr<ui::AddressBox> addressBox_;
  std::vector<std::unique_ptr<SessionProvider>> providers_;
  DXPlay net_;
  SdlClock clock_;
  std::unique_ptr<ui::ClassicBoxes> boxes_;
  std::unique_ptr<MainForm> form_;
  std::unique_ptr<ui::ChatWindow> chat_;
  bool focusMoved_ = false;
};

bool GameWindow::Create() {
  const char* caption = "Tamberlock 1.6c - defend the house, one tank against the rest";
  if (!display_.Create(caption, ReadWindowSize(registry_))) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tamberlock", SDL_GetError(), nullptr);
    return false;
  }
  SetWindowIcon(display_.Window());
  MakeMedia();
  form_ = std::make_unique<MainForm>(Platform{*surface_, *sound_, *keys_, net_, clock_, *boxes_, secondKeys_.get()},
                                     FrontEnd{&registry_, nameBox_.get()});
  form_->FormCreate(gameFiles_, SDL_GetTicks() ^ static_cast<std::uint32_t>(std::time(nullptr)));
  if (options_.LevelsDir) form_->S.LevelsDir = WithTrailingSeparator(*options_.LevelsDir);
  ConnectSession(net_, *form_);
  return true;
}

void GameWindow::MakeMedia() {
  MakeSprites(sprites_);
  surface_ = std::make_unique<RetainedSurface>(
      sprites_, canvas_, [this](const Picture& p, const TileMask& changed) { display_.Present(p, changed); });
  canvas_.SetTarget(&surface_->Back());
  surface_->SetReady(false);
  sound_ = std::make_unique<SdlSoundList>();
  input_ = std::make_unique<SdlInput>(display_.Window());
  secondInput_ = std::make_unique<SdlInput>(display_.Window(), true);  // two players on this computer
  input_->PairWith(*secondInput_);
  input_->Joystick().OpenFirst();
  secondInput_->Joystick().OpenFirst();
  keys_ = std::make_unique<RecordedInput>(*input_);
  secondKeys_ = std::make_unique<RecordedInput>(*secondInput_);
  recorder_ = std::make_unique<GameRecorder>(recording_, *keys_, secondKeys_.get());
  gameWindow_ = SDL_GetWindowID(display_.Window());
  windowKeys_ = std::make_unique<GameWindowKeys>(gameWindow_);
  // The network's helper thread wakes the loop with an event of its own.
  netWake_ = SDL_RegisterEvents(1);
  const auto wake = [event = netWake_] {
    SDL_Event e{};
    e.type = event;
    SDL_PushEvent(&e);
  };
  // Boxes over the game window keep it painted behind them; while one is
  // up, what the other player sends is handled, as the other side goes on.
  const ui::Owner gameOwner{display_.Window(), [this] { display_.Repaint(); }, [this] { net_.Receive(); }};
  sessionBoxes_ = std::make_unique<ui::ImGuiInputBox>(ui::Owner{});
  addressBox_ = std::make_unique<ui::AddressBox>(*sessionBoxes_);
  // Each side tells the other its version and levels as the session opens.
  providers_ = NetProviders(ReadNetSettings(std::getenv), *addressBox_, wake,
                            [this] { return AboutThisCopy(ProgramVersionText, form_->S); });
  boxes_ = std::make_unique<ui::ClassicBoxes>(gameOwner);
  nameBox_ = std::make_unique<ui::ImGuiInputBox>(gameOwner);
}

// The settings dialog comes before the main window is shown; a two-player
// choice over the network opens the session through the wizard.
void GameWindow::ChooseHowToPlay() {
  MainForm& form = *form_;
  KeyBindings keys = DefaultKeyBindings();
  const PlayChoice choice = ui::ShowSettingsDialog(registry_, {form.S, sprites_, form.DXDraw, ReadBmp, &keys},
                                                   SkipSettingsDialog(options_),
                                                   {PacksDirectory(std::getenv), options_.LevelsDir});
  // The players' keys at the places chosen.
  const KeyPlaces places(keys);
  for (SdlInput* each : {input_.get(), secondInput_.get()}) each->UsePlaces(places);
  windowKeys_->UsePlaces(places);
  if (choice == PlayChoice::ThisComputer) StartTwoPlayersHere(form.G);
  if (choice == PlayChoice::Partner) {
    // Read and recorded as player 2's keys and pad are; its own generator takes the game's seed.
    partner_ = std::make_unique<Partner>(form.S, 1, form.Rnd.SeedValue());
    secondKeys_->SetSource(*partner_);
    StartPartnerHere(form.G);
  }
  if (choice == PlayChoice::Network) {
    std::vector<SessionProvider*> offered;
    for (const auto& p : providers_) offered.push_back(p.get());
    ui::ClassicBoxes wizardErrors(ui::Owner{});
    ui::WizardWindow wizardWindow;
    WizardOpener wizard(offered, wizardErrors, clock_, wizardWindow);
    OpenTwoPlayerSession(net_, wizard, form);
  }
}

void GameWindow::Show() {
  MainForm& form = *form_;
  display_.SetPalette(form.DXDraw.ColorTable);
  chat_ = std::make_unique<ui::ChatWindow>(form, display_.Window());
  if (display_.Initialize()) {
    surface_->SetReady(true);
    form.DXDrawInitialize();
  }
  if (!recording_.Empty()) recorder_->Start(form, "levels " + form.S.LevelsDir, PlayerNames());
  // A start in full screen (asked for, or as the player left the game) is
  // made before the window is shown: it then shows full screen from the first.
  if (StartsFullScreen(options_.Display, RegistryRead(registry_, FullScreenValueName))) form.ToggleFullScreen();
  if (form.FullScreenRequested()) SwitchFullScreen(form, display_, [this](bool ready) { surface_->SetReady(ready); });
  display_.Show();
  SDL_StartTextInput();
}

// The players in the session, each with the tank slot they drive.
std::vector<PlayerName> GameWindow::PlayerNames() const {
  std::vector<PlayerName> names;
  for (const TDXPlayPlayer& p : net_.Players())
    names.push_back({p.Remote ? 1 - form_->S.LocalPlayer : form_->S.LocalPlayer, p.Name});
  return names;
}

// A recording that cannot be written is told at once: the game goes on.
void GameWindow::TellRecordingFailures() {
  for (const std::string& failure : recording_.TakeFailures())
    boxes_->ShowError("The game is not recorded: " + failure + ".");
}

void GameWindow::DispatchEvent(const SDL_Event& e) {
  FollowFocus(e, focusMoved_);
  if (e.type == netWake_ || chat_->HandleEvent(e)) return;
  HandleEvent(e, *form_, *input_, *secondInput_, display_, *windowKeys_, gameWindow_);
}

void GameWindow::WaitForSomething() {
  MainForm& form = *form_;
  SDL_Event e;
  auto budget = form.SleepBudget();
  for (const auto limit : {net_.Opened() ? SessionPollMs : 0u, form.Chatform.Visible() ? ChatRepaintMs : 0u})
    if (limit) budget = std::min(budget.value_or(limit), limit);
  const bool got = budget ? SDL_WaitEventTimeout(&e, static_cast<int>(*budget)) : SDL_WaitEvent(&e);
  if (!got) return;
  DispatchEvent(e);
  while (!form.CloseRequested() && SDL_PollEvent(&e)) DispatchEvent(e);
}

void GameWindow::Run() {
  MainForm& form = *form_;
  while (!form.CloseRequested()) {
    WaitForSomething();
    SettleFocus(form, focusMoved_);
    if (form.FullScreenRequested())
      SwitchFullScreen(form, display_, [this](bool ready) { surface_->SetReady(ready); });
    form.Pump();
    net_.Receive();
    chat_->Update();
    TellRecordingFailures();
  }
}

void GameWindow::Close() {
  std::string unsaved;
  for (const std::string& error : FinishRecording(*recorder_, recording_)) {
    std::fprintf(stderr, "tamberlock: %s\n", error.c_str());
    unsaved += (unsaved.empty() ? "" : "\n") + error + ".";
  }
  if (!unsaved.empty()) boxes_->ShowError("The game could not be saved:\n" + unsaved);
  RegistryWrite(registry_, {{FullScreenValueName, display_.FullScreen() ? "1" : "0"}});
  form_->FormClose();
  WriteWindowSize(registry_, display_.WindowedSize());
}

}  // namespace

int PlayGame(const CommandLine& options, const std::string& gameFiles, RecordingFiles& recording) {
  GameWindow window(options, gameFiles, recording);
  if (!window.Create()) return 1;
  window.ChooseHowToPlay();
  window.Show();
  window.Run();
  window.Close();
  return 0;
}

}  // namespace tl
