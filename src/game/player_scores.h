#pragma once
// What a player earns and pays: each rule written once, for the player of a
// slot. A slot whose player is not played here is left alone: over the
// network the other side counts its own player's points.
#include <cstdint>

namespace tl {
struct GameState;

// A tank destroyed by the player's shot or mine.
void CreditKill(GameState& s, int shooter, std::uint8_t tankKind);
// A stone, brick or bridge broken by the player's shot: counted by its kind, and its points.
void CreditBlock(GameState& s, int shooter, std::uint8_t blockKind);
// Every shot costs its player a point and counts as fired.
void ChargeShot(GameState& s, int slot);
// Every mine laid costs its player a point.
void ChargeMine(GameState& s, int slot);

}  // namespace tl
