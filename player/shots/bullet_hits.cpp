// What a shot does when it meets something: its impact effects, blocks, the
// edges of the view and the coin spell's money zone.
#include <cmath>

#include "core/game_state.h"
#include "core/progress_rules.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"

namespace {

// Turns a shot's contacts into consequences. SpawnImpactEffects spawns effects and follow-up shots
// by kind, then ends the shot unless its kind is in this list, while HitBlocks breaks blocks and
// leaves the ending to its caller. The view tests and the money zone set the dead flag themselves.
// Ending a shot here means only setting that flag, so its position and kind stay readable for the
// rest of the call.
constexpr int16_t kPiercingKinds[] = {55,  65,  71,  81,  82,  104, 136, 205, 206, 211,
                                      212, 213, 214, 215, 222, 223, 224, 225, 232, 233};

// The effect types of the impacts.
constexpr ExplosionType kDebris = ExplosionType::Blast;
constexpr ExplosionType kMoneyZoneCoin = ExplosionType::Spark;
constexpr ExplosionType kSwordSpark = ExplosionType::Slash4;
constexpr ExplosionType kKatanaBurst = ExplosionType::Hit2;
constexpr ExplosionType kFireGlow = ExplosionType::Explode1;
constexpr ExplosionType kFireGlowLarge = ExplosionType::Explode2;
constexpr ExplosionType kIceSpark = ExplosionType::SparkBurst;
constexpr int16_t kBurstRequest = 9;

// A random offset in -half..half-ish as the impacts scatter them:
// position - half + rand(2 half).
float Scatter(float centre, int half) { return centre - static_cast<float>(half) + static_cast<float>(KitRandom(2 * half)); }

void Explode(FieldWorld* scene, ExplosionType type, float x, float y, int32_t param = 0) {
  scene->SpawnExplosion(type, x, y, 0, 0, param, 0, 0, 0);
}

// count glows of type base + rand(1), scattered within half, with a random
// param; the random numbers are drawn in the order type, x, y, param.
void ScatterGlows(FieldWorld* scene, int count, ExplosionType base, float x, float y, int half) {
  for (int i = 0; i < count; ++i) {
    // Each draw gets its own variable because C++ leaves the evaluation order of call arguments
    // open; drawing inside the call could change the random sequence.
    const ExplosionType type = TypeAfter(base, KitRandom(1));
    const float ex = Scatter(x, half);
    const float ey = Scatter(y, half);
    const int32_t param = KitRandom(15);
    Explode(scene, type, ex, ey, param);
  }
}

// count debris pieces within half, flying at up to `spread` a frame.
void ScatterDebris(FieldWorld* scene, int count, float x, float y, int half, int spread,
                   float spreadOffset) {
  for (int i = 0; i < count; ++i) {
    const float ex = Scatter(x, half);
    const float ey = Scatter(y, half);
    // Callers pass half of spread as spreadOffset, so pieces can fly both ways: with spread 4 and
    // offset 2, a draw of 1 gives -1 and a draw of 3 gives 1.
    const float vx = static_cast<float>(KitRandom(spread)) - spreadOffset;
    const float vy = static_cast<float>(KitRandom(spread)) - spreadOffset;
    scene->SpawnExplosion(kDebris, ex, ey, vx, vy, 0, 0, 0, 0);
  }
}

void SpawnShot(FieldWorld* scene, BulletKind kind, float x, float y, int side, float angle = 0,
               float speed = 0) {
  // SpawnBullet takes angle and speed before side, unlike this helper. The speed factor is 1.
  scene->SpawnBullet(kind, x, y, angle, speed, static_cast<uint8_t>(side), 1, 0, 0, 0);
}

bool IsAnyOf(int16_t kind, std::initializer_list<int16_t> kinds) {
  for (int16_t k : kinds)
    if (k == kind) return true;
  return false;
}

}  // namespace

bool Bullet::IsPiercingKind(int16_t kind) {
  for (int16_t k : kPiercingKinds)
    if (k == kind) return true;
  return false;
}

// Effects come first, by kind, and the dead flag after them. A kind without a case here still ends
// unless it pierces.
void Bullet::SpawnImpactEffects(FieldWorld* scene) {
  if (IsAnyOf(type, {62, 63, 64, 184, 234, 235, 236, 250})) Explode(scene, kSwordSpark, x, y);

  switch (type) {
    case 80:
      Explode(scene, kSwordSpark, x, y);
      Explode(scene, kSwordSpark, x, y, 1);
      // Exactly level 2 adds the blast, and only for the player's shot; other levels leave just
      // the two sparks.
      if (side == 0 && GetUpgradeLevelB() == 2) SpawnShot(scene, BulletKind::PlayerBlast, x, y, 0);
      break;
    case 101:
      Explode(scene, kFireGlow, x, y);
      Explode(scene, kFireGlow, x, y);
      // Levels other than 1 and 2 add nothing to the two glows above.
      switch (GetUpgradeLevelB()) {
        case 1:
          ScatterGlows(scene, 10, kFireGlow, x, y, 40);
          SpawnShot(scene, BulletKind::PlayerBlast, x, y, 0);
          break;
        case 2:
          ScatterGlows(scene, 20, kFireGlowLarge, x, y, 75);
          SpawnShot(scene, BulletKind::LargeBlast, x, y, 0);
          break;
        default: break;
      }
      break;
    case 106:
      for (int i = 0; i < 6; ++i) {
        const float ex = Scatter(x, 30);
        const float ey = Scatter(y, 15);
        Explode(scene, kIceSpark, ex, ey);
      }
      break;
    case 68: {
      const ExplosionType glow = TypeAfter(kFireGlow, KitRandom(1));
      Explode(scene, glow, x, y, KitRandom(15));
      break;
    }
    case 170:
      scene->SpawnEffect(kBurstRequest, x, y, 0, 0, 0, 0);
      for (int i = 0; i < 12; ++i) {
        const float around = ShotRadians(30.0f * static_cast<float>(i));
        // Steps of 450 degrees are a full turn plus 90, so the twelve places share four headings:
        // i = 1 and i = 5 both fly at 90 degrees.
        const float heading = ShotRadians(450.0f * static_cast<float>(i));
        // Two rings at each of the twelve angles make 24 shots.
        for (const float distance : {30.0f, 15.0f}) {
          SpawnShot(scene, BulletKind::Sparkle, x + distance * std::cos(around),
                    y + distance * std::sin(around), 0, heading, 10);
        }
      }
      break;
    case 181:
      scene->SpawnEffect(kBurstRequest, x, y, 0, 0, 0, 0);
      // All 72 start at one point 200 to the right. Steps of 75 degrees repeat after 24 shots (24
      // x 75 = 1800, five full turns), so each of the 24 directions, 15 degrees apart, gets three
      // shots.
      for (int i = 0; i < 72; ++i)
        SpawnShot(scene, BulletKind::Sparkle2, x + 200, y, 0, ShotRadians(75.0f * static_cast<float>(i)), 10);
      break;
    case 83: Explode(scene, kKatanaBurst, x, y); break;
    case 87:
      Explode(scene, kFireGlow, x, y);
      Explode(scene, kFireGlow, x, y);
      ScatterGlows(scene, 20, kFireGlowLarge, x, y, 75);
      // Side 1 makes this blast an enemy's, where the blasts of kinds 80 and 101 are the player's.
      SpawnShot(scene, BulletKind::LargeBlast, x, y, 1);
      break;
    default: break;
  }

  if (!IsPiercingKind(type)) dead = 1;

  // Runs after the flag is set; the debris needs only the position, which ending the shot leaves
  // alone.
  if (type == 101) {
    Explode(scene, kDebris, x, y);
    ScatterImpactDebris(scene);
  }
}

void Bullet::ScatterImpactDebris(FieldWorld* scene) const {
  ScatterDebris(scene, 5, x, y, 10, 1, 0.5f);
  ScatterDebris(scene, 10, x, y, 20, 2, 1.0f);
  ScatterDebris(scene, 5, x, y, 50, 4, 2.0f);
}

uint8_t Bullet::HitBlocks(FieldWorld* scene) {
  if (dead != 0) return 0;
  const EntityRect own = GetHitRect();
  const uint8_t withSound = type == ToInt(BulletKind::Bomb) ? 0 : 1;
  uint8_t hit = 0;
  for (Block* block : scene->blockIndex.Meeting(own)) {
    // A block's hit rectangle is relative to its position, so it is moved into the world before
    // the comparison.
    const float left = block->x + static_cast<float>(block->hitRect.left);
    const float top = block->y + static_cast<float>(block->hitRect.top);
    const float right = block->x + static_cast<float>(block->hitRect.right);
    const float bottom = block->y + static_cast<float>(block->hitRect.bottom);
    // Strict comparisons: rectangles that only share an edge do not touch. A shot box without
    // width still hits a block whose sides lie strictly around it.
    const bool touches = static_cast<float>(own.right) > left && static_cast<float>(own.left) < right &&
                         static_cast<float>(own.bottom) > top && static_cast<float>(own.top) < bottom;
    if (!touches || (block->solid == 0 && block->stopsShots == 0)) continue;
    // No early exit, so one shot breaks every qualifying block it overlaps in this call.
    block->Break(scene, type, withSound);
    hit = 1;
  }
  return hit;
}

namespace {

// Whether the shot lies beyond the margins around the 1024 x 768 view; a
// position that is not a number lies beyond every margin.
bool Outside(const Bullet& b, float left, float top, float right, float bottom) {
  const GameState& game = Game();
  const float sx = b.x - game.cameraX;
  const float sy = b.y + game.cameraY;
  // Comparisons with NaN are false, so without this test such a shot would count as inside the
  // view forever.
  if (!std::isfinite(sx) || !std::isfinite(sy)) return true;
  return sx > right || sx < left || sy > bottom || sy < top;
}

}  // namespace

void Bullet::KillIfOffscreen() {
  if (Outside(*this, -100, -100, 1124, 868)) dead = 1;
}

void Bullet::KillIfFarOffscreen() {
  if (Outside(*this, -500, -500, 1524, 1268)) dead = 1;
}

uint8_t Bullet::SegmentsCross(float ax, float ay, float bx, float by) const {
  const float qx = 4000.0f;
  const float qy = 4000.0f;
  // Cross product of the two directions; 0 means they are parallel or a and b coincide, which
  // counts as no crossing and avoids the division.
  const float den = (ax - bx) * (qy - y) - (ay - by) * (qx - x);
  if (den == 0.0f) return 1;
  // t runs from b (0) to a (1), and u from the shot (0) to the far point (1). The segments meet
  // only when both lie in 0 to 1, ends included.
  const float t = ((qx - x) * (by - y) - (qy - y) * (bx - x)) / den;
  const float u = ((ax - bx) * (by - y) - (ay - by) * (bx - x)) / den;
  const bool crosses = t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
  return crosses ? 0 : 1;
}

void Bullet::CheckMoneyZone(FieldWorld* scene) {
  GameState& game = Game();
  if (game.moneyZoneActive == 0) return;
  const float cx = game.moneyZoneX;
  const float cy = game.moneyZoneY;
  constexpr float kReach = 150.0f;
  // Counts the diamond's edges that the line to the far point misses. With four edges, misses and
  // crossings are both odd or both even. From the centre (500, 400) the line crosses only the
  // lower right edge: three misses, so the shot is inside.
  const int misses = SegmentsCross(cx, cy - kReach, cx - kReach, cy) +
                     SegmentsCross(cx - kReach, cy, cx, cy + kReach) +
                     SegmentsCross(cx, cy + kReach, cx + kReach, cy) +
                     SegmentsCross(cx + kReach, cy, cx, cy - kReach);
  if (misses % 2 == 0) return;
  const int r = KitRandom(19);
  scene->DropCoins(r < 3 ? int16_t{10} : int16_t{1}, x, y, 0, 0);
  Explode(scene, kMoneyZoneCoin, x, y);
  // Ends piercing kinds too, since IsPiercingKind is not asked here.
  dead = 1;
}
