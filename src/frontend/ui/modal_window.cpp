#include "frontend/ui/modal_window.h"

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <array>
#include <cmath>

#include "frontend/ui/classic_look.h"
#include "frontend/ui/imgui_software.h"
#include "frontend/ui/sdl_events.h"
#include "media/sdl/desktop_hints.h"

namespace tl::ui {

InContext::InContext(ImGuiContext* c) : previous_(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(c); }
InContext::~InContext() { ImGui::SetCurrentContext(previous_); }

SDL_Window* CreateDialogWindow(const std::string& caption, int width, int height, WindowKind kind, Uint32 flags) {
  // A dialog asks the window manager for a dialog's frame: a close box and no
  // minimise or maximise box.
  if (kind == WindowKind::Dialog) SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
  SDL_Window* window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_HIDDEN | flags);
  if (kind == WindowKind::Dialog) SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
  return window;
}

int InPixels(float units, float scale) { return int(std::lround(units * scale)); }

float WindowScale(int width, int height) { return ScaleToFit(DesktopScale(), {width, height}, UsableDesktop()); }

DialogPainter::DialogPainter(SDL_Window* window, float scale) : window_(window), scale_(scale) {
  // The window's own surface, painted in software: no 3D pipeline is loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return;
  ImGuiContext* context = ImGui::CreateContext();
  InContext in(context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the dialogs remember nothing on disk
  io.LogFilename = nullptr;
  ApplyClassicLook(scale_);
  const bool painted = InitSoftwareImGui(renderer_);
  if (!painted || !ImGui_ImplSDL2_InitForSDLRenderer(window)) {
    if (painted) ShutdownSoftwareImGui();
    ImGui::DestroyContext(context);
    return;
  }
  imgui_ = context;
}

DialogPainter::~DialogPainter() {
  if (imgui_) {
    {
      InContext in(imgui_);
      ImGui_ImplSDL2_Shutdown();
      ShutdownSoftwareImGui();
    }
    const bool current = ImGui::GetCurrentContext() == imgui_;
    ImGui::DestroyContext(imgui_);
    if (current) ImGui::SetCurrentContext(nullptr);
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

void DialogPainter::BeginFrame(int width, int height) {
  ImGui::SetCurrentContext(imgui_);
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplayFramebufferScale = ImVec2(scale_, scale_);
  if (scale_ != 1) {
    // SDL speaks the window's pixels; the dialog its own units.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    io.DisplaySize = ImVec2(float(w) / scale_, float(h) / scale_);
    if (ImGui::IsMousePosValid(&io.MousePos)) io.MousePos = ImVec2(io.MousePos.x / scale_, io.MousePos.y / scale_);
  }
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(float(width), float(height)));
  ImGui::Begin("##client", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
}

void DialogPainter::EndFrame() {
  ImGui::End();
  ImGui::Render();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  RenderSoftwareImGui(ImGui::GetDrawData());
  SDL_RenderPresent(renderer_);
}

DialogWindow::DialogWindow(const std::string& caption, int width, int height, WindowKind kind, Uint32 flags,
                           float scale)
    : window_(CreateDialogWindow(caption, InPixels(float(width), scale), InPixels(float(height), scale), kind, flags)) {
  if (window_) painter_ = std::make_unique<DialogPainter>(window_, scale);
}

DialogWindow::~DialogWindow() {
  painter_.reset();
  if (window_) SDL_DestroyWindow(window_);
}

ModalWindow::ModalWindow(const std::string& caption, int width, int height, Owner owner)
    : owner_(std::move(owner)),
      previous_(ImGui::GetCurrentContext()),
      window_(caption, width, height, WindowKind::Dialog, 0, WindowScale(width, height)),
      width_(width),
      height_(height) {
  if (window_.Window() && owner_.Window) SDL_SetWindowModalFor(window_.Window(), owner_.Window);
  // The dialog may measure its texts in its own font before it runs.
  if (window_.Open()) ImGui::SetCurrentContext(window_.Context());
}

ModalWindow::~ModalWindow() {
  ImGui::SetCurrentContext(previous_);
  // The game window takes the keyboard back, so play goes on without a click.
  if (owner_.Window) SDL_RaiseWindow(owner_.Window);
}

void ModalWindow::TakeFocus() {
  SDL_Window* window = window_.Window();
  if (!window || SDL_GetKeyboardFocus() == window) return;
  SDL_RaiseWindow(window);
  SDL_SetWindowInputFocus(window);
}

void ModalWindow::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  if (SDL_Window* window = window_.Window()) {
    SDL_SetWindowSize(window, InPixels(float(width), Scale()), InPixels(float(height), Scale()));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void ModalWindow::Run(const std::function<bool(const ModalInput&)>& frame, const std::function<bool()>& between) {
  if (!Open()) return;
  SDL_Window* window = window_.Window();
  const Uint32 id = SDL_GetWindowID(window);
  const Uint32 owner = owner_.Window ? SDL_GetWindowID(owner_.Window) : 0;
  bool shown = false, running = true, quit = false;
  ModalInput input;
  // Pads plugged in or pulled out meanwhile are the game's news too.
  std::vector<SDL_Event> devices;
  // A key still held from before the window had the focus (the Enter that
  // closed the last box) is not a press meant for this window.
  std::array<bool, SDL_NUM_SCANCODES> held{};
  const auto holdKeysDown = [&held] {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    // A key let go while another window had the focus is no longer held.
    for (int i = 0; i < count && i < SDL_NUM_SCANCODES; ++i) held[std::size_t(i)] = state[i] != 0;
  };
  holdKeysDown();
  bool paint = true;
  Uint32 paintedAt = 0;
  while (running) {
    SDL_Event e;
    // Paint twice after input, so that what a click changed shows at once.
    for (int pass = 0; paint && pass < 2 && running; ++pass) {
      window_.BeginFrame(width_, height_);
      running = frame(input);
      input = {};
      window_.EndFrame();
      paintedAt = SDL_GetTicks();
      if (!shown) {
        SDL_ShowWindow(window);
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
        shown = true;
      }
    }
    if (!running) break;
    if (paint && between && !between()) break;
    // The text cursor blinks, so an idle dialog still paints now and then;
    // what comes for other windows alone (the network's wake-ups) does not
    // paint it sooner.
    bool got = SDL_WaitEventTimeout(&e, idleMs_) != 0;
    paint = !got || SDL_GetTicks() - paintedAt >= Uint32(idleMs_);
    while (got) {
      if (e.type == SDL_QUIT) {
        input.Quit = quit = true;
        paint = true;
      } else if (const std::optional<PadButton> press = pads_.Take(e)) {
        input.Pads.push_back(*press);
        paint = true;
      } else if (IsDeviceEvent(e)) {
        devices.push_back(e);
      } else if (EventWindow(e) == id) {
        paint = true;
        const auto key = std::size_t(e.type == SDL_KEYDOWN || e.type == SDL_KEYUP ? e.key.keysym.scancode : 0);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) input.CloseBox = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) holdKeysDown();
        if (e.type == SDL_KEYUP && key < held.size()) held[key] = false;
        const bool stale = e.type == SDL_KEYDOWN && key < held.size() && held[key];
        if (e.type == SDL_KEYDOWN && !stale) input.Keys.push_back(e.key.keysym);
        if (!stale) ImGui_ImplSDL2_ProcessEvent(&e);
      } else if (owner && EventWindow(e) == owner && e.type == SDL_WINDOWEVENT && owner_.Repaint &&
                 (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        // The game window stays painted behind the box: what the box (or the
        // box before it) uncovered is shown again.
        owner_.Repaint();
      }
      got = SDL_PollEvent(&e) != 0;
    }
    if (owner_.Meanwhile) owner_.Meanwhile();
  }
  for (SDL_Event& e : devices) SDL_PushEvent(&e);
  // The program's own loop must still see that it is asked to end.
  if (quit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }
}

}  // namespace tl::ui
