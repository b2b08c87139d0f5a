// Windows file times (100 ns ticks since 1601-01-01 UTC) and Unix times as
// local calendar dates.
#include <ctime>

#include "platform/files/local_time.h"
#include "platform/kit_files.h"

namespace {
constexpr uint64_t kTicksPerSecond = 10000000;
constexpr uint64_t kTicksPerMillisecond = 10000;
// Seconds from 1601-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochInFileTimeSeconds = 11644473600;
}  // namespace

bool KitLocalDateFromUnix(int64_t seconds, int millisecond, KitDateTime* out) {
  const auto stamp = static_cast<time_t>(seconds);
  // A time_t narrower than 64 bits would change the value, so a time that does not fit is refused.
  if (static_cast<int64_t>(stamp) != seconds) return false;
  struct tm local {};
  if (localtime_r(&stamp, &local) == nullptr) return false;
  out->year = local.tm_year + 1900;
  out->month = local.tm_mon + 1;
  out->day = local.tm_mday;
  out->hour = local.tm_hour;
  out->minute = local.tm_min;
  out->second = local.tm_sec;
  out->millisecond = millisecond;
  return true;
}

int KitFileTimeToDate(uint64_t fileTime, KitDateTime* out) {
  if (out == nullptr) return -1;
  // Dividing while still unsigned keeps the quotient within int64_t; times before 1970 come out
  // negative. 116444736015000000 gives second 1 and millisecond 500.
  const int64_t seconds = static_cast<int64_t>(fileTime / kTicksPerSecond) - kUnixEpochInFileTimeSeconds;
  // The remainder counts forward from the whole second even before 1970, so this stays within 0 to
  // 999.
  const int millisecond = static_cast<int>((fileTime % kTicksPerSecond) / kTicksPerMillisecond);
  return KitLocalDateFromUnix(seconds, millisecond, out) ? 0 : -1;
}
