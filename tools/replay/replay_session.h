// Runs the game's own start-up, main loop and shut-down (RunGame) headless
// on the harness's virtual clock, with scripted per-frame input, a fixed
// random seed, a frame limit and PNG captures of chosen frames.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/harness/harness.h"

struct ReplayOptions {
  kit_harness::InputScript input;
  uint32_t seed = 5489;
  // From this frame on the window counts as closed, so the game ends as if
  // the user had closed it. -1: no limit.
  int frameLimit = -1;
  // Frames whose back buffer is written as <captureDir>/frame_NNNNN.png
  // after their flip.
  std::vector<int> captureFrames;
  std::string captureDir = ".";
  // Takes the single-instance lock as the shipped game does.
  bool instanceLock = false;
  // Keeps the kit's call trace of the run (read it with
  // kit_harness::Trace() afterwards).
  bool trace = true;
  // Off: every draw is still checked and traced but leaves the screen as it
  // was, which spares a run whose pixels nobody reads the renderer's work
  // (its captures then show nothing drawn).
  bool drawing = true;
  // Frames before watchFrom and after watchTo (-1: none after) run with
  // neither trace nor drawing, so a long run spends the renderer's work and
  // the trace's room only on the frames that are read. The trace's frames
  // then count from watchFrom.
  int watchFrom = 0;
  int watchTo = -1;
};

struct ReplayResult {
  int status = 0;         // RunGame's result, the program's exit status
  int framesPresented = 0;
  int capturesFailed = 0;
};

// The game state is put back to its start-up values first, so each run
// starts like a fresh process. Runs from the current folder.
ReplayResult RunReplay(const ReplayOptions& options);

// Parses "10,50,100" into frame numbers. False on a malformed list.
bool ParseFrameList(const std::string& text, std::vector<int>* out);
