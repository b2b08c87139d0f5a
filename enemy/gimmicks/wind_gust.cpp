// The wind gust (18): an invisible area that pushes the player one way and
// shows wind streaks crossing it.
#include "core/progress_rules.h"
#include "enemy/gimmicks/gimmick_behaviours.h"
#include "enemy/gimmicks/gimmick_support.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace {

constexpr uint8_t kBlowing = 0;
constexpr int16_t kWindproofAccessory = 20;
constexpr int16_t kTimerCycle = 100;
constexpr int16_t kStreakEvery = 15;
constexpr int kDefaultWidth = 80;  // a width byte of 0 or 1

enum class WindDirection : uint8_t { Right = 0, Left = 1, Up = 2, Down = 3 };

// Both bytes multiply, so 20 and 10 make a gust 200 long; the hit rectangle and the streak use the
// same product.
int Length(const Enemy& wind) { return wind.spawnParams[4] * wind.spawnParams[6]; }

int Width(const Enemy& wind) {
  const int w = wind.spawnParams[7];
  return w <= 1 ? kDefaultWidth : w;
}

// Length runs along the wind and width across it: 200 by 80 gives (0, 0, 200, 80) for Right and
// (0, 0, 80, 200) for Down. A facing above 3 matches no case and leaves the rectangle as it was.
void SetRect(Enemy& wind) {
  const int l = Length(wind);
  const int w = Width(wind);
  switch (WindDirection(wind.facing)) {
    case WindDirection::Right: wind.SetHitRect(0, 0, l, w); break;
    case WindDirection::Left: wind.SetHitRect(-l, 0, gimmicks::kCell, w); break;
    case WindDirection::Up: wind.SetHitRect(0, -l, w, gimmicks::kCell); break;
    case WindDirection::Down: wind.SetHitRect(0, 0, w, l); break;
  }
}

void Push(const Enemy& wind, Player& player) {
  const float amount = float(wind.spawnParams[5]) * 0.5f;
  switch (WindDirection(wind.facing)) {
    case WindDirection::Up: player.SetWindUp(amount); break;
    case WindDirection::Down:
      // The downward push asks that `standing` is 0; the other three directions push whatever its
      // value.
      if (player.standing == 0) player.SetWindDown(amount);
      break;
    case WindDirection::Right: player.SetWindRight(amount); break;
    case WindDirection::Left: player.SetWindLeft(amount); break;
  }
}

// The streak's random offset uses the width byte as stored, not the 80 that
// 0 and 1 stand for.
void Streak(const Enemy& wind, FieldWorld& field) {
  const int spread = wind.spawnParams[7];
  float sx = wind.x;
  float sy = wind.y;
  const WindDirection direction = WindDirection(wind.facing);
  if (direction == WindDirection::Right || direction == WindDirection::Left) {
    sy += float(KitRandom(spread));
  } else {
    sx += float(KitRandom(spread));
  }
  field.SpawnExplosion(ExplosionType::Wind, sx, sy, float(wind.spawnParams[5]), 0.0f, Length(wind),
                       wind.facing, 0, 0);
}

// Counts the timer up before testing it, so streaks come at 15, 30 and so on to 90, then at the
// wrap to 0, ten frames after the last.
void Blow(Enemy& wind, FieldWorld& field) {
  if (!IsFieldRunning(field)) return;
  wind.timer = int16_t(wind.timer + 1);
  if (wind.timer >= kTimerCycle) wind.timer = 0;
  Player* player = field.GetPlayer();
  // The null test must stay first, since the overlap test dereferences the player.
  if (player != nullptr && gimmicks::PlayerOverlaps(wind, *player) && !IsAccessoryEquipped(kWindproofAccessory))
    Push(wind, *player);
  if (wind.timer % kStreakEvery != 0) return;
  Streak(wind, field);
}

}  // namespace

// The rectangle is set once, on the first update, and blowing starts on the next. A later change
// of facing would turn the push and the streaks but not the area.
bool UpdateWindGust(Enemy& wind, FieldWorld& field) {
  if (wind.state == EnemyState::New) {
    SetRect(wind);
    wind.state = kBlowing;
  } else if (wind.state == kBlowing) {
    Blow(wind, field);
  }
  return true;
}
