// Akari's seven attacks. Above half her hit points she picks one of the
// first five at random; from half down a cycle of four in timerD gives the
// will-o'-wisp and the special attack in turn, random ones between them.
// Every attack ends in a move.
#include <span>

#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/area6/akari.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"

namespace akari {
namespace {

using boss_calls::Effect;
using boss_calls::EndAttack;
using boss_calls::Shot;
using boss_calls::Voice;

// Runs one boss attack as a timeline, one step per call of Attack. When timerA is 0 a kind is
// chosen and kept in timerB; timerA then counts up, and the attack's function compares it with
// fixed frame numbers to set the pose and send out effects, shots and sounds. Each one closes with
// EndAttack, handing over the moving state. The pause before an attack clears timerA, timerB and
// timerC but leaves timerD, which carries the second half's cycle from one attack to the next and
// is borrowed by DollSpears for its pattern.
enum class AttackKind : int16_t {
  FireBurst = 0,
  TwinWaves = 1,
  SweepingWaves = 2,
  PillarAndRain = 3,
  DollSpears = 4,
  WillOWisp = 5,
  Special = 6,
};

constexpr int kRandomAttacks = 4;  // KitRandom(4): attacks 0 to 4
constexpr int16_t kCycleLength = 4;

// Exactly half counts as the second half: 500 of 1000 does, 501 does not. The division is done in
// float because whole numbers would give 0 for anything below full. A maximum of zero or less is
// caught first, which avoids dividing by zero, and also counts as the second half.
bool InSecondHalf(const Enemy& boss) {
  return boss.maxHp <= 0 || static_cast<float>(boss.hp) / static_cast<float>(boss.maxHp) <= 0.5f;
}

// From timerD 0, second-half choices run: 1 the wisp, 2 random, 3 the special, 4 wrapped to 0 and
// random, then 1 again. Above half the counter is not touched.
AttackKind Choose(Enemy& boss) {
  if (!InSecondHalf(boss)) return static_cast<AttackKind>(KitRandom(kRandomAttacks));
  if (++boss.timerD >= kCycleLength) boss.timerD = 0;
  switch (boss.timerD) {
    case 1:
      return AttackKind::WillOWisp;
    case 3:
      return AttackKind::Special;
    default:
      return static_cast<AttackKind>(KitRandom(kRandomAttacks));
  }
}

void SetPose(Enemy& boss, Pose pose) { boss.SetPose(static_cast<int16_t>(pose), true); }

void FireBurst(Enemy& boss, FieldWorld& field) {
  const float x = boss.x;
  const float y = boss.y;
  switch (boss.timerA) {
    case 1:
      SetPose(boss, Pose::Cast);
      break;
    case 30:
      Effect(field, ExplosionType::Charge, x - 5.0f, y - 50.0f);
      PlaySound(SoundEffect::Ghost2);
      Voice(kVoices, 8, 50);
      break;
    case 60:
      Effect(field, ExplosionType::Destroy, x - 5.0f, y - 50.0f);
      break;
    case 90:
      PlaySound(SoundEffect::Ghost4);
      // Five rounds of one trail and two orbs, 15 effects in a single frame. The orbs' goals lie
      // 300 to either side of her and 200 above.
      for (int i = 0; i < 5; ++i) {
        Effect(field, ExplosionType::FireTrail, x - 5.0f, y - 100.0f);
        // The cast orbs carry the points they fly to in their velocity.
        Effect(field, ExplosionType::CastBlast, x, y, x - 300.0f, y - 200.0f, 6);
        Effect(field, ExplosionType::CastBlast, x, y, x + 300.0f, y - 200.0f, 6);
      }
      break;
  }
  if (boss.timerA > 200) EndAttack(boss, state::Moving);
}

void TwinWaves(Enemy& boss, FieldWorld& field) {
  if (boss.timerA == 1) SetPose(boss, Pose::Slash);
  if (boss.timerA == 20) {
    Voice(kVoices, 1, 75);
    Shot(field, BulletKind::KatanaWave, boss.x, boss.y, 0.0f, 4.0f, 1.01f, 0.0f, 1.0f);
    // Same as the shot before except for the variant, pi instead of 0, half a turn apart.
    Shot(field, BulletKind::KatanaWave, boss.x, boss.y, 0.0f, 4.0f, 1.01f, kPi, 1.0f);
    PlaySound(SoundEffect::Kama1);
    PlaySound(SoundEffect::Ghost1);
  }
  if (boss.timerA > 150) {
    SetPose(boss, Pose::Idle);
    EndAttack(boss, state::Moving);
  }
}

struct SweepStep {
  int16_t frame;
  float waveVariant;  // radians
  BulletKind emitter;
};
// The variants go down by 30 degrees a step, from 0 (a full turn) through 330 and 300 to 180, so
// the seven waves cover half a turn. The frames must differ and stay at or below 300, where the
// attack ends.
constexpr SweepStep kSweep[] = {
    {30, 0.0f, BulletKind::AimedCross},          {60, 5.7596f, BulletKind::AimedDiagonalCross},
    {90, 5.2360f, BulletKind::AimedCross},       {120, 4.7124f, BulletKind::AimedDiagonalCross},
    {150, 4.1888f, BulletKind::AimedCross},      {180, 3.6652f, BulletKind::AimedDiagonalCross},
    {210, kPi, BulletKind::AimedCross},
};

void SweepingWaves(Enemy& boss, FieldWorld& field) {
  if (boss.timerA == 1) SetPose(boss, Pose::Sweep);
  for (const SweepStep& s : kSweep) {
    if (boss.timerA != s.frame) continue;
    Shot(field, BulletKind::KatanaWave, boss.x, boss.y, 0.0f, 3.0f, 1.01f, s.waveVariant, 1.0f);
    Shot(field, s.emitter, boss.x, boss.y, 0.0f, 3.0f, 1.01f);
    PlaySound(SoundEffect::Kama1);
    if (s.frame == kSweep[0].frame) Voice(kVoices, 2, 75);
  }
  if (boss.timerA > 300) {
    SetPose(boss, Pose::Idle);
    EndAttack(boss, state::Moving);
  }
}

// The rain's columns either side of her.
constexpr float kRainOffsets[] = {-40.0f, -160.0f, -280.0f, -400.0f, 40.0f, 160.0f, 280.0f, 400.0f};
constexpr float kRainMarkY = 720.0f;
constexpr float kRainTop = 40.0f;
constexpr int16_t kRainFirst = 200;
constexpr int16_t kRainLast = 209;

// Marks the columns at frame 150 and rains on the same offsets from frame 200, which leaves 50
// frames of warning. The voice chances add up to 101 because the draw runs from 0 to 100
// inclusive.
void PillarAndRain(Enemy& boss, FieldWorld& field) {
  if (boss.timerA == 1) {
    SetPose(boss, Pose::Pillar);
    // Draws below 50 play voice 0, the rest voice 6.
    PlayOneOfTwoVoices(6, 0, VoiceTableKind::Boss, Game(), false, 50, 51);
  }
  if (boss.timerA == 150) {
    for (float d : kRainOffsets) Effect(field, ExplosionType::TargetMark, boss.x + d, kRainMarkY, 0.0f, 0.0f, 0, 50);
  }
  if (boss.timerA >= kRainFirst && boss.timerA <= kRainLast) {
    // Falls by 0.1 a frame, from 1.2 at frame 200 to 0.3 at frame 209; with eight columns that
    // makes 80 shots in ten frames.
    const float variant = 1.2f - 0.1f * static_cast<float>(boss.timerA - kRainFirst);
    for (float d : kRainOffsets) {
      Shot(field, BulletKind::WallBurstShot, boss.x + d, kRainTop, area6::kHalfPi, 20.0f, 1.0f, variant);
    }
    if (boss.timerA == kRainFirst) {
      PlaySound(SoundEffect::SpExp2);
      PlaySound(SoundEffect::SpellTou1);
    }
  }
  if (boss.timerA > 220) EndAttack(boss, state::Moving);
}

struct SpearPoint {
  int16_t frame;
  float away;  // px = x + away x s, s the side away from the player
  float dy;
};
constexpr SpearPoint kSpearsPattern0[] = {{30, 160.0f, -100.0f}, {50, 160.0f, 0.0f}, {70, 160.0f, 100.0f}};
constexpr SpearPoint kSpearsPattern1[] = {
    {30, 120.0f, -140.0f}, {40, 160.0f, -100.0f}, {50, 160.0f, 0.0f}, {60, 160.0f, 100.0f}, {70, 120.0f, 140.0f}};
constexpr int16_t kVolleyRestart = 151;  // frame 151 goes back to frame 2
constexpr int16_t kVolleys = 4;

// Repeats one spear pattern for four volleys. The pattern is drawn once, at frame 1, and stays in
// timerD, since later volleys restart past that frame.
void DollSpears(Enemy& boss, FieldWorld& field) {
  if (boss.timerA == 1) {
    boss.timerD = static_cast<int16_t>(KitRandom(1));
    SetPose(boss, Pose::Cast);
    Voice(kVoices, boss.timerD == 0 ? 3 : 4, 100);
  }
  const Player* player = field.GetPlayer();
  // Worked out anew on each frame, so the points change sides if the player crosses her. With her
  // at 2000 and the player at 2100, side is -1 and an away of 160 gives 1840. Without a player it
  // is 1.
  const float side = player != nullptr && boss.x < player->x ? -1.0f : 1.0f;
  const std::span<const SpearPoint> points =
      boss.timerD == 0 ? std::span<const SpearPoint>(kSpearsPattern0) : std::span<const SpearPoint>(kSpearsPattern1);
  for (const SpearPoint& p : points) {
    if (boss.timerA != p.frame) continue;
    // The frame number is the spears' speed factor; the gathering point
    // rides in variant and turn rate.
    Shot(field, BulletKind::DollSpear, boss.x, boss.y - 40.0f, 0.0f, 4.0f, static_cast<float>(boss.timerA),
         boss.x + p.away * side, boss.y + p.dy);
  }
  if (boss.timerA >= 35 && boss.timerA <= 140 && boss.timerA % 5 == 0) PlaySound(SoundEffect::KatanaSwing1);
  if (boss.timerA >= kVolleyRestart) {
    // Not 0, which would make Attack choose a new attack on the next call. The next frame handled
    // is 3, so the first volley takes 151 frames and the others 149.
    boss.timerA = 2;
    if (++boss.timerC >= kVolleys) {
      boss.timerD = 0;  // the second half's cycle starts over
      EndAttack(boss, state::Moving);
    }
  }
}

constexpr float kWispX = 2080.0f;
constexpr float kWispY = 440.0f;

// Plays at a fixed spot in the arena, wherever she stands. The cases match single frames, the end
// included, so timerA must pass through each value.
void WillOWisp(Enemy& boss, FieldWorld& field) {
  switch (boss.timerA) {
    case 1:
      SetPose(boss, Pose::Cast);
      Voice(kVoices, 5, 75);
      break;
    case 30:
      PlaySound(SoundEffect::Ghost2);
      Effect(field, ExplosionType::Charge, kWispX, kWispY);
      break;
    case 60:
      Effect(field, ExplosionType::Destroy, kWispX, kWispY);
      Effect(field, ExplosionType::AkariAppear, kWispX, kWispY);
      PlaySound(SoundEffect::Spawn1);
      break;
    case 180:
      EndAttack(boss, state::Moving);
      break;
  }
}

void Special(Enemy& boss, FieldWorld& field) {
  if (boss.timerA == 1) {
    SetPose(boss, Pose::Cast);
    Voice(kVoices, 7, 75);
  }
  // Her position is read at this frame alone; the last two arguments carry a point 250 left of and
  // above her, cut to whole numbers.
  if (boss.timerA == 30) {
    Effect(field, ExplosionType::AkariSpecial, boss.x, boss.y - 80.0f, 0.0f, 0.0f,
           TruncToInt(boss.x - 250.0f), TruncToInt(boss.y - 250.0f));
    PlaySound(SoundEffect::Katana1);
    PlaySound(SoundEffect::Spawn1);
    PlaySound(SoundEffect::SpellGeard1);
  }
  if (boss.timerA > 900) EndAttack(boss, state::Moving);  // the special effect plays out meanwhile
}

}  // namespace

void Attack(Enemy& boss, FieldWorld& field) {
  if (boss.timerA == 0) boss.timerB = static_cast<int16_t>(Choose(boss));
  // Counted after the choice and before the attack runs, so an attack sees 1 on its first frame;
  // their opening steps depend on that.
  ++boss.timerA;
  switch (static_cast<AttackKind>(boss.timerB)) {
    case AttackKind::FireBurst:
      FireBurst(boss, field);
      break;
    case AttackKind::TwinWaves:
      TwinWaves(boss, field);
      break;
    case AttackKind::SweepingWaves:
      SweepingWaves(boss, field);
      break;
    case AttackKind::PillarAndRain:
      PillarAndRain(boss, field);
      break;
    case AttackKind::DollSpears:
      DollSpears(boss, field);
      break;
    case AttackKind::WillOWisp:
      WillOWisp(boss, field);
      break;
    case AttackKind::Special:
      Special(boss, field);
      break;
  }
}

}  // namespace akari
