#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include "frontend/ui/classic_look.h"
#include "frontend/ui/modal_window.h"
#include "frontend/ui/sdl_events.h"
#include "frontend/ui/session_windows.h"

namespace tl::ui {

namespace {

// The panel at the top with the line to send; the log fills the rest.
constexpr float PanelHeight = 57;
constexpr Rect Edit1{8, 24, 297, 21};
constexpr Rect Button1{312, 24, 75, 25};
// The caret blinks, so a shown window paints now and then by itself.
constexpr std::uint32_t IdleRepaintMs = 250;

}  // namespace

ChatWindow::ChatWindow(MainForm& form, SDL_Window* gameWindow)
    : form_(form), game_(gameWindow), width_(TChatform::Width), height_(TChatform::Height) {}

ChatWindow::~ChatWindow() {
  painter_.reset();
  if (window_) SDL_DestroyWindow(window_);
}

void ChatWindow::Open() {
  if (!window_) {
    // The window keeps the scale it was made at.
    scale_ = WindowScale(width_, height_);
    window_ = CreateDialogWindow(TChatform::Caption, InPixels(float(width_), scale_), InPixels(float(height_), scale_),
                                 WindowKind::Normal, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALWAYS_ON_TOP);
    sized_ = false;
  }
  if (window_) painter_ = std::make_unique<DialogPainter>(window_, scale_);
  if (!painter_ || !painter_->Ready()) {
    painter_.reset();
    failed_ = true;
    return;
  }
  linesShown_ = 0;
  focusField_ = true;
  fieldActive_ = false;
  Paint();  // the first frame is ready before the window shows
  SDL_ShowWindow(window_);
}

void ChatWindow::Close() {
  SDL_HideWindow(window_);
  painter_.reset();
  // The keys go back to the game.
  SDL_RaiseWindow(game_);
  SDL_SetWindowInputFocus(game_);
}

bool ChatWindow::HandleEvent(const SDL_Event& e) {
  if (!window_ || EventWindow(e) != SDL_GetWindowID(window_)) return false;
  if (!painter_) return true;
  TChatform& chat = form_.Chatform;
  if (e.type == SDL_WINDOWEVENT) {
    if (e.window.event == SDL_WINDOWEVENT_CLOSE) chat.Hide();
    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      width_ = int(float(e.window.data1) / scale_);
      height_ = int(float(e.window.data2) / scale_);
    }
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusField_ = true;
  }
  if (e.type == SDL_KEYDOWN) {
    const SDL_Keycode key = e.key.keysym.sym;
    // Escape only hides the window; Enter presses the default button.
    if (key == SDLK_ESCAPE) chat.Hide();
    // In the field the field itself reports Enter, once it has taken the text.
    if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !fieldActive_) {
      chat.Send(form_.G);
      focusField_ = true;
    }
  }
  InContext in(painter_->Context());
  ImGui_ImplSDL2_ProcessEvent(&e);
  passes_ = 2;
  return true;
}

void ChatWindow::Update() {
  TChatform& chat = form_.Chatform;
  if (!chat.Visible()) {
    if (painter_) Close();
    return;
  }
  const bool raise = chat.TakeRaise();
  if (!painter_) {
    if (failed_) return;
    Open();
    if (!painter_) return;
  }
  if (raise) {
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
    focusField_ = true;
    passes_ = 2;
  }
  if (!sized_) FitOuterSize();
  if (chat.Memo1().size() != linesShown_) passes_ = std::max(passes_, 2);
  if (passes_ > 0 || SDL_GetTicks() - lastPaint_ >= IdleRepaintMs) Paint();
}

// The window's outer size is the chat window's; its frame, where a window
// manager draws one, comes off the client area.
void ChatWindow::FitOuterSize() {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) {
    sized_ = true;  // no frame is known: the client area has the whole size
    return;
  }
  if (top + left + bottom + right == 0) return;  // not known yet
  sized_ = true;
  SDL_SetWindowSize(window_, InPixels(TChatform::Width, scale_) - left - right,
                    InPixels(TChatform::Height, scale_) - top - bottom);
}

void ChatWindow::Paint() {
  if (passes_ > 0) --passes_;
  lastPaint_ = SDL_GetTicks();
  TChatform& chat = form_.Chatform;
  InContext in(painter_->Context());
  painter_->BeginFrame(width_, height_);
  const float w = float(width_), h = float(height_);
  Panel({0, 0, w, PanelHeight});
  Label(8, 8, TChatform::Label1);
  ImGui::SetCursorScreenPos(ImVec2(Edit1.X, Edit1.Y));
  ImGui::SetNextItemWidth(Edit1.W);
  if (focusField_) ImGui::SetKeyboardFocusHere();
  focusField_ = false;
  const bool entered = ImGui::InputText("##edit1", &chat.Edit1, ImGuiInputTextFlags_EnterReturnsTrue);
  fieldActive_ = ImGui::IsItemActive();
  CutToBytes(chat.Edit1, TChatform::MaxLineBytes);
  if (entered) {
    chat.Send(form_.G);
    focusField_ = true;
  }
  EditFrame(Edit1);
  if (PushButton("##button1", Button1, TChatform::Button1, false, true)) {
    chat.Send(form_.G);
    focusField_ = true;
  }

  // The log, oldest line first, kept scrolled to the newest; a long line goes
  // on below rather than past the window's edge.
  const Rect memo{0, PanelHeight, w, h - PanelHeight};
  TextBox(memo);
  ImGui::SetCursorScreenPos(ImVec2(memo.X + 2, memo.Y + 2));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(255, 255, 255, 255));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(2, 1));
  ImGui::BeginChild("##memo1", ImVec2(memo.W - 4, memo.H - 4), false, ImGuiWindowFlags_AlwaysUseWindowPadding);
  for (const std::string& line : chat.Memo1()) LogLine(line);
  if (chat.Memo1().size() != linesShown_) ImGui::SetScrollHereY(1.0f);
  linesShown_ = chat.Memo1().size();
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();

  painter_->EndFrame();
}

}  // namespace tl::ui
