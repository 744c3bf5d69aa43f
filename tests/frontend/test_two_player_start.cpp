/*
 * Tests opening a two-player session through a DXPlay session connected to the main form.
 * TwoPlayerRig calls ConnectSession first, so session events reach the form from the start.
 * OpenTwoPlayerSession then runs a SessionOpener: the side that creates the session becomes host
 * in slot 0, and a joiner takes slot 1. A cancelled or throwing opener leaves a one-player game
 * without any box. Departures, host changes, joins, version notes and chat envelopes are queued on
 * the FakeNetwork and delivered, in order, by Session.Receive.
 */
#include <gtest/gtest.h>

#include "frontend/copy_about.h"
#include "frontend/startup/command_line.h"
#include "frontend/two_player_start.h"
#include "play/protocol.h"
#include "support/doubles.h"
#include "support/session_doubles.h"

namespace tl {
namespace {

using test::Bytes;
using test::FakeNetwork;
using test::Rig;
using test::ScriptedOpener;
using K = ServiceEvent::Kind;

class FailingOpener : public SessionOpener {
 public:
  // Throws instead of returning, so the opening's failure path is covered alongside a plain
  // cancel.
  bool Run(OpenedSession&) override { throw SessionError("Session Duel cannot be opened"); }
};

struct TwoPlayerRig {
  Rig R;
  FakeNetwork Net;
  DXPlay Session;
  TwoPlayerRig() { ConnectSession(Session, R.Form); }
  // Bob joins Anna's session.
  bool JoinAnna() {
    // This side is network player 2, and Anna, already present, is player 1.
    Net.Local = 2;
    Net.Others = {{1, "Anna"}};
    ScriptedOpener opener(Net, true, "Bob");
    return OpenTwoPlayerSession(Session, opener, R.Form);
  }
};

TEST(TwoPlayerStart, TheCreatingSideDrivesSlotZeroAndTheJoiningSideSlotOne) {
  TwoPlayerRig host;
  ScriptedOpener created(host.Net, true, "Anna");
  EXPECT_TRUE(OpenTwoPlayerSession(host.Session, created, host.R.Form));
  EXPECT_FALSE(host.R.S.SinglePlayer);
  EXPECT_TRUE(host.R.S.IsHost);
  EXPECT_EQ(host.R.S.LocalPlayer, 0);
  EXPECT_TRUE(host.R.Boxes.Messages.empty()) << "no box for this side's own player";

  TwoPlayerRig join;
  join.Net.Local = 2;
  join.Net.Others = {{1, "Anna"}};
  ScriptedOpener joined(join.Net, true, "Bob");
  EXPECT_TRUE(OpenTwoPlayerSession(join.Session, joined, join.R.Form));
  EXPECT_FALSE(join.R.S.SinglePlayer);
  EXPECT_FALSE(join.R.S.IsHost);
  EXPECT_EQ(join.R.S.LocalPlayer, 1);
  EXPECT_TRUE(join.R.Boxes.Messages.empty()) << "the host, there at joining, is not announced";
}

TEST(TwoPlayerStart, ACancelledOrFailedOpeningStaysAOnePlayerGameSilently) {
  TwoPlayerRig cancelled;
  ScriptedOpener cancel(cancelled.Net, false);
  FailingOpener failing;
  for (SessionOpener* opener : std::initializer_list<SessionOpener*>{&cancel, &failing}) {
    TwoPlayerRig rig;
    // Both openers must leave the same state: no open session, slot 0, a one-player game and no
    // boxes.
    EXPECT_FALSE(OpenTwoPlayerSession(rig.Session, *opener, rig.R.Form));
    EXPECT_TRUE(rig.R.S.SinglePlayer);
    EXPECT_EQ(rig.R.S.LocalPlayer, 0);
    EXPECT_FALSE(rig.Session.Opened());
    EXPECT_TRUE(rig.R.Boxes.Messages.empty());
    EXPECT_TRUE(rig.R.Boxes.Errors.empty());
  }
}

TEST(TwoPlayerStart, JoinsDeparturesAndTheHostRoleReachTheGame) {
  TwoPlayerRig join;
  ASSERT_TRUE(join.JoinAnna());
  // Anna leaves, this side becomes host and Cleo joins; one Receive delivers all three in order,
  // so the boxes appear in that order.
  join.Net.Left(1);
  join.Net.Became(K::BecameHost);
  join.Net.Joined(3, "Cleo");
  join.Session.Receive();
  EXPECT_EQ(join.R.Boxes.Messages, (std::vector<std::string>{"Anna left the game...", "Cleo is ready!"}));
  EXPECT_TRUE(join.R.S.IsHost) << "the host left: this side decides from now on";
  EXPECT_EQ(join.R.S.LocalPlayer, 1) << "and keeps its own tank";
  EXPECT_FALSE(join.R.S.SinglePlayer);
}

// Before play, each side hears what the other copy is: a copy that differs
// is named with what differs, the same copy says nothing.
TEST(TwoPlayerStart, AnotherCopyThatDiffersIsToldBeforePlay) {
  TwoPlayerRig join;
  ASSERT_TRUE(join.JoinAnna());
  // The text this copy would send about itself; an identical one from Anna shows nothing.
  const std::string same = AboutThisCopy(ProgramVersionText, join.R.S);
  join.Net.Told(1, same);
  join.Session.Receive();
  EXPECT_TRUE(join.R.Boxes.Messages.empty());
  // Only the first line, up to the first newline, is replaced, so the version is the one
  // difference named.
  join.Net.Told(1, "Tamberlock 0.9\n" + same.substr(same.find('\n') + 1));
  join.Session.Receive();
  ASSERT_EQ(join.R.Boxes.Messages.size(), 1u);
  EXPECT_EQ(join.R.Boxes.Messages[0], std::string("Anna's copy of the game is not the same as this one.\nIt is "
                                                  "Tamberlock 0.9; this is ") +
                                          ProgramVersionText + ".\nThe host's levels are played.");
}

TEST(TwoPlayerStart, TheChatWindowSpeaksUnderThisSidesPlayerName) {
  TwoPlayerRig host;
  ScriptedOpener opener(host.Net, true, "Anna");
  ASSERT_TRUE(OpenTwoPlayerSession(host.Session, opener, host.R.Form));
  // The game's messages go through the session component to the network.
  Platform platform{host.R.Display, host.R.Sound, host.R.Keys, host.Session, host.R.Time, host.R.Boxes};
  MainForm form(platform);
  ConnectSession(host.Session, form);
  form.Chatform.Edit1 = "hi";
  form.Chatform.Send(form.G);
  // The line shown locally is prefixed with this side's player name, "Anna".
  EXPECT_EQ(form.Chatform.Memo1().back(), "Anna > hi");
  ASSERT_EQ(host.Net.Sends.size(), 1u);
  EXPECT_EQ(host.Net.Sends[0].To, 0u);
  EXPECT_EQ(host.Net.Sends[0].Data.size(), 14u) << "the envelope of a two-byte text";

  form.ShowChat();
  EXPECT_TRUE(form.Chatform.Visible());
  // A line added from outside shows just as given.
  form.AppendChatLine("Bob > hello");
  EXPECT_EQ(form.Chatform.Memo1().back(), "Bob > hello");

  // After Close, Send neither reaches the network nor throws, so only the first send stays
  // recorded.
  host.Session.Close();
  form.Chatform.Edit1 = "after the end";
  form.Chatform.Send(form.G);
  EXPECT_EQ(host.Net.Sends.size(), 1u) << "a closed session sends nothing, and nothing fails";
}

TEST(TwoPlayerStart, AChatLineFromTheOtherPlayerPopsUpTheChatWindow) {
  TwoPlayerRig host;
  ScriptedOpener opener(host.Net, true, "Anna");
  ASSERT_TRUE(OpenTwoPlayerSession(host.Session, opener, host.R.Form));
  host.Net.Joined(2, "Bob");
  // The text after the sender is shown whole, semicolons and ">" included, prefixed by the name
  // from the join event, "Bob".
  host.Net.Message(2, BuildEnvelope(MsgChat, "hi; 1 > 2"));
  host.Session.Receive();
  EXPECT_EQ(host.R.Boxes.Messages, (std::vector<std::string>{"Bob is ready!"}));
  const TChatform& chat = host.R.Form.Chatform;
  // The incoming line alone makes the chat window visible.
  EXPECT_TRUE(chat.Visible());
  EXPECT_EQ(chat.Memo1(), (std::deque<std::string>{"Bob > hi; 1 > 2"}));
}

}  // namespace
}  // namespace tl
