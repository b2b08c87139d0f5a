// Value types shared by every kit operation.
#pragma once
#include <cstdint>

// Every kit resource (picture, sound, model, data file) is a handle.
// 0 and -1 both mean "empty" to the game; the kit never hands either out.
using KitHandle = int32_t;
constexpr KitHandle kKitNoHandle = -1;

// A packed colour, 0x00RRGGBB.
using KitColor = uint32_t;

enum class KitBlendMode : int { None = 0, Alpha = 1, Add = 2 };

// Sounds and music: Background plays once without blocking, Loop repeats.
enum class KitPlayType : int { Background = 0, Loop = 1 };

enum class KitScreen : int { Back = 0, Front = 1 };

enum class KitInputType : int { KeyboardAndPad1 = 1 };

// Bits of KitGetPadState: keyboard and pad 1 together.
enum KitPadBit : int {
  kPadDown = 0x1,
  kPadLeft = 0x2,
  kPadRight = 0x4,
  kPadUp = 0x8,
  kPadButton1 = 0x10,
  kPadButton2 = 0x20,
  kPadButton3 = 0x40,
  kPadButton4 = 0x80,
  kPadButton5 = 0x100,
  kPadButton6 = 0x200,
  kPadButton7 = 0x400,
  kPadButton8 = 0x800,
};

// Local date and time.
struct KitDateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// One entry of a directory search.
struct KitFileInfo {
  char name[260] = {};     // as stored, Shift-JIS bytes
  int isDirectory = 0;
  uint64_t size = 0;
  KitDateTime creationTime;
  KitDateTime lastWriteTime;
};
