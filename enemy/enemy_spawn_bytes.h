// The eleven record bytes an enemy is spawned with, p0..p10 in spawn order:
// what a spawner hands on without needing the enemy itself.
#pragma once
#include <array>
#include <cstdint>

using EnemySpawnBytes = std::array<uint8_t, 11>;
