// The Controls page of the settings dialog: a key is changed by choosing it
// and pressing the new one, a key taken or the game's own is refused and
// named, Default puts every key back, and the choice is stored with the
// settings and read back at the next start.
#include <gtest/gtest.h>

#include <string>

#include "frontend/controls_page.h"
#include "frontend/play_type.h"
#include "frontend/storage/stored_keys.h"
#include "game/game_state.h"
#include "media/content/sprite_list.h"
#include "support/front_end_doubles.h"

namespace tl {
namespace {

// Key places used as new keys below; the tests take RightCtrl and RightShift without refusal, so
// neither is bound in DefaultKeyBindings nor one of the game's own keys.
constexpr KeyPlace Q = 20, I = 12, RightShift = 229, RightCtrl = 228;

TEST(ControlsPage, AKeyChosenTakesTheNextKeyPressed) {
  ControlsPage page;
  // TakeKey returns false when no cell waits for a key, so the caller lets the dialog handle the
  // press.
  EXPECT_FALSE(page.TakeKey(Q, "Q")) << "nothing waits: the key is the dialog's";
  page.Focus = ControlsPage::Cell(1, Control::Fire);
  // Enter on a focused key cell does not leave the page (Stay); it makes that cell the one waiting
  // for a key.
  EXPECT_EQ(page.KeyDown(DialogKey::Enter), PageStep::Stay);
  ASSERT_EQ(page.Waiting, ControlsPage::Cell(1, Control::Fire));
  EXPECT_EQ(page.Note(), "Press the new key for player 2's fire, or Escape to keep the old one.");
  // While a cell waits, TakeKey returns true because the press was used, whether it is bound,
  // refused or cancels the wait.
  EXPECT_TRUE(page.TakeKey(Q, "Q"));
  EXPECT_EQ(page.Keys.Of(1, Control::Fire), Q);
  EXPECT_FALSE(page.Waiting);
  // A key's own key again changes nothing and is no refusal.
  page.Choose(ControlsPage::Cell(1, Control::Fire));
  // Q is already player 2's fire, but the check for a taken key skips the waiting cell itself, so
  // rebinding a key to itself ends the wait with no refusal.
  EXPECT_TRUE(page.TakeKey(Q, "Q"));
  EXPECT_FALSE(page.Waiting);
  // Escape gives the wait up and keeps the key.
  page.Choose(ControlsPage::Cell(0, Control::Start));
  EXPECT_TRUE(page.TakeKey(place::Escape, "Escape"));
  EXPECT_FALSE(page.Waiting);
  // Player 1's Start has no key by default, so still reading NoKey shows that Escape cancelled the
  // wait and was not bound.
  EXPECT_EQ(page.Keys.Of(0, Control::Start), NoKey);
}

TEST(ControlsPage, AKeyTakenOrTheGamesOwnIsRefusedAndNamed) {
  struct Case {
    KeyPlace Place;
    const char* Name;
    const char* Refusal;
  };
  // Each case is either bound to a cell in the defaults (another player's or the same player's) or
  // reserved by the game; the refusal names the key by the text passed to TakeKey.
  const Case cases[] = {
      {place::LeftCtrl, "Left Ctrl", "Left Ctrl is player 2's fire already."},
      {place::Down, "Down", "Down is player 1's down already."},
      {place::F5, "F5", "F5 is the game's own key."},
      {place::Enter, "Return", "Return is the game's own key."},
      {place::Pause, "Pause", "Pause is the game's own key."},
      {place::LeftAlt, "Left Alt", "Left Alt is the game's own key."},
  };
  for (const Case& c : cases) {
    ControlsPage page;
    page.Choose(ControlsPage::Cell(0, Control::Fire));
    // A refused key still returns true, as it was used up by the wait.
    EXPECT_TRUE(page.TakeKey(c.Place, c.Name));
    EXPECT_EQ(page.Note(), std::string(c.Refusal) + " Press another key, or Escape.") << c.Name;
    // A refusal changes no binding; the page still holds exactly the defaults.
    EXPECT_EQ(page.Keys, DefaultKeyBindings()) << c.Name;
    EXPECT_EQ(page.Waiting, ControlsPage::Cell(0, Control::Fire)) << c.Name << ": the key still waits";
    // Once refused, the same cell still takes the next free key.
    EXPECT_TRUE(page.TakeKey(RightCtrl, "Right Ctrl"));
    EXPECT_EQ(page.Keys.Of(0, Control::Fire), RightCtrl) << c.Name << ": another key is taken";
  }
}

TEST(ControlsPage, DefaultPutsEveryKeyBack) {
  ControlsPage page;
  page.Choose(ControlsPage::Cell(0, Control::Up));
  page.TakeKey(I, "I");
  // Player 1's Up moved to I, so the arrow it held is free; this shows the taken check reads the
  // current bindings, not the defaults.
  page.Choose(ControlsPage::Cell(1, Control::Up));
  page.TakeKey(place::Up, "Up");
  EXPECT_EQ(page.Keys.Of(1, Control::Up), place::Up) << "the arrow player 1 gave up";
  page.Focus = ControlsPage::DefaultButton;
  // Space on the Default button restores every binding at once, undoing both changes.
  page.KeyDown(DialogKey::Space);
  EXPECT_EQ(page.Keys, DefaultKeyBindings());
}

TEST(ControlsPage, ThePadMovesChoosesAndGoesBack) {
  using B = PadButton;
  ControlsPage page;
  // From the page's starting focus, Down moves through the key rows and Right moves across to
  // player 2's column.
  for (B b : {B::Down, B::Down, B::Down, B::Down, B::Right}) page.PadDown(b);
  EXPECT_EQ(page.Focus, ControlsPage::Cell(1, Control::Fire));
  page.PadDown(B::A);
  EXPECT_EQ(page.Waiting, page.Focus);
  // While a cell waits, Start is not taken as OK.
  EXPECT_EQ(page.PadDown(B::Start), PageStep::Stay) << "a wait takes no step";
  page.PadDown(B::B);
  EXPECT_FALSE(page.Waiting) << "B gives the wait up";
  for (B b : {B::Down, B::Down, B::Down}) page.PadDown(b);
  EXPECT_EQ(page.Focus, ControlsPage::DefaultButton) << "under the last key";
  // Down from Default reaches OK, and Left from OK reaches Back.
  page.PadDown(B::Down);
  EXPECT_EQ(page.Focus, ControlsPage::OkButton);
  page.PadDown(B::Left);
  EXPECT_EQ(page.Focus, ControlsPage::BackButton);
  // A presses the focused Back button; B means Back and Start means OK wherever the focus is.
  EXPECT_EQ(page.PadDown(B::A), PageStep::Back);
  EXPECT_EQ(page.PadDown(B::B), PageStep::Back);
  EXPECT_EQ(page.PadDown(B::Start), PageStep::Ok);
}

// The dialog as start-up makes it, over a store of its own.
struct KeysRig {
  test::ScratchDir Dir;
  test::MemoryStore Registry;
  GameState S;
  SpriteList Sprites;
  DisplaySettings DXDraw;
  // Receives the bindings the dialog applies when it closes, through the pointer passed in Open.
  KeyBindings Chosen;

  // The trailing slash matters, since the dialog joins file names straight onto ProgramDir.
  KeysRig() { S.ProgramDir = Dir.Str() + "/"; }
  // The fourth argument is left empty where DialogRig passes its picture loader; only the key
  // bindings are of interest here.
  PlayType Open() { return PlayType(Registry, {S, Sprites, DXDraw, {}, &Chosen}); }
};

TEST(ControlsPage, TheKeysChosenAreStoredAndReadBack) {
  KeysRig rig;
  {
    PlayType d = rig.Open();
    EXPECT_EQ(d.Controls.Keys, DefaultKeyBindings()) << "nothing stored yet";
    d.Focus = PlayTypeControl::ControlsButton;
    // Space on the Controls button shows the controls page inside the dialog.
    d.KeyDown(DialogKey::Space);
    ASSERT_TRUE(d.ShowingControls);
    d.Controls.Focus = ControlsPage::Cell(0, Control::Start);
    d.KeyDown(DialogKey::Enter);
    // The dialog forwards TakeKey to its controls page while that page is shown.
    EXPECT_TRUE(d.TakeKey(RightShift, "Right Shift"));
    EXPECT_FALSE(d.TakeKey(RightShift, "Right Shift")) << "nothing waits any more";
    d.Controls.Focus = ControlsPage::BackButton;
    // Back hides the page again and returns focus to the button that opened it.
    d.KeyDown(DialogKey::Enter);
    EXPECT_FALSE(d.ShowingControls);
    EXPECT_EQ(d.Focus, PlayTypeControl::ControlsButton);
    // On the dialog itself Enter acts as OK, which closes it and stores the settings.
    d.KeyDown(DialogKey::Enter);
    ASSERT_TRUE(d.Closed());
  }
  // Each player's keys are stored as seven comma-separated key places; player 1's list ends with
  // 229, the RightShift just given to Start.
  EXPECT_EQ(rig.Registry.At("Player1Keys"), "82,81,80,79,44,16,229");
  EXPECT_EQ(rig.Registry.At("Player2Keys"), "26,22,4,7,224,225,43");
  KeyBindings expected = DefaultKeyBindings();
  expected.Of(0, Control::Start) = RightShift;
  EXPECT_EQ(rig.Chosen, expected) << "the keys chosen are applied";
  // Clearing Chosen lets the close-box check below show that it applies the bindings again rather
  // than leaving the earlier ones in place.
  rig.Chosen = {};
  PlayType again = rig.Open();
  EXPECT_EQ(again.Controls.Keys, expected) << "and read back at the next start";
  again.PressCloseBox();
  EXPECT_EQ(rig.Chosen, expected) << "the close box applies them too";
}

TEST(StoredKeys, AnythingButASoundSetGivesTheDefaults) {
  // Both lists are a sound set; the other cases change one of them by one flaw.
  const std::string p1 = "82,81,80,79,44,16,0", p2 = "26,22,4,7,224,225,43";
  struct Case {
    const char* Name;
    std::string First, Second;
    bool Kept;
  };
  // To be kept, both lists need exactly seven plain decimal numbers with no signs, spaces or empty
  // fields, each below 512, no key used twice across both players and none of the game's own keys;
  // any flaw makes both players fall back.
  const Case cases[] = {
      {"as written", "12,14,13,15,229,16,0", p2, true},
      {"nothing stored", "", "", false},
      {"one player only", p1, "", false},
      {"six keys", "82,81,80,79,44,16", p2, false},
      {"eight keys", p1 + ",5", p2, false},
      {"a space in it", "82, 81,80,79,44,16,0", p2, false},
      {"a sign", "82,81,80,79,44,+16,0", p2, false},
      {"no number", "82,81,80,79,44,,0", p2, false},
      {"past the last place", "82,81,80,79,44,512,0", p2, false},
      {"a key twice", "82,81,80,79,26,16,0", p2, false},
      {"the game's own", "82,81,80,79,44,16,41", p2, false},
  };
  for (const Case& c : cases) {
    test::MemoryStore store;
    if (!c.First.empty()) store.Set("Player1Keys", c.First);
    if (!c.Second.empty()) store.Set("Player2Keys", c.Second);
    const KeyBindings read = ReadKeyBindings(store);
    // The defaults are read whenever the set is not kept; a kept set differs from them in its
    // first list.
    EXPECT_EQ(read == DefaultKeyBindings(), !c.Kept) << c.Name;
    if (c.Kept) {
      // Entry 0 of KeyBindingValues is Player1Keys, and a kept set writes back exactly the text it
      // was read from.
      EXPECT_EQ(KeyBindingValues(read)[0].Text, c.First) << c.Name;
    }
  }
}

}  // namespace
}  // namespace tl
