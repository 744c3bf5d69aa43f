#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/ui/classic_look.h"
#include "frontend/ui/controls_page_window.h"
#include "frontend/ui/dialogs.h"
#include "frontend/ui/modal_window.h"
#include "frontend/ui/sdl_events.h"

namespace tl::ui {

namespace {

using C = PlayTypeControl;

// Places in the client area, as the dialog was laid out: group boxes first,
// their controls at their own offsets inside them. The play mode's group has
// a third and a fourth item, and everything below it moves down by their
// steps; their longer texts make the dialog a little wider.
constexpr float MoreModes = 2 * 22;
constexpr float W = PlayType::ClientWidth;
constexpr Rect RadioGroup1{0, 0, W, 65 + MoreModes};
constexpr Rect GroupBox1{0, 72 + MoreModes, W, 65};
constexpr Rect GroupBox2{0, 144 + MoreModes, W, 89};
constexpr Rect GroupBox3{0, 240 + MoreModes, W, 65};
constexpr Rect GroupBox4{0, 312 + MoreModes, W, 49};
constexpr Rect Panel1{0, PlayType::ClientHeight - 41, W, 41};

constexpr Rect Inside(const Rect& parent, float x, float y, float w, float h) { return {parent.X + x, parent.Y + y, w, h}; }

// Where each control was drawn, for the pad's focus frame.
using Places = std::array<Rect, std::size_t(C::BitBtn1) + 1>;

// A radio group: its caption, then its items one below the other; a click
// chooses the item and puts the focus on the group.
template <std::size_t N>
void RadioGroup(PlayType& d, const char* id, const Rect& r, const char* caption,
                const std::array<const char*, N>& items, float top, float step, float height,
                std::int32_t& chosen, C control) {
  GroupBox(r, caption);
  for (std::size_t i = 0; i < N; ++i) {
    const std::string itemId = id + std::to_string(i);
    const bool selected = chosen == std::int32_t(i);
    if (RadioButton(itemId.c_str(), Inside(r, 8, top + step * float(i), r.W - 16, height), items[i], selected,
                    d.Focus == control && selected)) {
      chosen = std::int32_t(i);
      d.Focus = control;
    }
  }
}

void DrawPlayType(PlayType& d, Places& at) {
  at[std::size_t(C::RadioGroup1)] = RadioGroup1;
  RadioGroup(d, "##mode", RadioGroup1, "Choose Play Mode", PlayType::PlayModes, 16, 22, 20, d.RadioGroup1,
             C::RadioGroup1);

  GroupBox(GroupBox1, "Miscellaneous settings");
  const auto check = [&](const char* id, const Rect& r, const char* caption, bool& value, C control) {
    at[std::size_t(control)] = {r.X - 2, r.Y, TextWidth(caption) + 21, r.H};
    if (CheckBox(id, r, caption, value, d.Enabled(control), d.Focus == control)) {
      value = !value;
      d.Focus = control;
    }
  };
  check("##cb1", Inside(GroupBox1, 8, 24, 145, 17), "Show background bitmap", d.CheckBox1, C::CheckBox1);
  check("##cb2", Inside(GroupBox1, 8, 40, 137, 17), "Choose levels randomly", d.CheckBox2, C::CheckBox2);

  GroupBox(GroupBox2, "Graphic settings");
  check("##cb3", Inside(GroupBox2, 8, 24, 97, 17), "Fixed Bitcount", d.CheckBox3, C::CheckBox3);
  check("##cb4", Inside(GroupBox2, 8, 40, 97, 17), "Fixed Ratio", d.CheckBox4, C::CheckBox4);
  check("##cb5", Inside(GroupBox2, 8, 56, 73, 17), "Fixed Size", d.CheckBox5, C::CheckBox5);
  at[std::size_t(C::RadioGroup2)] = Inside(GroupBox2, W - 81, 16, 73, 65);
  RadioGroup(d, "##bits", Inside(GroupBox2, W - 81, 16, 73, 65), "Bitcount", PlayType::BitCounts, 14, 16, 16,
             d.RadioGroup2, C::RadioGroup2);

  GroupBox(GroupBox3, "Difficulty / speed settings");
  Label(GroupBox3.X + 8, GroupBox3.Y + 16, "Number of simultaneous tanks:");
  int chosen = d.ComboBox1;
  bool clicked = false;
  at[std::size_t(C::ComboBox1)] = Inside(GroupBox3, 8, 32, W - 16, 21);
  if (DropDownList("##tanks", Inside(GroupBox3, 8, 32, W - 16, 21), PlayType::TankCounts.data(),
                   int(PlayType::TankCounts.size()), chosen, d.Focus == C::ComboBox1, clicked))
    d.ComboBox1 = chosen;
  if (clicked) d.Focus = C::ComboBox1;

  GroupBox(GroupBox4, "Level pack");
  const std::vector<std::string> packs = d.PackItems();
  std::vector<const char*> items;
  for (const std::string& p : packs) items.push_back(p.c_str());
  int pack = d.ComboBox2;
  at[std::size_t(C::ComboBox2)] = Inside(GroupBox4, 8, 20, W - 16, 21);
  if (DropDownList("##pack", Inside(GroupBox4, 8, 20, W - 16, 21), items.data(), int(items.size()), pack,
                   d.Focus == C::ComboBox2, clicked, d.Enabled(C::ComboBox2)))
    d.ComboBox2 = pack;
  if (clicked) d.Focus = C::ComboBox2;

  at[std::size_t(C::ControlsButton)] = Inside(Panel1, 8, 8, 75, 25);
  if (PushButton("##controls", at[std::size_t(C::ControlsButton)], "Controls...", d.Focus == C::ControlsButton, false)) {
    d.Focus = C::ControlsButton;
    d.ShowControls(true);
  }
  at[std::size_t(C::BitBtn1)] = Inside(Panel1, W - 83, 8, 75, 25);
  if (PushButton("##ok", at[std::size_t(C::BitBtn1)], "OK", d.Focus == C::BitBtn1, true, true)) d.PressOk();
}

}  // namespace

void RunPlayType(PlayType& dialog) {
  ModalWindow window(PlayType::Caption, PlayType::ClientWidth, PlayType::ClientHeight, Owner{});
  if (!window.Open()) {
    dialog.PressCloseBox();
    return;
  }
  // The pad's frame shows from the pad's first press until a key is pressed.
  bool padFocus = false;
  window.Run([&](const ModalInput& input) {
    for (const SDL_Keysym& key : input.Keys) {
      // A key of the Controls page waiting for its new one takes any key, by its place.
      if (!dialog.TakeKey(key.scancode, KeyLabel(key.scancode))) dialog.KeyDown(DialogKeyOf(key));
      padFocus = false;
    }
    for (const PadButton press : input.Pads) {
      dialog.PadDown(press);
      padFocus = true;
    }
    if (input.CloseBox || input.Quit) dialog.PressCloseBox();
    if (dialog.Closed()) return false;
    if (dialog.ShowingControls) {
      PagePlaces at{};
      DrawControlsPage(dialog, at);
      if (padFocus && !dialog.Closed()) PadFocus(at[std::size_t(dialog.Controls.Focus)]);
      return true;
    }
    Places at{};
    DrawPlayType(dialog, at);
    if (padFocus) PadFocus(at[std::size_t(dialog.Focus)]);
    return true;
  });
}

PlayChoice ShowSettingsDialog(Store& registry, SettingsTarget target, bool skip, PackSettings packs) {
  PlayType dialog(registry, std::move(target), std::move(packs));
  if (skip)
    dialog.PressOk();
  else
    RunPlayType(dialog);
  return dialog.Chosen();
}

}  // namespace tl::ui
