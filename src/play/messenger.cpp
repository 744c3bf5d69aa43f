#include "play/messenger.h"

#include "game/game.h"
#include "game/game_state.h"
#include "media/session.h"
#include "media/sound_list.h"
#include "play/level_travel.h"
#include "play/protocol.h"
#include "play/snapshot.h"

namespace tl {

bool Messenger::TwoPlayer() const { return !s_.SinglePlayer; }
bool Messenger::Host() const { return !s_.SinglePlayer && s_.IsHost; }

// Two players at this computer have no one to tell.
template <class R>
void Messenger::Send(const R& record) {
  if (s_.SameComputer) return;
  const std::vector<std::uint8_t> block = Encode(record);
  net_.SendToOthers(block.data(), block.size());
}

void Messenger::SendTankMove(int slot) {
  const TTank& t = s_.Tanks[std::size_t(slot)];
  Send(msg::TankMove{slot, t.X, t.Y, t.Dir});
}

void Messenger::SendLevelScores() { Send(msg::LevelScores{s_.Local().LevelScore, s_.Local().TotalScore}); }

// The other side brings the enemy in facing down on the ground with plain
// ammunition; only the host's messages 0 tell it otherwise. A newcomer drives
// off the way its slot last faced, so one facing elsewhere is told at once.
void Messenger::EnemyEntered(int slot) {
  if (!Host()) return;
  const TTank& t = s_.Tanks[std::size_t(slot)];
  Send(msg::TankSpawn{slot, t.X, t.Y, t.Kind, t.Armour, t.Speed, t.CarriesPowerUp ? 1 : 0, std::nullopt});
  if (t.Dir != DirDown) SendTankMove(slot);
}

void Messenger::PlayerTankEntered(int slot) {
  if (!TwoPlayer()) return;
  const TTank& t = s_.Tanks[std::size_t(slot)];
  Send(msg::TankSpawn{slot, t.X, t.Y, t.Kind, t.Armour, t.Speed, t.CarriesPowerUp ? 1 : 0,
                      msg::TankSpawn::PlayerTail{t.Terrain, t.AmmoKind, t.ShotSpeed}});
}

void Messenger::TankTurned(int slot) {
  if (TwoPlayer()) SendTankMove(slot);
}

void Messenger::EngineStarted(int slot) {
  if (TwoPlayer()) Send(msg::EngineOn{slot});
}

// Sent on every such tick, not only on the change, with the tank where it stands.
void Messenger::EngineIdle(int slot) {
  if (!TwoPlayer()) return;
  Send(msg::EngineOff{slot});
  SendTankMove(slot);
}

// The ricochet the other side hears is panned where this side hears it.
void Messenger::TankHit(int slot) {
  if (!Host()) return;
  const TTank& t = s_.Tanks[std::size_t(slot)];
  Send(msg::PlaySound{WaveRicochet, 0, PanFor(t.X, t.Width)});
}

void Messenger::TankDestroyed(int slot, int shooter) {
  if (Host()) Send(msg::TankDestroyed{slot, shooter});
}

void Messenger::ShotFired(int slot) {
  if (!TwoPlayer()) return;
  const TShot& shot = s_.Shots[std::size_t(slot)];
  Send(msg::ShotFired{slot, slot, shot.X, shot.Y, shot.Speed, shot.Kind, shot.Dir, shot.FromEnemy ? 1 : 0});
}

void Messenger::ShotGone(int slot) {
  if (Host()) Send(msg::ShotGone{slot});
}

// Mines stay on the side that laid them: the other side never sees one. The
// tank a mine destroys on the host is told as a shot's victim is, with the
// mine's owner for the shooter, or the other side would keep it as a ghost.
void Messenger::MineWentOff(int mine, int slot) {
  if (Host()) Send(msg::TankDestroyed{slot, MineOwner(s_, mine)});
}

// The block's sound goes to the middle, wherever the block stands.
void Messenger::BlockHit(int) {
  if (Host()) Send(msg::PlaySound{WaveHard, 0, 0});
}

void Messenger::BlockDestroyed(int block, int shooter) {
  if (Host()) Send(msg::BlockDestroyed{block, shooter});
}

void Messenger::HomeDestroyed() {
  if (Host()) Send(msg::HomeDestroyed{});
}

void Messenger::PowerUpDropped(int index) {
  if (!Host()) return;
  const TPowerUp& p = s_.PowerUps[std::size_t(index)];
  Send(msg::PowerUpDropped{index, p.Kind, p.X, p.Y});
}

void Messenger::PowerUpTaken(int index, int slot) {
  if (TwoPlayer()) Send(msg::PowerUpTaken{index, slot});
}

// The level travels just before the message that has the other side load it.
void Messenger::SendLevelFile(std::int32_t level) {
  Send(msg::LevelFile{level, LevelTextToSend(LevelFileName(s_, level))});
}

void Messenger::NewGameStarted(std::int32_t level) {
  if (!Host()) return;
  SendLevelFile(level);
  Send(msg::NewGame{level});
}

void Messenger::LevelSkipped(std::int32_t level) {
  if (!Host()) return;
  SendLevelFile(level);
  Send(msg::NewGame{level});
}

void Messenger::LevelWon(std::int32_t nextLevel) {
  if (!Host()) return;
  SendLevelFile(nextLevel);
  Send(msg::LevelWon{nextLevel, 1});
}

void Messenger::ResultsShown() {
  if (Host()) SendLevelScores();
}

// The answer goes whatever the mode: only a message brings it about.
void Messenger::LevelScoresAnswered() { SendLevelScores(); }

void Messenger::Continued() {
  if (Host()) Send(msg::Continue{});
}

void Messenger::PlayerOut(int slot) {
  if (TwoPlayer()) Send(msg::PlayerOut{slot});
}

void Messenger::PlayerBack(int slot) {
  if (TwoPlayer()) Send(msg::PlayerBack{slot});
}

// The player who joined gets the game as it stands: the file of the level
// the next load reads (the one shown, or on the results the next), then the
// field. A game not yet begun needs neither file nor field, but the player
// learns which slot is theirs.
void Messenger::PlayerJoined(bool paused) {
  if (!Host()) return;
  const bool begun = s_.ShowResults || s_.GameOver || s_.LevelIntro || s_.Playing;
  if (begun) SendLevelFile(s_.LevelNumber);
  Send(TakeSnapshot(s_, paused));
}

// The other side hears what holds this side's player away from the field;
// from boxes one inside the other only the first and the last close.
void Messenger::BoxOpened(Doing what) {
  if (boxesOpen_++ == 0 && TwoPlayer()) Send(msg::PlayerDoing{s_.LocalPlayer, std::int32_t(what)});
}

// Back at the field: the other side learns where this side's tank stands,
// and whether it is on the move, for it stood still there meanwhile.
void Messenger::BoxClosed() {
  if (boxesOpen_ == 0 || --boxesOpen_ > 0 || !TwoPlayer()) return;
  const int own = s_.LocalPlayer;
  Send(msg::PlayerDoing{own, std::int32_t(Doing::Playing)});
  if (!LevelInPlay(s_) || !s_.Tanks[std::size_t(own)].Alive || s_.Local().Out) return;
  SendTankMove(own);
  if (s_.Local().EngineRunning) Send(msg::EngineOn{own});
}

// Pause, resume and chat go out in every mode; without a session they reach no one.
void Messenger::Paused(bool paused) { Send(msg::Pause{paused ? 1 : 0}); }

void Messenger::Taunted(int wave) {
  if (TwoPlayer()) Send(msg::PlaySound{wave, 0, 0});
}

void Messenger::ChatLine(const std::string& text) { Send(msg::Chat{text}); }

}  // namespace tl
