#include "enemy/ground/ground_walk.h"

#include "core/float_to_int.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/blocks/index/block_index.h"
#include "field/field_world.h"

namespace {

constexpr int16_t kEnemyBreakKind = 255;  // an enemy ran into the block
constexpr float kFootDepth = 40.0f;      // the feet stand 40 px below the position

struct Probes {
  EntityRect foot, wall, ground;
  bool groundBySolidType;  // moving left the ground ahead is asked its solid type
};

// The three probe rectangles at the walker's place of the moment, in whole
// world pixels.
Probes ProbesAt(const Enemy& e) {
  // A walker falling for ever ends up far beyond any int; its probes stay
  // at the range's end.
  const int32_t x = TruncToInt(e.x);
  const int32_t y = TruncToInt(e.y);
  const auto X = [x](int64_t d) { return SaturatingSum(x, d); };
  const auto Y = [y](int64_t d) { return SaturatingSum(y, d); };
  const EntityRect& r = e.hitRect;
  Probes p;
  p.foot = {X(r.left + 2), Y(r.top), X(r.right - 2), Y(r.top + 21)};
  if (e.facing == 1) {
    p.wall = {X(r.left), Y(r.top), X(r.left + 10), Y(r.top + 15)};
    p.ground = {X(r.left - 10), Y(r.bottom + 2), X(r.left), Y(r.bottom + 10)};
    p.groundBySolidType = true;
  } else {
    p.wall = {X(r.left + 5), Y(r.top), X(r.right - 1), Y(r.top + 15)};
    p.ground = {X(r.right + 5), Y(r.bottom + 5), X(r.right + 15), Y(r.bottom + 10)};
    p.groundBySolidType = false;
  }
  return p;
}

BlockArea AreaOf(const Probes& p) {
  return BlockArea::Of(p.foot).Union(BlockArea::Of(p.wall)).Union(BlockArea::Of(p.ground));
}

}  // namespace

GroundProbe ProbeGround(Enemy& walker, FieldWorld& field) {
  GroundProbe result;
  // Each block meets the probes where the blocks before it left the
  // walker, so the walk looks for the rest around its place of the moment.
  BlockIndex::Walk near(field.blockIndex, AreaOf(ProbesAt(walker)));
  while (Block* block = near.Next(AreaOf(ProbesAt(walker)))) {
    const EntityRect foot = ProbesAt(walker).foot;
    if (block->HitsSolidRect(foot.left, foot.top, foot.right, foot.bottom, 0)) {
      walker.y = block->y - kFootDepth;
      result.landed = true;
    }
    const Probes p = ProbesAt(walker);
    const int16_t wallType = block->SolidTypeAt(p.wall.left, p.wall.top, p.wall.right, p.wall.bottom);
    if (wallType != 0) {
      result.wall = true;
      // Block 76 is not solid by its own flags, so this runs only for one
      // whose solid flag something else has set.
      if (wallType == BlockType::Decoration) {
        block->Break(&field, kEnemyBreakKind, 0);
        result.broke = true;
      }
    }
    const bool ground =
        p.groundBySolidType
            ? block->SolidTypeAt(p.ground.left, p.ground.top, p.ground.right, p.ground.bottom) != 0
            : block->HitsSolidRect(p.ground.left, p.ground.top, p.ground.right, p.ground.bottom, 0);
    if (ground) result.ledge = false;
  }
  return result;
}

void StepAlongGround(Enemy& walker, const GroundProbe& probe) {
  if (probe.wall || probe.ledge) {
    walker.facing = walker.facing == 0 ? 1 : 0;
  } else {
    walker.x += walker.facing == 0 ? 1.0f : -1.0f;
  }
}
