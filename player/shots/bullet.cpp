#include "player/shots/bullet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/game_math.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "core/scene_base.h"
#include "core/screen_position.h"
#include "enemy/enemy.h"
#include "field/field_world.h"
#include "player/player.h"
#include "core/float_to_int.h"

float ShotRadians(float degrees) { return Radians(degrees); }
float ShotDegrees(float radians) { return radians * 180.0f / kShotPi; }

Bullet::Bullet(SceneBase* owner_, int16_t kind, float x_, float y_, float angle_, float speed_,
               int side_, float speedFactor_, int param_, float variant_, float turnRate_)
    : owner(owner_),
      angle(angle_),
      speed(speed_),
      side(static_cast<uint8_t>(side_)),
      speedFactor(speedFactor_),
      param(static_cast<uint8_t>(param_)),
      variant(variant_),
      turnRate(turnRate_) {
  // The header and States start zeroed and at 1 by their own initialisers;
  // velocity, anchor, counters and flags start at 0 by theirs.
  type = kind;
  x = x_;
  y = y_;
  Init();
}

Bullet::~Bullet() { owner = nullptr; }

void Bullet::ApplyAccessoryDamage() {
  // Each factor is the single-precision value widened to double, and the
  // product is truncated after every step, so 20 x 1.3f gives 25.
  const auto scale = [this](float factor) {
    damage = static_cast<int16_t>(static_cast<int32_t>(static_cast<double>(damage) * static_cast<double>(factor)));
  };
  const bool fullHp = [this] {
    Player* player = owner != nullptr ? owner->GetPlayer() : nullptr;
    return player != nullptr && player->hp == player->maxHp;
  }();
  if (IsAccessoryEquipped(1) && (type == 40 || type == 41) && fullHp) scale(1.2f);
  if (IsAccessoryEquipped(6) && type == 1) scale(1.3f);
  if (IsAccessoryEquipped(7) && type == 1) scale(2.0f);
  if (IsAccessoryEquipped(8)) scale(1.15f);
  if (IsAccessoryEquipped(9) && type == 101) scale(1.5f);
  if (IsAccessoryEquipped(10) && type == 102) scale(1.5f);
  if (IsAccessoryEquipped(11) && type == 103) scale(1.5f);
  if (IsAccessoryEquipped(21)) scale(2.0f);
}

int Bullet::ScreenX(int offset) const { return SaturatingSum(WorldToScreenX(x), offset); }
int Bullet::ScreenY(int offset) const { return SaturatingSum(WorldToScreenY(y), offset); }

namespace {

float AngleFromTo(const Player* player, float x, float y) {
  if (player == nullptr) return 0.0f;  // only the field has a player, and only it has shots
  return std::atan2(player->y - y, player->x - x);
}

}  // namespace

float AngleToPlayer(const Bullet& bullet) {
  return AngleFromTo(bullet.owner != nullptr ? bullet.owner->GetPlayer() : nullptr, bullet.x, bullet.y);
}
float AngleToPlayer(const Enemy& enemy) { return AngleFromTo(enemy.owner->GetPlayer(), enemy.x, enemy.y); }
