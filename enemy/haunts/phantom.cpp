// The phantom (70): a large ghost that stays where it was placed, notices
// the player in two steps, turns to them and hurts only by touch.
#include "core/float_to_int.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/haunts/haunt_behaviours.h"
#include "field/field_world.h"
#include "player/player.h"

namespace {

constexpr int kSheet = 95;
constexpr int16_t kFadeStep = 3;
constexpr int16_t kFadeEnd = 253;

namespace PhantomState {
constexpr uint8_t Unaware = 0;
constexpr uint8_t Noticing = 1;
constexpr uint8_t Aware = 2;
}  // namespace PhantomState

bool Sees(Enemy& e, FieldWorld& field, int range, int halfAngle) {
  return e.CanSeePlayerInCone(field, TruncToInt(e.x), TruncToInt(e.y), range, halfAngle);
}

}  // namespace

bool UpdatePhantom(Enemy& e, FieldWorld& field) {
  DrawEnemyCellUnmirrored(e, EnemySprite(kSheet), 0, 0, 113, 143, -56, -72);
  if (!IsFieldRunning(field)) return false;
  switch (e.state) {
    case EnemyState::New:
      e.state = PhantomState::Unaware;
      break;
    case PhantomState::Unaware:
      if (Sees(e, field, 500, 90)) e.state = PhantomState::Noticing;
      break;
    case PhantomState::Noticing:
      if (Sees(e, field, 350, 80)) e.state = PhantomState::Aware;
      break;
    case PhantomState::Aware:
      // Its look turns; the angle its cone uses stays.
      if (Sees(e, field, 400, 80)) {
        if (const Player* player = field.GetPlayer()) e.facing = e.x > player->x ? 1 : 0;
      }
      break;
    case EnemyState::Dying:
      // It sinks without fading.
      e.y += 0.5f;
      e.fadeAlpha = static_cast<int16_t>(e.fadeAlpha + kFadeStep);
      if (e.fadeAlpha >= kFadeEnd) e.dead = 1;
      break;
    default:
      break;
  }
  return true;
}
