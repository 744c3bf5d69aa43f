/*
 * Forwards each Hooks call from the game core to the level layer's free function of the same name,
 * passing the Game given to Attach. Attach must come first, since every forwarder dereferences
 * game_, which starts null.
 */
#include "levels/level_flow.h"

#include "game/game.h"
#include "levels/game_flow.h"
#include "levels/level_loader.h"
#include "levels/players.h"

namespace tl {

void LevelFlow::LoadLevel(const std::string& fileName) { tl::LoadLevel(*game_, fileName); }
void LevelFlow::NewGame() { tl::NewGame(*game_); }
void LevelFlow::LevelWon() { tl::LevelWon(*game_); }
void LevelFlow::PlacePlayerTank(int slot, int x, int y) { tl::PlacePlayerTank(*game_, slot, x, y); }
void LevelFlow::LoseLocalTank(int slot) { tl::LoseLocalTank(*game_, slot); }
void LevelFlow::HomeLost() { tl::HomeLost(*game_); }
void LevelFlow::ContinueAfterOut(int slot) { tl::ContinueAfterOut(*game_, slot); }
void LevelFlow::EndGameOfTwoHere() { tl::EndGameOfTwoHere(*game_); }

}  // namespace tl
