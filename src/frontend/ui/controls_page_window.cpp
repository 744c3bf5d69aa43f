/*
 * Draws the settings dialog's Controls page: a "Keys" group box with one row per control and one
 * key button per player, a Default button, a wrapped note, and Back and OK on the panel at the
 * bottom. As each button is drawn, its rectangle is stored in `at` under the page's focus place,
 * so the pad's focus frame can be drawn around it. A click hands the cell or button to
 * `page.Choose`. Back hides the page, and OK calls `d.PressOk`.
 */
#include "frontend/ui/controls_page_window.h"

namespace tl::ui {

namespace {

constexpr float DialogW = PlayType::ClientWidth;
constexpr float RowStep = 22, KeyW = 74, KeyH = 20;
// The columns are aligned to the right: the last one ends 10 pixels from the edge, and the first
// ends one key width plus 5 pixels further left.
constexpr float Column[KeyPlayers] = {DialogW - 2 * KeyW - 15, DialogW - KeyW - 10};
// The rows start 36 below the box's top, so 40 plus one step per control leaves a few pixels under
// the last row.
constexpr Rect Keys{0, 0, DialogW, 40 + RowStep * ControlCount};
constexpr Rect ButtonPanel{0, PlayType::ClientHeight - 41, DialogW, 41};

}  // namespace

std::string KeyLabel(KeyPlace place) {
  const auto code = SDL_Scancode(place);
  std::string name = SDL_GetKeyName(SDL_GetKeyFromScancode(code));
  // A key with no name in the current layout falls back to its scancode's name, and then to "Key"
  // and its number.
  if (name.empty()) name = SDL_GetScancodeName(code);
  return name.empty() ? "Key " + std::to_string(place) : name;
}

void DrawControlsPage(PlayType& d, PagePlaces& at) {
  ControlsPage& page = d.Controls;
  GroupBox(Keys, "Keys");
  for (int player = 0; player < KeyPlayers; ++player) {
    const std::string caption = "Player " + std::to_string(player + 1);
    Label(Column[player] + (KeyW - TextWidth(caption)) / 2, Keys.Y + 18, caption);
  }
  for (int row = 0; row < ControlCount; ++row) {
    const float y = Keys.Y + 36 + RowStep * float(row);
    Label(8, y + 3, ControlsPage::ControlNames[std::size_t(row)]);
    for (int player = 0; player < KeyPlayers; ++player) {
      const int cell = ControlsPage::Cell(player, Control(row));
      const Rect r{Column[player], y, KeyW, KeyH};
      at[std::size_t(cell)] = r;
      const std::string id = "##key" + std::to_string(cell);
      const KeyPlace key = page.Keys.Of(player, Control(row));
      // The cell waiting for a key shows a lit "press a key" in place of its button.
      const bool clicked = page.Waiting == cell ? PickerKey(id.c_str(), r, "press a key", true)
                                                : PushButton(id.c_str(), r, key == NoKey ? "none" : KeyLabel(key),
                                                             page.Focus == cell, false);
      if (clicked) page.Choose(cell);
    }
  }
  at[ControlsPage::DefaultButton] = {8, Keys.Y + Keys.H + 8, 75, 25};
  if (PushButton("##default", at[ControlsPage::DefaultButton], "Default", page.Focus == ControlsPage::DefaultButton,
                 false))
    page.Choose(ControlsPage::DefaultButton);
  // The note starts 42 below the group box, just under the Default button (8 + 25 + 9), and stops
  // 4 above the button panel.
  const float noteTop = Keys.Y + Keys.H + 42;
  WrappedLabel({8, noteTop, DialogW - 16, ButtonPanel.Y - noteTop - 4}, page.Note());

  at[ControlsPage::BackButton] = {ButtonPanel.X + 8, ButtonPanel.Y + 8, 75, 25};
  // OK sits 8 from the right edge: DialogW − 75 − 8.
  at[ControlsPage::OkButton] = {ButtonPanel.X + DialogW - 83, ButtonPanel.Y + 8, 75, 25};
  if (PushButton("##back", at[ControlsPage::BackButton], "Back", page.Focus == ControlsPage::BackButton, false))
    d.ShowControls(false);
  if (PushButton("##okkeys", at[ControlsPage::OkButton], "OK", page.Focus == ControlsPage::OkButton, true, true))
    d.PressOk();
}

}  // namespace tl::ui
