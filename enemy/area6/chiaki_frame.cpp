// Chiaki's frame: the boss gauge once the fight runs, the drawing, the
// stop under a window, gravity on solid blocks (without snapping to them),
// the states, the strike mark, then the common tail. The waiting, the
// start, the pause and the defeat are here; the attacks have their file.
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/area6/area6_behaviours.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/area6/chiaki_boss.h"
#include "enemy/boss_shared/boss_gauge.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"

namespace chiaki_boss {
namespace {

constexpr float kFallStep = 0.4f;
constexpr float kFallLimit = 9.0f;
constexpr int16_t kWait = 60;  // the start and the pause: frames less one
constexpr int16_t kWhiteOutFrame = 180;

// The gauge shows this boss only once the fight runs: not on the creation
// frame either, which would leave it standing through the wait.
void WriteGauge(const Enemy& c, FieldWorld& field) {
  if (c.state == state::Created || c.state == state::Waiting || c.state == state::Starting) return;
  WriteBossGauge(c, field);
}

void Gravity(Enemy& c, FieldWorld& field) {
  if (c.flagA != 0) return;
  c.flagB = 0;
  if (c.fallSpeed < kFallLimit) c.fallSpeed += kFallStep;
  if (area6::FirstBlockUnder(c, field, false) != nullptr) c.flagB = 1;
  if (c.flagB != 0) {
    c.fallSpeed = 0.0f;
  } else {
    c.y += c.fallSpeed;
  }
}

void Starting(Enemy& c) {
  c.invulnerable = 0;
  ++c.timerB;
  if (c.timerB <= kWait) return;
  c.timerB = 0;
  c.state = state::Pause;
  SetPose(c, Pose::Idle);
}

void Pause(Enemy& c, FieldWorld& field) {
  c.FacePlayer(field, 20.0f);
  ++c.timerB;
  if (c.timerB <= kWait) return;
  c.timerA = c.timerB = c.timerC = 0;
  c.state = state::Attacking;
}

void Defeated(Enemy& c, FieldWorld& field) {
  if (c.timerE == 0) {
    c.pose = static_cast<int16_t>(Pose::Defeated);  // the frame counter kept
    c.fallSpeed = 0.0f;
    // Draws below 50 voice 52, 50 to 99 voice 54.
    PlayOneOfTwoVoices(54, 52, VoiceTableKind::Second, Game(), false, 50, 50);
  }
  // The count stops after the white-out's frame, so a field still running
  // much later never starts it again.
  if (c.timerE <= kWhiteOutFrame) ++c.timerE;
  if (c.timerE == kWhiteOutFrame) {
    field.StartWhiteOut();
  }
}

}  // namespace

void SetPose(Enemy& c, Pose pose) { c.SetPose(static_cast<int16_t>(pose), true); }

}  // namespace chiaki_boss

bool UpdateChiaki(Enemy& c, FieldWorld& field) {
  using namespace chiaki_boss;
  WriteGauge(c, field);
  Draw(c, field);
  if (!IsFieldRunning(field)) return false;
  Gravity(c, field);
  switch (c.state) {
    case state::Created:
      c.state = state::Waiting;
      SetPose(c, Pose::Idle);
      c.invulnerable = 1;
      break;
    case state::Waiting:
      break;  // until the event starts the fight
    case state::Starting:
      Starting(c);
      break;
    case state::Pause:
      Pause(c, field);
      break;
    case state::Attacking:
      Attack(c, field);
      break;
    case state::Defeated:
      Defeated(c, field);
      break;
    default:
      break;  // a state an event set: only the drawing and the mark
  }
  c.DrawStrikeMark(5, 15);
  return true;
}
