#pragma once

namespace tl {
struct Game;

// One tick of the frame timer: one world step and one painted frame.
void DXTimerTimer(Game& g);
// Every player's command of this tick, read once from the controls the
// screen listens to, as the tick begins.
void ReadCommands(Game& g);
// The one-second tick: frame interval, home shield, shot slot, power-ups, level time.
void Timer2Timer(Game& g);
// The end of the level intro: players and first enemies placed, play begins.
void StartLevelPlay(Game& g);
// The play screen: painting and world update interleaved.
void PlayTick(Game& g);
// The world's step within a play tick: enemies and shots (decided here on the
// deciding side, flown on as told on the joining side), then the other player.
void WorldUpdate(Game& g);

}  // namespace tl
