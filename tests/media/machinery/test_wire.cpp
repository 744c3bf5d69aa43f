/*
 * Checks that what a WireWriter writes reads back through a WireReader, and that a read running
 * short or past a text limit sets an error. Once the error is set, later reads give zero or an
 * empty string. It also checks that ReadNetSettings takes each value from an environment lookup
 * only when the value is usable, and otherwise keeps the default.
 */
#include <gtest/gtest.h>

#include <map>

#include "media/machinery/net_settings.h"
#include "media/machinery/wire.h"

namespace tl {
namespace {

TEST(WireReader, ReadsWhatTheWriterWrote) {
  WireWriter w;
  // The 300-character text is written with a limit of 63, so the writer cuts it and the reader
  // finds exactly 63 characters.
  w.U8(7).U16(0x1234).U32(0xDEADBEEF).Text("Anna", 63).Text(std::string(300, 'x'), 63);
  WireReader r(w.Bytes.data(), w.Bytes.size());
  EXPECT_EQ(r.U8(), 7);
  EXPECT_EQ(r.U16(), 0x1234);
  EXPECT_EQ(r.U32(), 0xDEADBEEFu);
  EXPECT_EQ(r.Text(63), "Anna");
  EXPECT_EQ(r.Text(63), std::string(63, 'x')) << "a long name is cut where the writer's limit says";
  EXPECT_TRUE(r.Whole());
}

TEST(WireReader, EveryShortOrOversizedReadSetsTheStickyError) {
  // The first byte is a text length of 5, though only two letters follow it.
  const std::uint8_t bytes[] = {5, 'a', 'b', 1, 2};
  struct Case {
    const char* What;
    std::size_t Size;
    std::size_t MaxText;
  };
  // Cut to 0 bytes there is no length at all. Cut to 3, the length 5 outruns the two letters. At
  // the full 5 bytes, a length of 5 exceeds the allowed 4.
  for (const Case& c : {Case{"nothing at all", 0, 10}, Case{"text shorter than its length", 3, 10},
                        Case{"text longer than allowed", 5, 4}}) {
    WireReader r(bytes, c.Size);
    EXPECT_EQ(r.Text(c.MaxText), "") << c.What;
    EXPECT_TRUE(r.Error()) << c.What;
    EXPECT_EQ(r.U32(), 0u) << c.What << ": reads after an error give nothing";
    EXPECT_FALSE(r.Whole()) << c.What;
  }
  // The first U16 takes the length byte and 'a'; the second finds only 'b' left.
  WireReader r(bytes, 3);
  r.U16();
  EXPECT_EQ(r.U16(), 0) << "half a number";
  EXPECT_TRUE(r.Error());

  // U32 takes four of the five bytes without error, but Whole holds only when every byte is used.
  WireReader extra(bytes, 5);
  extra.U32();
  EXPECT_FALSE(extra.Error());
  EXPECT_FALSE(extra.Whole()) << "a byte left over";

  const std::uint8_t magic[] = {1, 2};
  WireReader other(bytes, 5);
  // The bytes 5 and 'a' at the reader's place differ from the expected 1 and 2.
  other.Expect(magic, 2);
  EXPECT_TRUE(other.Error()) << "other bytes than expected";
}

TEST(NetSettings, PortsAndTimesComeFromTheEnvironmentWhenUsable) {
  const NetSettings defaults;
  const auto read = [](std::map<std::string, std::string> env) {
    // Unset names give null, as getenv does.
    return ReadNetSettings([env](const char* name) -> const char* {
      const auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    });
  };
  const NetSettings none = read({});
  EXPECT_EQ(none.Port, defaults.Port);
  EXPECT_EQ(none.BroadcastAddress, "255.255.255.255");

  const NetSettings set = read({{"TAMBERLOCK_NET_PORT", "40000"},
                                {"TAMBERLOCK_NET_BROADCAST", "127.0.0.1"},
                                {"TAMBERLOCK_NET_SEARCH_MS", "300"},
                                {"TAMBERLOCK_NET_TIMEOUT_MS", "800"},
                                {"TAMBERLOCK_NET_GREETING_MS", "1500"}});
  EXPECT_EQ(set.Port, 40000);
  EXPECT_EQ(set.BroadcastAddress, "127.0.0.1");
  EXPECT_EQ(set.SearchMs, 300u);
  EXPECT_EQ(set.TimeoutMs, 800u);
  EXPECT_EQ(set.GreetingMs, 1500u);
  EXPECT_EQ(set.PingMs, 200u) << "a quiet peer is asked several times before it counts as gone";

  // Each of these leaves the default in place: an empty string, zero, 65535, trailing letters, a
  // sign, and a number too large for 32 bits.
  for (const char* bad : {"", "0", "65535", "12ab", "-5", "99999999999"}) {
    EXPECT_EQ(read({{"TAMBERLOCK_NET_PORT", bad}}).Port, defaults.Port) << bad;
    EXPECT_EQ(read({{"TAMBERLOCK_NET_TIMEOUT_MS", bad}}).TimeoutMs, defaults.TimeoutMs) << bad;
    EXPECT_EQ(read({{"TAMBERLOCK_NET_GREETING_MS", bad}}).GreetingMs, defaults.GreetingMs) << bad;
  }
}

}  // namespace
}  // namespace tl
