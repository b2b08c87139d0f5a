// The four gimmick rooms after the demo's start stage (area 1, stages 2 to
// 5), each entered by door 91 on the left and left by door 92 on the right
// to the next stage: breakables and the switch puzzle; hazards, platforms
// and a ladder; the chest, key and pickups; warps, targets, seals and a
// barrier.
#pragma once
#include <cstdint>
#include <vector>

bool IsDemoGimmickStage(int area, int stage);
// The 4149 bytes of the room.
std::vector<uint8_t> DemoGimmickStageBytes(int stage);
