/*
 * Tests ConnectionWizard, the paged dialog that picks a provider, a new game or a game to join,
 * and the session and player names. It is driven by direct calls, keys and pad buttons over
 * FakeNetwork and FakeProvider doubles, RecordingBoxes for error boxes and a ManualClock.
 * WizardRig owns these and builds the wizard over two providers, and Net.Log records each start,
 * create, players and join call. The tests cover page moves, enabled buttons, focus, error texts,
 * the release of services on Back, an exhaustive walk of Back and Next, and DXPlay::Open through
 * WizardOpener.
 */
#include <gtest/gtest.h>

#include "frontend/connection_wizard.h"
#include "support/doubles.h"
#include "support/session_doubles.h"

namespace tl {
namespace {

using test::FakeNetwork;
using test::FakeProvider;
using test::RecordingBoxes;
using WC = WizardControl;
using P = WizardPage;

// A session at a fixed local address and port with two seats; Players is set from the count of
// names given.
FoundSession Found(const std::string& name, std::vector<std::string> players) {
  FoundSession s;
  s.Name = name;
  s.Address = "127.0.0.1";
  s.Port = 28560;
  s.Players = std::int32_t(players.size());
  s.MaxPlayers = 2;
  s.PlayerNames = std::move(players);
  return s;
}

// The wizard over two scripted providers; the first may fail to start.
struct WizardRig {
  // tcpIpStarts false makes the TCP/IP provider fail to start; Loopback is built without that
  // flag. Net is declared before the providers and W after all of them, so each is built before
  // anything that holds a reference to it.
  explicit WizardRig(bool tcpIpStarts = true) : TcpIp{"TCP/IP", Net, tcpIpStarts} {}
  FakeNetwork Net;
  FakeProvider TcpIp, Loopback{"Loopback", Net};
  RecordingBoxes Boxes;
  ManualClock Time;
  ConnectionWizard W{{&TcpIp, &Loopback}, Boxes, Time};

  // Provider 1 is Loopback.
  void ToSessionType() {
    W.SelectProvider(1);
    W.PressNext();
    ASSERT_EQ(W.Page, P::SessionType);
  }
  void ToSessionJoin() {
    // Sessions must be set before Next on SessionType, since that step lists them.
    Net.Sessions = {Found("Duel", {"Anna"}), Found("Other", {"Cleo"})};
    ToSessionType();
    W.GameType = 1;
    W.PressNext();
    ASSERT_EQ(W.Page, P::SessionJoin);
  }
};

struct WizardFixture : ::testing::Test, WizardRig {};

// Next stays disabled until a provider is chosen and, on SessionNew, until both names are filled
// in. The last page labels Next "Complete".
TEST_F(WizardFixture, ANewGameFromProviderToCompletion) {
  EXPECT_EQ(W.ProviderNames(), (std::vector<std::string>{"TCP/IP", "Loopback"}));
  EXPECT_EQ(W.Page, P::SelectProvider);
  EXPECT_FALSE(W.BackEnabled());
  EXPECT_FALSE(W.NextEnabled()) << "no provider chosen yet";
  EXPECT_EQ(W.NextCaption(), "Next >");

  W.SelectProvider(1);
  EXPECT_TRUE(W.NextEnabled());
  W.PressNext();
  EXPECT_EQ(W.Page, P::SessionType);
  EXPECT_TRUE(W.BackEnabled());
  EXPECT_EQ(W.GameType, 0) << "\"New game\" is preset";
  EXPECT_TRUE(W.NextEnabled());
  W.PressNext();

  EXPECT_EQ(W.Page, P::SessionNew);
  EXPECT_EQ(W.NextCaption(), "Complete");
  EXPECT_EQ(W.Focus, WC::SessionName);
  EXPECT_FALSE(W.NextEnabled());
  W.SessionName = "Duel";
  EXPECT_FALSE(W.NextEnabled()) << "the player name is still empty";
  W.NewPlayerName = "Anna";
  EXPECT_TRUE(W.NextEnabled());
  W.PressNext();

  EXPECT_TRUE(W.Done());
  EXPECT_TRUE(W.Completed());
  EXPECT_EQ(Net.Log, (std::vector<std::string>{"start Loopback", "create Duel/Anna max 2 migrate keep-alive"}));
  OpenedSession opened = W.TakeSession();
  EXPECT_NE(opened.Service, nullptr);
  EXPECT_EQ(opened.PlayerName, "Anna");
  EXPECT_EQ(opened.ProviderName, "Loopback");
  EXPECT_EQ(opened.SessionName, "Duel");
  EXPECT_TRUE(Boxes.Errors.empty());
}

// Players are fetched once, 200 ms after a choice. At 1199, 199 ms after the choice at 1000, there
// is nothing yet; at 1200 there is. The second choice is made at 1200, so the Idle at 1400
// fetches, and the second Idle must not ask again.
TEST_F(WizardFixture, JoiningListsTheSessionsAndTheirPlayersAfterAMoment) {
  ToSessionJoin();
  EXPECT_EQ(W.NextCaption(), "Complete");
  EXPECT_EQ(W.Sessions.size(), 2u);
  EXPECT_EQ(W.Focus, WC::SessionList);
  W.JoinPlayerName = "Bob";
  EXPECT_FALSE(W.NextEnabled()) << "no session chosen";

  Time.Set(1000);
  W.SelectSession(0);
  EXPECT_TRUE(W.NextEnabled());
  Time.Set(1199);
  W.Idle();
  EXPECT_TRUE(W.Players.empty()) << "the player list waits 200 ms after the choice";
  Time.Set(1200);
  W.Idle();
  EXPECT_EQ(W.Players, (std::vector<std::string>{"Anna"}));

  // Another choice: the list is asked again for that session, once.
  W.SelectSession(1);
  Time.Set(1400);
  W.Idle();
  W.Idle();
  EXPECT_EQ(W.Players, (std::vector<std::string>{"Cleo"}));
  EXPECT_EQ(std::count(Net.Log.begin(), Net.Log.end(), "players Other"), 1);

  W.PressNext();
  EXPECT_TRUE(W.Completed());
  EXPECT_EQ(Net.Log.back(), "join Other/Bob");
  EXPECT_EQ(W.TakeSession().SessionName, "Other");
}

// Every rig is built with TCP/IP failing, which matters only to the first case. The others go
// through Loopback. A cancelled result shows no box. The join case reads "Session Duel" because
// session 0 is Duel.
TEST(Wizard, EveryFailureShowsItsTextAndKeepsThePage) {
  struct Case {
    const char* What;
    std::function<void(WizardRig&)> Reach;  // up to the press of Next that fails
    P Page;
    std::vector<std::string> Errors;
  };
  const auto toJoin = [](WizardRig& r) {
    r.ToSessionType();
    r.W.GameType = 1;
  };
  const auto toNew = [](WizardRig& r) {
    r.ToSessionType();
    r.W.PressNext();
    r.W.SessionName = "Duel";
    r.W.NewPlayerName = "Anna";
  };
  const auto toJoined = [](WizardRig& r) {
    r.ToSessionJoin();
    r.W.SelectSession(0);
    r.W.JoinPlayerName = "Bob";
  };
  using R = ServiceResult;
  const std::vector<Case> cases = {
      {"the provider does not start", [](WizardRig& r) { r.W.SelectProvider(0); }, P::SelectProvider,
       {"DirectPlay cannot be initialized"}},
      {"no session list", [&](WizardRig& r) { r.Net.ListResult = R::Failed; toJoin(r); }, P::SessionType,
       {"Session list cannot be acquired"}},
      {"the provider's question cancelled", [&](WizardRig& r) { r.Net.ListResult = R::Cancelled; toJoin(r); },
       P::SessionType, {}},
      {"the session cannot be made", [&](WizardRig& r) { r.Net.CreateResult = R::Failed; toNew(r); }, P::SessionNew,
       {"Session Duel cannot be opened"}},
      {"making it cancelled", [&](WizardRig& r) { r.Net.CreateResult = R::Cancelled; toNew(r); }, P::SessionNew, {}},
      {"the session cannot be joined", [&](WizardRig& r) { r.Net.JoinResult = R::Failed; toJoined(r); },
       P::SessionJoin, {"Session Duel cannot be opened"}},
  };
  for (const Case& c : cases) {
    WizardRig r(false);
    c.Reach(r);
    r.W.PressNext();
    EXPECT_EQ(r.W.Page, c.Page) << c.What;
    EXPECT_EQ(r.Boxes.Errors, c.Errors) << c.What;
    EXPECT_FALSE(r.W.Done()) << c.What;
  }
}

// Net.Alive counts services not yet released, and Net.Services counts those ever made. Next from
// SessionType makes one, Back releases it, and the next Next makes a second.
TEST_F(WizardFixture, BackReleasesTheServiceAndCancelEndsUnsuccessfully) {
  ToSessionType();
  W.PressNext();
  EXPECT_EQ(Net.Alive, 1);
  W.PressBack();
  EXPECT_EQ(W.Page, P::SessionType);
  EXPECT_EQ(Net.Alive, 0) << "back from a session page releases the service object";
  W.GameType = 1;
  W.PressNext();
  EXPECT_EQ(W.Page, P::SessionJoin);
  EXPECT_EQ(Net.Services, 2) << "and the next step starts a new one";
  W.PressBack();
  W.PressBack();
  EXPECT_EQ(W.Page, P::SelectProvider);
  W.PressBack();
  EXPECT_EQ(W.Page, P::SelectProvider) << "Back is disabled on the first page";

  // Cancel releases everything and closes the wizard; later presses change nothing.
  W.PressCancel();
  EXPECT_TRUE(W.Done());
  EXPECT_FALSE(W.Completed());
  EXPECT_EQ(Net.Alive, 0);
  W.PressNext();
  EXPECT_EQ(W.Page, P::SelectProvider) << "nothing moves once it is closed";
}

// Every way of going back and forth before finishing ends with the session
// open on a living service, or with an error box and the page kept: never
// with a session asked of a service that Back has already released.
TEST(Wizard, EveryRunOfBackAndNextEndsWithAServiceOrABox) {
  struct Setup {
    const char* What;
    std::int32_t Provider, GameType;
    bool TcpIpStarts;
  };
  const Setup setups[] = {
      {"TCP/IP, new game", 0, 0, true},   {"TCP/IP, join game", 0, 1, true},
      {"Loopback, new game", 1, 0, true}, {"Loopback, join game", 1, 1, true},
      {"TCP/IP failing to start", 0, 0, false},
  };
  // Every sequence of up to 6 presses is tried. Bit i of presses picks Next (1) or Back (0) for
  // step i, which gives 2^0 + ... + 2^6 = 127 sequences per setup and 635 runs in all.
  constexpr int Deepest = 6;
  for (const Setup& setup : setups) {
    for (int depth = 0; depth <= Deepest; ++depth) {
      for (unsigned presses = 0; presses < (1u << depth); ++presses) {
        WizardRig r(setup.TcpIpStarts);
        r.Net.Sessions = {Found("Duel", {"Anna"})};
        r.W.SelectProvider(setup.Provider);
        r.W.GameType = setup.GameType;
        std::string run = setup.What;
        // The names stay empty until the end, so no press completes on the way.
        for (int i = 0; i < depth; ++i) {
          const bool next = (presses >> i) & 1u;
          run += next ? ", Next" : ", Back";
          if (next) r.W.PressNext();
          else r.W.PressBack();
        }
        // Then whatever the page asks for is filled in, and Next until Complete.
        for (int i = 0; i < 4 && !r.W.Done(); ++i) {
          r.W.SessionName = "Duel";
          r.W.NewPlayerName = "Anna";
          r.W.JoinPlayerName = "Bob";
          if (r.W.Page == P::SessionJoin) r.W.SelectSession(0);
          r.W.PressNext();
        }
        if (r.W.Completed()) {
          OpenedSession opened = r.W.TakeSession();
          ASSERT_NE(opened.Service, nullptr) << run;
          EXPECT_EQ(r.Net.Alive, 1) << run << ": only the service holding the session is left";
          EXPECT_EQ(r.Net.Log.back(), setup.GameType == 0 ? "create Duel/Anna max 2 migrate keep-alive"
                                                          : "join Duel/Bob")
              << run;
          EXPECT_EQ(opened.ProviderName, setup.Provider == 0 ? "TCP/IP" : "Loopback") << run;
          EXPECT_TRUE(r.Boxes.Errors.empty()) << run;
        } else {
          EXPECT_FALSE(setup.TcpIpStarts) << run << ": only a provider that fails keeps the wizard open";
          EXPECT_FALSE(r.Boxes.Errors.empty()) << run;
          for (const std::string& e : r.Boxes.Errors) EXPECT_EQ(e, "DirectPlay cannot be initialized") << run;
          EXPECT_EQ(r.W.Page, P::SelectProvider) << run;
        }
      }
    }
  }
}

TEST_F(WizardFixture, EnterGoesOnOrMovesToTheFieldStillEmpty) {
  W.KeyDown(DialogKey::Enter);
  EXPECT_EQ(W.Page, P::SelectProvider) << "Next is disabled: Enter does nothing";
  // Down with no provider chosen selects index 0. The next Enter moves on, and Enter on
  // SessionType, with "New game" preset, goes to SessionNew.
  W.KeyDown(DialogKey::Down);
  EXPECT_EQ(W.Provider, 0);
  W.KeyDown(DialogKey::Enter);
  EXPECT_EQ(W.Page, P::SessionType);
  W.KeyDown(DialogKey::Enter);
  ASSERT_EQ(W.Page, P::SessionNew);

  W.KeyDown(DialogKey::Enter);
  EXPECT_EQ(W.Focus, WC::SessionName) << "an empty field keeps the focus";
  W.SessionName = "Duel";
  W.KeyDown(DialogKey::Enter);
  EXPECT_EQ(W.Focus, WC::NewPlayerName);
  W.SessionName.clear();
  W.NewPlayerName = "Anna";
  W.KeyDown(DialogKey::Enter);
  EXPECT_EQ(W.Focus, WC::SessionName);
  W.SessionName = "Duel";
  W.KeyDown(DialogKey::Enter);
  EXPECT_TRUE(W.Completed());
}

// The Tab order runs SessionList, JoinPlayerName, Back, Next when enabled, Cancel, then wraps
// around. Two Shift+Tabs from SessionList land on Back, which Space presses.
TEST_F(WizardFixture, EnterOnTheJoinPageAndTheTabOrder) {
  ToSessionJoin();
  W.KeyDown(DialogKey::Down);
  EXPECT_EQ(W.Session, 0);
  W.KeyDown(DialogKey::Enter);
  EXPECT_EQ(W.Focus, WC::JoinPlayerName) << "a session is chosen: on to the player name";
  W.Session = -1;
  W.JoinPlayerName = "Bob";
  W.KeyDown(DialogKey::Enter);
  EXPECT_EQ(W.Focus, WC::SessionList) << "a name is there: back to the session list";

  W.KeyDown(DialogKey::Tab);
  EXPECT_EQ(W.Focus, WC::JoinPlayerName);
  W.KeyDown(DialogKey::Tab);
  EXPECT_EQ(W.Focus, WC::Back);
  W.KeyDown(DialogKey::Tab);
  EXPECT_EQ(W.Focus, WC::Cancel) << "the disabled Next is passed over";
  W.KeyDown(DialogKey::Tab);
  EXPECT_EQ(W.Focus, WC::SessionList);
  W.KeyDown(DialogKey::ShiftTab);
  EXPECT_EQ(W.Focus, WC::Cancel);
  W.KeyDown(DialogKey::ShiftTab);
  W.KeyDown(DialogKey::Space);
  EXPECT_EQ(W.Page, P::SessionType) << "Space presses the focused button";
  EXPECT_EQ(W.Focus, WC::GameType);
  W.KeyDown(DialogKey::Up);
  EXPECT_EQ(W.GameType, 0) << "the arrows switch the choice";
}

// The pad map the test shows: B cancels on the first page and goes back elsewhere. A acts as
// Enter, or returns TypeText on a text field so that the window can offer input through FieldText.
// Start goes on, the arrows move in lists or between controls, and X and Y do nothing here.
TEST_F(WizardFixture, APadGoesThroughEveryPage) {
  using B = PadButton;
  EXPECT_EQ(W.PadDown(B::B), ConnectionWizard::PadResult::Done);
  EXPECT_TRUE(W.Done()) << "B on the first page cancels";

  ConnectionWizard w{{&TcpIp, &Loopback}, Boxes, Time};
  const auto pad = [&](std::initializer_list<PadButton> list) {
    for (PadButton b : list) EXPECT_EQ(w.PadDown(b), ConnectionWizard::PadResult::Done);
  };
  // Three Downs stop at the last of the two providers.
  pad({B::Down, B::Down, B::Down});
  EXPECT_EQ(w.Provider, 1) << "down chooses in the list, which stops at its end";
  pad({B::A});
  ASSERT_EQ(w.Page, P::SessionType) << "A goes on as Enter does";
  pad({B::Down, B::B});
  EXPECT_EQ(w.Page, P::SelectProvider) << "B goes back";
  pad({B::Start});
  EXPECT_EQ(w.Page, P::SessionType) << "Start goes on";
  EXPECT_EQ(w.GameType, 1) << "the choice is kept";
  pad({B::Up});
  EXPECT_EQ(w.GameType, 0);
  pad({B::Start});
  ASSERT_EQ(w.Page, P::SessionNew);
  EXPECT_EQ(w.Focus, WC::SessionName);
  EXPECT_EQ(w.PadDown(B::A), ConnectionWizard::PadResult::TypeText) << "the window offers the letter picker";
  ASSERT_EQ(w.FieldText(w.Focus), &w.SessionName);
  EXPECT_STREQ(ConnectionWizard::FieldLabel(w.Focus), "&Session name");
  w.SessionName = "Duel";
  pad({B::Start});
  EXPECT_EQ(w.Focus, WC::NewPlayerName) << "Start moves on to the field still empty";
  EXPECT_EQ(w.PadDown(B::A), ConnectionWizard::PadResult::TypeText);
  EXPECT_STREQ(ConnectionWizard::FieldLabel(w.Focus), "&Player name");
  pad({B::Down, B::Right});
  EXPECT_EQ(w.Focus, WC::Cancel) << "past the disabled Next";
  pad({B::Left, B::Left, B::Up});
  EXPECT_EQ(w.Focus, WC::SessionName);
  pad({B::Left, B::Left, B::A});
  EXPECT_EQ(w.Page, P::SessionType) << "A presses the focused Back";
  pad({B::Start});
  w.NewPlayerName = "Anna";
  pad({B::X, B::Y});
  EXPECT_FALSE(w.Done());
  pad({B::Start});
  EXPECT_TRUE(w.Completed());
}

// Two Downs from no choice select session 1, "Other". Start moves focus to the empty name, and A
// on the list completes once both are set.
TEST_F(WizardFixture, APadJoinsAGame) {
  using B = PadButton;
  ToSessionJoin();
  W.PadDown(B::Down);
  W.PadDown(B::Down);
  EXPECT_EQ(W.Session, 1);
  W.PadDown(B::Start);
  EXPECT_EQ(W.Focus, WC::JoinPlayerName);
  EXPECT_EQ(W.PadDown(B::A), ConnectionWizard::PadResult::TypeText);
  W.JoinPlayerName = "Bob";
  W.PadDown(B::Up);
  EXPECT_EQ(W.Focus, WC::SessionList);
  W.PadDown(B::A);
  EXPECT_TRUE(W.Completed());
  EXPECT_EQ(W.TakeSession().SessionName, "Other");
}

// The wizard run by a script in place of its window.
class ScriptedRunner : public WizardRunner {
 public:
  // Called with the wizard in place of a window, and expected to leave it done.
  std::function<void(ConnectionWizard&)> Script;
  void Run(ConnectionWizard& wizard) override { Script(wizard); }
};

// Cancel makes Open throw SessionAborted and leaves play unopened. A completed new game opens it
// as host, with the names chosen in the wizard.
TEST_F(WizardFixture, TheSessionComponentOpensThroughTheWizard) {
  ScriptedRunner runner;
  WizardOpener opener({&TcpIp, &Loopback}, Boxes, Time, runner);
  DXPlay play;
  runner.Script = [](ConnectionWizard& w) { w.PressCancel(); };
  EXPECT_THROW(play.Open(opener), SessionAborted);
  EXPECT_FALSE(play.Opened());

  runner.Script = [](ConnectionWizard& w) {
    w.SelectProvider(1);
    w.PressNext();
    w.PressNext();
    w.SessionName = "Duel";
    w.NewPlayerName = "Anna";
    w.PressNext();
  };
  play.Open(opener);
  EXPECT_TRUE(play.Opened());
  EXPECT_TRUE(play.IsHost());
  EXPECT_EQ(play.LocalPlayerName(), "Anna");
  EXPECT_EQ(play.ProviderName(), "Loopback");
  EXPECT_EQ(play.SessionName(), "Duel");
}

}  // namespace
}  // namespace tl
