/*
 * Switches the kit between a test configuration and normal running. Configuring and resetting both
 * restart the flip count and the virtual clock. The configuration's input callback fills
 * s.testInput, which the key and pad queries read.
 */
#include "platform/kit_test_control.h"

#include "platform/system/kit_state.h"

void KitTestConfigure(const KitTestConfig& config) {
  KitState& s = Kit();
  s.testActive = true;
  s.test = config;
  s.testInput = KitTestInput{};
  s.virtualClockThirds = 0;
  s.flipCount = 0;
}

void KitTestReset() {
  KitState& s = Kit();
  s.testActive = false;
  s.test = KitTestConfig{};
  s.testInput = KitTestInput{};
  s.virtualClockThirds = 0;
  s.flipCount = 0;
  // KitTestConfigure leaves queued results in place; dropping them here returns KitRandom to its
  // stream.
  s.queuedRandom.clear();
  KitTestSetDrawing(true);
  KitTestSetOpaqueCopies(true);
  KitTestSetOwnSoftwareDrawing(true);
  KitTestFailGameFileWrites(0);
  KitTestCountCoveredPixels(false);
}

void KitTestQueueRandom(std::initializer_list<int> results) {
  Kit().queuedRandom.insert(Kit().queuedRandom.end(), results.begin(), results.end());
}

size_t KitTestQueuedRandomLeft() { return Kit().queuedRandom.size(); }

const KitTestConfig& KitTestCurrentConfig() { return Kit().test; }
int KitTestFlipCount() { return Kit().flipCount; }

void KitTestAdvanceClock(uint64_t ms) {
  if (KitVirtualClock()) KitAdvanceVirtualMs(ms);
}

void KitRefreshTestInput() {
  KitState& s = Kit();
  if (!s.testActive) return;
  // Starts blank, so a key the callback leaves unset counts as released.
  KitTestInput input;
  if (s.test.input) s.test.input(s.flipCount, &input);
  s.testInput = input;
}
