// The kit's clock, waits and sleeps: the real steady clock, or the virtual
// clock of a test configuration (which never sleeps).
#include <time.h>

#include <chrono>
#include <thread>

#include "platform/kit_internal.h"
#include "platform/kit_system.h"
#include "platform/system/kit_state.h"

bool KitVirtualClock() { return Kit().testActive && Kit().test.virtualClock; }

double KitRealClockMs() {
  // Counted from the clock's own epoch (the machine's start), not from the
  // program's: the start-up seed of KitRandom then differs from run to run.
  std::chrono::duration<double, std::milli> sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
  return sinceEpoch.count();
}

uint64_t KitClockMs() {
  if (KitVirtualClock()) return Kit().virtualClockThirds / 3;
  return static_cast<uint64_t>(KitRealClockMs());
}

int KitGetTimeMs() { return static_cast<int>(KitClockMs() & 0x7fffffff); }

namespace {

int WaitOrAdvance(int ms) {
  if (ms <= 0) return 0;
  if (KitVirtualClock()) {
    KitAdvanceVirtualMs(static_cast<uint64_t>(ms));
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
  return 0;
}

}  // namespace

int KitWaitMs(int ms) {
  if (!KitIsRunning()) return -1;
  return WaitOrAdvance(ms);
}

int KitSleep(int ms) { return WaitOrAdvance(ms); }

KitDateTime KitGetLocalDateTime() {
  KitDateTime out;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  if (localtime_r(&now.tv_sec, &local) == nullptr) return out;
  out.year = local.tm_year + 1900;
  out.month = local.tm_mon + 1;
  out.day = local.tm_mday;
  out.hour = local.tm_hour;
  out.minute = local.tm_min;
  out.second = local.tm_sec;
  out.millisecond = static_cast<int>(now.tv_nsec / 1000000);
  return out;
}
