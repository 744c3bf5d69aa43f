// What the host sends of a level file: the file as it is, or, when it is too
// large for one message, the level it holds written out afresh; and what the
// joining side says of one it cannot read.
#include "play/level_travel.h"

#include <gtest/gtest.h>

#include "levels/ini_file.h"
#include "levels/level_data.h"
#include "levels/level_fixture.h"
#include "play/messages_in.h"
#include "play/protocol.h"
#include "play/two_player.h"
#include "support/rules_rig.h"

namespace tl::test {
namespace {

TEST(LevelTravel, AFileGoesAsItIsAndAHugeOneAsTheLevelItHolds) {
  LevelDir dir;
  const std::string small = "[LevelInfo]\r\nName=Moat\r\n[Wall0]\r\nWallType=3\r\nTop=200\r\nLeft=40\r\n";
  EXPECT_EQ(LevelTextToSend(dir.WriteLevel(1, small)), small);
  EXPECT_EQ(LevelTextToSend(dir.LevelPath(9)), "");  // missing: the default level on both sides

  // Comments nobody reads make the file larger than a message; the level in it still travels whole.
  std::string huge = "[LevelInfo]\nName=Padded\nSmallTanks=2\n";
  for (int i = 0; i < 3000; ++i) huge += "; a remark the reader passes over, line " + std::to_string(i) + "\n";
  for (int i = 0; i < 401; ++i)
    huge += "[Wall" + std::to_string(i) + "]\nWallType=4\nTop=" + std::to_string(20 * (i / 32)) +
            "\nLeft=" + std::to_string(20 * (i % 32)) + "\n";
  ASSERT_GT(huge.size(), MaxLevelTravelBytes);
  const std::string sent = LevelTextToSend(dir.WriteLevel(2, huge));
  EXPECT_LE(sent.size(), MaxLevelTravelBytes);
  EXPECT_EQ(ReadLevelData(IniFile::FromText(sent)).Level, ReadLevelData(IniFile::FromText(huge)).Level);
}

// A level from the host that cannot be read is named as the host's, by its
// number; a file of this side's own is named as it always was.
TEST(LevelTravel, AnUnreadableLevelFromTheHostIsNamedAsTheHostsByNumber) {
  LevelDir dir;
  dir.WriteLevel(2, "[LevelInfo]\nName=Mine\nSmallTanks=lots\n");
  RulesRig join(dir.ProgramDir());
  StartTwoPlayer(join.G, false);
  const auto receive = [&](const auto& record) {
    const std::vector<std::uint8_t> block = Encode(record);
    OnMessage(join.G, block.data(), block.size(), "Anna");
  };
  receive(msg::LevelFile{3, "[LevelInfo]\nName=Theirs\nSmallTanks=many\n"});
  receive(msg::NewGame{3});
  receive(msg::NewGame{2});  // no copy of the host's: this side's own file
  EXPECT_EQ(join.Boxes.Errors, (std::vector<std::string>{
                                   "The host's level 3 cannot be read: 'many' is not a valid integer value",
                                   "'lots' is not a valid integer value",
                               }));
  EXPECT_FALSE(join.S.LevelIntro);
}

}  // namespace
}  // namespace tl::test
