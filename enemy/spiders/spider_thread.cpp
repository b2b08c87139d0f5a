// The spider thread (78), thrown by the spider boss: it flies to where the
// player stood, spreads into a web there and holds the player while they
// are within 40 px of it. Touching it costs nothing; shot, it lets go of
// the player at once.
#include <cmath>

#include "core/draw_helpers.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/spiders/spider_behaviours.h"
#include "enemy/spiders/spider_cells.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "player/player.h"

namespace {

using spiders::thread::kCell;
using spiders::thread::kSheet;
constexpr double kFlyingScale = 0.35;
constexpr double kWebScale = 1.0;

// The step.
enum class Step : int16_t { Throw = 0, Fly = 1, Web = 2 };

constexpr float kStartSpeed = 9.0f;
constexpr float kSlowest = 5.0f;
constexpr float kSlowing = 0.99f;
constexpr int kWebReach = 40;  // the web spreads within this of its target and holds within it

void Draw(const Enemy& e) {
  SpiderThreadSlots slots(e);
  const auto step = static_cast<Step>(slots.step);
  const double scale = step == Step::Throw || step == Step::Fly ? kFlyingScale : kWebScale;
  KitDrawImageRectRotated(EnemyScreenX(e.x), EnemyScreenY(e.y), 0, 0, kCell, kCell, scale, 0.0,
                          EnemySprite(kSheet), 1, e.facing != 0 ? 1 : 0);
}

void Live(Enemy& e, Player& player) {
  SpiderThreadSlots slots(e);
  switch (static_cast<Step>(slots.step)) {
    case Step::Throw:
      e.speed = kStartSpeed;
      e.noContactDamage = 1;
      e.targetX = player.x;
      e.targetY = player.y;
      slots.step = static_cast<int16_t>(Step::Fly);
      break;
    case Step::Fly:
      if (PointDistance(e.targetX, e.targetY, e.x, e.y) > kWebReach) {
        const float a = std::atan2(e.targetY - e.y, e.targetX - e.x);
        e.velocityX = e.speed * std::cos(a);
        e.velocityY = e.speed * std::sin(a);
        e.x += e.velocityX;
        e.y += e.velocityY;
        if (e.speed > kSlowest) e.speed *= kSlowing;
      } else {
        slots.step = static_cast<int16_t>(Step::Web);
      }
      break;
    case Step::Web:
      // Every web sets the flag, so with several the last in the list
      // decides.
      player.webbed = PointDistance(player.x, player.y, e.x, e.y) < kWebReach ? 1 : 0;
      break;
  }
}

}  // namespace

bool UpdateSpiderThread(Enemy& e, FieldWorld& field) {
  Draw(e);
  if (!IsFieldRunning(field)) return false;
  Player* player = field.GetPlayer();
  if (e.state == EnemyState::New && player != nullptr) {
    Live(e, *player);
  } else if (e.state == EnemyState::Dying) {
    if (player != nullptr) player->webbed = 0;
    e.dead = 1;
  }
  e.DrawStrikeMark(20, 20);
  return true;
}
