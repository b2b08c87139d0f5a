#include "platform/kit_system.h"
#include "platform/system/kit_state.h"

int KitRandom(int max) {
  KitState& s = Kit();
  if (!s.queuedRandom.empty()) {
    const int queued = s.queuedRandom.front();
    s.queuedRandom.pop_front();
    return queued;
  }
  if (max < 0) return 0;
  // Widened before the + 1 so that max = INT_MAX does not overflow.
  const uint64_t range = static_cast<uint64_t>(max) + 1;
  return static_cast<int>((static_cast<uint64_t>(s.random()) * range) >> 32);
}

void KitSeedRandom(uint32_t seed) { Kit().random.seed(seed); }
