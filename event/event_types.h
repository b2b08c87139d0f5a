// Small value types and enumerations of the event engine.
#pragma once
#include <cstdint>

// Picture index of a portrait slot's face.
enum class PortraitFace : uint8_t { Normal = 0, Smile = 1, Angry = 2, Surprised = 3, Troubled = 4 };

// Sheet layout of a sprite character.
enum class DotSize : int16_t { Big = 0, Small = 1, Small2 = 2, Small3 = 3, Kaede = 4, Ruri = 5 };

// Animation of a sprite character (1, 3 and 4 have no keyword).
enum class DotAnim : int16_t {
  Idle = 0,
  Walk = 2,
  GetUp = 5,
  Dead = 6,
  BlownAway = 7,
  Upright = 8,
  Defeated = 9,
  Sideways = 10,
  FaceDown = 11,
  Sit = 12,
  Jump = 13,
  Dead2 = 14,
};

// The white flash layer; any other value draws nothing and never ends.
enum class FlashMode : uint8_t { Off = 0, Burst = 1, Strobe = 2, FadeToWhite = 3 };

// A sprite character's place in screen pixels before the event scroll.
struct CharDotPos {
  int32_t x = 0;
  int32_t y = 0;
};

// A portrait slot's place; only x moves.
struct PortraitPos {
  int32_t x = 0;
  int32_t y = 0;
};
