// Seconds since 1970 to the local calendar (internal to the files module).
#pragma once
#include <cstdint>

#include "platform/kit_types.h"

// false when the time cannot be represented.
bool KitLocalDateFromUnix(int64_t seconds, int millisecond, KitDateTime* out);
