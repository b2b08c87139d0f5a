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
  // Black whatever blend mode the draws left in force.
  if (SDL_SetRenderTarget(s.renderer, KitBackBufferTarget()) != 0 ||
      SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE) != 0 ||
      SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255) != 0 || SDL_RenderClear(s.renderer) != 0) {
    KitReportSdlError("KitClearScreen");
    return -1;
  }
  return 0;
}

int KitSetDrawTarget(KitScreen target) {
  KitState& s = Kit();
  if (!s.running) return -1;
  // Every draw goes to the back buffer; the front is only ever shown.
  if (target != KitScreen::Back) return -1;
  if (SDL_SetRenderTarget(s.renderer, KitBackBufferTarget()) != 0) {
    KitReportSdlError("SDL_SetRenderTarget (back buffer)");
    return -1;
  }
  return 0;
}

namespace {

int Present(KitState& s) {
  // The kit's own pixels go to the window's surface in one copy; SDL's
  // queued draws land in them first.
  if (s.presenter != nullptr) {
    s.softBack->Settle();
    return s.presenter->Present() ? 0 : -1;
  }
  int result = 0;
  if (SDL_SetRenderTarget(s.windowRenderer, nullptr) != 0) {
    KitReportSdlError("SDL_SetRenderTarget (window)");
    return -1;
  }
  // The letterbox bars are black; the back buffer is copied as it is.
  if (SDL_SetRenderDrawColor(s.windowRenderer, 0, 0, 0, 255) != 0 || SDL_RenderClear(s.windowRenderer) != 0 ||
      SDL_RenderCopy(s.windowRenderer, s.backBuffer, nullptr, nullptr) != 0) {
    KitReportSdlError("KitFlipScreen");
    result = -1;
  }
  SDL_RenderPresent(s.windowRenderer);
  if (SDL_SetRenderTarget(s.renderer, KitBackBufferTarget()) != 0) {
    KitReportSdlError("SDL_SetRenderTarget (back buffer)");
    result = -1;
  }
  return result;
}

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
  const int result = KitGfx().drawingOff ? 0 : Present(s);
  KitReleaseKeptPixels();
  Pace(s);
  const int frame = s.flipCount++;
  if (s.testActive && s.test.afterFlip) s.test.afterFlip(frame);
  return result;
}
