// The kinds of the field's one-line message banner (SceneBase::
// PostMessageBanner). Any other value shows the empty banner frame.
#pragma once
#include <cstdint>

enum class BannerKind : uint8_t {
  KeyItemGot = 1,     // value: key item index (KeyItemNames)
  AccessoryGot = 2,   // value: accessory id (AccessoryNames)
  Locked = 3,
  NoWayBack = 4,
  SpearLearned = 5,
  CrownLearned = 6,
  RingLearned = 7,
  CannotFlee = 8,
  AllDefeated = 9,
  EnemyCast1 = 10,
  EnemyCast2 = 11,
  EnemyCast3 = 12,
  EnemyCast4 = 13,
  ConsumableGot = 14,  // value: consumable 1..7 (FoodItemNames)
  CanFly = 15,
  CanHighJump = 16,
  CannotLeave = 17,
  CrystalGot = 18,
  SealBroken = 19,
  DoorSealed = 20,
  SwordGot = 21,
  ArmourGot = 22,
  ShieldGot = 23,
  HelmGot = 24,
  ThiefKeyGot = 25,
  TruthOrbGot = 26,
  DistantLock = 28,
  MagicianSpell1 = 30,
  MagicianSpell2 = 31,
  MagicianSpell3 = 32,
  MagicianSpell4 = 33,
  CastMessage = 40,  // value: CastMessages index
};

constexpr uint8_t ToInt(BannerKind kind) { return static_cast<uint8_t>(kind); }

// The banner's text by kind (CP932, zero-padded; core/content_tables_text.cpp):
// kinds 1, 2 and 14 hold the format the item's name fills, kinds without a
// text (and kind 40, which shows a CastMessages entry) are empty.
constexpr int kBannerKindCount = 41;
extern const char BannerTexts[kBannerKindCount][32];
