#include "scenes/mansion_walker.h"

namespace {

// Idle rows by facing (right, left, up, down); the walking rows lie 184
// further down.
constexpr int kIdleRowY[4] = {92, 138, 46, 0};
constexpr int kWalkingRowOffset = 184;
constexpr int kIdleWrap = 20;
constexpr int kWalkingWrap = 40;
constexpr int kPhaseFrames = 5;
constexpr int kBlinkCycle = 8;
constexpr int kBlinkCycles = 9;
constexpr int kIdleBlinkOffset = 108;
constexpr int kWalkingBlinkOffset = 216;
constexpr int kWalkingBob[8] = {-1, 0, -1, -2, -1, 0, -1, -2};

}  // namespace

WalkerPose StepWalkerPose(int16_t& walkCounter, int16_t& blinkCycle, bool walking, uint8_t facing) {
  ++walkCounter;
  if (walkCounter >= (walking ? kWalkingWrap : kIdleWrap)) {
    walkCounter = 0;
    blinkCycle = static_cast<int16_t>((blinkCycle + 1) % kBlinkCycles);
  }
  const int phase = walkCounter / kPhaseFrames;
  // The walker never blinks while it shows its back.
  const bool blink = blinkCycle == kBlinkCycle && phase >= 1 && phase <= 3 && facing != kFacingUp;
  WalkerPose pose;
  pose.cellX = kWalkerCellWidth * phase;
  pose.cellY = kIdleRowY[facing & 3];
  if (walking) {
    if (blink) pose.cellX += kWalkingBlinkOffset;
    pose.cellY += kWalkingRowOffset;
    pose.bob = kWalkingBob[phase & 7];
  } else if (blink) {
    pose.cellX += kIdleBlinkOffset;
  }
  return pose;
}
