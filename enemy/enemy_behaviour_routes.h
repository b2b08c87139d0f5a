// The enemy types' behaviours, by family. A family (the fairies, the
// ghosts, the ground and melee enemies, the gimmicks and zones, the haunts,
// the minions, each area's boss) lives in a file of its own that defines
// its table of type and behaviour,
//
//   std::span<const EnemyBehaviourEntry> FairyBehaviours();
//
// declared here; enemy_behaviours.cpp joins the families' tables into one
// behaviour per type and an enemy takes its own when it starts. A type gets
// a behaviour by its family's entry.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "core/kind_routes.h"

class Enemy;
class FieldWorld;

// A type's own behaviour: draws, then acts. It answers whether the common
// tail runs this frame (false ends the frame early).
using EnemyBehaviour = bool (*)(Enemy& enemy, FieldWorld& field);
using EnemyBehaviourEntry = KindRoute<EnemyBehaviour>;

// The types that run only the common tail, for good.
std::span<const KindRange> EnemyTypesWithoutBehaviour();

// The families' tables, each defined in its family's folder.
std::span<const EnemyBehaviourEntry> FairyBehaviours();    // enemy/fairies/
std::span<const EnemyBehaviourEntry> GroundBehaviours();   // enemy/ground/
std::span<const EnemyBehaviourEntry> GimmickBehaviours();  // enemy/gimmicks/
std::span<const EnemyBehaviourEntry> HauntBehaviours();    // enemy/haunts/
std::span<const EnemyBehaviourEntry> SpiderBehaviours();   // enemy/spiders/
std::span<const EnemyBehaviourEntry> DollBehaviours();     // enemy/dolls/
std::span<const EnemyBehaviourEntry> BeastBehaviours();    // enemy/beasts/
std::span<const EnemyBehaviourEntry> Area6Behaviours();    // enemy/area6/

// Every family's table, in the order they are joined.
std::span<const KindFamily<EnemyBehaviour>> EnemyBehaviourFamilies();

// The behaviour of a type, or none for the types that run only the tail
// (and for any type outside 0..95).
EnemyBehaviour FindEnemyBehaviour(int16_t type);

// What is wrong with the families' tables (KindRouteProblems, with both
// lists as the types without behaviour); empty when they agree.
std::vector<std::string> EnemyBehaviourTableProblems();
