// The game's one value of pi and its degree conversion. Every angle the game
// turns into radians goes through these, in this order of operations, so the
// float results stay bit for bit what they have always been.
#pragma once

constexpr float kPi = 3.141592f;

// degrees * pi / 180, multiplied first and divided second, as float.
constexpr float Radians(float degrees) { return degrees * kPi / 180.0f; }
