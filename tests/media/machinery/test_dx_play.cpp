/*
 * Tests the DXPlay session component against a scripted fake network. Recorded wires every
 * callback to append one text line, so each test can compare the exact order of open, close, add,
 * delete, host, lost and message events. Open runs a ScriptedOpener over the shared FakeNetwork.
 * To make this the joining side, a test sets the fake's Local and Others before calling Open.
 * Joins, leaves and messages queued on the fake reach the component only when Receive runs, so a
 * test can line up a whole sequence and then check what one pass makes of it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "media/machinery/dx_play.h"
#include "support/session_doubles.h"

namespace tl {
namespace {

using test::Bytes;
using test::FakeNetwork;
using test::ScriptedOpener;
using K = ServiceEvent::Kind;

// The session component with every event written down as one line.
struct Recorded {
  // Shared by the opener and the component, so a test can set up the other side beforehand and
  // read back what was sent and closed afterwards.
  FakeNetwork Net;
  DXPlay Play;
  std::vector<std::string> Events;

  // Each add line carries local or remote, so a test can tell this side's own player from the
  // others.
  Recorded() {
    Play.OnOpen = [this] { Events.push_back("open"); };
    Play.OnClose = [this] { Events.push_back("close"); };
    Play.OnSessionLost = [this] { Events.push_back("lost"); };
    Play.OnBecomeHost = [this] { Events.push_back("host"); };
    Play.OnAddPlayer = [this](const TDXPlayPlayer& p) {
      Events.push_back("add " + p.Name + (p.Remote ? " remote" : " local"));
    };
    Play.OnDeletePlayer = [this](const TDXPlayPlayer& p) { Events.push_back("delete " + p.Name); };
    Play.OnMessage = [this](const TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size) {
      Events.push_back("message " + from.Name + " " + std::string(data, data + size));
    };
  }
  // The true argument makes the wizard complete; the cancel test passes false instead, and Open
  // then throws SessionAborted.
  void Open(const std::string& player = "Anna") {
    ScriptedOpener wizard(Net, true, player);
    Play.Open(wizard);
  }
};

// With no others on the fake network, the opener creates the session, so this side is host and its
// own player is the only one listed.
TEST(DXPlayOpen, TheCreatingSideIsHostAndOnlyItsOwnPlayerIsAdded) {
  Recorded r;
  r.Open();
  EXPECT_TRUE(r.Play.Opened());
  EXPECT_TRUE(r.Play.IsHost());
  ASSERT_EQ(r.Play.Players().size(), 1u);
  EXPECT_EQ(r.Play.Players()[0].Name, "Anna");
  EXPECT_FALSE(r.Play.Players()[0].Remote);
  EXPECT_EQ(r.Play.ProviderName(), "Loopback");
  EXPECT_EQ(r.Play.SessionName(), "Game");
  EXPECT_EQ(r.Events, (std::vector<std::string>{"open", "add Anna local"}));
}

// Local 2 with Anna already present as 1 makes this the joining side. The players already there
// are listed but raise no add event; only the local player does.
TEST(DXPlayOpen, TheJoiningSideListsThePlayersThereWithoutEvents) {
  Recorded r;
  r.Net.Local = 2;
  r.Net.Others = {{1, "Anna"}};
  r.Open("Bob");
  EXPECT_FALSE(r.Play.IsHost());
  ASSERT_EQ(r.Play.Players().size(), 2u);
  EXPECT_EQ(r.Play.Players()[0].Name, "Bob") << "the local player comes first";
  EXPECT_EQ(r.Play.Players()[1].Name, "Anna");
  EXPECT_TRUE(r.Play.Players()[1].Remote);
  EXPECT_EQ(r.Events, (std::vector<std::string>{"open", "add Bob local"}));
}

// The cancelled wizard throws before any callback runs, and Opened stays false.
TEST(DXPlayOpen, ACancelledWizardAbortsAndLeavesTheSessionClosed) {
  Recorded r;
  ScriptedOpener wizard(r.Net, false);
  EXPECT_THROW(r.Play.Open(wizard), SessionAborted);
  EXPECT_FALSE(r.Play.Opened());
  EXPECT_TRUE(r.Events.empty());
}

// The second Open closes the first session on the network, which leaves one close in the log, and
// reports close before the new open; one session stays alive.
TEST(DXPlayOpen, OpeningAgainClosesTheOpenSessionFirst) {
  Recorded r;
  r.Open();
  r.Events.clear();
  r.Open();
  EXPECT_EQ(r.Events, (std::vector<std::string>{"close", "open", "add Anna local"}));
  EXPECT_EQ(r.Net.Log, (std::vector<std::string>{"close"}));
  EXPECT_EQ(r.Net.Alive, 1);
}

// Id 0 addresses the others: both SendMessage(0) and SendToOthers reach the network with To 0,
// while a remote player's id goes to that player alone.
TEST(DXPlaySend, TheRulesOfSendMessage) {
  Recorded r;
  const auto block = Bytes("1234;");
  // Closed: nothing, and no error.
  r.Play.SendMessage(0, block.data(), block.size());
  // A closed session drops even a block shorter than four bytes, without the error an open session
  // raises below.
  r.Play.SendMessage(0, block.data(), 2);
  EXPECT_TRUE(r.Net.Sends.empty());

  r.Net.Local = 2;
  r.Net.Others = {{1, "Anna"}};
  r.Open("Bob");
  r.Events.clear();
  try {
    // Below four bytes, an open session throws SessionError with this text.
    r.Play.SendMessage(0, block.data(), 3);
    ADD_FAILURE() << "three bytes are no message";
  } catch (const SessionError& e) {
    EXPECT_STREQ(e.what(), "The message form is illegal");
  }
  // Four bytes are accepted, and the Data check below shows that only the given size is sent, not
  // the whole five-byte block.
  r.Play.SendMessage(0, block.data(), 4);
  r.Play.SendToOthers(block.data(), block.size());
  r.Play.SendMessage(1, block.data(), block.size());
  ASSERT_EQ(r.Net.Sends.size(), 3u);
  EXPECT_EQ(r.Net.Sends[0].To, 0u);
  EXPECT_EQ(r.Net.Sends[0].Data, Bytes("1234"));
  EXPECT_EQ(r.Net.Sends[1].To, 0u);
  EXPECT_EQ(r.Net.Sends[2].To, 1u);
  EXPECT_TRUE(r.Events.empty()) << "a send to the others never comes back to the sender";

  // To the local player: straight to this side's own handler, not on the network.
  r.Play.SendMessage(2, block.data(), block.size());
  // Id 2 is this side's own player, so the send count stays at three and the block comes back
  // through OnMessage with Bob as the sender.
  EXPECT_EQ(r.Net.Sends.size(), 3u);
  EXPECT_EQ(r.Events, (std::vector<std::string>{"message Bob 1234;"}));
}

// Everything queued before Receive is handled in one pass, in arrival order; the comments mark
// which items are dropped.
TEST(DXPlayReceive, TheReceiveProcedure) {
  Recorded r;
  r.Open();
  r.Events.clear();
  r.Net.Joined(2, "Bob");
  r.Net.Joined(1, "Anna");  // this side's own player: no event
  r.Net.Message(2, Bytes("abc"));  // three bytes: dropped
  r.Net.Message(2, Bytes("abcd"));
  // A message whose sender is not in the session is dropped.
  r.Net.Message(9, Bytes("from no one in the session"));
  r.Net.Left(9);  // not in the session
  r.Net.Left(2);
  // Once Bob has left, a later message from him is dropped as well.
  r.Net.Message(2, Bytes("after leaving"));
  r.Play.Receive();
  EXPECT_EQ(r.Events, (std::vector<std::string>{"add Bob remote", "message Bob abcd", "delete Bob"}));
  EXPECT_EQ(r.Play.Players().size(), 1u);
  // Remote players joining and leaving do not change who is host.
  EXPECT_TRUE(r.Play.IsHost());
}

// When the host's player leaves and BecameHost follows, the delete is reported first and then
// host; the session stays open with Bob alone.
TEST(DXPlayReceive, TheJoiningSideBecomesHostWhenTheHostLeaves) {
  Recorded r;
  r.Net.Local = 2;
  r.Net.Others = {{1, "Anna"}};
  r.Open("Bob");
  r.Events.clear();
  r.Net.Left(1);
  r.Net.Became(K::BecameHost);
  r.Play.Receive();
  EXPECT_EQ(r.Events, (std::vector<std::string>{"delete Anna", "host"}));
  EXPECT_TRUE(r.Play.IsHost());
  EXPECT_TRUE(r.Play.Opened());
  ASSERT_EQ(r.Play.Players().size(), 1u);
  EXPECT_EQ(r.Play.LocalPlayerName(), "Bob");
}

// SessionLost reports lost and then close, the message queued behind it is never handed over, and
// the network session is released. Later sends go nowhere and do not throw.
TEST(DXPlayReceive, ALostSessionClosesAndLaterSendsGoNowhere) {
  Recorded r;
  r.Net.Local = 2;
  r.Net.Others = {{1, "Anna"}};
  r.Open("Bob");
  r.Events.clear();
  r.Net.Became(K::SessionLost);
  r.Net.Message(1, Bytes("never handed over"));
  r.Play.Receive();
  EXPECT_EQ(r.Events, (std::vector<std::string>{"lost", "close"}));
  EXPECT_FALSE(r.Play.Opened());
  EXPECT_EQ(r.Net.Alive, 0);
  const auto block = Bytes("1234");
  r.Play.SendToOthers(block.data(), block.size());
  EXPECT_TRUE(r.Net.Sends.empty());
}

// Each handler here shows a box, and the box runs the receive procedure while
// it is up: what arrives is handled in order, boxes inside boxes only so deep.
TEST(DXPlayReceive, BoxesShownByHandlersHandleWhatArrivesMeanwhile) {
  Recorded r;
  r.Open();
  r.Events.clear();
  // boxes is the current nesting depth of Receive and deepest is the largest depth seen; each
  // handler re-enters Receive through box.
  int boxes = 0, deepest = 0;
  const auto box = [&] {
    deepest = std::max(deepest, ++boxes);
    r.Play.Receive();
    --boxes;
  };
  r.Play.OnAddPlayer = [&](const TDXPlayPlayer& p) {
    r.Events.push_back("add " + p.Name);
    box();
  };
  r.Play.OnMessage = [&](const TDXPlayPlayer&, const std::uint8_t* data, std::size_t size) {
    r.Events.push_back(std::string(data, data + size));
    box();
  };
  r.Net.Joined(2, "Bob");
  for (const char* m : {"msg1", "msg2", "msg3", "msg4"}) r.Net.Message(2, Bytes(m));
  r.Play.Receive();
  EXPECT_EQ(r.Events, (std::vector<std::string>{"add Bob", "msg1", "msg2", "msg3", "msg4"}));
  // Nesting stops at MaxReceiveDepth. The flat event order shows that the outer passes go on with
  // whatever the inner ones left, and the fake's queue ends empty.
  EXPECT_EQ(deepest, DXPlay::MaxReceiveDepth);
  EXPECT_TRUE(r.Net.Events.empty());
}

// Closing from inside a handler ends the pass at once: the join is taken, and the message behind
// it stays queued on the fake.
TEST(DXPlayReceive, AHandlerThatClosesTheSessionEndsThePass) {
  Recorded r;
  r.Open();
  r.Play.OnAddPlayer = [&](const TDXPlayPlayer&) { r.Play.Close(); };
  r.Net.Joined(2, "Bob");
  r.Net.Message(2, Bytes("abcd"));
  r.Play.Receive();
  EXPECT_FALSE(r.Play.Opened());
  EXPECT_EQ(r.Net.Events.size(), 1u) << "nothing more is taken once the session is closed";
}

}  // namespace
}  // namespace tl
