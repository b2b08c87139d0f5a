// Hits, the poison and drowning ticks, death with the game-over window,
// revival by a stocked extra life, the second character's reward spill,
// regeneration of hit and magic points, and spending magic points.
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "field/effects/front/front_effect_type.h"
#include "field/pickups/drop_item_kind.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/player_support.h"

using player_support::Effect;

namespace {

// Point marks beside the status bar's pips.
constexpr FrontEffectType kMarkLost = FrontEffectType::HpIconLost;
constexpr FrontEffectType kMarkGained = FrontEffectType::IconGain;
constexpr int32_t kMarkHp = 0;
constexpr int32_t kMarkMp = 1;

// Die uses the cause to decide whether motion still has to be reset and whether a death voice
// plays.
enum class DeathCause { Hit, Poison, Drown };

VoiceTableKind CharacterVoices(const GameState& game) {
  switch (game.character) {
    case 2:
      return VoiceTableKind::Second;
    case 3:
      return VoiceTableKind::Third;
    default:
      return VoiceTableKind::Heroine;
  }
}

float MarkRowOffset(const GameState& game) { return game.character == 2 ? 10.0f : 0.0f; }

void Mark(FieldWorld* scene, FrontEffectType type, float x, float y, int32_t param) {
  scene->SpawnFrontEffect(type, x, y, 0.0f, 0.0f, param, nullptr);
}

// KitRandom includes its upper bound, so the particles spread 30 to either side of x and from 15
// to 40 below y.
void Particles(FieldWorld* scene, float x, float y, int count) {
  for (int i = 0; i < count; ++i) {
    const float px = x - 30.0f + static_cast<float>(KitRandom(60));
    const float py = y + 40.0f - static_cast<float>(KitRandom(25));
    Effect(scene, ExplosionType::Particle, px, py);
  }
}

// The extra-life item the character revives with in stock and selected.
bool CanRevive(const GameState& game) {
  const int16_t item = game.selectedQuickItem;
  if (game.character == 1 && item == 8) return game.quickItemStock[8] > 0;
  if (game.character == 2 && item == 7) return game.quickItemStock[7] > 0;
  return false;
}

// Settles what zero hit points mean, in this order: revival, then a scripted defeat, then the
// game-over window. A revival must return first, or the window would open over a living player.
void Die(Player& p, FieldWorld* scene, DeathCause cause) {
  GameState& game = Game();
  // A hit can take hit points below zero; they are brought back to 0 here.
  p.hp = 0;
  // TakeHit resets motion itself when a hit lands, while the poison and drowning ticks do not.
  if (cause != DeathCause::Hit) p.ResetMotion();
  if (CanRevive(game)) {
    p.Revive(scene);
    return;
  }
  // In a scripted defeat the player stays at 0 hit points with no window and no voice.
  if (game.scriptedDefeat != 0) return;
  // The poison and drowning ticks call Die without looking at the mode, so the window is set only
  // if it is not up yet.
  if (scene->GetOverlayMode() != 2) scene->SetOverlayMode(2);
  p.ResetJumpAndFlight();
  if (cause != DeathCause::Drown) PlayOneOfTwoVoices(54, 56, CharacterVoices(game), game, true, 50, 50);
}

}  // namespace

// The first test leaves before the death check as well, so an intangible or fall-attacking player
// cannot die here.
void Player::TakeHit(FieldWorld* scene, int16_t amount) {
  if (intangible || fallAttack == 1) return;
  GameState& game = Game();
  if (hp > 0 && invincibleTimer == 0 && !locked) {
    ++scene->hitsTaken;
    hurt = 1;
    PlaySound(SoundEffect::Damage1);
    hpRegenCounter = 0;
    mpRegenCounter = 0;
    ResetMotion();
    // The draw runs from 0 to 100, so this happens in 20 of 101 hits. The particles appear even
    // when magic points are already full.
    if (IsAccessoryEquipped(5) && KitRandom(100) < 20) {
      if (mp < maxMp) ++mp;
      Particles(scene, x, y, 18);
    }
    int damage = amount;
    // The two doublings stack: a hit of 1 costs 4 in the ghost state with accessory 7 worn.
    if (game.ghostActive) damage *= 2;
    if (IsAccessoryEquipped(7)) damage *= 2;
    hp = static_cast<int16_t>(hp - damage);
    // A hit that overshoots zero grants no invincibility. A hit of amount 0 still does, but leaves
    // no mark.
    if (hp >= 0) {
      invincibleTimer = 120;
      if (hp >= 1 && amount > 0) {
        // Placed by the hit points left, so one mark appears per hit however many points it took.
        // Going from 5 to 4 puts it at 113 + 26 * 4 = 217.
        Mark(scene, kMarkLost, 113.0f + 26.0f * hp, 724.0f + MarkRowOffset(game), kMarkHp);
      }
    }
    Effect(scene, ExplosionType::Blast, x, y);
    if (hp > 0) PlayOneOfTwoVoices(46, 48, CharacterVoices(game), game, false, 20, 20);
    if (game.character == 2 && hp > 0 && IsSkillLearned(4, 2) && KitRandom(100) < 5) DropOnHit(scene);
  }
  // Stands outside the block above, so it also runs when the hit itself was ignored but hit points
  // are already gone. Mode 2 keeps a dead player from dying again.
  if (hp <= 0 && scene->GetOverlayMode() != 2) Die(*this, scene, DeathCause::Hit);
}

// Takes one point past the accessory and ghost doublings. It respects invincibility but grants
// none, and neither counts as a hit nor sets hurt. Both regeneration counters start over.
void Player::PoisonTick(FieldWorld* scene) {
  GameState& game = Game();
  if (hp > 0 && invincibleTimer == 0 && !locked) {
    PlaySound(SoundEffect::Damage1);
    PlayOneOfTwoVoices(46, 48, CharacterVoices(game), game, true, 50, 50);
    hpRegenCounter = 0;
    mpRegenCounter = 0;
    --hp;
    if (hp >= 1) Mark(scene, kMarkLost, 113.0f + 28.0f * hp, 724.0f + MarkRowOffset(game), kMarkHp);
    Effect(scene, ExplosionType::Blast, x, y);
  }
  if (hp <= 0) Die(*this, scene, DeathCause::Poison);
}

// Works as PoisonTick does, but without the voice.
void Player::DrownTick(FieldWorld* scene) {
  GameState& game = Game();
  if (hp > 0 && invincibleTimer == 0 && !locked) {
    PlaySound(SoundEffect::Damage1);
    hpRegenCounter = 0;
    mpRegenCounter = 0;
    --hp;
    if (hp >= 1) Mark(scene, kMarkLost, 113.0f + 26.0f * hp, 724.0f + MarkRowOffset(game), kMarkHp);
    Effect(scene, ExplosionType::Blast, x, y);
  }
  if (hp <= 0) Die(*this, scene, DeathCause::Drown);
}

void Player::Revive(FieldWorld* scene) {
  GameState& game = Game();
  const int16_t item = game.selectedQuickItem;
  // Die has already checked the stock through CanRevive; the range test keeps the index inside the
  // 16 slots for a call from elsewhere.
  if (item >= 0 && item < 16 && game.quickItemStock[item] > 0) --game.quickItemStock[item];
  hp = 1;
  // Longer than the 120 a hit grants, since the player comes back with a single hit point.
  invincibleTimer = 180;
  PlaySound(SoundEffect::EnBreak1);
  PlaySound(SoundEffect::Stone1);
  for (int i = 0; i < 40; ++i) {
    const float px = x - 50.0f + static_cast<float>(KitRandom(100));
    const float py = y + 50.0f - static_cast<float>(KitRandom(100));
    Effect(scene, ExplosionType::Particle, px, py);
  }
  for (int i = 0; i < 100; ++i) {
    // Gives -2 to 1, as the draw includes 3.
    const float vx = static_cast<float>(KitRandom(3) - 2);
    const int32_t param = 4 + KitRandom(8);
    const int32_t variant = 2 + KitRandom(2);
    Effect(scene, ExplosionType::PackBurst, x, y, vx, 0.0f, param, variant);
  }
  // The voice fails once in 101 draws, as it always did.
  if (KitRandom(100) < 100) {
    if (game.character == 1) {
      PlaySoundHandle(game.heroineVoices[game.ghostActive ? 71 : 70]);
    } else {
      PlaySoundHandle(game.secondVoices[70]);
    }
  }
}

// One draw from 0 to 100 picks a single reward: 30 in 101 for the first orb, then 10, 30 and 10
// for the others, and 21 for coins.
void Player::DropOnHit(FieldWorld* scene) {
  const int r = KitRandom(100);
  PlaySound(SoundEffect::Stone1);
  PlaySound(SoundEffect::Ghost3);
  for (int i = 0; i < 20; ++i) {
    const float px = x - 30.0f + static_cast<float>(KitRandom(100));
    const float py = y - 250.0f + static_cast<float>(KitRandom(100));
    Effect(scene, ExplosionType::Shard, px, py);
  }
  const float dx = x + 20.0f;
  const float dy = y - 200.0f;
  auto orb = [&](DropItemKind kind) { scene->SpawnDropItem(kind, dx, dy, 2 + KitRandom(4), 0, 0); };
  auto coin = [&](int16_t value) {
    const float cx = x - 20.0f + static_cast<float>(KitRandom(80));
    const float cy = y - 240.0f + static_cast<float>(KitRandom(80));
    scene->DropCoins(value, cx, cy, 0, 60);
  };
  if (r < 30) {
    orb(DropItemKind::HpOrb1);
  } else if (r < 40) {
    orb(DropItemKind::HpOrb2);
  } else if (r < 70) {
    orb(DropItemKind::MpOrb2);
  } else if (r < 80) {
    orb(DropItemKind::MpOrb4);
  } else {
    // Draws 95 to 100 add three coins of 100 to the usual spill of 99, for 399 in all.
    if (r >= 95) {
      for (int i = 0; i < 3; ++i) coin(100);
    }
    for (int16_t value : {50, 10, 10, 10, 10, 9}) coin(value);
  }
}

// Counts calls up to the interval that ApplyAccessoryStats sets. The counter starts over even at
// full hit points, so no waiting time is saved up.
void Player::RegenerateHp(FieldWorld* scene) {
  if (++hpRegenCounter < hpRegenInterval) return;
  if (hp < maxHp) {
    ++hp;
    Mark(scene, kMarkGained, 85.0f + 28.0f * hp, 724.0f + MarkRowOffset(Game()), kMarkHp);
  }
  hpRegenCounter = 0;
}

void Player::RegenerateMp(FieldWorld* scene) {
  const GameState& game = Game();
  const bool ghost = game.ghostActive != 0;
  // Fixed thresholds: the accessories' MP interval is not read here.
  const int threshold = IsSkillLearned(4, 4) ? (ghost ? 68 : 135) : (ghost ? 100 : 200);
  if (++mpRegenCounter < threshold) return;
  if (mp < maxMp) {
    ++mp;
    Mark(scene, kMarkGained, 86.0f + 14.0f * mp, 740.0f + MarkRowOffset(game), kMarkMp);
  }
  mpRegenCounter = 0;
}

// Takes the whole cost or nothing. The learned skill makes a cost of 3 into 2 but never brings a
// cost of 1 down to 0.
bool Player::SpendMp(int16_t amount, FieldWorld* scene) {
  int n = amount;
  if (IsSkillLearned(4, 8) && n > 1) --n;
  if (mp < n) return false;
  for (int i = 0; i < n; ++i) {
    --mp;
    // Each point gets its own mark, from the right: spending 2 of 5 marks 160, then 146.
    Mark(scene, kMarkLost, 104.0f + 14.0f * mp, 738.0f, kMarkMp);
  }
  return true;
}

// The cost before SpendMp's discount. The same number means a different spell for each character,
// and an unlisted one costs 0.
int Player::SpellCost() const {
  const int character = Game().character;
  if (character == 1) {
    switch (selectedSpell) {
      case 101: case 102: case 107: return 1;
      case 103: case 104: case 105: return 2;
      case 106: return 3;
      default: return 0;
    }
  }
  if (character == 2) {
    switch (selectedSpell) {
      case 100: case 103: return 1;
      case 101: return 2;
      case 102: return 3;
      case 104: return 4;
      default: return 0;
    }
  }
  return 0;
}
