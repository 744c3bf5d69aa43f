#include "frontend/ui/modal_window.h"

#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl2.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <array>

#include "frontend/ui/classic_look.h"
#include "frontend/ui/sdl_events.h"

namespace tl::ui {

SDL_Window* CreateGlWindow(const std::string& caption, int width, int height, Uint32 flags, SDL_GLContext& gl) {
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  gl = nullptr;
  SDL_Window* window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | flags);
  if (!window) return nullptr;
  gl = SDL_GL_CreateContext(window);
  if (gl) SDL_GL_MakeCurrent(window, gl);
  return window;
}

ImGuiContext* CreateDialogImGui(SDL_Window* window, SDL_GLContext gl) {
  ImGuiContext* context = ImGui::CreateContext();
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the dialogs remember nothing on disk
  io.LogFilename = nullptr;
  ApplyClassicLook();
  ImGui_ImplSDL2_InitForOpenGL(window, gl);
  ImGui_ImplOpenGL2_Init();
  return context;
}

void BeginDialogFrame(SDL_Window* window, SDL_GLContext gl, int width, int height) {
  SDL_GL_MakeCurrent(window, gl);
  ImGui_ImplOpenGL2_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(float(width), float(height)));
  ImGui::Begin("##client", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
}

void EndDialogFrame(SDL_Window* window, int width, int height) {
  ImGui::End();
  ImGui::Render();
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
  SDL_GL_SwapWindow(window);
}

ModalWindow::ModalWindow(const std::string& caption, int width, int height, SDL_Window* parent)
    : width_(width), height_(height) {
  window_ = CreateGlWindow(caption, width, height, 0, gl_);
  if (!window_) return;
  if (parent) SDL_SetWindowModalFor(window_, parent);
  parent_ = parent;
  if (!gl_) return;
  SDL_GL_SetSwapInterval(1);
  previous_ = ImGui::GetCurrentContext();
  imgui_ = CreateDialogImGui(window_, gl_);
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

void ModalWindow::TakeFocus() {
  if (!window_ || SDL_GetKeyboardFocus() == window_) return;
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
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
    // A key let go while another window had the focus is no longer held.
    for (int i = 0; i < count && i < SDL_NUM_SCANCODES; ++i) held[std::size_t(i)] = state[i] != 0;
  };
  holdKeysDown();
  while (running) {
    SDL_Event e;
    // Paint twice after input, so that what a click changed shows at once.
    for (int pass = 0; pass < 2 && running; ++pass) {
      BeginDialogFrame(window_, gl_, width_, height_);
      running = frame(input);
      input = {};
      EndDialogFrame(window_, width_, height_);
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
