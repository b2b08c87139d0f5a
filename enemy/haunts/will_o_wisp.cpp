// The will-o'-wisp (69): a bobbing flame that faces the player and throws
// flame shards at them every 201 frames, three at a time from level 2 on.
#include "core/draw_helpers.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/haunts/haunt_behaviours.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind.h"

namespace {

// Draws a flickering flame and steps its behaviour. Each call draws by subState, the living or the
// dying look, and then, while the field runs, turns the flame to the player and steps the state,
// which sets the look for the next call. Both looks share one flame timer, while the volley clock
// runs only in the floating state.
constexpr int kSheet = 94;
constexpr int kCellWidth = 36;
constexpr int kCellHeight = 46;
constexpr uint8_t kDyingLook = 10;
constexpr int kVolleyPeriod = 200;   // the count runs 0..200
constexpr float kSpread = 0.785398f;  // 45 degrees

namespace WispState {
constexpr uint8_t Float = 1;
}  // namespace WispState

int Row(uint8_t level) {
  if (level == 2) return 46;
  if (level == 3) return 92;
  return 0;
}

// Seven frames a cell, starting from `first`: 0 for the living flame, 108 for the dying one. Timer
// 10 with 108 gives 144, which DrawCell divides by 36 into column 4.
int FlameColumn(int timer, int first) {
  if (timer < 7) return first;
  if (timer < 14) return first + 36;
  return first + 72;
}

void DrawCell(const Enemy& e, int column, int dx, int dy) {
  // Columns and rows are pixel offsets of 36 x 46 cells.
  DrawEnemyCell(e, EnemySprite(kSheet), column / kCellWidth, Row(e.level) / kCellHeight, kCellWidth, kCellHeight,
                -18 + dx, -23 + dy);
}

void Draw(Enemy& e) {
  if (e.subState == 0) {
    const int column = FlameColumn(e.timer, 0);
    DrawCell(e, column, 0, 0);
    // Four more passes over the base flame, each either shifted a little and additive or plain,
    // make it flicker; the plain draw after them keeps the shape clear.
    for (int pass = 1; pass < 5; ++pass) {
      if (KitRandom(10) < 5) {
        SetAddBlend(196);
        const int dx = KitRandom(6) - 3;
        const int dy = KitRandom(6) - 3;
        DrawCell(e, column, dx, dy);
      } else {
        DrawCell(e, column, 0, 0);
      }
      ResetBlend();
    }
    DrawCell(e, column, 0, 0);
  } else if (e.subState == kDyingLook) {
    // The last picture is drawn at auxTimer 100 with a blend of 55, in the same call that marks
    // the flame dead.
    SetAlphaBlend(255 - 2 * e.auxTimer);
    DrawCell(e, FlameColumn(e.timer, 108), 0, 0);
    ResetBlend();
  }
}

void StepFlame(Enemy& e) {
  if (++e.timer >= 21) e.timer = 0;
}

void Volley(Enemy& e, FieldWorld& field) {
  const float a = AngleToPlayer(e);
  const auto shard = [&](float angle) {
    field.SpawnBullet(BulletKind::FireShard, e.x, e.y, angle, 4.0f, 1, 1.01f, 0, 0.0f, 0.0f);
  };
  shard(a);
  if (e.level > 1) {
    shard(a + kSpread);
    shard(a - kSpread);
  }
}

}  // namespace

bool UpdateWillOWisp(Enemy& e, FieldWorld& field) {
  WillOWispSlots slots(e);
  Draw(e);
  if (!IsFieldRunning(field)) return false;
  e.facing = FacingTowardPlayer(e, field);  // its cone's angle stays
  e.DrawStrikeMark(15, 20);
  switch (e.state) {
    case EnemyState::New:
      e.subState = 0;
      e.state = WispState::Float;
      break;
    case EnemyState::Dying:
      e.subState = kDyingLook;
      StepFlame(e);
      if (++e.auxTimer > 100) e.dead = 1;
      break;
    case WispState::Float:
      StepFlame(e);
      e.Wobble();
      // The clock is raised before the test for 0, so a fresh clock does not fire at once; the
      // volley comes when count 201 wraps.
      if (++slots.volleyClock > kVolleyPeriod) slots.volleyClock = 0;
      if (slots.volleyClock == 0) Volley(e, field);
      break;
    default:
      break;
  }
  return true;
}
