#include "frontend/ui/modal_window.h"

#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl2.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <array>

#include "frontend/ui/classic_look.h"

namespace tl::ui {

namespace {

// The window an event is meant for; 0 for events of the whole program.
Uint32 EventWindow(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT: return e.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return e.key.windowID;
    case SDL_TEXTEDITING: return e.edit.windowID;
    case SDL_TEXTINPUT: return e.text.windowID;
    case SDL_MOUSEMOTION: return e.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e.button.windowID;
    case SDL_MOUSEWHEEL: return e.wheel.windowID;
    default: return 0;
  }
}

}  // namespace

ModalWindow::ModalWindow(const std::string& caption, int width, int height, SDL_Window* parent)
    : width_(width), height_(height) {
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window_) return;
  if (parent) SDL_SetWindowModalFor(window_, parent);
  parent_ = parent;
  gl_ = SDL_GL_CreateContext(window_);
  if (!gl_) return;
  SDL_GL_MakeCurrent(window_, gl_);
  SDL_GL_SetSwapInterval(1);

  previous_ = ImGui::GetCurrentContext();
  imgui_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the dialogs remember nothing on disk
  io.LogFilename = nullptr;
  ApplyClassicLook();
  ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
  ImGui_ImplOpenGL2_Init();
}

ModalWindow::~ModalWindow() {
  if (imgui_) {
    ImGui_ImplOpenGL2_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(imgui_);
    ImGui::SetCurrentContext(previous_);
  }
  if (gl_) SDL_GL_DeleteContext(gl_);
  if (window_) SDL_DestroyWindow(window_);
  // The game window takes the keyboard back, so play goes on without a click.
  if (parent_) SDL_RaiseWindow(parent_);
}

void ModalWindow::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  if (window_) {
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void ModalWindow::Run(const std::function<bool(const ModalInput&)>& frame, const std::function<bool()>& between) {
  if (!Open()) return;
  const Uint32 id = SDL_GetWindowID(window_);
  bool shown = false, running = true, quit = false;
  ModalInput input;
  // A key still held from before the window had the focus (the Enter that
  // closed the last box) is not a press meant for this window.
  std::array<bool, SDL_NUM_SCANCODES> held{};
  const auto holdKeysDown = [&held] {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int i = 0; i < count && i < SDL_NUM_SCANCODES; ++i) held[std::size_t(i)] = held[std::size_t(i)] || state[i];
  };
  holdKeysDown();
  while (running) {
    SDL_Event e;
    // Paint twice after input, so that what a click changed shows at once.
    for (int pass = 0; pass < 2 && running; ++pass) {
      SDL_GL_MakeCurrent(window_, gl_);
      ImGui_ImplOpenGL2_NewFrame();
      ImGui_ImplSDL2_NewFrame();
      ImGui::NewFrame();
      ImGui::SetNextWindowPos(ImVec2(0, 0));
      ImGui::SetNextWindowSize(ImVec2(float(width_), float(height_)));
      ImGui::Begin("##client", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                       ImGuiWindowFlags_NoBringToFrontOnFocus);
      running = frame(input);
      ImGui::End();
      input = {};
      ImGui::Render();
      glViewport(0, 0, width_, height_);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
      SDL_GL_SwapWindow(window_);
      if (!shown) {
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
        SDL_SetWindowInputFocus(window_);
        shown = true;
      }
    }
    if (!running) break;
    if (between && !between()) break;
    // The text cursor blinks, so an idle dialog still paints now and then.
    bool got = SDL_WaitEventTimeout(&e, idleMs_) != 0;
    while (got) {
      if (e.type == SDL_QUIT) {
        input.Quit = quit = true;
      } else if (EventWindow(e) == id) {
        const auto key = std::size_t(e.type == SDL_KEYDOWN || e.type == SDL_KEYUP ? e.key.keysym.scancode : 0);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) input.CloseBox = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) holdKeysDown();
        if (e.type == SDL_KEYUP && key < held.size()) held[key] = false;
        const bool stale = e.type == SDL_KEYDOWN && key < held.size() && held[key];
        if (e.type == SDL_KEYDOWN && !stale) input.Keys.push_back(e.key.keysym);
        if (!stale) ImGui_ImplSDL2_ProcessEvent(&e);
      }
      got = SDL_PollEvent(&e) != 0;
    }
  }
  // The program's own loop must still see that it is asked to end.
  if (quit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }
}

}  // namespace tl::ui
