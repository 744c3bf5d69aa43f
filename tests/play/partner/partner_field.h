#pragma once
// A field set up by hand for the partner to look at: a level in play with
// two players at this computer, player 2 the partner, both tanks on their
// start places facing up, nothing else on the field.
#include <cstdint>

#include "game/tank_kinds.h"
#include "levels/block_kinds.h"
#include "play/partner/field_view.h"
#include "play/partner/motion.h"

namespace tl::test {

struct PartnerField {
  GameState S;
  partner::FieldView View;
  partner::Motion Watch;

  PartnerField() {
    S.SinglePlayer = false;
    S.IsHost = true;
    S.SameComputer = true;
    S.ComputerPartner = true;
    S.Playing = true;
    S.Local().Lives = S.Other().Lives = 3;
    Put(0, 200, 440, DirUp);
    Put(1, 400, 440, DirUp);
  }
  TTank& Put(int slot, std::int32_t x, std::int32_t y, std::uint8_t dir, std::uint8_t kind = KindSmall) {
    TTank& t = S.Tanks[std::size_t(slot)];
    EnterTank(t, kind, x, y, StartingValues[kind], false, dir);
    return t;
  }
  TTank& Own() { return S.Tanks[1]; }
  void Block(std::uint8_t kind, std::int32_t x, std::int32_t y) { S.Blocks[std::size_t(S.BlockCount++)] = MapBlock(kind, x, y); }
  // A row of blocks of a kind from x0 to x1 (exclusive), a block's width apart.
  void Row(std::uint8_t kind, std::int32_t x0, std::int32_t x1, std::int32_t y) {
    for (std::int32_t x = x0; x < x1; x += BlockKinds[kind].Width) Block(kind, x, y);
  }
  // A shot in flight, as its owner fired it.
  void Shot(int owner, std::int32_t x, std::int32_t y, std::uint8_t dir, std::int32_t speed = 5) {
    TShot& shot = S.Shots[std::size_t(owner)];
    shot = TShot{x, y, 10, 10, speed, AmmoNormal, owner >= FirstEnemySlot, owner, true, dir};
    S.Tanks[std::size_t(owner)].ShotInFlight = true;
  }
  // The partner looks: what it sees, and how things moved since it last looked.
  partner::FieldView& Look() {
    partner::LookAtField(S, 1, 0, View);
    Watch.Watch(View);
    return View;
  }
};

}  // namespace tl::test
