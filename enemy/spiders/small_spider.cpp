// The small spider (77), called in fours by the spider boss: it leaps out,
// runs along the floor at the speed p4 gives, turns at walls, and fades away
// after 500 frames. It draws from the boss's sheet of small spiders.
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/spiders/spider_behaviours.h"
#include "enemy/spiders/spider_cells.h"
#include "field/blocks/index/block_index.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace {

using spiders::small::kCell;
using spiders::small::kDyingCell;
using spiders::small::kRunCells;
using spiders::small::kSheet;
using Cell = spiders::Corner;

constexpr int kCellLeft = -20;

constexpr int16_t kDyingPose = 30;

// The run by Entity::frame: five frames a cell, the last from frame 15 on.
constexpr int16_t kFramesPerCell = 5;
constexpr int16_t kRunCycle = 20;

constexpr int kAfterImageBase = 64;
constexpr int kAfterImageRandom = 64;

constexpr float kGravity = 0.6f;
constexpr float kFeet = 40.0f;  // the position stands 40 px above the floor
constexpr float kWallReach = 40.0f;
constexpr float kWallLift = -2.0f;
constexpr float kJumpSpeed = 9.0f;
constexpr int16_t kLife = 500;
constexpr int16_t kFadeStep = 10;
constexpr int16_t kFadeEnd = 253;

// Run speeds by p4; any other value stands still.
float RunSpeed(uint8_t p4) {
  switch (p4) {
    case 0:
    case 3: return 5.0f;
    case 1:
    case 2: return 3.0f;
    default: return 0.0f;
  }
}

void DrawCell(const Enemy& e, Cell c) {
  DrawImageRectShaken(static_cast<float>(SaturatingSum(EnemyScreenX(e.x), kCellLeft)),
                      static_cast<float>(EnemyScreenY(e.y)), EnemySprite(kSheet), c.x, c.y, kCell, kCell, 1,
                      e.facing != 0 ? 1 : 0, 1);
}

Cell RunCell(int16_t frame) {
  if (frame < 0) return kRunCells[0];
  const int at = frame / kFramesPerCell;
  return kRunCells[at < 3 ? at : 3];
}

void Draw(const Enemy& e) {
  if (e.state == EnemyState::New) {
    const int passes = KitRandom(2) + 1;
    for (int pass = 0; pass < passes; ++pass) {
      if (pass > 0) SetAddBlend(kAfterImageBase + KitRandom(kAfterImageRandom));
      DrawCell(e, RunCell(e.frame));
      ResetBlend();
    }
  } else if (e.state == EnemyState::Dying) {
    SetAlphaBlend(255 - e.fadeAlpha);
    DrawCell(e, kDyingCell);
    ResetBlend();
  }
}

// Gravity, the floor and the walls: each solid block, in list order, may
// set the spider onto it and may stand in its way ahead.
void FallAndTurn(Enemy& e, FieldWorld& field) {
  SmallSpiderSlots slots(e);
  e.fallSpeed += kGravity;
  bool wall = false;
  const float reach = e.facing == 1 ? -kWallReach : kWallReach;
  const auto area = [&] {
    const EntityRect r = e.GetHitRect();
    const EntityRect moved = {SaturatingSum(r.left, TruncToInt(reach)), SaturatingSum(r.top, -2),
                              SaturatingSum(r.right, TruncToInt(reach)), r.bottom};
    return BlockArea::Of(r).Union(BlockArea::Of(moved));
  };
  BlockIndex::Walk near(field.blockIndex, area());
  while (Block* block = near.Next(area())) {
    if (!block->solid) continue;
    const EntityRect r = e.GetHitRect();
    if (block->HitsSolidRect(r.left, r.top, r.right, r.bottom, 0)) {
      slots.landed = 1;
      e.y = block->y - kFeet;
    }
    const EntityRect now = e.GetHitRect();
    if (block->OverlapsMovedRect(now.left, now.top, now.right, now.bottom, reach, kWallLift)) wall = true;
  }
  if (slots.landed != 0) {
    e.fallSpeed = 0.0f;
    e.velocityY = 0.0f;
  } else {
    e.y += e.fallSpeed - e.velocityY;
  }
  slots.landed = 0;
  if (wall) e.facing = e.facing == 0 ? 1 : 0;
}

void Run(Enemy& e) {
  SmallSpiderSlots slots(e);
  e.fadeAlpha = 0;
  ++slots.life;
  if (++e.frame >= kRunCycle) e.frame = 0;
  if (slots.life == 1) {
    e.velocityX = RunSpeed(e.spawnParams[4]);
    e.velocityY = kJumpSpeed;
  }
  if (e.facing == 1) e.x -= e.velocityX;
  else e.x += e.velocityX;
  if (slots.life > kLife) {
    e.state = EnemyState::Dying;
    e.SetPose(kDyingPose, true);
    e.fadeAlpha = 0;
  }
}

}  // namespace

bool UpdateSmallSpider(Enemy& e, FieldWorld& field) {
  Draw(e);
  if (!IsFieldRunning(field)) return false;
  FallAndTurn(e, field);
  if (e.state == EnemyState::New) {
    Run(e);
  } else if (e.state == EnemyState::Dying) {
    e.fadeAlpha = static_cast<int16_t>(e.fadeAlpha + kFadeStep);
    if (e.fadeAlpha >= kFadeEnd) e.dead = 1;
  }
  e.DrawStrikeMark(20, 20);
  return true;
}
