/*
 * Turns world coordinates into screen ones through the global camera.
 */
#include "core/screen_position.h"

#include "core/float_to_int.h"
#include "core/game_state.h"

// Widened before negation, as the negative of INT32_MIN overflows int32.
int32_t WorldToScreenX(float x) { return SaturatingSum(TruncToInt(x), -int64_t{TruncToInt(Game().cameraX)}); }
int32_t WorldToScreenY(float y) { return SaturatingSum(TruncToInt(y), TruncToInt(Game().cameraY)); }
