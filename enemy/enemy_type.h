// Enemy type numbers the code names, and the shared values of Enemy::state.
// Types 0..95 exist; a type outside that range indexes no table.
#pragma once
#include <cstdint>

enum class EnemyType : int16_t {
  SmallFairy = 2,
  Slime = 7,
  WalkingBomb = 8,
  Reaper = 9,
  ArmoredGhost = 10,
  BudPlant = 12,
  MimicChest = 13,
  WaterBody = 14,
  WindGust = 18,
  NoFlightZone = 19,
  WaterZone = 20,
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
  BladeDoll = 74,
  GhostFairy = 76,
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
