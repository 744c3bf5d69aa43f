/*
 * Checks Inbox's accounting. Each pushed event costs EventCost plus the length of its data, and
 * the cost is charged to the total and, when a Source is given, to that Source. Pop releases
 * events in push order along with their charge, and DropFrom removes only one Source's events. A
 * Source with the same first field but a different second field keeps its own tally.
 */
#include "media/net/inbox.h"

#include <gtest/gtest.h>

namespace tl {
namespace {

// Type is left unset here; Drain's output shows that the default kind is Message.
ServiceEvent Message(const std::string& text) {
  ServiceEvent e;
  e.Data.assign(text.begin(), text.end());
  return e;
}

ServiceEvent RosterEvent(ServiceEvent::Kind kind) {
  ServiceEvent e;
  e.Type = kind;
  return e;
}

// Pops until the inbox is empty, turning messages back into text and any other kind into "roster",
// so the order across kinds can be compared.
std::vector<std::string> Drain(Inbox& inbox) {
  std::vector<std::string> texts;
  ServiceEvent e;
  while (inbox.Pop(e)) texts.push_back(e.Type == ServiceEvent::Kind::Message ? std::string(e.Data.begin(), e.Data.end()) : "roster");
  return texts;
}

TEST(Inbox, EveryEventIsChargedInAllAndToItsConnection) {
  Inbox inbox;
  const Source anna{0, 1}, bob{3, 2};
  inbox.Push(Message("abc"), anna);
  inbox.Push(RosterEvent(ServiceEvent::Kind::PlayerCreated));
  inbox.Push(Message("defgh"), bob);
  inbox.Push(Message(""), anna);
  EXPECT_EQ(inbox.Events(), 4u);
  // Four events cost 4 × EventCost, plus 3 + 5 + 0 = 8 data bytes; the roster event has no source
  // and no data.
  EXPECT_EQ(inbox.Bytes(), 4 * Inbox::EventCost + 8);
  EXPECT_EQ(inbox.WaitingFrom(anna), 2 * Inbox::EventCost + 3);
  EXPECT_EQ(inbox.WaitingFrom(bob), Inbox::EventCost + 5);
  EXPECT_EQ(inbox.RosterWaiting(), 1u);

  ServiceEvent e;
  ASSERT_TRUE(inbox.Pop(e));
  // The first pop took the first source's "abc", so that source keeps only the EventCost of its
  // empty message.
  EXPECT_EQ(inbox.WaitingFrom(anna), Inbox::EventCost);
  ASSERT_TRUE(inbox.Pop(e));
  EXPECT_EQ(inbox.RosterWaiting(), 0u);
  EXPECT_EQ(Drain(inbox), (std::vector<std::string>{"defgh", ""}));
  EXPECT_EQ(inbox.Bytes(), 0u);
  EXPECT_EQ(inbox.WaitingFrom(anna) + inbox.WaitingFrom(bob), 0u);
}

TEST(Inbox, ASentAwayConnectionTakesOnlyWhatItSent) {
  Inbox inbox;
  const Source mallory{1, 5}, bob{2, 6};
  inbox.Push(Message("m1"), mallory);
  inbox.Push(Message("b1"), bob);
  inbox.Push(RosterEvent(ServiceEvent::Kind::PlayerDestroyed));
  inbox.Push(Message("m2"), mallory);
  inbox.DropFrom(mallory);
  EXPECT_EQ(inbox.WaitingFrom(mallory), 0u);
  // Removing the two events of the dropped source leaves b1 and the roster event, in order: 2 ×
  // EventCost + 2.
  EXPECT_EQ(inbox.Bytes(), 2 * Inbox::EventCost + 2);
  EXPECT_EQ(Drain(inbox), (std::vector<std::string>{"b1", "roster"}));
}

TEST(Inbox, ANewConnectionInTheSameSlotStartsItsOwnTally) {
  Inbox inbox;
  const Source before{4, 1}, after{4, 2};
  inbox.Push(Message("old"), before);
  inbox.Push(Message("new"), after);
  // Pushing under a newer Source in the same slot starts a fresh tally, so the older Source reads
  // 0 even though its message is still queued.
  EXPECT_EQ(inbox.WaitingFrom(after), Inbox::EventCost + 3);
  EXPECT_EQ(inbox.WaitingFrom(before), 0u);
  ServiceEvent e;
  ASSERT_TRUE(inbox.Pop(e));
  // Popping the older message leaves the newer Source's tally untouched.
  EXPECT_EQ(inbox.WaitingFrom(after), Inbox::EventCost + 3) << "the old connection's message is not the new one's";
  // Dropping the older Source afterwards removes nothing, and the newer event stays.
  inbox.DropFrom(before);
  EXPECT_EQ(inbox.Events(), 1u);
}

}  // namespace
}  // namespace tl
