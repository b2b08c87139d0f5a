// The per-type start values as rows over ranges of enemy types. A type no
// row covers (among them every type outside 0..95) takes the caller's
// default.
#pragma once
#include <cstddef>
#include <cstdint>

template <class T>
struct EnemyTypeRow {
  int16_t first;
  int16_t last;
  T value;
};

template <class T, std::size_t N>
constexpr const T* FindEnemyTypeRow(const EnemyTypeRow<T> (&rows)[N], int16_t type) {
  for (const auto& row : rows)
    if (type >= row.first && type <= row.last) return &row.value;
  return nullptr;
}

template <class T, std::size_t N>
constexpr bool EnemyTypeListed(const EnemyTypeRow<T> (&rows)[N], int16_t type) {
  return FindEnemyTypeRow(rows, type) != nullptr;
}

// A value by level: levels 1 to 4, and every other level (0 and 5 on).
struct EnemyLevelValues {
  int32_t level1, level2, level3, level4, otherLevels;

  constexpr int32_t At(uint8_t level) const {
    switch (level) {
      case 1: return level1;
      case 2: return level2;
      case 3: return level3;
      case 4: return level4;
      default: return otherLevels;
    }
  }
};

struct EnemyHitRectValues {
  int32_t left, top, right, bottom;
};

struct EnemyOffsetValues {
  float x, y;
};

struct EnemyBarPlace {
  int32_t x, y;
};

// The tables (enemy_start_tables.cpp).
struct EnemyStartTables {
  static const EnemyLevelValues* Money(int16_t type);
  static const EnemyLevelValues* Gauge(int16_t type);
  static const EnemyLevelValues* HitPoints(int16_t type);
  static const float* Radius(int16_t type);
  static const EnemyHitRectValues* HitRect(int16_t type);
  static const EnemyOffsetValues* HitCentre(int16_t type);
  static const EnemyBarPlace* HpBar(int16_t type);
  static bool Invulnerable(int16_t type);
  static bool MarksBossPresent(int16_t type);
  static bool SetsFieldFlag(int16_t type);
};
