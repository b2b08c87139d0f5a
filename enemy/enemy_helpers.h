// Free helpers the per-type behaviours of every family share around their
// drawing and their calls on the field: the screen position, a sprite cell,
// a sound and the player's side of the enemy.
#pragma once
#include <cstdint>

#include "core/sound.h"
#include "platform/kit_types.h"

class Enemy;
class FieldWorld;
class Player;

// int(x) - int(camera x) and int(y) + int(camera y), each truncated on its
// own; the sums saturate as core/screen_position.h states, as does every
// offset a drawing adds to them (ScreenOffset).
int EnemyScreenX(float x);
int EnemyScreenY(float y);

// Enemy::wobblePhase grown as Enemy::Wobble grows it (0 to 2 degrees by a
// draw, then 1), for the hovers that move by a term of their own.
void AdvanceWobblePhase(Enemy& enemy);

// GameState::enemySprites[slot], or no picture for a slot out of range.
KitHandle EnemySprite(int slot);

// A cell (column x width, row x height) with its top-left at the enemy's
// screen position plus (dx, dy), transparent, with the screen shake,
// mirrored when the enemy does not face right.
void DrawEnemyCell(const Enemy& enemy, KitHandle sheet, int column, int row, int width, int height,
                   int dx, int dy);
// The same never mirrored.
void DrawEnemyCellUnmirrored(const Enemy& enemy, KitHandle sheet, int column, int row, int width,
                             int height, int dx, int dy);

// Whether the enemy's hit rectangle touches a solid block.
bool TouchesSolidBlock(const Enemy& enemy, FieldWorld& field);

// The truncated distance to the player; a large number without a player.
int DistanceToPlayer(const Enemy& enemy, FieldWorld& field);
// Facing 1 when the player is left of the enemy (its x smaller), else 0.
uint8_t FacingTowardPlayer(const Enemy& enemy, FieldWorld& field);
