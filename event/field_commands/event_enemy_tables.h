// What field events may create and preload: the enemy names of
// "create_enemy" with the pictures (and voices) each brings, and the picture
// groups of "load_enemy". The names are the scripts' own CP932 bytes. The
// demo data generator writes the pictures these tables name.
#pragma once
#include <cstdint>
#include <span>

#include "enemy/enemy_type.h"

// A picture preloaded into GameState::enemySprites.
struct EnemyPicturePreload {
  int16_t entry;
  const char* path;
};

struct EventEnemyName {
  const char* name;
  EnemyType type;
  std::span<const EnemyPicturePreload> pictures;
  bool bossVoices;   // LoadBossVoices of the type after the pictures
  bool fixedPlace;   // placed at (400, 280) facing left, whatever the arguments
};

struct EventPictureGroup {
  const char* name;
  std::span<const EnemyPicturePreload> pictures;
};

// The rows of "create_enemy", in table order; none when the name is not one.
std::span<const EventEnemyName> EventEnemyNames();
const EventEnemyName* FindEventEnemyName(const char* name);

// The groups of "load_enemy"; none when the name is not one.
std::span<const EventPictureGroup> EventPictureGroups();
const EventPictureGroup* FindEventPictureGroup(const char* name);
