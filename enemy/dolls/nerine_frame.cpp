// The doll-user's frame, in its fixed order: the boss gauge and the magic
// circle (neither while she waits for or starts her fight), the body, the
// stop under an open window, the aura, the state, the strike mark.
#include "enemy/boss_shared/boss_gauge.h"
#include "enemy/dolls/doll_behaviours.h"
#include "enemy/dolls/nerine.h"
#include "enemy/enemy.h"
#include "field/entity.h"
#include "field/field_world.h"

namespace {

bool BeforeTheFight(const Enemy& n) {
  return n.state == EnemyState::WaitForEvent || n.state == EnemyState::EventFight;
}

}  // namespace

bool UpdateNerine(Enemy& n, FieldWorld& field) {
  if (!BeforeTheFight(n)) {
    WriteBossGauge(n, field);
    nerine::DrawCircle(n, field);
  }
  nerine::DrawBody(n, field);
  if (!IsFieldRunning(field)) return false;
  if (n.pose != static_cast<int16_t>(nerine::Pose::Defeated) && !BeforeTheFight(n)) nerine::DrawAura(n);
  if (n.state == EnemyState::Dying) nerine::Die(n, field);
  else nerine::Fight(n, field);
  n.DrawStrikeMark(5, 15);
  return true;
}
