// Controls the harness uses to run the kit headless and deterministic.
// The shipped program never calls these.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

struct KitPresenterRoutes;

struct KitTestInput {
  int padMask = 0;           // KitPadBit mask to report
  bool keys[128] = {};       // scan codes held
  bool closeWindow = false;  // the pump reports -1
};

struct KitTestConfig {
  bool headless = false;      // SDL offscreen video and dummy audio drivers
  bool virtualClock = false;  // flips and waits advance a virtual clock
  bool seedRandom = false;
  uint32_t seed = 5489;
  bool skipInstanceLock = false;  // several kits in one test process
  // Headless runs open no audio device unless asked: the mix is rendered
  // by hand, and closing the dummy device waits out its thread's sleep.
  bool audioDevice = false;
  // Nor the pad subsystem (its start opens udev): the pads are scripted.
  bool pads = false;
  // Headless runs have no GPU, so the kit draws itself. Set, this changes
  // the presenter's route makers, given the kit's own: to stand for an
  // accelerated renderer of any name, or to fail a route's real set-up.
  std::function<void(KitPresenterRoutes* routes)> presenterRoutes;
  // Stands for the renderer setting (the environment variable, which
  // headless runs never read): "gpu", "software" or empty.
  std::string rendererSetting;
  // The most pixels a movie's declared picture may have, for a run that
  // needs a smaller budget than the game's (a fuzz target); 0 for the
  // game's.
  int64_t moviePixelBudget = 0;
  // Called at the start of every KitPumpMessages, KitGetPadState and
  // KitCheckKey with the number of flips so far; fills what the frame sees.
  // Held keys also feed KitGetPadState through the kit's key map.
  std::function<void(int frame, KitTestInput* input)> input;
  // Called after each flip has presented frame `frame` (0-based).
  std::function<void(int frame)> afterFlip;
};

// Set before KitInit; cleared by KitTestReset. Both restart the virtual
// clock at 0 and the flip count (KitInit also restarts the flip count). A
// test run never blocks in KitPumpMessages and never sleeps on the virtual
// clock: a flip adds exactly 1000/60 ms, KitWaitMs and KitSleep their ms.
void KitTestConfigure(const KitTestConfig& config);
void KitTestReset();
const KitTestConfig& KitTestCurrentConfig();
int KitTestFlipCount();
void KitTestAdvanceClock(uint64_t ms);  // virtual clock only
// Results for the next KitRandom calls, in order, taken before the seeded
// stream (which they do not advance) and returned as they are, whatever the
// maximum asked for. KitTestReset drops those not taken.
void KitTestQueueRandom(std::initializer_list<int> results);
size_t KitTestQueuedRandomLeft();
// Drawing off: every picture, primitive and text draw does its checks and
// its trace entry and then draws nothing, as under an invisible blend, so a
// benchmark can time the game's own work apart from the renderer's. On by
// default; KitTestReset turns it back on.
void KitTestSetDrawing(bool on);
// Opaque copies off: an unturned draw of a picture whose pixels are all
// fully opaque, at full alpha in white, blends as its blend mode says
// instead of being drawn as the plain copy that gives the same bytes, so a
// test can hold one route against the other. On by default; KitTestReset
// turns it back on.
void KitTestSetOpaqueCopies(bool on);
// On SDL's software renderer the kit draws pictures and filled shapes into
// its back buffer itself; off, they go through SDL's renderer, which gives
// the same bytes far more slowly, so a test can hold one route against the
// other. On by default; KitTestReset turns it back on.
void KitTestSetOwnSoftwareDrawing(bool on);
// Covered pixels counted: each picture draw adds its destination (turned
// with the cell) clipped to the back buffer to KitTestCoveredPixels. Off by
// default, as the clip costs a draw more than a small copy does;
// KitTestReset turns it back off.
void KitTestCountCoveredPixels(bool on);
// The back-buffer pixels the picture draws have covered while counting was
// on, their areas summed. Benchmarks hold their time against it; invisible
// draws and drawing off add nothing.
uint64_t KitTestCoveredPixels();
// Game-file writes fail as on a full disk: each KitWriteGameFileAtomic makes
// its temporary file, then fails to write it with this errno (ENOSPC, say),
// so a test sees every step of a failed save without filling a disk. 0 turns
// it off; KitTestReset too.
void KitTestFailGameFileWrites(int error);
