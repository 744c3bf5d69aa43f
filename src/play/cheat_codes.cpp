#include "play/cheat_codes.h"

#include "game/game.h"

namespace tl {

namespace {

struct CheatCode {
  const char* Word;
  void (*Apply)(GameState& s, TTank& own);
  bool Cheats;
};

// Values are assigned, not added: a code typed twice has the effect of one.
// Terrain 2 is plain ground driving, so KVRT also ends hovering.
constexpr CheatCode Codes[] = {
    {"NIVAKO", [](GameState&, TTank&) {}, false},
    {"KVRT", [](GameState&, TTank& own) { own.Terrain = 2; own.Armour = 4; }, true},
    {"PLUMBRAX", [](GameState& s, TTank&) { s.HomeShield = 30; }, true},
    {"GRUF", [](GameState&, TTank& own) { own.ShotSpeed = 10; own.AmmoKind = AmmoHard; }, true},
    {"ZOLTY", [](GameState&, TTank& own) { own.Speed = 4; }, true},
};

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

void CollectCheatLetter(std::string& buffer, char ch) {
  if (ch < 65 || ch > 122) return;
  if (buffer.size() < CheatBufferLimit) buffer.push_back(ch);
}

bool ApplyCheatCode(Game& g) {
  GameState& s = g.S;
  const std::string typed = UpperCase(s.CheatBuffer);
  for (const CheatCode& code : Codes) {
    if (typed != code.Word) continue;
    // The codes act on this side's own tank, on the field or not.
    code.Apply(s, s.Tanks[std::size_t(s.LocalPlayer)]);
    s.Cheated = code.Cheats;
    return true;
  }
  return false;
}

}  // namespace tl
