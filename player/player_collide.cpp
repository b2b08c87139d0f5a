// Block collision after a move in one direction, and the jump.
#include "core/sound.h"
#include "field/blocks/index/block_index.h"
#include "player/player.h"
#include "player/player_support.h"

using player_support::Effect;

namespace {

bool IsSinkingPlatform(int16_t type) { return type >= 140 && type <= 142; }

}  // namespace

void Player::CollideBlocks(FieldWorld* scene, int mode) {
  if (intangible) return;
  auto landOn = [&](Block& block) {
    y = block.y - static_cast<float>(hitRect.bottom);
    jumping = 0;
    jumpSpent = 0;
    highJumpArmed = 0;
    standing = 1;
    flying = 0;
    fallSpeed = 0.0f;
    jumpPower = 0.0f;
    block.stoodOn = 1;
    block.PressSwitch(scene);
  };
  // Every linked block in list order, as the other readers of the list see
  // it; a block that died this frame leaves only at the next block walk.
  // Each block meets the feet and body where they are after the blocks
  // before it moved the player, so the walk looks for the rest around the
  // player's place of the moment.
  auto around = [&] { return BlockArea::Of(GetBodyRect()).Union(BlockArea::Of(GetHitRect())); };
  BlockIndex::Walk near(scene->blockIndex, around());
  while (Block* entry = near.Next(around())) {
    Block& block = *entry;
    if (block.platform && !climbing) {
      const EntityRect feet = GetBodyRect();
      if (block.PlatformOverlaps(feet.left, feet.top, feet.right, feet.bottom)) {
        if (mode == 3) landOn(block);
        if (IsSinkingPlatform(block.type)) block.subState = 1;
      }
    }
    const EntityRect body = GetHitRect();
    if (!block.solid || !block.HitsSolidRect(body.left, body.top, body.right, body.bottom, 0)) continue;
    const EntityRect edges = block.GetHitRectOffsets();
    switch (mode) {
      case 2:
        y = block.y + static_cast<float>(edges.bottom) + 25.0f;
        jumpSpent = 1;
        fallSpeed = 0.0f;
        jumpPower = 0.0f;
        break;
      case 3:
        landOn(block);
        if (block.type >= 140 && block.type <= 145) block.subState = 1;
        break;
      case 1:
        x = block.x + static_cast<float>(edges.right) + 15.0f;
        pushRight = 0.0f;
        pushLeft = 0.0f;
        break;
      case 0:
        x = block.x - static_cast<float>(edges.left) - 15.0f;
        pushRight = 0.0f;
        pushLeft = 0.0f;
        break;
      default:
        break;
    }
  }
}

void Player::Jump(FieldWorld* scene, float power) {
  if (jumping) {
    const float limit = highJumpArmed ? 20.0f : 17.0f;
    if (jumpPower < limit) jumpPower += 1.0f;
    CollideBlocks(scene, 2);
    return;
  }
  if (jumpLatch) return;
  if (highJumpArmed) {
    if (flightExhausted) return;
    DrainFlightGauge(100);
    Effect(scene, ExplosionType::JumpRing, x, y);
    PlaySound(SoundEffect::HJump1);
  }
  fallSpeed = 0.0f;
  jumping = 1;
  jumpPower = highJumpArmed ? 20.0f : power;
  CollideBlocks(scene, 2);
}
