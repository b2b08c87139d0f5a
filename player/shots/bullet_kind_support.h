// What the shot kinds' own files share: screen placement of a world point,
// the cell draws they make of the shared sheets, sounds and effects by
// number, and the moves and scatters several kinds repeat.
#pragma once
#include <cstdint>

#include "core/content_tables.h"
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/screen_position.h"
#include "core/sound.h"
#include "field/blocks/block.h"
#include "field/blocks/index/block_index.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"

namespace shot_kinds {

// A world point on screen, each term truncated on its own as the shot's
// own position is, plus a drawing's offset; the sums saturate
// (core/screen_position.h).
inline int ScreenXOf(float worldX, int offset = 0) { return SaturatingSum(WorldToScreenX(worldX), offset); }
inline int ScreenYOf(float worldY, int offset = 0) { return SaturatingSum(WorldToScreenY(worldY), offset); }

// Whether the shot's hit rectangle touches a solid block.
inline bool TouchesSolidBlock(const Bullet& b, FieldWorld* scene) {
  return scene->blockIndex.TouchesSolid(b.GetHitRect());
}

inline KitHandle BulletSheet(int index) { return Game().bulletSheets[index]; }
inline KitHandle EffectSheet(int index) { return Game().effectSheets[index]; }

// A cell with its top-left corner at (left, top) on screen, transparent,
// shaken.
inline void DrawCell(KitHandle sheet, int left, int top, int srcX, int srcY, int width, int height,
                     bool mirror = false) {
  DrawImageRectShaken(static_cast<float>(left), static_cast<float>(top), sheet, srcX, srcY, width,
                      height, 1, mirror ? 1 : 0, 1);
}
// A cell centred on (cx, cy), scaled and turned (radians).
inline void DrawCellCentred(KitHandle sheet, int cx, int cy, int srcX, int srcY, int width,
                            int height, double scale, double angle, bool mirror = false) {
  KitDrawImageRectRotated(cx, cy, srcX, srcY, width, height, scale, angle, sheet, 1,
                          mirror ? 1 : 0);
}

inline void Explode(FieldWorld* scene, ExplosionType type, float x, float y, float vx = 0, float vy = 0,
                    int32_t param = 0, int32_t variant = 0) {
  scene->SpawnExplosion(type, x, y, vx, vy, param, variant, 0, 0);
}

// A decorative request through the scene's effect operation (the field
// keeps it empty).
inline void RequestEffect(FieldWorld* scene, int16_t type, float x, float y) {
  scene->SpawnEffect(type, x, y, 0, 0, 0, 0);
}

// A shot of the kind at the position: angle 0, speed 0, speed factor 1 and
// the rest 0 unless given.
inline void SpawnShotAt(FieldWorld* scene, BulletKind kind, float x, float y, int side,
                        float angle = 0, float speed = 0, float speedFactor = 1) {
  scene->SpawnBullet(kind, x, y, angle, speed, static_cast<uint8_t>(side), speedFactor, 0, 0, 0);
}

// count glows of type base + rand(1) within half of the point with param
// rand(15); the random numbers in the order type, x, y, param.
inline void ScatterGlows(FieldWorld* scene, int count, ExplosionType base, float x, float y, int half) {
  for (int i = 0; i < count; ++i) {
    const ExplosionType type = TypeAfter(base, KitRandom(1));
    const float ex = x - static_cast<float>(half) + static_cast<float>(KitRandom(2 * half));
    const float ey = y - static_cast<float>(half) + static_cast<float>(KitRandom(2 * half));
    Explode(scene, type, ex, ey, 0, 0, KitRandom(15));
  }
}

// Whole degrees of a free angle for the direction tables. Stage data may
// fire these kinds at any angle, negative ones included, so the degree is
// wrapped into the tables' 0..359 instead of reading past them; angles
// the player's casts give are unchanged.
inline int TableDegree(float angle) {
  const int degree = TruncToInt(ShotDegrees(angle)) % 360;
  return degree < 0 ? degree + 360 : degree;
}

// 20 pixels along the whole-degree direction, integer steps as the tables
// give them: degree 0 moves down, 90 right.
inline void MoveByTables(Bullet& shot) {
  const int d = TableDegree(shot.angle);
  shot.x += static_cast<float>(20 * SineTable[d] / 1000);
  shot.y += static_cast<float>(20 * CosineTable[d] / 1000);
}

}  // namespace shot_kinds
