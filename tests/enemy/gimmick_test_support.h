// Shared by the gimmick and trigger-area tests: an enemy hosted by a
// recording scene that sees the field's player, and the kit calls a step
// drew.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enemy_test_support.h"
#include "platform/harness/harness.h"

// An enemy whose owner and scene is the recording scene; its player is the
// field's.
inline std::unique_ptr<Enemy> HostedEnemy(RecordingWorld& scene, int16_t type, uint8_t level, float x, float y,
                                          EnemySpawnBytes bytes = {}, uint8_t facing = 0) {
  return std::make_unique<Enemy>(scene, type, level, x, y, facing, bytes);
}

// The spawn bytes with p4..p7 set.
inline EnemySpawnBytes Params(uint8_t p4, uint8_t p5, uint8_t p6 = 0, uint8_t p7 = 0) {
  EnemySpawnBytes bytes{};
  bytes[4] = p4;
  bytes[5] = p5;
  bytes[6] = p6;
  bytes[7] = p7;
  return bytes;
}

// The calls of one kit operation in the trace since it was last cleared.
inline std::vector<KitTraceEvent> TracedCalls(const std::string& op) {
  std::vector<KitTraceEvent> calls;
  for (const KitTraceEvent& event : kit_harness::Trace())
    if (event.op == op) calls.push_back(event);
  return calls;
}

// One frame of the enemy's own step and tail, with a fresh trace.
inline void StepTraced(Enemy& enemy, FieldWorld& field) {
  kit_harness::ClearTrace();
  enemy.Update(field);
}
