// Enemy type numbers the code names, and the shared values of Enemy::state.
// Types 0..95 exist; a type outside that range indexes no table.
#pragma once
#include <cstdint>

enum class EnemyType : int16_t {
  Bomber = 0,
  Reserved1 = 1,  // listed with the small fairies in the tables; no behaviour of its own
  SmallFairy = 2,
  MediumFairy = 3,
  LargeFairy = 4,
  BigFairy = 5,
  ShooterFairy = 6,
  Slime = 7,
  WalkingBomb = 8,
  Reaper = 9,
  ArmoredGhost = 10,
  BudPlant = 12,
  MimicChest = 13,
  WaterBody = 14,
  Placeholder = 15,
  IdleLauncher = 16,
  FlameLauncher = 17,
  WindGust = 18,
  NoFlightZone = 19,
  WaterZone = 20,
  BubbleVent = 21,
  FireBud = 22,
  RedBudPlant = 23,
  AreaSeal = 24,
  Komari = 30,
  DarkDream = 31,
  Komari2 = 32,
  DarkDream2 = 33,
  Kaede = 34,
  TalkArea = 40,
  VoiceArea = 41,
  NerineRemains = 59,
  LargeFairy2 = 62,
  Bones = 63,
  VengefulSpirit = 64,
  YinYangOrb = 65,
  WillOWisp = 69,
  Phantom = 70,
  ShootingDoll = 71,
  Doll = 72,  // a stage doll without a behaviour of its own
  BladeDoll = 74,
  Spider = 75,
  GhostFairy = 76,
  SmallSpider = 77,
  SpiderThread = 78,
  SmallSnake = 79,
  DollBoss = 80,
  FrogBoss = 81,
  SpiderBoss = 82,
  FoxBoss = 83,
  SnakeBoss = 84,
  MaskBoss = 85,
  LastDollBoss = 86,
  Nerine = 87,
  Chiaki = 89,
  DollFormation = 90,
  Sorane = 92,
  Akari = 95,
};

constexpr int16_t kLastEnemyTypeNumber = 95;
constexpr int kEnemyTypeCount = 96;

constexpr bool IsEnemyType(int16_t type, EnemyType named) {
  return type == static_cast<int16_t>(named);
}

// Whether the type's number lies in first..last.
constexpr bool IsEnemyTypeIn(int16_t type, EnemyType first, EnemyType last) {
  return type >= static_cast<int16_t>(first) && type <= static_cast<int16_t>(last);
}

// Types 50 to 61 are the story's characters standing in the field (the
// doll-user's remains among them): invulnerable, removed all at once by an
// event.
constexpr int16_t kFirstNpcType = 50;
constexpr int16_t kLastNpcType = 61;
constexpr bool IsNpcType(int16_t type) { return type >= kFirstNpcType && type <= kLastNpcType; }

// The story bosses that fight in phases, Komari to Kaede.
constexpr bool IsMultiPhaseBoss(int16_t type) {
  return IsEnemyTypeIn(type, EnemyType::Komari, EnemyType::Kaede);
}

// The area bosses and the late bosses, the doll boss to Akari.
constexpr bool IsBossType(int16_t type) {
  return IsEnemyTypeIn(type, EnemyType::DollBoss, EnemyType::Akari);
}

// The values of Enemy::state every type shares; 0..9 and the rest are per
// type.
namespace EnemyState {
constexpr uint8_t Dying = 10;        // the type's death plays, then dead is set
constexpr uint8_t Pause = 11;        // a pause in which touching does not hurt
constexpr uint8_t New = 12;          // each type's entry step
constexpr uint8_t PhaseChange = 13;  // a multi-phase boss entered its next phase
constexpr uint8_t WaitForEvent = 30;
constexpr uint8_t EventFight = 35;
}  // namespace EnemyState
