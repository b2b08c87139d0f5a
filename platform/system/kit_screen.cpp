// Clearing the back buffer, the draw target and the flip with its pacing.
#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/graphics/graphics_state.h"
#include "platform/kit_internal.h"
#include "platform/kit_system.h"
#include "platform/kit_trace.h"
#include "platform/system/kit_state.h"

int KitClearScreen() {
  KitState& s = Kit();
  if (!s.running) return -1;
  KitTrace("KitClearScreen", {});
  return s.present->ClearBackBuffer() ? 0 : -1;
}

int KitSetDrawTarget(KitScreen target) {
  KitState& s = Kit();
  if (!s.running) return -1;
  // Every draw goes to the back buffer; the front is only ever shown.
  if (target != KitScreen::Back) return -1;
  return s.present->UseBackBuffer() ? 0 : -1;
}

namespace {

void Pace(KitState& s) {
  if (KitVirtualClock()) {
    // Exactly one sixtieth of a second per frame, fractions kept.
    s.virtualClockThirds += kVirtualThirdsPerFrame;
    return;
  }
  // Even with vsync the limiter runs: a driver that ignores vsync, or a
  // display faster than 60 Hz, must not speed the game up.
  const double wait = s.limiter.WaitBeforeFrame(KitRealClockMs());
  if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
}

}  // namespace

int KitFlipScreen() {
  KitState& s = Kit();
  if (!s.running) return -1;
  KitTrace("KitFlipScreen", {double(s.flipCount)});
  // With drawing off (a test control) the back buffer holds nothing worth
  // showing: the copy to the window is the flip's whole cost, and skipped.
  const int result = KitGfx().drawingOff || s.present->Present() ? 0 : -1;
  KitReleaseKeptPixels();
  Pace(s);
  const int frame = s.flipCount++;
  if (s.testActive && s.test.afterFlip) s.test.afterFlip(frame);
  return result;
}
