/*
 * Types letters through FormKeyPress into the game's cheat buffer, presses Enter through
 * FormKeyDown and reads what happened to the own tank and the home base. Effect gathers the values
 * a code may change, so one comparison covers them all. Enter with a known code applies it and
 * marks the game cheated. Enter with no code is the host's continue: it sets StartRequested and
 * sends one message.
 */
#include <gtest/gtest.h>

#include "play/protocol.h"
#include "play/cheat_codes.h"
#include "play/key_handlers.h"
#include "support/rules_rig.h"

namespace tl::test {
namespace {

void Type(RulesRig& rig, const std::string& text) {
  for (char ch : text) FormKeyPress(rig.G, ch);
}

// What a code did to the own tank and the home base.
struct Effect {
  std::int32_t Armour, Speed, ShotSpeed, HomeShield;
  std::uint8_t Terrain, AmmoKind;
  bool operator==(const Effect&) const = default;
};
Effect EffectOf(const RulesRig& rig) {
  const TTank& own = rig.S.Tanks[std::size_t(rig.S.LocalPlayer)];
  return {own.Armour, own.Speed, own.ShotSpeed, rig.S.HomeShield, own.Terrain, own.AmmoKind};
}
void SetUpOwnTank(RulesRig& rig) {
  TTank& own = rig.S.Tanks[std::size_t(rig.S.LocalPlayer)];
  own.Armour = 1;
  own.Speed = 2;
  own.ShotSpeed = 5;
  own.Terrain = TerrainHover;
  own.AmmoKind = AmmoNormal;
}
// These match what SetUpOwnTank sets, with the home shield at 0, so a case without a code expects
// nothing changed.
constexpr Effect None{1, 2, 5, 0, TerrainHover, AmmoNormal};

TEST(CheatCodes, TypedInAnyCaseThenEnter) {
  struct Case {
    const char* Typed;
    Effect After;
    bool Cheated;
    bool Continues;
  };
  const Case cases[] = {
      {"KVRT", {4, 2, 5, 0, 2, AmmoNormal}, true, false},
      {"plumbrax", {1, 2, 5, 30, TerrainHover, AmmoNormal}, true, false},
      {"GrUf", {1, 2, 10, 0, TerrainHover, AmmoHard}, true, false},
      {"zoLTY", {1, 4, 5, 0, TerrainHover, AmmoNormal}, true, false},
      // Digits, blanks and punctuation outside 65..122 are never collected.
      {"1 z-o l.t!y9", {1, 4, 5, 0, TerrainHover, AmmoNormal}, true, false},
      // Letters before a code spoil it; so do the six characters between Z and a.
      {"xkvrt", None, false, true},
      {"kvrt_", None, false, true},
      {"kvr", None, false, true},
      {"", None, false, true},
  };
  for (const Case& c : cases) {
    RulesRig rig;
    // A host in a game of more than one player, so the continue that Enter gives without a code
    // goes out on the wire.
    rig.S.SinglePlayer = false;
    rig.S.IsHost = true;
    SetUpOwnTank(rig);
    Type(rig, c.Typed);
    FormKeyDown(rig.G, Key::Enter, false);
    EXPECT_EQ(EffectOf(rig), c.After) << c.Typed;
    EXPECT_EQ(rig.S.Cheated, c.Cheated) << c.Typed;
    EXPECT_EQ(rig.S.StartRequested, c.Continues) << c.Typed;
    // A code acts only here: nothing is sent; no code is the host's continue.
    EXPECT_EQ(rig.Net.Sent.size(), c.Continues ? 1u : 0u) << c.Typed;
    EXPECT_EQ(rig.S.CheatBuffer, "") << c.Typed;
  }
}

TEST(CheatCodes, NivakoClearsTheMark) {
  RulesRig rig;
  Type(rig, "kvrt");
  FormKeyDown(rig.G, Key::Enter, false);
  ASSERT_TRUE(rig.S.Cheated);
  Type(rig, "Nivako");
  FormKeyDown(rig.G, Key::Enter, false);
  EXPECT_FALSE(rig.S.Cheated);
  EXPECT_FALSE(rig.S.StartRequested);
  // The armour stays: NIVAKO takes back only the mark.
  EXPECT_EQ(rig.S.Tanks[0].Armour, 4);
}

TEST(CheatCodes, AssignedNotAddedAndWrittenToTheOwnSlot) {
  RulesRig rig;
  rig.S.LocalPlayer = 1;
  for (int i = 0; i < 2; ++i) {
    Type(rig, "ZOLTY");
    FormKeyDown(rig.G, Key::Enter, false);
  }
  EXPECT_EQ(rig.S.Tanks[1].Speed, 4);
  // Slot 0 is not the own tank here. ZOLTY set the speed to 4 twice and it stays 4, not 8.
  EXPECT_EQ(rig.S.Tanks[0].Speed, 0);
}

TEST(CheatCodes, EnterOnceFirstEmptiesASpoiltBuffer) {
  RulesRig rig;
  Type(rig, "hjk");
  FormKeyDown(rig.G, Key::Enter, false);
  // The first Enter found no code and asked to continue; clearing that lets the second Enter be
  // judged on its own.
  rig.S.StartRequested = false;
  Type(rig, "gruf");
  FormKeyDown(rig.G, Key::Enter, false);
  EXPECT_EQ(rig.S.Tanks[0].AmmoKind, AmmoHard);
  EXPECT_FALSE(rig.S.StartRequested);
}

TEST(CheatCodes, AVeryLongRunOfLettersStaysSpoilt) {
  RulesRig rig;
  // The buffer is held to CheatBufferLimit, and the run of letters stays in front of gruf and
  // spoils it, so Enter is a continue.
  Type(rig, std::string(100000, 'a'));
  EXPECT_LE(rig.S.CheatBuffer.size(), CheatBufferLimit);
  Type(rig, "gruf");
  FormKeyDown(rig.G, Key::Enter, false);
  EXPECT_EQ(rig.S.Tanks[0].AmmoKind, AmmoNormal);
  EXPECT_TRUE(rig.S.StartRequested);
  EXPECT_EQ(rig.S.CheatBuffer, "");
}

}  // namespace
}  // namespace tl::test
