/*
 * Adapts the main window's events to the game: each handler first passes the event to the game's
 * own handler for it, then reports it through Heard to the listener, if any, so a recorder sees
 * every event only after its effects. The constructor wires the messenger, the boxes and the game
 * together, then attaches the finished game.
 */
#include "play/assembly/game_assembly.h"

#include "play/key_handlers.h"
#include "play/messages_in.h"
#include "play/two_player.h"

namespace tl {

// Members are built in declaration order, Wire, Boxes, then G, so each one already exists when the
// next one takes it.
GameAssembly::GameAssembly(Platform p)
    : GameCore(p.Keys, p.SecondKeys),
      Wire(S, p.Net),
      Boxes(p.Boxes, Wire),
      G(GameOn(p.Display, p.Sound, Wire, p.Time, Boxes, *this)) {
  Attach(G);
}

void GameAssembly::DXDrawInitialize() {
  G.EnableFrameTimer(true);
  Heard({HandledEvent::DisplayOn});
}

void GameAssembly::DXDrawFinalize() {
  G.EnableFrameTimer(false);
  Heard({HandledEvent::DisplayOff});
}

void GameAssembly::Activate() {
  DXTimer.Activate(G.Now());
  Heard({HandledEvent::Activated});
}

void GameAssembly::Deactivate() {
  DXTimer.Deactivate();
  Heard({HandledEvent::Deactivated});
}

void GameAssembly::KeyDown(Key key, bool alt) {
  FormKeyDown(G, key, alt);
  Heard({HandledEvent::KeyDown, key, alt});
}

void GameAssembly::KeyUp(Key key) {
  FormKeyUp(G, key);
  Heard({HandledEvent::KeyUp, key});
}

void GameAssembly::KeyPress(char ch) {
  FormKeyPress(G, ch);
  Heard({HandledEvent::KeyPress, Key::Other, false, ch});
}

void GameAssembly::DXPlay1AddPlayer(const TDXPlayPlayer& player) {
  // Only the other player is announced, never this side's own.
  if (!player.Remote) return;
  OtherPlayerJoined(G, player.Name);
  Heard({.Type = HandledEvent::PlayerJoined, .Name = player.Name});
}

// Unlike joining, a departure is passed on whoever left.
void GameAssembly::DXPlay1DeletePlayer(const TDXPlayPlayer& player) {
  OtherPlayerLeft(G, player.Name);
  Heard({.Type = HandledEvent::PlayerLeft, .Name = player.Name});
}

void GameAssembly::DXPlay1Message(const TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size) {
  OnMessage(G, data, size, from.Name);
  Heard({HandledEvent::Message, Key::Other, false, 0, data, size});
}

void GameAssembly::DXPlay1BecomeHost() {
  BecomeHost(G);
  Heard({HandledEvent::BecameHost});
}

}  // namespace tl
