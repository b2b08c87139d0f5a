// The bomber (type 0): crosses the screen right to left, two pixels a
// frame, dropping a cross of shots every hundred pixels while it is well
// right of the player. It has no states: it flies and bombs the same under
// an open window and after it was shot down, until it leaves the screen.
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "enemy/enemy.h"
#include "enemy/fairies/fairy_behaviours.h"
#include "enemy/fairies/fairy_support.h"
#include "field/field_world.h"
#include "player/player.h"

namespace fairy {

namespace {
constexpr int kSheet = 0;  // no loader fills it: the bomber shows only its shots
constexpr float kStep = 2.0f;
constexpr int kBombEvery = 100;
constexpr float kBombSpeed = 8.0f;
}  // namespace

}  // namespace fairy

bool UpdateBomber(Enemy& enemy, FieldWorld& field) {
  using namespace fairy;
  const GameState& game = Game();
  DrawImageRectShaken(static_cast<float>(ScreenX(enemy.x, -60)), static_cast<float>(ScreenY(enemy.y, -54)),
                      game.enemySprites[kSheet], 0, 0, 120, 108, 1, 1, 1);
  enemy.x -= kStep;
  const Player* player = field.GetPlayer();
  if (player != nullptr && TruncToInt(enemy.x) % kBombEvery == 0 && enemy.x > player->x + 100.0f)
    Shoot(field, BulletKind::AimedCross, enemy.x, enemy.y, 0.0f, kBombSpeed, 1, 1.0f);
  if (enemy.x - game.cameraX < -100.0f || enemy.y + game.cameraY > 700.0f || enemy.y + game.cameraY < -100.0f)
    enemy.dead = 1;
  return true;
}
