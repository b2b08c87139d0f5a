// Shards, bolts and waves moving along their angle: the lightning bolts,
// the spear shard, the bolt that splits on a wall and the one that bounces
// along it, and the wave carrier that drops accelerating bolts.
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"
#include "player/player_support.h"
#include "player/shots/shot_passes.h"
#include "player/shots/spell_projectile_support.h"
#include "player/shots/shot_kind_routes.h"

using namespace spell_projectiles;

namespace {

using player_support::Effect;

// Draws and steps the bolt, shard and wave shots. The table at the end ties each kind to a
// DrawAndRun instance, which draws first and then runs the step only while the field runs, so a
// paused shot stays visible but neither moves nor ages. A step moves the shot, advances its
// counter, asks for trail effects and marks the shot dead on a wall or off screen. Two steps
// create further kinds handled here: the split bolt leaves two bounce bolts, and the wave carrier
// keeps dropping accelerating bolts.
constexpr int kBoltSheet = 6;    // bullet_04
constexpr int kSplitSheet = 11;  // bullet_08
constexpr int kWaveSheet = 15;   // bullet_12
constexpr int kShardSheet = 13;  // bullet_10
constexpr int16_t kBreakRequest = 0;
constexpr int16_t kTrailRequest = 29;
constexpr int16_t kGlintRequest = 63;
constexpr int16_t kWaveRequest = 66;
constexpr int16_t kWaveRequestRare = 67;

// ---- Bolts 111-113 and 153-155 ----

void DrawBolt(const Bullet& bolt, double scale) {
  const KitHandle sheet = BulletSheet(kBoltSheet);
  // Rolled once before the loop, so the five additive passes stack the same picture and brighten
  // it. DrawSplitBolt rolls inside its passes instead and mixes its rows.
  const int row = 50 * KitRandom(2);
  for (int pass = 0; pass < 5; ++pass) {
    SetAddBlend(128);
    DrawCell(sheet, bolt.ScreenX(), bolt.ScreenY(), 0, row, 70, 50, scale, bolt.angle);
    Bullet::EndDrawStep();
  }
}

void Bolt(Bullet& bolt, FieldWorld* scene) {
  MoveAlongAngle(bolt, bolt.speed);
  // The frame is only a two-state flip here, not an age: 0 becomes 1 and asks for request 30, then
  // 1 becomes 0 and asks for 29.
  bolt.frame = bolt.frame == 0 ? 1 : 0;
  // The two trail looks take turns with the flip.
  if (DecorationsOn()) Request(scene, static_cast<int16_t>(kTrailRequest + bolt.frame), bolt.x, bolt.y);
  // The screen test comes before the block test, so a bolt that has just left the screen ends
  // without the wall sound or the break effect.
  bolt.KillIfOffscreen();
  if (bolt.dead == 0 && bolt.HitBlocks(scene) != 0) {
    bolt.dead = 1;
    PlaySound(SoundEffect::WallHit1);
    Request(scene, kBreakRequest, bolt.x, bolt.y);
  }
}

// ---- The spear shard 122 ----

void DrawShard(const Bullet& shard) {
  const KitHandle sheet = BulletSheet(kShardSheet);
  for (int pass = 0; pass < 3; ++pass) {
    if (pass > 0) SetAddBlend(128);
    DrawCell(sheet, shard.ScreenX(), shard.ScreenY(), 0, 0, 180, 70, 0.5, shard.angle);
    Bullet::EndDrawStep();
  }
}

void Shard(Bullet& shard, FieldWorld* scene) {
  MoveAlongAngle(shard, shard.speed);
  ++shard.frame;
  if (shard.frame % 3 == 0 && DecorationsOn()) Request(scene, kTrailRequest, shard.x, shard.y);
  shard.KillIfOffscreen();
  if (shard.dead == 0 && shard.HitBlocks(scene) != 0) {
    shard.dead = 1;
    Request(scene, kBreakRequest, shard.x, shard.y);
    PlaySound(SoundEffect::WallHit1);
  }
}

// ---- Split bolt 125 and bounce bolt 126 ----

void DrawSplitBolt(const Bullet& bolt, double scale) {
  const KitHandle sheet = BulletSheet(kSplitSheet);
  DrawPasses(0, 5, [&](int pass) {
    if (pass > 0) SetAddBlend(128);
    DrawCell(sheet, bolt.ScreenX(), bolt.ScreenY(), 0, 70 * KitRandom(1), 180, 70, scale, bolt.angle);
  });
}

void SplitBolt(Bullet& bolt, FieldWorld* scene) {
  MoveAlongAngle(bolt, bolt.speed);
  ++bolt.frame;
  if (bolt.frame % 2 == 0 && DecorationsOn()) Request(scene, kTrailRequest, bolt.x, bolt.y);
  // Blocks are tested before the screen edge, the reverse of Bolt and Shard, so a bolt that meets
  // a wall just out of view still splits.
  if (bolt.dead == 0 && bolt.HitBlocks(scene) != 0) {
    bolt.dead = 1;
    // Flying exactly right it splits back up-left and down-left, any other
    // way up-right and down-right.
    const bool right = bolt.angle == 0.0f;
    // The speed of 0 does not leave the new bolts standing: BounceBolt moves by a fixed 15 and
    // never reads the speed.
    for (const float degrees : {right ? 135.0f : 45.0f, right ? 225.0f : 315.0f})
      Spawn(scene, BulletKind::BounceBolt, bolt.x, bolt.y, ShotRadians(degrees), 0);
  }
  bolt.KillIfOffscreen();
}

void BounceBolt(Bullet& bolt, FieldWorld* scene) {
  MoveAlongAngle(bolt, 15);
  ++bolt.frame;
  if (bolt.frame % 3 == 0 && DecorationsOn()) Request(scene, kTrailRequest, bolt.x, bolt.y);
  // This step does not move the bolt back out of the block. If it still touches one after its next
  // move of 15, that counts as another hit and it turns again.
  if (bolt.HitBlocks(scene) != 0) {
    Effect(scene, ExplosionType::SparkAlt, bolt.x, bolt.y);
    PlaySound(SoundEffect::EnBreak2);
    bolt.angle += kShotUp;  // a quarter turn
    ++bolt.timer;
    // The timer counts wall hits, not updates: six hits only turn the bolt and the seventh ends
    // it.
    if (bolt.timer > 6) bolt.dead = 1;
  }
  bolt.KillIfOffscreen();
}

// ---- Wave carrier 174 and accelerating bolt 175 ----

void DrawWaveCarrier(const Bullet& wave) {
  const int red = 64 + KitRandom(64);
  const int green = 128 + KitRandom(127);
  const int blue = 128 + KitRandom(127);
  // Brightness applies to whatever is drawn next, so it has to go back to full at the end or later
  // drawings would take this tint.
  KitSetDrawBrightness(red, green, blue);
  const int cell = wave.step / 3;  // four pictures, three steps each
  // The four pictures lie two by two. Step 7, for example, gives cell 2, which is column 0 and row
  // 1, so the source corner is (0, 128).
  const int sx = (cell % 2) * 128;
  const int sy = (cell / 2 % 2) * 128;
  const KitHandle sheet = BulletSheet(kWaveSheet);
  DrawPasses(2, 2, [&](int pass) {
    if (pass > 0) SetAddBlend(255);
    DrawCell(sheet, wave.ScreenX(), wave.ScreenY(), sx, sy, 128, 128, 1.0, wave.angle, wave.facing);
  });
  KitSetDrawBrightness(255, 255, 255);
}

void WaveCarrier(Bullet& wave, FieldWorld* scene) {
  wave.step = static_cast<int16_t>(wave.step + 1);
  // Keeps the step within 0..11, the twelve values DrawWaveCarrier divides by 3 to reach cells 0
  // to 3.
  if (wave.step > 11) wave.step = 0;
  MoveAlongAngle(wave, 9);
  ++wave.frame;
  if (wave.frame % 15 == 0) {
    // The direction of the drops comes from the variant, not from the carrier's own angle: exactly
    // 1 sends them left, any other value right.
    const float angle = wave.variant == 1.0f ? kShotLeft : 0.0f;
    // All three start at the same point and draw apart only through their speeds. At 1.01 per
    // update the 7 passes the carrier's own 9 after 26 updates.
    for (const float speed : {7.0f, 6.0f, 5.0f})
      Spawn(scene, BulletKind::AcceleratingBolt, wave.x, wave.y, angle, speed, 0, 1.01f);
  }
  if (wave.frame % 3 == 0) Request(scene, KitRandom(5) == 0 ? kWaveRequestRare : kWaveRequest, wave.x, wave.y);
  wave.EndShot(scene);
}

void AcceleratingBolt(Bullet& bolt, FieldWorld* scene) {
  ++bolt.frame;
  if (bolt.frame % 5 == 0) Request(scene, kGlintRequest, bolt.x, bolt.y);
  // Moves along x only, left or right by the same AxisMirrored test that mirrors the picture in
  // DrawBoltPasses. The speed grows after the move, so the first step uses the speed given at the
  // spawn.
  bolt.x += bolt.AxisMirrored() ? -bolt.speed : bolt.speed;
  bolt.speed *= bolt.speedFactor;
  bolt.EndShot(scene);
}

}  // namespace

void spell_projectiles::DrawBoltPasses(const Bullet& shot) {
  const KitHandle sheet = BulletSheet(kBoltSheet);
  const int row = 50 * KitRandom(2);
  const int mirror = shot.AxisMirrored() ? 1 : 0;
  for (int pass = 0; pass < 5; ++pass) {
    SetAddBlend(128);
    // This call places the top-left corner, so half of the 70 by 50 cell is taken off to centre
    // the picture on the shot.
    DrawImageRectShaken(static_cast<float>(shot.ScreenX(-35)), static_cast<float>(shot.ScreenY(-25)), sheet, 0,
                        row, 70, 50, 1, mirror, 1);
    Bullet::EndDrawStep();
  }
}

namespace {

// Each kind's drawing, then its step while the field runs.
template <void (*Draw)(const Bullet&), void (*Step)(Bullet&, FieldWorld*)>
void DrawAndRun(Bullet& shot, FieldWorld* scene) {
  // Draw and Step are template arguments, so each pair becomes a plain function whose address fits
  // the table.
  const bool running = IsFieldRunning(scene);
  Draw(shot);
  if (running) Step(shot, scene);
}

void DrawSmallBolt(const Bullet& bolt) { DrawBolt(bolt, 1.0); }
void DrawScatterBolt(const Bullet& bolt) { DrawBolt(bolt, 2.0); }
void DrawFullSplitBolt(const Bullet& bolt) { DrawSplitBolt(bolt, 1.0); }
void DrawBounceBolt(const Bullet& bolt) { DrawSplitBolt(bolt, 0.5); }

// The six lightning kinds share the Bolt step and differ here only in drawing scale, 1 or 2. A new
// pairing needs only a wrapper for its scale and an entry in this table.
constexpr ShotKindEntry kBoltShotKinds[] = {
    {BulletKind::Bolt, &DrawAndRun<DrawSmallBolt, Bolt>},
    {BulletKind::Bolt2, &DrawAndRun<DrawSmallBolt, Bolt>},
    {BulletKind::Bolt3, &DrawAndRun<DrawSmallBolt, Bolt>},
    {BulletKind::ScatterBolt, &DrawAndRun<DrawScatterBolt, Bolt>},
    {BulletKind::ScatterBolt2, &DrawAndRun<DrawScatterBolt, Bolt>},
    {BulletKind::ScatterBolt3, &DrawAndRun<DrawScatterBolt, Bolt>},
    {BulletKind::SpearShard, &DrawAndRun<DrawShard, Shard>},
    {BulletKind::SplitBolt, &DrawAndRun<DrawFullSplitBolt, SplitBolt>},
    {BulletKind::BounceBolt, &DrawAndRun<DrawBounceBolt, BounceBolt>},
    {BulletKind::WaveCarrier, &DrawAndRun<DrawWaveCarrier, WaveCarrier>},
    {BulletKind::AcceleratingBolt, &DrawAndRun<spell_projectiles::DrawBoltPasses, AcceleratingBolt>},
};

}  // namespace

// The array has static storage, so the span stays valid after the return.
std::span<const ShotKindEntry> BoltShotKinds() { return kBoltShotKinds; }
