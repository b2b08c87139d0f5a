// What the last area's bosses and dolls share around their states beyond
// the boss calls: a table pick, the sideways throw of their glows and
// bursts, the columns of the arena's strike rows, and the first block under
// a boss in the field's list order.
#pragma once
#include <cstdint>
#include <span>

class Block;
class Enemy;
class FieldWorld;

namespace area6 {

constexpr float kHalfPi = 1.570796f;

// KitRandom(max) held to 0..max, for a draw that picks a table entry.
int DrawIndex(int max);

// A horizontal throw of -2 to 1 px a frame, the sideways scatter of the
// appearing glows and bursts.
float SideThrow();

// Five pairs of appearing glows and spear flares at (x, y), each thrown
// sideways at random.
void AppearBurst(FieldWorld& field, float x, float y);

// 100 pack bursts flying off (x, y): each thrown sideways, its size from
// minSize up to minSize + sizeSpread and its speed class 2 or 3.
void PackBursts(FieldWorld& field, float x, float y, int minSize, int sizeSpread);

// The first block of the field's list the boss's hit rectangle meets
// (solid, or also as a platform when platforms count), or none.
Block* FirstBlockUnder(const Enemy& boss, FieldWorld& field, bool platformsToo);

// The strike rows' columns: pattern 0 six, pattern 1 five, in firing order.
std::span<const float> StrikeColumns(int16_t pattern);

}  // namespace area6
