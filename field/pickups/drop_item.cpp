// Pickups: construction, the movement of each family and collecting. The
// drawing is in drop_item_draw.cpp.
#include "field/pickups/drop_item.h"

#include <algorithm>
#include <cmath>

#include "core/achievements.h"
#include "core/banner_kind.h"
#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "field/pickups/drop_item_draw.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace {

constexpr int32_t kMoneyCap = 999999;
constexpr int16_t kFlightAccessory = 33;
constexpr uint8_t kCrystalsForAchievement = 30;
constexpr int kAttractAge = 30;
constexpr float kReach = 200.0f;
constexpr float kLongReach = 400.0f;  // with the first special ability

void Spawn(FieldWorld* scene, ExplosionType type, float x, float y, float vx, float vy, int32_t param) {
  scene->SpawnExplosion(type, x, y, vx, vy, param, 0, 0, 0);
}

void ShiftTrail(DropItem& item) {
  item.trail.Push(item.x, item.y);
}

float SquaredDistanceToPlayer(const DropItem& item, const Player& player) {
  const float dx = player.x - item.x;
  const float dy = player.y - item.y;
  return dx * dx + dy * dy;
}

// A stage coin glitters instead of drifting: a small pop flying off in a
// random direction, bigger coins throwing theirs further.
void Sparkle(DropItem& item, FieldWorld* scene) {
  int spread = 1;  // speeds -spread..spread
  bool everyFrame = false;
  switch (static_cast<DropItemKind>(item.type)) {
    case DropItemKind::Coin1:
      spread = 1;
      break;
    case DropItemKind::Coin10:
      spread = 2;
      break;
    case DropItemKind::Coin100:
      spread = 3;
      everyFrame = true;
      break;
    case DropItemKind::Coin1000:
      spread = 3;
      break;
    default:
      return;
  }
  if (!everyFrame && item.life % 2 != 0) return;
  const float vx = static_cast<float>(KitRandom(2 * spread) - spread);
  const float vy = static_cast<float>(KitRandom(2 * spread) - spread);
  const int32_t param = KitRandom(15) + 5;
  Spawn(scene, ExplosionType::Pop, item.x, item.y, vx, vy, param);
}

// Orbs, coins and ghost orbs. Ghost orbs have no persistent branch, reach
// only the short distance and never count their attract delay down.
// Returns the whole-pixel homing step taken this frame (0 when not homing);
// the trail is drawn shifted by it.
TrailStep MoveOrb(DropItem& item, FieldWorld* scene, bool ghost) {
  ShiftTrail(item);
  item.life -= 1;
  item.age = static_cast<int16_t>(item.age + 1);
  TrailStep step;
  if (item.state == 1) {
    const float angle = item.AngleToPlayer();
    item.pullSpeed += 0.15f;
    step.x = static_cast<float>(TruncToInt(std::cos(angle) * item.pullSpeed));
    step.y = static_cast<float>(TruncToInt(std::sin(angle) * item.pullSpeed));
    item.x += step.x;
    item.y += step.y;
  } else if (item.state == 0) {
    if (!ghost && item.persistent != 0) {
      Sparkle(item, scene);
    } else {
      item.Wobble();
    }
    const Player& player = scene->player;
    const bool longReach = !ghost && IsSkillLearned(4, 0);
    const float reach = item.radius + (longReach ? kLongReach : kReach);
    const bool near = SquaredDistanceToPlayer(item, player) <= reach * reach && item.age > kAttractAge;
    if (near || item.attractDelay == 1) {
      Spawn(scene, ExplosionType::Spark, item.x, item.y, 0.0f, 0.0f, 0);
      item.state = 1;
    }
    if (!ghost && item.attractDelay > 1) item.attractDelay -= 1;
  }
  const bool expires = ghost || item.persistent == 0;
  if (expires && item.life < 0) item.dead = 1;
  return step;
}

// The flight orb bursts out in a random direction, slows down, waits and
// then homes in ever faster.
void MoveBurstOrb(DropItem& item) {
  if (item.age == 0) {
    item.age = 1;
    item.pullSpeed = static_cast<float>(KitRandom(2) + 4);
    // The random whole numbers are taken as radians.
    item.velocityX = std::sin(static_cast<float>(KitRandom(360))) * item.pullSpeed;
    item.velocityY = std::sin(static_cast<float>(KitRandom(360))) * item.pullSpeed;
  }
  ShiftTrail(item);
  item.life -= 1;
  item.age = static_cast<int16_t>(item.age + 1);
  switch (item.state) {
    case 0:
      item.x += item.velocityX;
      item.y += item.velocityY;
      item.velocityX *= 0.95f;
      item.velocityY *= 0.95f;
      if (item.age > kAttractAge) {
        item.pullSpeed = 0.0f;
        item.state = 1;
        item.timer = 0;
      }
      break;
    case 1:
      item.timer = static_cast<int16_t>(item.timer + 1);
      if (item.timer > 20) item.state = 2;
      break;
    case 2: {
      item.pullSpeed += 0.35f;
      const float angle = item.AngleToPlayer();
      item.velocityX = std::cos(angle) * item.pullSpeed;
      item.velocityY = std::sin(angle) * item.pullSpeed;
      item.x += static_cast<float>(TruncToInt(item.velocityX));
      item.y += static_cast<float>(TruncToInt(item.velocityY));
      break;
    }
    default:
      break;
  }
  if (item.life < 0) item.dead = 1;
}

// The crystal bobs a pixel every 11th frame: 11 steps up, 11 down.
void BobCrystal(DropItem& item) {
  constexpr int kInterval = 11;
  constexpr int kStepsEachWay = 11;
  item.frame = static_cast<int16_t>(item.frame + 1);
  if (item.frame < kInterval) return;
  item.frame = 0;
  item.y += item.timer < kStepsEachWay ? -1.0f : 1.0f;
  item.timer = static_cast<int16_t>((item.timer + 1) % (2 * kStepsEachWay));
}

// A picture rising over a gained item: it rises at 3 pixels a frame,
// slowing by 0.1, then its fade clock (age) runs 10 a frame and it ends
// past 600.
void Rise(DropItem& item, bool running) {
  if (item.frame == 0) item.velocityY = 3.0f;
  if (!running) return;
  item.frame = static_cast<int16_t>(item.frame + 1);
  item.y -= item.velocityY;
  if (item.velocityY > 0.0f) {
    item.velocityY -= 0.1f;
  } else {
    item.velocityY = 0.0f;
    item.age = static_cast<int16_t>(item.age + 10);
    if (item.age > 600) item.dead = 1;
  }
}

int16_t AddCapped(int16_t value, int amount, int16_t cap) {
  return static_cast<int16_t>(std::min<int>(value + amount, cap));
}

}  // namespace

DropItemFamily FamilyOf(int16_t kind) {
  if ((kind >= 1 && kind <= 4) || (kind >= 11 && kind <= 14) || (kind >= 31 && kind <= 34) ||
      (kind >= 41 && kind <= 44))
    return DropItemFamily::Orb;
  if (kind >= 46 && kind <= 48) return DropItemFamily::GhostOrb;
  if (kind == ToInt(DropItemKind::FlightOrb)) return DropItemFamily::BurstOrb;
  if (kind == ToInt(DropItemKind::Crystal)) return DropItemFamily::Crystal;
  if ((kind >= 101 && kind <= 118) || (kind >= 120 && kind <= 124) || (kind >= 131 && kind <= 134) ||
      kind == ToInt(DropItemKind::ItemIcon))
    return DropItemFamily::Rising;
  return DropItemFamily::Other;
}

DropItem::DropItem(FieldWorld* scene, int16_t kind, float x_, float y_, int32_t param_,
                   int32_t attractDelay_, int16_t persistent_)
    : owner(scene), param(param_), attractDelay(attractDelay_), persistent(persistent_) {
  type = kind;
  x = x_;
  y = y_;
  Init();
}

void DropItem::Init() {
  pullSpeed = 1.0f;
  frame = 0;
  state = 0;
  // 0..1440 inclusive; the next wobble step restarts a phase of 1440 at 0.
  wobblePhase = KitRandom(1440);
  age = 0;
  life = kLife;
  trail.Fill(x, y);
  velocityX = 0.0f;
  velocityY = 0.0f;
  radius = 15.0f;
  // Pictures that rise over a gained item are never picked up.
  autoCollect = type > 100 ? 0 : 1;
}

float DropItem::AngleToPlayer() const {
  Player* player = owner != nullptr ? owner->GetPlayer() : nullptr;
  if (player == nullptr) return 0.0f;
  return std::atan2(player->y - y, player->x - x);
}

void DropItem::Wobble() {
  wobblePhase += (KitRandom(20) + 1) / 10;
  if (wobblePhase >= 1440) wobblePhase = 0;
  const float a = Radians(static_cast<float>(wobblePhase));
  x += std::sin(static_cast<float>(param) * a);
  y += std::sin(static_cast<float>(param + 1) * a);
}

void DropItem::Update(FieldWorld* scene) {
  const bool running = IsFieldRunning(scene);
  switch (FamilyOf(type)) {
    case DropItemFamily::Orb:
    case DropItemFamily::GhostOrb: {
      TrailStep step;
      if (running) step = MoveOrb(*this, scene, FamilyOf(type) == DropItemFamily::GhostOrb);
      DrawOrb(*this, step);
      break;
    }
    case DropItemFamily::BurstOrb:
      if (running) MoveBurstOrb(*this);
      DrawBurstOrb(*this);
      break;
    case DropItemFamily::Crystal:
      if (running) BobCrystal(*this);
      DrawCrystal(*this);
      break;
    case DropItemFamily::Rising:
      Rise(*this, running);
      DrawRisingPicture(*this);
      break;
    case DropItemFamily::Other:
      break;
  }
}

void DropItem::Collect(FieldWorld* scene) {
  GameState& game = Game();
  dead = 1;
  PlaySound(SoundEffect::EnDrain);
  Player* player = scene->GetPlayer();
  const bool ghost = game.ghostActive != 0;
  switch (type) {
    case 1:
    case 2:
    case 3:
      if (!ghost) player->hp = AddCapped(player->hp, type, player->maxHp);
      break;
    case 4:
      // Made by nothing; it doubles the current points, up to the maximum.
      if (!ghost) player->hp = AddCapped(player->hp, player->hp, player->maxHp);
      break;
    case 11:
    case 12:
    case 13:
      player->mp = AddCapped(player->mp, 2 * (type - 10), player->maxMp);
      break;
    case 14:
      player->mp = AddCapped(player->mp, player->mp, player->maxMp);
      break;
    case 41:
    case 42:
    case 43:
    case 44: {
      static constexpr int32_t kCoinValues[] = {1, 10, 100, 1000};
      game.money += kCoinValues[type - 41];
      Spawn(scene, ExplosionType::Spark, x, y, 0.0f, 0.0f, 0);
      break;
    }
    case ToInt(DropItemKind::FlightOrb):
      player->AddFlightGauge(IsAccessoryEquipped(kFlightAccessory) ? 30 : 20);
      break;
    case ToInt(DropItemKind::Crystal):
      game.stones = static_cast<uint8_t>(game.stones + 1);
      scene->PostMessageBanner(BannerKind::CrystalGot, 0);
      PlaySound(SoundEffect::Stone1);
      // Exactly the thirtieth crystal; unlocking twice does nothing anyway.
      if (game.stones == kCrystalsForAchievement) UnlockAchievement(game, AchievementId::MoonCorridor);
      break;
    default:
      break;
  }
  game.money = std::min(game.money, kMoneyCap);
}
