/*
 * Checks the chat window's log and its sending. Send logs the line as the name, " > " and the
 * text, empties the edit line and sends the text unchanged as a chat message on the rig's wire.
 * Show and Hide set whether it is visible, and TakeRaise answers true once after each Show. The
 * log is held under MaxLogBytes by dropping its oldest lines.
 */
#include <gtest/gtest.h>

#include "play/protocol.h"
#include "play/chat_form.h"
#include "support/rules_rig.h"

namespace tl {
namespace {

using test::RulesRig;
using test::SentMessage;

TEST(Chatform, SendingLogsTheLineUnderThisSidesNameAndSendsItAsTyped) {
  RulesRig rig;
  TChatform chat;
  chat.LocalPlayerName = [] { return "Anna"; };
  // Lines holding > and ;, and the empty line, go out exactly as typed.
  for (const std::string text : {"hello", "a > b; 1;2;", ""}) {
    chat.Edit1 = text;
    chat.Send(rig.G);
    EXPECT_TRUE(chat.Edit1.empty());
  }
  EXPECT_EQ(chat.Memo1(), (std::deque<std::string>{"Anna > hello", "Anna > a > b; 1;2;", "Anna > "}));
  EXPECT_EQ(rig.Net.Sent, (std::vector<SentMessage>{{MsgChat, "hello"}, {MsgChat, "a > b; 1;2;"}, {MsgChat, ""}}));
}

TEST(Chatform, WithoutASessionTheLineIsLoggedAndGoesNowhere) {
  RulesRig rig;
  TChatform chat;
  chat.Edit1 = "anyone?";
  chat.Send(rig.G);
  // With no name set, the line is logged behind an empty name.
  EXPECT_EQ(chat.Memo1(), (std::deque<std::string>{" > anyone?"}));
  chat.LocalPlayerName = [] { return std::string(); };
  chat.Send(rig.G);
  EXPECT_EQ(chat.Memo1().size(), 2u);
}

TEST(Chatform, ShownRaisedOnceHiddenAndTheLogKept) {
  TChatform chat;
  EXPECT_FALSE(chat.Visible()) << "hidden until called up";
  chat.Show();
  EXPECT_TRUE(chat.Visible());
  EXPECT_TRUE(chat.TakeRaise());
  EXPECT_FALSE(chat.TakeRaise());
  chat.Append("Bob > hi");
  chat.Hide();
  EXPECT_FALSE(chat.Visible());
  chat.Show();
  EXPECT_TRUE(chat.TakeRaise()) << "shown again after it was closed";
  EXPECT_EQ(chat.Memo1(), (std::deque<std::string>{"Bob > hi"}));
}

TEST(Chatform, AnEndlessTalkerCannotGrowTheLogWithoutEnd) {
  TChatform chat;
  const std::string line(60000, 'x');
  for (int i = 0; i < 100; ++i) chat.Append(std::to_string(i) + line);
  std::size_t bytes = 0;
  for (const std::string& l : chat.Memo1()) bytes += l.size();
  EXPECT_LE(bytes, TChatform::MaxLogBytes);
  EXPECT_EQ(chat.Memo1().back(), "99" + line) << "the newest line stays";
  // A line of twice the limit pushes out every other line and still stays.
  chat.Append(std::string(2 * TChatform::MaxLogBytes, 'y'));
  EXPECT_EQ(chat.Memo1().size(), 1u) << "even a line longer than the limit is shown alone";
}

}  // namespace
}  // namespace tl
