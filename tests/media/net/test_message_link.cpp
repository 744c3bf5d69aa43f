// What one side keeps of its connection to another player, and the frames
// by which two sides tell each other what they have.
#include <gtest/gtest.h>

#include "media/net/message_link.h"
#include "media/net/session_frames.h"

namespace tl {
namespace {

// Builds a two-byte frame, FrameMessage and then n, so frames differ only by n.
MessageLink::Frame F(std::uint8_t n) { return {FrameMessage, n}; }

// Frames sent before Resumable are not kept. After it, Since(n) returns the kept frames from count
// n onward, and Confirmed(n) discards the frames below n.
TEST(MessageLink, KeepsWhatTheOtherSideHasNotConfirmedOnceItCanResume) {
  MessageLink link;
  link.Sent(F(0));
  EXPECT_FALSE(link.Since(0)) << "nothing is kept for an earlier copy";
  link.Resumable();
  for (std::uint8_t n = 1; n <= 5; ++n) link.Sent(F(n));
  EXPECT_FALSE(link.Since(0)) << "the first was sent before it was kept";
  EXPECT_EQ(*link.Since(3), (std::vector<MessageLink::Frame>{F(3), F(4), F(5)}));
  // Since(6) equals the six frames sent, so it is valid with nothing to resend; one count past
  // that is not.
  EXPECT_EQ(*link.Since(6), std::vector<MessageLink::Frame>{});
  EXPECT_FALSE(link.Since(7)) << "more than was ever sent";

  link.Confirmed(4);
  EXPECT_FALSE(link.Since(3)) << "confirmed, no longer kept";
  EXPECT_EQ(*link.Since(4), (std::vector<MessageLink::Frame>{F(4), F(5)}));
  link.Confirmed(2);
  // 2 is below the confirmed 4 and 99 is past the six sent, so neither changes what is kept.
  link.Confirmed(99);
  EXPECT_EQ(link.Since(4)->size(), 2u) << "counts that cannot be true are ignored";
  // Two kept frames of two bytes each make 4.
  EXPECT_EQ(link.KeptBytes(), 4u);
}

// ConfirmationDue returns the received count only when it has grown since it was last asked: 2,
// then nothing, then 3.
TEST(MessageLink, TellsItsCountOnlyWhenItGrew) {
  MessageLink link;
  EXPECT_FALSE(link.ConfirmationDue());
  link.Received();
  link.Received();
  EXPECT_EQ(link.ConfirmationDue(), 2u);
  EXPECT_FALSE(link.ConfirmationDue());
  link.Received();
  EXPECT_EQ(link.ConfirmationDue(), 3u);
}

TEST(MessageLink, AnOtherSideThatConfirmsNothingCannotFillMemory) {
  MessageLink link;
  link.Resumable();
  const MessageLink::Frame big(64 * 1024, 'x');
  // Twenty frames of 64 KiB, 1280 KiB in all, with nothing confirmed: the link stops resuming and
  // frees what it kept instead of growing.
  for (int i = 0; i < 20; ++i) link.Sent(big);
  EXPECT_FALSE(link.Resumes());
  EXPECT_EQ(link.KeptBytes(), 0u);
  EXPECT_FALSE(link.Since(19));
}

// Each frame reads back as written; a reader accepts trailing bytes, refuses a frame cut short,
// and cuts an over-long About text to MaxAboutBytes.
TEST(SessionFrames, TheFramesOfLaterCopiesReadBackAsWritten) {
  const About about{true, 0x0123456789ABCDEFull, "Tamberlock 1.6c\nlevels 20"};
  auto frame = AboutFrame(about);
  auto read = ReadAbout(frame.data(), frame.size());
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->Resumes);
  EXPECT_EQ(read->Token, about.Token);
  EXPECT_EQ(read->Text, about.Text);
  frame.push_back(0x42);
  EXPECT_TRUE(ReadAbout(frame.data(), frame.size())) << "a later copy may say more";
  EXPECT_FALSE(ReadAbout(frame.data(), 10)) << "cut short";
  const auto huge = AboutFrame({false, 0, std::string(MaxAboutBytes + 100, 'a')});
  EXPECT_EQ(ReadAbout(huge.data(), huge.size())->Text.size(), MaxAboutBytes);

  const auto count = ReceivedFrame(1234567);
  EXPECT_EQ(ReadReceived(count.data(), count.size()), 1234567u);
  // Received and Resumed frames can be told apart, so reading one kind as the other fails.
  EXPECT_FALSE(ReadResumed(count.data(), count.size())) << "another kind of frame";
  const auto resumed = ResumedFrame(9);
  EXPECT_EQ(ReadResumed(resumed.data(), resumed.size()), 9u);

  const std::vector<std::uint8_t> identity(IdentityBytes, 7);
  const auto back = ResumeFrame(identity, Resume{2, 77, 5});
  const auto r = ReadResume(back.data(), back.size(), identity);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->ID, 2u);
  EXPECT_EQ(r->Token, 77u);
  EXPECT_EQ(r->Received, 5u);
  // A Resume frame is bound to the identity it was written with, and reading it under another
  // identity fails.
  EXPECT_FALSE(ReadResume(back.data(), back.size(), std::vector<std::uint8_t>(IdentityBytes, 8)));
}

}  // namespace
}  // namespace tl
