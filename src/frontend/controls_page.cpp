/*
 * Runs the page that binds each player's controls to keys. The cells come first, one column per
 * player, and the three places after them are the buttons. Choosing a cell sets Waiting; the next
 * key passed to TakeKey is then either stored in Keys or refused with a message that Note shows.
 * Keyboard and pad input both move Focus through Move and act through Choose, which hands Back or
 * Ok to the caller as a PageStep.
 */
#include "frontend/controls_page.h"

#include "frontend/lower_case.h"

namespace tl {

namespace {

// Up and Down step Focus by one within a column, which holds one cell per control.
constexpr int Rows = ControlCount;

}  // namespace

std::string ControlsPage::Describe(int cell) {
  return "player " + std::to_string(PlayerOf(cell) + 1) + "'s " + Lower(ControlNames[std::size_t(ControlOf(cell))]);
}

std::string ControlsPage::Note() const {
  // A refusal outranks the waiting prompt. Waiting stays set after a refusal, so another key can
  // be tried at once.
  if (!refusal_.empty()) return refusal_ + " Press another key, or Escape.";
  if (Waiting) return "Press the new key for " + Describe(*Waiting) + ", or Escape to keep the old one.";
  return "Choose a key, then press the new one. The F-keys, Pause, Escape, Enter and Alt are the game's own. "
         "Player 1 also steers with H J K L and the keypad's arrows and fires with Z, unless those keys are "
         "given here. Start brings a player back and goes on, as Enter does.";
}

bool ControlsPage::TakeKey(KeyPlace place, const std::string& name) {
  if (!Waiting) return false;
  // Escape ends the wait and leaves the old key in place.
  if (place == place::Escape) {
    Waiting.reset();
    refusal_.clear();
    return true;
  }
  const int cell = *Waiting;
  const std::optional<KeyOwner> owner = OwnerOf(Keys, place);
  if (GamesOwnKey(place)) {
    refusal_ = name + " is the game's own key.";
  } else if (owner && Cell(owner->Player, owner->What) != cell) {
    refusal_ = name + " is " + Describe(Cell(owner->Player, owner->What)) + " already.";
  } else {
    Keys.Of(PlayerOf(cell), ControlOf(cell)) = place;
    Waiting.reset();
    refusal_.clear();
  }
  return true;
}

void ControlsPage::Defaults() {
  Keys = DefaultKeyBindings();
  Waiting.reset();
  refusal_.clear();
}

PageStep ControlsPage::Choose(int place) {
  // Every choice first cancels any pending wait. A place outside the cells, such as -1 from the
  // pad, only cancels.
  refusal_.clear();
  Waiting.reset();
  if (place >= 0 && place < Cells) {
    Focus = place;
    Waiting = place;
  }
  if (place == DefaultButton) Defaults();
  if (place == BackButton) return PageStep::Back;
  if (place == OkButton) return PageStep::Ok;
  return PageStep::Stay;
}

// The keys stand in a column a player; under them the default button, and
// the dialog's buttons at the foot.
void ControlsPage::Move(DialogKey key) {
  const bool cell = Focus < Cells;
  const int row = Focus % Rows, player = PlayerOf(Focus);
  switch (key) {
    case DialogKey::Tab: Focus = (Focus + 1) % Places; break;
    case DialogKey::ShiftTab: Focus = (Focus + Places - 1) % Places; break;
    case DialogKey::Up:
      if (cell && row > 0) Focus -= 1;
      else if (Focus == DefaultButton) Focus = Cell(0, Control(Rows - 1));
      else if (!cell) Focus = DefaultButton;
      break;
    case DialogKey::Down:
      if (cell) Focus = row < Rows - 1 ? Focus + 1 : DefaultButton;
      else if (Focus == DefaultButton) Focus = OkButton;
      break;
    case DialogKey::Left:
    case DialogKey::Right: {
      const int step = key == DialogKey::Left ? -1 : 1;
      // Left and Right wrap across the player columns, staying on the same control.
      if (cell) Focus = Cell((player + step + KeyPlayers) % KeyPlayers, ControlOf(Focus));
      else Focus = Cells + (Focus - Cells + step + 3) % 3;
      break;
    }
    default: break;
  }
}

PageStep ControlsPage::KeyDown(DialogKey key) {
  if (key == DialogKey::Space || key == DialogKey::Enter) return Choose(Focus);
  Move(key);
  return PageStep::Stay;
}

PageStep ControlsPage::PadDown(PadButton button) {
  // While a key is awaited, only B does anything on the pad, and it cancels the wait.
  if (Waiting) {
    if (button == PadButton::B) Choose(-1);
    return PageStep::Stay;
  }
  switch (button) {
    case PadButton::Up: Move(DialogKey::Up); break;
    case PadButton::Down: Move(DialogKey::Down); break;
    case PadButton::Left: Move(DialogKey::Left); break;
    case PadButton::Right: Move(DialogKey::Right); break;
    case PadButton::A: return Choose(Focus);
    case PadButton::B: return PageStep::Back;
    case PadButton::Start: return PageStep::Ok;
    case PadButton::X:
    case PadButton::Y: break;
  }
  return PageStep::Stay;
}

}  // namespace tl
