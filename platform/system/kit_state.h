// The kit's own state: one object, created on first use and never destroyed,
// so kit calls made from static destructors after KitEnd still find it.
#pragma once
#include <SDL.h>

#include <chrono>
#include <deque>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/kit_handles.h"
#include "platform/kit_test_control.h"
#include "platform/kit_trace.h"
#include "platform/present/presenter.h"
#include "platform/system/clock/frame_limiter.h"
#include "platform/system/window/window_activity.h"

struct KitState {
  // Set before KitInit.
  bool windowed = false;
  std::string title;  // Shift-JIS bytes
  bool iconWanted = false;
  bool logOutput = false;

  // Between KitInit and KitEnd.
  bool running = false;
  bool sdlUp = false;
  SDL_Window* window = nullptr;
  // How frames reach the window, made once at start-up: the renderer every
  // draw goes through and the back buffer it draws into (a texture on the
  // GPU, or the kit's own pixels).
  std::unique_ptr<KitPresenter> present;
  int instanceLockFd = -1;
  WindowActivity activity;
  SDL_GameController* pad = nullptr;
  SDL_JoystickID padId = -1;
  FrameLimiter limiter;

  // Time and random numbers (kept across runs).
  std::mt19937 random;
  std::deque<int> queuedRandom;  // test results KitRandom gives before the stream

  // Handles: values are never reused within the process.
  std::unordered_map<KitHandle, std::unique_ptr<KitResource>> handles;
  uint32_t nextHandle = 1;
  // The last handle found and its resource: draws look the same sheet up
  // many times in a row. Cleared whenever a resource leaves the table.
  KitHandle lastFoundHandle = 0;
  KitResource* lastFound = nullptr;

  // Trace.
  bool traceEnabled = false;
  std::vector<KitTraceEvent> trace;
  size_t traceDropped = 0;  // calls past kKitTraceCapacity since the last clear

  // Test controls.
  bool testActive = false;
  KitTestConfig test;
  KitTestInput testInput;
  // The virtual clock in thirds of a millisecond, so that a frame (50/3 ms)
  // adds up exactly.
  uint64_t virtualClockThirds = 0;
  int flipCount = 0;
};

// Inline: every kit call reaches the state, the draws thousands of times a
// frame. Deliberately never destroyed: the game state's destructor runs at
// exit and may still call into the kit.
inline KitState& Kit() {
  static KitState& state = *new KitState;
  return state;
}

// True when a test configuration runs the clock virtually.
bool KitVirtualClock();
// Milliseconds of the real steady clock (since boot), with fractions.
double KitRealClockMs();
// Advances the virtual clock.
constexpr uint64_t kVirtualThirdsPerFrame = 50;
inline void KitAdvanceVirtualMs(uint64_t ms) { Kit().virtualClockThirds += 3 * ms; }
// Refreshes the scripted input of a test configuration for this frame.
void KitRefreshTestInput();
// Title and icon chosen before KitInit, applied to the new window.
void KitApplyWindowSettings(SDL_Window* window);
