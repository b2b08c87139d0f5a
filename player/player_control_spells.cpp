// Control, second half: the first character's spells and the second's
// skills.
#include <algorithm>

#include "core/content_tables.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input_action.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/player_support.h"

using player_support::Action;
using player_support::Effect;
using player_support::IsSpell;

namespace {

constexpr float PiTimes(float k) { return k * kPi; }
constexpr BulletKind kLureKind = BulletKind::Decoy;

void SpellVoice(int voice, int percent) {
  PlayVoiceByChance(voice, VoiceTableKind::Heroine, Game(), true, percent);
}

}  // namespace

// True lets the caller go on to the other inputs this frame. False means the spell key has used
// the frame up, even when the cast was refused for lack of magic points.
bool Player::ControlSpell(FieldWorld* scene, bool up, bool down) {
  GameState& game = Game();
  if (!Action(game, InputAction::Action3) || hurt != 0) return true;
  // Stays false for a character other than 1 and 2, so the spell key does nothing for the third.
  bool ready = false;
  if (game.character == 1) {
    // Only the first character waits on spellCooldown, which CastSpell sets; the second
    // character's skills are held back by their cost alone.
    ready = !locked && busyTimer == 0 && !climbing && IsSpell(selectedSpell) && spellCooldown == 0;
  } else if (game.character == 2) {
    ready = !locked && busyTimer == 0 && !climbing;
  }
  if (!ready) return true;
  // Held: nothing, and the other inputs wait as well.
  if (game.menuInputLatch) return false;
  // Latched before the cost check, so a refused press counts as a press too and is not tried again
  // while the latch stays up.
  game.menuInputLatch = 1;
  // Flag 5 goes up before the points are taken, so a refused cast raises it as well. The last
  // argument is true only if the flag was still down.
  SetStateFlag(1, 5, StateFlag(5) == 0);
  // All or nothing: on false no point has been taken. A cost of 0, such as the first character's
  // spell 100, passes even with no points left.
  if (!SpendMp(static_cast<int16_t>(SpellCost()), scene)) return false;
  if (game.character == 1) {
    CastSpell(scene, up, down);
  } else {
    UseSkill(scene);
  }
  return false;
}

// Expects the points to be spent already. Each known spell sets its own cooldown, which
// ControlSpell tests before the next cast; an unknown number does nothing and leaves the cooldown
// as it was.
void Player::CastSpell(FieldWorld* scene, bool up, bool down) {
  GameState& game = Game();
  const float d = facing == 0 ? 1.0f : -1.0f;
  // For kinds that take 0 as right and pi as left, unlike the amulets below.
  const float ahead = facing == 0 ? 0.0f : PiTimes(1);
  auto lure = [&] { Shot(scene, kLureKind, x, y, 0.0f, 0); };
  auto start = [&](int32_t param) { Effect(scene, ExplosionType::SpellStart, x + 40.0f * d, y, 0, 0, param, facing); };
  // Kinds that measure their angle from straight down toward the right.
  auto amuletAngle = [&] {
    // Facing right, level is a quarter turn (0.5 pi), up adds an eighth of a turn and down takes
    // one off. Facing left, the signs swap: up is 1.25 pi and down 1.75 pi. Up wins if both are
    // held.
    if (facing == 0) return up ? PiTimes(0.75f) : down ? PiTimes(0.25f) : PiTimes(0.5f);
    return up ? PiTimes(1.25f) : down ? PiTimes(1.75f) : PiTimes(1.5f);
  };
  switch (selectedSpell) {
    case 100:
      spellCooldown = 20;
      Shot(scene, BulletKind::SpellShot, x, y - 15.0f, 0.0f, 20, 1.0f, static_cast<float>(facing));
      if (facing == 0) {
        Effect(scene, ExplosionType::SpellStart, x + 40.0f, y - 10.0f, 0, 0, 0, facing);
      } else {
        Effect(scene, ExplosionType::SpellStart, x - 40.0f, y, 0, 0, 0, facing);
      }
      PlaySound(SoundEffect::Charge1);
      SpellVoice(20, 10);
      lure();
      break;
    case 101:
      spellCooldown = 30;
      Shot(scene, BulletKind::FireSpell, x, y - 15.0f, ahead, 20);
      start(1);
      SpellVoice(22, 20);
      lure();
      break;
    case 102:
      spellCooldown = 20;
      StarFan(scene);
      start(2);
      Effect(scene, ExplosionType::SparkShower, x, y, 0, 0, GetUpgradeLevelB() + 1);
      PlaySound(SoundEffect::BulletCommon);
      PlaySound(SoundEffect::EnBreak3);
      SpellVoice(24, 20);
      lure();
      break;
    case 103:
      spellCooldown = 40;
      PlaySound(SoundEffect::Dash1);
      PlaySound(SoundEffect::Amulet1);
      // The amulet spells, 103 and 107, are the ones that read up and down, and neither leaves a
      // lure behind.
      Shot(scene, BulletKind::StrikeAmulet, x, y, amuletAngle(), 20);
      break;
    case 104:
      spellCooldown = 30;
      // With a zone already active no second one is made and the voice stays silent, but the
      // points are gone and the cooldown and the lure still apply.
      if (!game.moneyZoneActive) {
        Shot(scene, BulletKind::CoinZone, x, y - 15.0f, 0.0f, 10);
        SpellVoice(28, 20);
      }
      lure();
      break;
    case 105:
      spellCooldown = 40;
      Shot(scene, BulletKind::DarkSeed, x, y - 15.0f, ahead, 10);
      SpellVoice(30, 20);
      lure();
      break;
    case 106: {
      spellCooldown = 20;
      // One row per upgrade level, padded with zeros that the loop skips: level 0 fires variants 1
      // and 4, level 1 adds 2, level 2 fires all four. The level must stay within 0 to 2.
      static constexpr int kVariants[3][4] = {{1, 4, 0, 0}, {1, 2, 4, 0}, {1, 2, 3, 4}};
      const int level = ClampedUpgradeLevelB();
      for (int v : kVariants[level]) {
        if (v != 0) Shot(scene, BulletKind::IceShard, x, y - 15.0f, 0.0f, 20, 1.0f, static_cast<float>(v));
      }
      start(6);
      PlaySound(SoundEffect::SoraneSpellC);
      SpellVoice(32, 20);
      lure();
      break;
    }
    case 107:
      spellCooldown = 20;
      PlaySound(SoundEffect::Dash1);
      PlaySound(SoundEffect::Amulet1);
      Shot(scene, BulletKind::StackAmulet, x, y, amuletAngle(), 20);
      break;
    default:
      break;
  }
}

// Fires four stars at level 0 and twelve at the levels above, where the pattern changes rather
// than the count.
void Player::StarFan(FieldWorld* scene) {
  const float o = facing == 0 ? 45.0f : -45.0f;
  auto star = [&](float sx, float sy, float angle, float variant) {
    Shot(scene, BulletKind::StarShot, sx, sy, angle, 20, 1.0f, variant);
  };
  switch (ClampedUpgradeLevelB()) {
    case 0:
      star(x + o, y - 15.0f, PiTimes(1), 0);
      star(x + o, y - 5.0f, 0.0f, 0);
      star(x + 35.0f, y - 35.0f, PiTimes(1), 20);
      star(x + 35.0f, y + 15.0f, 0.0f, 20);
      break;
    case 1: {
      star(x + o, y - 15.0f, PiTimes(1), 0);
      star(x + o, y - 5.0f, 0.0f, 0);
      star(x + o, y - 35.0f, PiTimes(1), 10);
      star(x + o, y + 15.0f, 0.0f, 10);
      const float angles[8] = {0.9f, 1.1f, 0.9f, 1.1f, 0.1f, 1.9f, 0.1f, 1.9f};
      const float variants[8] = {20, 20, 30, 30, 20, 20, 30, 30};
      // Each of the four angles comes twice, once with variant 20 and once with 30. They lie 0.1
      // pi, or 18 degrees, to either side of level left and level right.
      for (int i = 0; i < 8; ++i) star(x + o, y - 45.0f, PiTimes(angles[i]), variants[i]);
      break;
    }
    default:
      // Twelve steps of pi / 6 close a full circle: k = 3 gives a quarter turn, k = 11 gives 330
      // degrees. Facing moves only the centre.
      for (int k = 0; k < 12; ++k) star(x + o, y - 10.0f, static_cast<float>(k) * kPi / 6.0f, 20);
      break;
  }
}

// Like CastSpell, runs after the cost is paid. Most skills only set state here, which takes effect
// later.
void Player::UseSkill(FieldWorld* scene) {
  const float d = facing == 0 ? 1.0f : -1.0f;
  switch (selectedSpell) {
    case 100:
      PlaySound(SoundEffect::SpellOn1);
      // A flag, not a count: using the skill again before it is consumed costs points but adds
      // nothing.
      nextHitCritical = 1;
      break;
    case 101:
      PlaySound(SoundEffect::SpellOn1);
      waveCharge = 1;
      waveChargeCycle = 0;
      Effect(scene, ExplosionType::SkillTou, x - 35.0f * d, y - 10.0f, 0, 0, facing, 130);
      Shot(scene, kLureKind, x, y, 0.0f, 0);
      break;
    case 102:
      // Takes back the flag 5 that ControlSpell has just raised, so that flag 12 stands in its
      // place for this skill.
      SetStateFlag(0, 5, false);
      SetStateFlag(1, 12, StateFlag(12) == 0);
      Shot(scene, BulletKind::SpellPillar, x + 70.0f * d, y - 10.0f, facing == 0 ? 0.0f : PiTimes(1), 10);
      Shot(scene, kLureKind, x, y, 0.0f, 0);
      break;
    case 103:
      PlaySound(SoundEffect::SpellOn1);
      leapCharge = 1;
      leapChargeCycle = 0;
      Effect(scene, ExplosionType::JumpRing, x, y);
      break;
    case 104:
      PlaySound(SoundEffect::SpellOn1);
      // Replaces the time left instead of adding to it, so a second use starts the time afresh.
      companionTimer = TimeLimits[ClampedUpgradeLevelB()];
      break;
    default:
      break;
  }
}
