#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>

#include "frontend/ui/classic_look.h"
#include "frontend/ui/dialogs.h"
#include "frontend/ui/sdl_events.h"
#include "frontend/ui/modal_window.h"
#include "frontend/ui/session_windows.h"

namespace tl::ui {

namespace {

using WC = WizardControl;
using P = WizardPage;
constexpr float ClientW = float(ConnectionWizard::Width), ClientH = float(ConnectionWizard::Height);

// The picture on the left, the page on the right, the buttons below a line.
constexpr Rect Picture{8, 8, 150, ClientH - 57};
constexpr float PageX = 168, PageW = ClientW - PageX - 8;
constexpr Rect CancelButton{ClientW - 8 - 75, ClientH - 33, 75, 23};
constexpr Rect NextButton{CancelButton.X - 8 - 75, ClientH - 33, 75, 23};
constexpr Rect BackButton{NextButton.X - 75, ClientH - 33, 75, 23};

// Where each control was drawn, for the pad's focus frame.
using WizardPlaces = std::array<Rect, std::size_t(WC::Cancel) + 1>;
Rect& At(WizardPlaces& at, WC control) { return at[std::size_t(control)]; }


// Two tanks facing each other across the field, joined by a dotted line.
void DrawPicture() {
  ImDrawList& d = *ImGui::GetWindowDrawList();
  const ImVec2 a(Picture.X, Picture.Y), b(Picture.X + Picture.W, Picture.Y + Picture.H);
  d.AddRectFilledMultiColor(a, b, IM_COL32(0, 40, 90, 255), IM_COL32(0, 40, 90, 255), IM_COL32(20, 90, 30, 255),
                            IM_COL32(20, 90, 30, 255));
  const auto tank = [&](float cx, float cy, bool up) {
    const ImU32 body = up ? IM_COL32(230, 200, 40, 255) : IM_COL32(60, 200, 90, 255);
    d.AddRectFilled(ImVec2(cx - 18, cy - 16), ImVec2(cx - 10, cy + 16), IM_COL32(40, 40, 40, 255));
    d.AddRectFilled(ImVec2(cx + 10, cy - 16), ImVec2(cx + 18, cy + 16), IM_COL32(40, 40, 40, 255));
    d.AddRectFilled(ImVec2(cx - 11, cy - 12), ImVec2(cx + 11, cy + 12), body);
    d.AddCircleFilled(ImVec2(cx, cy), 7, IM_COL32(30, 30, 30, 255));
    const float tip = up ? cy - 26 : cy + 26;
    d.AddRectFilled(ImVec2(cx - 2, std::min(cy, tip)), ImVec2(cx + 2, std::max(cy, tip)), IM_COL32(30, 30, 30, 255));
  };
  const float cx = Picture.X + Picture.W / 2;
  tank(cx, Picture.Y + 40, false);
  tank(cx, Picture.Y + Picture.H - 40, true);
  for (float y = Picture.Y + 76; y < Picture.Y + Picture.H - 76; y += 8)
    d.AddRectFilled(ImVec2(cx - 1, y), ImVec2(cx + 2, y + 4), IM_COL32(255, 255, 255, 200));
  d.AddRect(a, b, IM_COL32(128, 128, 128, 255));
}

// One line of text input at a place of the page; the wizard's focus puts the
// caret there, and a click there takes the focus.
void Field(ConnectionWizard& w, const char* id, const Rect& r, std::string& text, WC control, WizardPlaces& at) {
  At(at, control) = r;
  ImGui::SetCursorScreenPos(ImVec2(r.X, r.Y));
  ImGui::SetNextItemWidth(r.W);
  const ImGuiID itemId = ImGui::GetID(id);
  if (w.Focus == control && ImGui::GetActiveID() != itemId) ImGui::SetKeyboardFocusHere();
  ImGui::PushAllowKeyboardFocus(false);  // Tab belongs to the wizard
  ImGui::InputText(id, &text);
  ImGui::PopAllowKeyboardFocus();
  // Only a click moves the wizard's focus here; the caret that follows the
  // wizard's focus must not pull it back.
  if (ImGui::IsItemHovered() && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) w.Focus = control;
  CutToBytes(text, MaxNameBytes);
  EditFrame(r);
}

void DrawPage(ConnectionWizard& w, std::deque<std::function<void()>>& later, WizardPlaces& at) {
  switch (w.Page) {
    case P::SelectProvider: {
      WrappedLabel({PageX, 8, PageW, 26}, ConnectionWizard::ProviderText);
      At(at, WC::ProviderList) = {PageX, 40, PageW, 120};
      const int row = ListBox("##providers", {PageX, 40, PageW, 120}, w.ProviderNames(), w.Provider,
                              w.Focus == WC::ProviderList);
      if (row >= 0) {
        w.SelectProvider(row);
        w.Focus = WC::ProviderList;
      }
      break;
    }
    case P::SessionType:
      WrappedLabel({PageX, 8, PageW, 26}, ConnectionWizard::TypeText);
      At(at, WC::GameType) = {PageX + 6, 44, 150, 41};
      for (int i = 0; i < 2; ++i) {
        const std::string id = "##type" + std::to_string(i);
        if (RadioButton(id.c_str(), {PageX + 8, 44 + 24 * float(i), 150, 17}, ConnectionWizard::GameTypes[std::size_t(i)],
                        w.GameType == i, w.Focus == WC::GameType && w.GameType == i)) {
          w.GameType = i;
          w.Focus = WC::GameType;
        }
      }
      break;
    case P::SessionNew:
      WrappedLabel({PageX, 8, PageW, 40}, ConnectionWizard::NewText);
      MnemonicLabel(PageX, 56, ConnectionWizard::SessionNameLabel);
      Field(w, "##session", {PageX, 72, PageW, 21}, w.SessionName, WC::SessionName, at);
      MnemonicLabel(PageX, 104, ConnectionWizard::PlayerNameLabel);
      Field(w, "##player", {PageX, 120, PageW, 21}, w.NewPlayerName, WC::NewPlayerName, at);
      break;
    case P::SessionJoin: {
      WrappedLabel({PageX, 8, PageW, 40}, ConnectionWizard::JoinText);
      std::vector<std::string> names;
      for (const FoundSession& s : w.Sessions) names.push_back(s.Name);
      const float listW = (PageW - 8) / 2;
      At(at, WC::SessionList) = {PageX, 52, listW, 108};
      const int row = ListBox("##sessions", {PageX, 52, listW, 108}, names, w.Session, w.Focus == WC::SessionList);
      if (row >= 0) {
        later.push_back([&w, row] { w.SelectSession(row); });
        w.Focus = WC::SessionList;
      }
      ListBox("##players", {PageX + listW + 8, 52, listW, 108}, w.Players, -1, false);
      MnemonicLabel(PageX, 172, ConnectionWizard::PlayerNameLabel);
      Field(w, "##joinplayer", {PageX, 188, PageW, 21}, w.JoinPlayerName, WC::JoinPlayerName, at);
      break;
    }
  }
}

void DrawWizard(ConnectionWizard& w, std::deque<std::function<void()>>& later, bool padFocus) {
  DrawPicture();
  WizardPlaces at{};
  At(at, WC::Back) = BackButton;
  At(at, WC::Next) = NextButton;
  At(at, WC::Cancel) = CancelButton;
  DrawPage(w, later, at);
  // A text field keeps its caret only while it has the wizard's focus.
  const bool onField = w.Focus == WC::SessionName || w.Focus == WC::NewPlayerName || w.Focus == WC::JoinPlayerName;
  if (!onField && ImGui::GetActiveID() != 0 && ImGui::GetInputTextState(ImGui::GetActiveID())) ImGui::ClearActiveID();
  EtchedLine(8, ClientH - 41, ClientW - 16);
  if (PushButton("##back", BackButton, ConnectionWizard::BackCaption, w.Focus == WC::Back, false, false,
                 w.BackEnabled()))
    later.push_back([&w] { w.Focus = WC::Back; w.PressBack(); });
  if (PushButton("##next", NextButton, w.NextCaption(), w.Focus == WC::Next, true, false, w.NextEnabled()))
    later.push_back([&w] { w.Focus = WC::Next; w.PressNext(); });
  if (PushButton("##cancel", CancelButton, ConnectionWizard::CancelCaption, w.Focus == WC::Cancel, false))
    later.push_back([&w] { w.PressCancel(); });
  if (padFocus) PadFocus(At(at, w.Focus));
}

// A pad's player types into a field with the letter picker of an input box.
void TypeWithPicker(ConnectionWizard& w, InputBox& box) {
  std::string* text = w.FieldText(w.Focus);
  if (!text) return;
  std::string caption = ConnectionWizard::FieldLabel(w.Focus);
  caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
  const InputBox::Answer a = box.Ask(caption, caption + ":", *text, MaxNameBytes);
  if (a.Pressed != InputBox::Button::Ok) return;
  *text = a.Text;
  // The field takes its new text when it is active again.
  ImGui::ClearActiveID();
}

}  // namespace

void WizardWindow::Run(ConnectionWizard& wizard) {
  ModalWindow window(ConnectionWizard::Caption, ConnectionWizard::Width, ConnectionWizard::Height, Owner{});
  if (!window.Open()) {
    wizard.PressCancel();
    return;
  }
  // The player list's short timer needs a window that looks in often.
  window.SetIdleRepaint(50);
  // Presses that create, search or join, and may show a box, wait until the
  // frame is painted.
  std::deque<std::function<void()>> later;
  ImGuiInputBox fieldBox(Owner{window.Window(), {}});
  // The pad's frame shows from the pad's first press until a key is pressed.
  bool padFocus = false;
  window.Run(
      [&](const ModalInput& input) {
        for (const SDL_Keysym& key : input.Keys) {
          padFocus = false;
          if (key.sym == SDLK_ESCAPE) later.push_back([&] { wizard.PressCancel(); });
          else later.push_back([&wizard, k = DialogKeyOf(key)] { wizard.KeyDown(k); });
        }
        for (const PadButton press : input.Pads) {
          padFocus = true;
          later.push_back([&wizard, &fieldBox, press] {
            if (wizard.PadDown(press) == ConnectionWizard::PadResult::TypeText) TypeWithPicker(wizard, fieldBox);
          });
        }
        if (input.CloseBox || input.Quit) later.push_back([&] { wizard.PressCancel(); });
        if (!wizard.Done()) DrawWizard(wizard, later, padFocus);
        return !wizard.Done();
      },
      [&] {
        const bool acted = !later.empty();
        while (!later.empty() && !wizard.Done()) {
          const auto action = std::move(later.front());
          later.pop_front();
          action();
        }
        later.clear();
        // A search question or an error box may have had the keyboard.
        if (acted) window.TakeFocus();
        wizard.Idle();
        return !wizard.Done();
      });
  if (!wizard.Done()) wizard.PressCancel();
}

std::optional<std::string> AddressBox::AskSearchHost() {
  const InputBox::Answer a = box_.Ask("TCP/IP", "Host to search (empty: the local network):", "", 255);
  if (a.Pressed != InputBox::Button::Ok) return std::nullopt;
  return a.Text;
}

}  // namespace tl::ui
