// The game's one value of pi and its degree conversion. Every angle the game
// turns into radians goes through these, in this order of operations, so the
// float results stay bit for bit what they have always been.
#pragma once

constexpr float kPi = 3.141592f;

// degrees * pi / 180, multiplied first and divided second, as float.
constexpr float Radians(float degrees) { return degrees * kPi / 180.0f; }

// pi / 180 as one float. degrees * kRadiansPerDegree is not always the same
// float as Radians(degrees), so each stays where it has always been used.
constexpr float kRadiansPerDegree = kPi / 180.0f;
