// Numbers in event scripts read the way atoi reads them: leading white
// space, an optional sign, then digits up to the first other character;
// no digits reads 0. Values beyond 32 bits stop at the nearest limit.
#pragma once
#include <cstdint>

int32_t ReadScriptNumber(const char* text);
