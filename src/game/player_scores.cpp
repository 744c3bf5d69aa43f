/*
 * Turns kills, broken blocks, shots and mines into a player's LevelScore and counters. Scorer
 * returns a player only for a slot played here, so every function leaves other slots untouched.
 */
#include "game/player_scores.h"

#include "game/game_state.h"
#include "game/tank_kinds.h"

namespace tl {

namespace {

TPlayer* Scorer(GameState& s, int slot) { return PlayedHere(s, slot) ? &s.Player(slot) : nullptr; }

std::int32_t* BlockCounter(TPlayer& p, std::uint8_t kind) {
  switch (kind) {
    case BlockStone: return &p.StonesDestroyed;
    case BlockBrick: return &p.BricksDestroyed;
    case BlockBridge: return &p.BridgesDestroyed;
    // Only stone, brick and bridge are counted. For any other kind, CreditBlock adds neither a
    // count nor points.
    default: return nullptr;
  }
}

}  // namespace

void CreditKill(GameState& s, int shooter, std::uint8_t tankKind) {
  if (TPlayer* p = Scorer(s, shooter)) p->LevelScore += TankPoints(tankKind);
}

void CreditBlock(GameState& s, int shooter, std::uint8_t blockKind) {
  TPlayer* p = Scorer(s, shooter);
  if (!p) return;
  if (std::int32_t* count = BlockCounter(*p, blockKind)) {
    *count += 1;
    p->LevelScore += BlockPoints(blockKind);
  }
}

void ChargeShot(GameState& s, int slot) {
  if (TPlayer* p = Scorer(s, slot)) {
    // Shots and mines each take a point with no floor, so LevelScore can drop below zero.
    p->LevelScore -= 1;
    p->ShotsFired += 1;
  }
}

void ChargeMine(GameState& s, int slot) {
  if (TPlayer* p = Scorer(s, slot)) p->LevelScore -= 1;
}

}  // namespace tl
