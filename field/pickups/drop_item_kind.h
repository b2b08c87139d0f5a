// The kinds of the field's pickups, by their own numbers.
#pragma once
#include <cstdint>

// The kinds code creates are 1, 2, 11, 12, 41, 42 and 43; the others are
// handled the same way but made by nothing. Several names stand for a range:
// GhostOrb 46-48, ItemPopup 101-118 and 120-124, LargeItemPopup 131-134.
// Any other kind draws nothing and never moves; it is collected by touch
// when it is 100 or less.
enum class DropItemKind : int16_t {
  HpOrb1 = 1,
  HpOrb2 = 2,
  HpOrb3 = 3,
  MpOrb2 = 11,
  MpOrb4 = 12,
  MpOrb6 = 13,
  Coin1 = 41,
  Coin10 = 42,
  Coin100 = 43,
  Coin1000 = 44,
  GhostOrb = 46,
  FlightOrb = 51,
  Crystal = 80,
  ItemPopup = 101,
  LargeItemPopup = 131,
  ItemIcon = 200,  // param: the item's icon number
};

constexpr int16_t ToInt(DropItemKind kind) { return static_cast<int16_t>(kind); }
