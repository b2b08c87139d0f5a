// One frame of the user's control: movement, strokes and attack chains, the
// charged slash, jumps, spells and skills, ladders, talk, exits, the altar,
// the next spell, pause, the quick item, the screen shake. Control posts
// requests; the next physics step moves the player.
#include <algorithm>
#include <cmath>

#include "core/content_tables.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input_action.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/player_support.h"
#include "player/shots/bullet.h"

using player_support::Action;
using player_support::Effect;

namespace {

// Multiples of pi as the shot kinds compare them.
constexpr float PiTimes(float k) { return k * kPi; }

constexpr int kDown = 1 << 0;
constexpr int kLeft = 1 << 1;
constexpr int kRight = 1 << 2;
constexpr int kUp = 1 << 3;

constexpr BulletKind kLureKind = BulletKind::Decoy;

VoiceTableKind StrokeVoices(const GameState& game) {
  return game.character == 1 ? VoiceTableKind::Heroine : VoiceTableKind::Second;
}

void StrokeVoice(GameState& game) {
  PlayOneOfThreeVoices(10, 8, 12, game, true, 10, 10, 10, StrokeVoices(game));
}

}  // namespace

void Player::Shot(FieldWorld* scene, BulletKind kind, float sx, float sy, float angle, float speed,
                  float speedFactor, float variant, float turnRate) {
  scene->SpawnBullet(kind, sx, sy, angle, speed, 0, speedFactor, 0, variant, turnRate);
}

// The order matters: ControlAttack builds the charge while the attack input is held before
// ControlChargeRelease may spend it, and the jump latches are settled last, after ControlJump has
// used them. The shake and the end-of-frame resets run even when the spell input skips the
// interactions.
void Player::UpdateControl(FieldWorld* scene) {
  GameState& game = Game();
  const int mask = game.inputMask;
  const bool up = (mask & kUp) != 0;
  const bool down = (mask & kDown) != 0;
  const bool left = (mask & kLeft) != 0;
  const bool right = (mask & kRight) != 0;

  ControlMovement(scene, up, down, left, right);
  ControlAttack(scene, up, down);
  ControlChargeRelease(scene);
  ControlJump(scene, up, down);
  if (ControlSpell(scene, up, down)) ControlInteractions(scene, up, down);

  // Screen shake.
  if (game.shakeFrames > 0) {
    if (--game.shakeFrames == 0) {
      game.shakeX = 0.0f;
      game.shakeY = 0.0f;
    } else {
      auto offset = [&]() -> float {
        switch (game.shakeStrength) {
          case 0: return static_cast<float>(KitRandom(8) - 4);
          case 1: return static_cast<float>(KitRandom(20) - 10);
          default: return static_cast<float>(KitRandom(30) - 15);
        }
      };
      game.shakeX = offset();
      game.shakeY = offset();
    }
  }

  // End of the frame: the latches and the requests of this frame.
  const bool jumpHeld = Action(game, InputAction::Cancel);
  // Letting go in mid-jump marks the jump spent, so ControlJump no longer calls Jump to raise its
  // power; landing on a block clears the mark.
  if (jumping && !jumpHeld) jumpSpent = 1;
  // While the input stays held the latch stays set and Jump refuses to start, so holding it
  // through a landing does not bounce the player.
  if (!jumpHeld) jumpLatch = 0;
  game.pendingBlockAction = 99;
  game.pendingEventId = 0;
  if (scene->altarState != 2) scene->altarState = 0;
}

void Player::ControlMovement(FieldWorld* scene, bool up, bool down, bool left, bool right) {
  if (hurt != 0 || locked || busyTimer != 0) return;
  float horizontal = 0.0f;
  // A sideways step; the player turns toward it once the frame's move is set.
  auto sideways = [&](float amount) {
    horizontal = amount;
    MoveHorizontal(amount);
  };
  // A diagonal flight step meets the blocks on the side it heads to.
  auto diagonal = [&](float dx, float dy) {
    sideways(dx);
    MoveVertical(dy);
    CollideBlocks(scene, dx > 0.0f ? 0 : 1);
  };
  if (flying) {
    // Diagonals are tested before single directions, and up before down, so up, down and right
    // together fly up and right. Each axis gets 4, about 5.7 along the diagonal against 5
    // straight.
    if (up && right) {
      diagonal(4, -4);
    } else if (down && right) {
      diagonal(4, 4);
    } else if (up && left) {
      diagonal(-4, -4);
    } else if (down && left) {
      diagonal(-4, 4);
    } else if (up) {
      MoveVertical(-5);
    } else if (down) {
      MoveVertical(5);
    } else if (right) {
      sideways(5);
    } else if (left) {
      sideways(-5);
    }
  } else if (climbing) {
    if (up) {
      climbingDown = 0;
      if (atLadderTop) {
        y = ladderTopY;
        ResetMotion();
      } else {
        if (++climbFrame >= 40) climbFrame = 0;
        MoveVertical(-3);
      }
    } else if (down) {
      climbingDown = 1;
      if (standing) {
        ResetMotion();
      } else {
        climbFrame = climbFrame == 0 ? uint8_t{40} : static_cast<uint8_t>(climbFrame - 1);
        MoveVertical(3);
        // No ladder is touched any more, so climbing ends and Land makes the player drop, with no
        // jump until a block is reached.
        if (!scene->ladderTouched) {
          ResetMotion();
          Land();
        }
      }
    }
  } else if (right) {
    sideways(5);
  } else if (left) {
    sideways(-5);
  }
  if (horizontal > 0.0f) facing = 0;
  if (horizontal < 0.0f) facing = 1;
}

void Player::ControlAttack(FieldWorld* scene, bool up, bool down) {
  GameState& game = Game();
  // Clearing the latch here means an input still held when the hurt, lock or climb ends counts as
  // a new press. chargeCounter is left as it is, for ControlChargeRelease to spend or clear once
  // the attack input is up.
  if (!Action(game, InputAction::Decide) || hurt != 0 || locked || climbing ||
      Action(game, InputAction::QuickItem)) {
    game.attackLatch = 0;
    return;
  }
  const bool charges = IsSkillLearned(1, 0) || IsSkillLearned(1, 1);
  // Held since an earlier frame: build the charge, up to 100. An exhausted flight gauge pauses the
  // count without losing it.
  if (game.attackLatch) {
    if (flightExhausted || !charges) return;
    if (chargeCounter < 100) ++chargeCounter;
    // The effects appear from 36 to 99, so their end shows that the charge is full. They start on
    // a circle of radius 80 or, now and then, 230 around the player.
    if (chargeCounter > 35 && chargeCounter < 100) {
      for (int i = 0; i < 2; ++i) {
        const float a = Radians(static_cast<float>(KitRandom(359)));
        const bool far = KitRandom(8) == 0;
        const float r = far ? 230.0f : 80.0f;
        const int32_t param = KitRandom(2);
        Effect(scene, ExplosionType::HomingPower, x + r * std::cos(a), y + r * std::sin(a), 0, 0, param,
               far ? 1 : 0);
      }
    }
    return;
  }
  game.attackLatch = 1;
  int side0 = 0;
  // Counts the living side-0 shots; three or more block a new stroke. The lure and the sweep wave
  // are fired through Shot as well, so they fill the limit along with the strikes.
  for (const Bullet* shot : scene->bullets) side0 += !shot->dead && shot->side == 0 ? 1 : 0;
  // With IsSkillLearned(1, 1) a press only sets the latch: the slash comes later from
  // ControlChargeRelease.
  if (IsSkillLearned(1, 1) || busyTimer != 0 || side0 >= 3 || flightExhausted) return;
  Stroke(scene, up, down);
}

void Player::Stroke(FieldWorld* scene, bool up, bool down) {
  GameState& game = Game();
  const int character = game.character;
  const float d = facing == 0 ? 1.0f : -1.0f;
  const float ahead = facing == 0 ? 0.0f : PiTimes(1);
  SetStateFlag(0, 5, false);
  // Pose 12 restarts its frame only if it was off, so quick strokes in a row do not rewind it.
  SetStateFlag(1, 12, StateFlag(12) == 0);
  hpRegenCounter = 0;
  mpRegenCounter = 0;

  auto airStroke = [&] {
    if (character == 1) {
      StrokeVoice(game);
      Shot(scene, BulletKind::MeleeStrike2, x, y - 10.0f, ahead, 10);
      Effect(scene, ExplosionType::KatanaCrossEmitter, facing == 0 ? x + 10.0f : x - 55.0f, y - 10.0f, 0, 0,
             facing);
    } else if (character == 2) {
      StrokeVoice(game);
      if (waveCharge) {
        WaveShot(scene, up, down);
      } else {
        Shot(scene, BulletKind::MeleeStrike2, facing == 0 ? x + 10.0f : x - 15.0f, y - 10.0f, ahead, 2);
        Effect(scene, ExplosionType::KatanaMovie2, facing == 0 ? x + 20.0f : x - 25.0f, y - 10.0f, 0, 0, 13,
               facing, 80);
      }
    }
    counter2 = 10;
  };

  // SpendMp stands last so that MP is taken only when everything else allows the dive. Without
  // enough MP the press falls through to the air stroke.
  if (character == 2 && down && !standing && IsSkillLearned(1, 3) && SpendMp(2, scene)) {
    SetStateFlag(0, 12, false);
    SetStateFlag(1, 17, false);
    ResetJumpAndFlight();
    // Set after ResetJumpAndFlight, which resets fallSpeed too.
    fallSpeed = 0.1f;
    fallAttack = 1;
  } else if (up && standing && IsSkillLearned(1, 2)) {
    if (character == 1) {
      SetStateFlag(0, 12, false);
      SetStateFlag(1, 14, false);
    } else {
      StrokeVoice(game);
      // Only facing right, as it always was.
      if (facing == 0) busyTimer = 20;
    }
    Shot(scene, BulletKind::RisingStrike, x + 40.0f * d, y + 50.0f, 0.0f, 20);
    Effect(scene, ExplosionType::Slash2c, x + 40.0f * d, y - 40.0f);
  } else if (up && !standing && (character == 1 || character == 2)) {
    airStroke();
  } else if (standing && character == 1) {
    StrokeVoice(game);
    if (IsSkillLearned(1, 4)) {
      Shot(scene, BulletKind::MeleeStrike3, x, y - 10.0f, ahead, 20);
    } else {
      Shot(scene, BulletKind::MeleeStrike, x, y - 10.0f, ahead, 10);
    }
    Effect(scene, ExplosionType::SpearRain, x + 10.0f * d, y - 10.0f, 0, 0, facing);
    Effect(scene, ExplosionType::Slash3, x + 30.0f * d, y - 9.0f, 0, 0, facing);
    Effect(scene, ExplosionType::SpellStart, x + 40.0f * d, y, 0, 0, 1, facing);
    counter2 = 10;
  } else if (standing && character == 2) {
    AttackChain(scene, up, down);
  } else if (standing) {
    // The third character's ground stroke has no shot.
  } else {
    airStroke();
  }

  // The stroke tail.
  if (character == 2 || (character == 1 && IsSkillLearned(1, 3))) Shot(scene, BulletKind::SweepWave, x, y - 10.0f, ahead, 20);
  if (character == 1 && standing) busyTimer = 20;
  // The tail runs after every branch, so even a stroke with no strike of its own, such as the
  // dive, sends out this shot of speed 0 at the player's place.
  Shot(scene, kLureKind, x, y, 0.0f, 0);
}

// One press makes one step of the chain: comboStep goes from 0 to 1 to 2, and to 3 with
// IsSkillLearned(1, 4). At the end of the chain a press still plays the voice and sets counter2
// but strikes no more; comboStep is not reset here.
void Player::AttackChain(FieldWorld* scene, bool up, bool down) {
  GameState& game = Game();
  const float ahead = facing == 0 ? 0.0f : PiTimes(1);
  StrokeVoice(game);
  auto strike = [&] { Shot(scene, BulletKind::MeleeStrike, facing == 0 ? x : x - 5.0f, y - 10.0f, ahead, 10); };
  auto movie = [&](float dx, float dy, int32_t param, int32_t param2) {
    Effect(scene, ExplosionType::KatanaMovie, facing == 0 ? x + dx : x - dx - 5.0f, y + dy, 0, 0, param, facing,
           param2);
  };
  const bool chainSkill = IsSkillLearned(1, 4);
  switch (comboStep) {
    case 0:
      comboStep = 1;
      if (waveCharge) {
        WaveShot(scene, up, down);
      } else {
        strike();
        movie(10, -10, 10, 100);
      }
      if (standing) busyTimer = 20;
      break;
    case 1:
      strike();
      SetStateFlag(0, 12, true);
      SetStateFlag(1, 15, true);
      comboStep = 2;
      movie(10, -30, 11, 100);
      // The last hit the player can make has the longer pause: 30 if the chain ends here, 20 if a
      // third hit can follow.
      if (standing) busyTimer = chainSkill ? 20 : 30;
      break;
    case 2:
      if (!chainSkill) break;
      strike();
      SetStateFlag(0, 12, true);
      SetStateFlag(1, 16, true);
      comboStep = 3;
      movie(30, -20, 12, 110);
      if (standing) busyTimer = 30;
      break;
    default:
      break;
  }
  counter2 = 30;
}

// Replaces a strike when waveCharge is set and uses the charge up, so one charge gives one wave.
void Player::WaveShot(FieldWorld* scene, bool up, bool down) {
  PlaySound(SoundEffect::SpellTou1);
  float angle;
  if (facing == 0) {
    // y grows downward, so 1.75 pi points up and right: its sine is about -0.71. Up wins when both
    // are held.
    angle = up ? PiTimes(1.75f) : down ? PiTimes(0.25f) : 0.0f;
  } else {
    angle = up ? PiTimes(1.25f) : down ? PiTimes(0.75f) : PiTimes(1);
  }
  const float d = facing == 0 ? 1.0f : -1.0f;
  Shot(scene, BulletKind::SwordWave, x + 40.0f * d, y - 10.0f, angle, 5, 1.01f, 100, 8);
  waveCharge = 0;
}

// Acts only while the attack input is up, so a charge fires on the first such frame; chargeCounter
// is then set to 0 whether or not the charge was enough, and later frames find nothing to fire.
void Player::ControlChargeRelease(FieldWorld* scene) {
  GameState& game = Game();
  const bool slashSkill = IsSkillLearned(1, 0);
  if (!(slashSkill || IsSkillLearned(1, 1)) || Action(game, InputAction::Decide)) return;
  // Accessory 22 halves the needed charge from 100, the most ControlAttack counts, to 50.
  const int ready = IsAccessoryEquipped(22) ? 50 : 100;
  if (chargeCounter >= ready && !flightExhausted) {
    const float d = facing == 0 ? 1.0f : -1.0f;
    auto slashWave = [&] {
      if (facing == 0) {
        Shot(scene, BulletKind::SlashWave, x, y - 10.0f, 0.0f, 20);
      } else {
        Shot(scene, BulletKind::SlashWave, x - 40.0f, y - 10.0f, PiTimes(1), 20);
      }
    };
    slashWave();
    if (slashSkill) {
      struct Offset {
        float dx, dy;
      };
      auto slash = [&](Offset o) { Effect(scene, ExplosionType::Slash2, x + o.dx, y + o.dy, 0, 0, facing); };
      // One slash at level 0, two at 1, three at 2 and four otherwise.
      switch (GetUpgradeLevelA()) {
        case 0:
          slash({40 * d, -10});
          break;
        case 1:
          slash({40 * d, -14});
          slash({40 * d, -6});
          break;
        case 2:
          slash({20 * d, -18});
          slash({40 * d, -10});
          slash({20 * d, -2});
          break;
        default:
          if (facing == 0) {
            for (Offset o : {Offset{20, -26}, Offset{40, -16}, Offset{40, -4}, Offset{20, 6}}) slash(o);
          } else {
            for (Offset o : {Offset{-20, -22}, Offset{-40, -16}, Offset{-40, -4}, Offset{-20, 2}}) slash(o);
          }
          break;
      }
      Effect(scene, ExplosionType::SpellStart, x + 40.0f, y, 0, 0, 3, facing);
      PlaySound(SoundEffect::Cqc1);
      PlayVoiceByChance(34, VoiceTableKind::Heroine, game, true, 20);
    } else {
      for (int i = 0; i < 5; ++i) {
        const float sx = x + 40.0f * d - 5.0f + static_cast<float>(KitRandom(10));
        const float sy = y - 15.0f + static_cast<float>(KitRandom(10));
        Effect(scene, ExplosionType::Slash1, sx, sy, 0, 0, facing);
      }
    }
    if (IsSkillLearned(1, 3) || game.character == 2) Shot(scene, BulletKind::SweepWave, x, y - 10.0f, PiTimes(1), 20);
    Shot(scene, kLureKind, x, y, 0.0f, 0);
    SetStateFlag(1, 12, StateFlag(12) == 0);
    // In the air the blow pushes the player back, away from the facing side, unless accessory 25
    // is worn.
    if (!standing && !IsAccessoryEquipped(25)) {
      if (facing == 0) {
        PushLeft(4);
      } else {
        PushRight(4);
      }
    }
    PlaySound(SoundEffect::Katana1);
  }
  chargeCounter = 0;
}

void Player::ControlJump(FieldWorld* scene, bool up, bool down) {
  GameState& game = Game();
  if (!Action(game, InputAction::Cancel) || hurt != 0 || locked || busyTimer != 0) return;
  // The first case that fits wins: a climbing player lets go, up with the jump input starts or
  // keeps flight, and a flying player without up drops.
  if (climbing) {
    ResetMotion();
    Land();
  } else if (game.mansionStateFlags[1] && up && !flightExhausted) {
    flying = 1;
    ResetJump();
  } else if (flying) {
    Land();
  } else {
    if (!jumpFalling) {
      if (game.character == 1 && game.ghostActive && down && !flightExhausted) highJumpArmed = 1;
      if (game.character == 2 && leapCharge && down && !flightExhausted) {
        leapCharge = 0;
        highJumpArmed = 1;
      }
      // Called on each held frame: the first starts the jump at 10, later ones add 1 at a time up
      // to 17. A high jump starts at 20.
      if (!jumpSpent) Jump(scene, 10);
    }
    // Set after the call, since Jump refuses to start a jump while the latch is set.
    jumpLatch = 1;
  }
}
