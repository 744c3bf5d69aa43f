// Every message type as a record: encoded into its envelope with its exact
// text, and decoded back; fields outside their ranges; the field rule.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "play/protocol.h"

namespace tl::test {
namespace {

std::vector<std::uint8_t> EncodeAny(const Message& m) {
  return std::visit([](const auto& r) { return Encode(r); }, m);
}

std::optional<Message> DecodeBlock(const std::vector<std::uint8_t>& block, std::int32_t blockCount = 10) {
  const std::optional<Envelope> e = ReadEnvelope(block.data(), block.size());
  if (!e) return std::nullopt;
  return Decode(*e, DecodeLimits{blockCount});
}

std::optional<Message> Received(std::int32_t type, const std::string& text, std::int32_t blockCount = 10) {
  return DecodeBlock(BuildEnvelope(type, text), blockCount);
}

// A snapshot of a level in play: two tanks, a shot, a power-up, two blocks
// (the second broken), and the level's texts at the end.
msg::Snapshot SmallSnapshot() {
  msg::Snapshot m;
  m.Head = {1, 0, 0, 0, 0, 1, 1, 3, 3, 149, 42, 0, 2, 1, 0, 0, 1, 4, 2, 1, 0, 1, 1, 1, 118, 950};
  m.Tanks = {{0, 1, 200, 380, 40, 40, 4, 2, 5, 0, 2, 0, 0}, {7, 4, 320, 96, 40, 40, 4, 2, 8, 3, 3, 1, 7}};
  m.Shots = {{7, 7, 335, 136, 8, 3, 3, 1}};
  m.PowerUps = {{2, 5, 100, 50, 12, 0}};
  m.Blocks = {{0, 40, 200, 40, 40, 4, 1}, {3, 480, 240, 20, 20, 0, 0}};
  m.LevelName = "Bridge; Too Far";
  m.DifficultyText = "Hard";
  return m;
}
const std::string SmallSnapshotText =
    "1;0;0;0;0;1;1;3;3;149;42;0;2;1;0;0;1;4;2;1;0;1;1;1;118;950;"  // the head
    "2;1;1;2;15;4;"                                              // the sizes
    "0;1;200;380;40;40;4;2;5;0;2;0;0;7;4;320;96;40;40;4;2;8;3;3;1;7;"
    "7;7;335;136;8;3;3;1;"
    "2;5;100;50;12;0;"
    "0;40;200;40;40;4;1;3;480;240;20;20;0;0;"
    "Bridge; Too FarHard";

struct WireCase {
  Message Record;
  std::int32_t Type;
  std::string Text;
};

TEST(Protocol, EveryRecordGoesOutAsItsTextAndComesBackWhole) {
  using msg::TankSpawn;
  const WireCase cases[] = {
      {msg::TankMove{3, 120, 40, 3}, 0, "3;120;40;3;"},
      {TankSpawn{2, 600, 0, 3, 4, 1, 1, std::nullopt}, 3, "2;600;0;3;4;1;1;"},
      {TankSpawn{1, 400, 440, 1, 1, 2, 0, TankSpawn::PlayerTail{0, 0, 5}}, 3, "1;400;440;1;1;2;0;0;0;5;"},
      {TankSpawn{0, 200, 440, 1, 4, 4, 0, TankSpawn::PlayerTail{7, 3, 10}}, 3, "0;200;440;1;4;4;0;7;3;10;"},
      {msg::ShotFired{7, 7, 335, 40, 5, 0, 3, 1}, 4, "7;7;335;40;5;0;3;1;"},
      {msg::PowerUpDropped{0, 6, 100, 50}, 5, "0;6;100;50;"},
      {msg::TankDestroyed{6, 0}, 6, "6;0;"},
      {msg::BlockDestroyed{9, 2}, 7, "9;2;"},
      {msg::ShotGone{11}, 8, "11;"},
      {msg::PowerUpTaken{5, 1}, 9, "5;1;"},
      {msg::TankStep{4, 2}, 10, "4;2;"},
      {msg::NewGame{12}, 12, "12;"},
      {msg::LevelWon{3, 1}, 14, "3;1;"},
      {msg::Continue{}, 15, "0;"},
      {msg::EngineOn{1}, 16, "1;"},
      {msg::EngineOff{0}, 17, "0;"},
      {msg::HomeDestroyed{}, 18, "0;"},
      {msg::LevelScores{-12, 3428}, 19, "-12;3428;"},
      {msg::PlayerOut{1}, 20, "1;"},
      {msg::PlaySound{4, 0, -9375}, 21, "4;0;-9375;"},
      {msg::Pause{1}, 22, "1;"},
      {msg::Chat{"3;120 > ;x"}, 23, "3;120 > ;x"},
      {msg::PlayerBack{0}, 25, "0;"},
      {msg::LevelFile{7, "[LevelInfo]\r\nName=A;B\r\n"}, 26, "7;[LevelInfo]\r\nName=A;B\r\n"},
      {msg::LevelFile{1, ""}, 26, "1;"},
      {SmallSnapshot(), 27, SmallSnapshotText},
      {msg::Snapshot{}, 27, "1;0;0;0;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;"},
      {msg::PlayerDoing{1, 1}, 28, "1;1;"},
      {msg::PlayerDoing{0, 0}, 28, "0;0;"},
  };
  for (const WireCase& c : cases) {
    const std::vector<std::uint8_t> block = EncodeAny(c.Record);
    EXPECT_EQ(block, BuildEnvelope(c.Type, c.Text)) << c.Text;
    const std::optional<Message> back = DecodeBlock(block);
    ASSERT_TRUE(back) << c.Text;
    EXPECT_TRUE(*back == c.Record) << c.Type << " " << c.Text;
  }
}

TEST(Protocol, AFieldOutsideItsRangeDropsTheMessage) {
  struct Case {
    std::int32_t Type;
    std::string Text;
    bool Kept;
  };
  const Case cases[] = {
      // Tank and shot slots 0..11.
      {MsgTankMove, "11;1;2;3;", true},          {MsgTankMove, "12;1;2;3;", false},
      {MsgTankMove, "-1;1;2;3;", false},         {MsgTankSpawn, "12;0;0;1;1;2;0;", false},
      {MsgShotFired, "0;11;0;0;5;0;3;1;", true}, {MsgShotFired, "12;2;0;0;5;0;3;1;", false},
      {MsgShotFired, "3;12;0;0;5;0;3;1;", false}, {MsgTankDestroyed, "12;0;", false},
      {MsgTankDestroyed, "2;12;", false},        {MsgShotGone, "12;", false},
      {MsgShotGone, "-1;", false},               {MsgTankStep, "12;0;", false},
      {MsgPowerUpTaken, "0;12;", false},         {MsgBlockDestroyed, "0;12;", false},
      // Power-up slots 0..5.
      {MsgPowerUpDropped, "5;1;10;10;", true},   {MsgPowerUpDropped, "6;1;10;10;", false},
      {MsgPowerUpTaken, "6;1;", false},
      // Waves 0..12.
      {MsgPlaySound, "12;0;0;", true},           {MsgPlaySound, "13;0;0;", false},
      {MsgPlaySound, "-1;0;0;", false},
      // Blocks 0..BlockCount-1 of this side's map (here ten).
      {MsgBlockDestroyed, "9;0;", true},         {MsgBlockDestroyed, "10;0;", false},
      {MsgBlockDestroyed, "-1;0;", false},
      // Fields that name nothing in a table take any value.
      {MsgTankMove, "0;-99999;2147483647;200;", true}, {MsgEngineOn, "12;", true},
      {MsgPlayerOut, "-3;", true},                {MsgPlayerBack, "7;", true},
      {MsgPause, "x;", true},                    {MsgPlaySound, "0;-70000;99999;", true},
      {MsgLevelFile, "", true},                  {MsgLevelFile, "x", true},
      // A player's slot 0..1, and what holds them: 0..2.
      {MsgPlayerDoing, "1;2;", true},             {MsgPlayerDoing, "2;1;", false},
      {MsgPlayerDoing, "-1;0;", false},           {MsgPlayerDoing, "0;3;", false},
      // Types the game does not use.
      {1, "0;", false}, {2, "0;", false}, {11, "0;", false}, {13, "0;", false}, {24, "0;", false},
      {29, "0;", false}, {-15, "0;", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Received(c.Type, c.Text).has_value(), c.Kept) << c.Type << " " << c.Text;
}

// A snapshot is read whole or not at all: every field there and whole,
// every count within its table, every slot within it, and the texts exactly
// as long as said.
TEST(Protocol, ASnapshotLargerThanTheTablesOrNotWholeIsRefused) {
  const std::string& ok = SmallSnapshotText;
  const std::size_t sizes = ok.find("2;1;1;2;15;4;");
  const auto withSizes = [&](const std::string& counts) { return ok.substr(0, sizes) + counts + ok.substr(sizes + 13); };
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = ok;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Counts past the tables, with records enough to fill them.
  std::string thirteenTanks = ok.substr(0, sizes) + "13;0;0;0;0;0;";
  for (int i = 0; i < 13; ++i) thirteenTanks += "2;1;0;0;40;40;1;2;5;0;0;0;0;";
  std::string map402 = ok.substr(0, sizes) + "0;0;0;402;0;0;";
  for (int i = 0; i < 402; ++i) map402 += "0;0;0;40;40;4;1;";
  std::string map401 = ok.substr(0, sizes) + "0;0;0;401;0;0;";
  for (int i = 0; i < 401; ++i) map401 += "0;0;0;40;40;4;1;";
  struct Case {
    const char* What;
    std::string Text;
    bool Kept;
  };
  const Case cases[] = {
      {"whole", ok, true},
      {"a full map", map401, true},
      {"thirteen tanks", thirteenTanks, false},
      {"402 blocks", map402, false},
      {"thirteen shots", withSizes("2;13;1;2;15;4;"), false},
      {"seven power-ups", withSizes("2;1;7;2;15;4;"), false},
      {"a count below 0", withSizes("-1;1;1;2;15;4;"), false},
      {"a name longer than a snapshot carries", withSizes("2;1;1;2;256;4;"), false},
      {"a name longer than the text", withSizes("2;1;1;2;15;40;"), false},
      {"bytes after the texts", ok + "x", false},
      {"the texts cut short", ok.substr(0, ok.size() - 1), false},
      {"a tank slot 12", replaced("7;4;320;96;", "12;4;320;96;"), false},
      {"a shot's owner 12", replaced("7;7;335;136;", "7;12;335;136;"), false},
      {"a power-up slot 6", replaced("2;5;100;50;", "6;5;100;50;"), false},
      {"a slot of the player who joins 2", "2" + ok.substr(1), false},
      {"a field not a number", replaced("149;", "1x9;"), false},
      {"an empty field", replaced("149;", ";"), false},
      {"a field past 32 bits", replaced("149;", "2147483648;"), false},
      {"nothing", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Received(MsgSnapshot, c.Text).has_value(), c.Kept) << c.What;
}

// The largest snapshot the tables allow, with wild values in every field,
// still goes in one message of the session.
TEST(Protocol, TheLargestSnapshotFitsOneMessage) {
  constexpr std::int32_t Wild = -2147483647;
  msg::Snapshot m;
  m.Head = {1, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild,
            Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild};
  m.Tanks.assign(TankSlots, {11, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild, Wild});
  m.Shots.assign(ShotSlots, {11, 11, Wild, Wild, Wild, Wild, Wild, Wild});
  m.PowerUps.assign(PowerUpSlots, {5, Wild, Wild, Wild, Wild, Wild});
  m.Blocks.assign(MaxBlocks, {Wild, Wild, Wild, Wild, Wild, Wild, Wild});
  m.LevelName = m.DifficultyText = std::string(5000, 'n');
  const std::vector<std::uint8_t> block = Encode(m);
  EXPECT_LE(block.size(), 60u * 1024);
  const std::optional<Message> back = DecodeBlock(block);
  ASSERT_TRUE(back);
  const auto& got = std::get<msg::Snapshot>(*back);
  EXPECT_EQ(got.LevelName.size(), std::size_t(MaxSnapshotTextBytes)) << "a long name is cut, not refused";
  EXPECT_EQ(got.Blocks, m.Blocks);
}

TEST(Protocol, TheBlockRangeFollowsTheMapHeldNow) {
  EXPECT_FALSE(Received(MsgBlockDestroyed, "0;0;", 0));
  EXPECT_TRUE(Received(MsgBlockDestroyed, "0;0;", 1));
  // However many blocks a count claims, the table holds 401.
  EXPECT_TRUE(Received(MsgBlockDestroyed, "400;0;", 5000));
  EXPECT_FALSE(Received(MsgBlockDestroyed, "401;0;", 5000));
  EXPECT_FALSE(Received(MsgBlockDestroyed, "0;0;", -3));
}

TEST(Protocol, FieldsAreReadByTheFieldRule) {
  // A field beyond the text reads as field 0; an unreadable one as 7.
  EXPECT_TRUE(*Received(MsgTankMove, "3;") == Message(msg::TankMove{3, 3, 3, 3}));
  EXPECT_TRUE(*Received(MsgTankMove, "3;x;40;") == Message(msg::TankMove{3, 7, 40, 3}));
  // The values the rule makes up are held to the ranges like any other:
  // the empty text names shot slot 7, but no power-up slot.
  EXPECT_TRUE(*Received(MsgShotGone, "") == Message(msg::ShotGone{7}));
  EXPECT_FALSE(Received(MsgPowerUpDropped, "a;"));
}

TEST(Protocol, ThePlayersTailGoesByTheSlotNotByTheLengthOfTheText) {
  using msg::TankSpawn;
  // A player's tank in the enemy's seven fields: the tail reads as field 0.
  EXPECT_TRUE(*Received(MsgTankSpawn, "1;400;440;1;1;2;0;") ==
              Message(TankSpawn{1, 400, 440, 1, 1, 2, 0, TankSpawn::PlayerTail{1, 1, 1}}));
  // An enemy in a player's ten fields: the tail is never read.
  EXPECT_TRUE(*Received(MsgTankSpawn, "2;0;0;1;1;2;1;7;3;10;") ==
              Message(TankSpawn{2, 0, 0, 1, 1, 2, 1, std::nullopt}));
}

}  // namespace
}  // namespace tl::test
