// A colour or alpha of 0 to 1 as the byte the model drawing gives it,
// rounded to the nearest: one decision for the drawing and for the notes
// that tell what it draws (a material whose alpha rounds to 0 draws
// nothing).
#pragma once
#include <algorithm>
#include <cstdint>

inline float ModelByte(float unit) { return std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f; }
inline uint8_t ModelByteOf(float unit) { return uint8_t(ModelByte(unit)); }
