// The small walker of the mansion screens (the floor map and the map
// screen): a sheet of 36 x 46 cells, rows by facing, four idle phases and
// eight walking ones, a blink in every ninth animation cycle and a bob of a
// pixel or two while it walks. Each screen places it and decides on its own
// footsteps.
#pragma once
#include <cstdint>

// The walker's facing, which picks the sheet's row.
enum WalkerFacing : uint8_t { kFacingRight = 0, kFacingLeft = 1, kFacingUp = 2, kFacingDown = 3 };

constexpr int kWalkerCellWidth = 36;
constexpr int kWalkerCellHeight = 46;

struct WalkerPose {
  int cellX = 0;
  int cellY = 0;
  // Pixels above (negative) or below the idle pose's height.
  int bob = 0;
};

// One frame of the walker's animation: the walk counter goes up by one and
// wraps (at 20 idle, 40 walking), each wrap counting the blink cycle on
// through 0..8; then the cell and bob of the phase the counter is in.
WalkerPose StepWalkerPose(int16_t& walkCounter, int16_t& blinkCycle, bool walking, uint8_t facing);
