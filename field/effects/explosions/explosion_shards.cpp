// The shards of the menu and story scenes: the spirals circling out or
// around the player, and the shards floating over the screen.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/game_math.h"
#include "core/scene_base.h"
#include "field/effects/explosions/explosion_calls.h"
#include "field/effects/explosions/explosion_cases.h"
#include "field/effects/explosions/explosion_draw.h"
#include "platform/kit_graphics.h"

namespace {

using namespace explosion_grids;
using namespace explosion_calls;
using ET = ExplosionType;

// ---- Shard spirals (menu and story scenes) ----

// Types 64 and 65: a shard circling out (64) or around the player (65),
// leaving a trail of shards through its owner.
void ShardRing(Explosion& e, bool running, SceneBase* scene) {
  const bool aroundPlayer = Is(e, ET::ShardRing2);
  if (e.TakeFirstDraw()) e.speed = 5.0f;
  const GameState& game = Game();
  // At graphics level 0 the trail gets a shard at each call, at other levels only when count is
  // even. Without an owner there is no trail.
  if (e.owner != nullptr && (game.graphicsLevel == 0 || e.count % 2 == 0))
    e.owner->SpawnEffect(ToInt(ET::Shard), e.x, e.y, 0.0f, 0.0f, 0, 0);
  // The picture is turned 90 degrees from the direction angle vx, which is in degrees.
  const double angle = Radians(e.vx + 90.0f);
  const int X = EffectViewX(e);
  const int Y = EffectViewY(e);
  const CellRect cell = CellOf(kShard, 0);
  if (aroundPlayer) {
    const int red = 128 + KitRandom(127);
    const int green = 128 + KitRandom(127);
    const int blue = 128 + KitRandom(127);
    TintEffect(red, green, blue);
  }
  const double scale = aroundPlayer ? 1.5 : 1.0;
  DrawEffectCellCentred(kShard, cell, X, Y, scale, angle);
  SetAddBlend(255);
  DrawEffectCellCentred(kShard, cell, X, Y, scale, angle);
  ResetBlend();
  ResetEffectTint();
  if (!running) return;
  const float a = Radians(e.vx);
  const float r = e.scale;
  if (aroundPlayer) {
    // scene is used by type 65 alone and must not be null for it. Without a player the shard stays
    // where it is but keeps counting.
    if (const Player* player = scene->GetPlayer()) {
      e.x = player->x + std::cos(a) * 200.0f;
      e.y = player->y + std::sin(a) * 200.0f;
    }
  } else {
    // Here scale is the length of a step, not a size; it grows by 0.05 a frame, which widens the
    // circle into a spiral.
    e.x += std::cos(a) * r;
    e.y += std::sin(a) * r;
  }
  e.scale += 0.05f;
  // The turn starts at 5 degrees a frame and loses 0.02 each time. Type 64 ends while still
  // turning at about 2; type 65 reaches 0 after 250 steps and circles back for its last 50 or so.
  e.vx -= e.speed;
  while (e.vx < 0.0f) e.vx += 360.0f;
  e.speed -= 0.02f;
  AddTo(e.count, 1);
  if (e.count > (aroundPlayer ? 300 : 150)) {
    e.dead = 1;
    if (e.owner != nullptr) e.owner->SpawnEffect(ToInt(ET::Destroy), e.x, e.y, 0.0f, 0.0f, 0, 0);
  }
}

// ---- Floating shards (story scenes) ----

void FloatingShardEmitter(Explosion& e) {
  // The explosion's own count is the loop counter and is handed to the shards as 0 to 6. Without
  // an owner nothing is spawned, yet the emitter ends.
  for (e.count = 0; e.count < 7; AddTo(e.count, 1)) {
    const float x = static_cast<float>(KitRandom(1024));
    const float y = static_cast<float>(KitRandom(768));
    if (e.owner != nullptr) e.owner->SpawnEffect(ToInt(ET::FloatingShard), x, y, 0.0f, 0.0f, e.count, 0);
  }
  e.dead = 1;
}

// Wanders over the screen, fading; when it has faded it starts afresh at a
// random place. It never ends.
void FloatingShard(Explosion& e) {
  // Phase 0 asks for new random values, on the first call and after each fade.
  if (e.phase == 0) {
    e.scale = static_cast<float>(KitRandom(100) + 25) / 100.0f;
    e.count = static_cast<int16_t>(KitRandom(359));
    // frame is both lifetime and alpha: 300 to 500, less 5 a call, gives 60 to 100 calls.
    e.frame = static_cast<int16_t>(KitRandom(200) + 300);
    e.timer = static_cast<int16_t>(KitRandom(8) + 2);
    e.spin = KitRandom(1000);
    e.phase = 1;
  }
  AddTo(e.frame, -5);
  if (e.count >= 360) {
    // Wraps without advancing, so 361 becomes 1; otherwise the angle grows by 1 or 2 degrees.
    AddTo(e.count, -360);
  } else {
    AddTo(e.count, 1 + KitRandom(1));
  }
  const float c = DriftAngle(e);
  e.x += 0.5f * static_cast<float>(e.timer) * std::cos(c);
  // The doubled angle makes y swing twice for one swing of x, so the path loops instead of
  // circling.
  e.y += 0.5f * static_cast<float>(e.timer) * std::sin(2.0f * c);
  if (e.frame <= 0) {
    e.phase = 0;
    e.x = static_cast<float>(KitRandom(1024));
    e.y = static_cast<float>(KitRandom(768));
  }
  const CellRect cell = CellOf(kShard, 0);
  const double angle = EffectRadians(e.count);
  SetAlphaBlend(e.frame);
  // Draws trail entry 4 first and the shard itself last, so the later ones lie on top.
  for (int i = 4; i >= 0; --i)
    DrawEffectCellCentred(kShard, cell, Trunc(e.trail.x[i]), Trunc(e.trail.y[i]), e.scale, angle);
  DrawEffectCellCentred(kShard, cell, Trunc(e.x), Trunc(e.y), e.scale, angle);
  ResetBlend();
}

// The functions take different parameters; RoutedCase lets them share one table.
constexpr EffectCaseEntry kShardCases[] = {
    {ET::ShardRing, &RoutedCase<ShardRing>},
    {ET::ShardRing2, &RoutedCase<ShardRing>},
    {ET::FloatingShardEmitter, &RoutedCase<FloatingShardEmitter>},
    {ET::FloatingShard, &RoutedCase<FloatingShard>},
};

}  // namespace

std::span<const EffectCaseEntry> ShardCases() { return kShardCases; }
