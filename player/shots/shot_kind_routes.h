// The shot kinds' behaviours, by family. Each family's file gives a table of
// kind and function; the join puts one function at each kind's place, and a
// shot takes its own when it starts.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "core/kind_routes.h"

class Bullet;
class FieldWorld;

// One frame of a kind: its drawing (also under an overlay window), then its
// step while the field runs.
using ShotKindFn = void (*)(Bullet& shot, FieldWorld* scene);
using ShotKindEntry = KindRoute<ShotKindFn>;

// Pellets, emitters and barrages: 0, 5, 10-12, 15-18, 30-35, 37, 57.
std::span<const ShotKindEntry> PelletShotKinds();
// The player's shots and strikes: 1, 40, 41, 47, 62-64, 67, 68, 80, 236.
std::span<const ShotKindEntry> PlayerShotKinds();
// The player's amulets and spell shots: 60, 65, 66, 100-104, 106.
std::span<const ShotKindEntry> SpellShotKinds();
// Fire, areas, strikes and the enemies' spells: 42-46, 48-56, 70-73.
std::span<const ShotKindEntry> EnemyShotKinds();
// The enemies' strikes, spears, spells and the coin ring: 81-88, 90.
std::span<const ShotKindEntry> EnemyStrikeKinds();
// Timed casts and shot barriers: 131, 133, 135, 138, 156, 160-162, 176,
// 180, 183, 185, 188, 189, 200, 202.
std::span<const ShotKindEntry> CastShotKinds();
// Spear trails and segments and the trail shot: 120, 123, 130, 134, 172,
// 173, 184.
std::span<const ShotKindEntry> SpearShotKinds();
// Orbs, the magic-circle bomb and the sparkles: 121, 124, 132, 170, 171,
// 181, 182.
std::span<const ShotKindEntry> OrbShotKinds();
// Bolts, the shard, split and bounce bolts, the wave carrier: 111-113, 122,
// 125, 126, 153-155, 174, 175.
std::span<const ShotKindEntry> BoltShotKinds();
// The barrage shot, the lances and the pinwheel blades: 136, 137, 151, 152,
// 201.
std::span<const ShotKindEntry> LanceShotKinds();
// Boss patterns and the last attacks: 140, 203, 204, 216, 220-230.
std::span<const ShotKindEntry> PatternShotKinds();
// The bosses' attacks: 110, 205, 206, 210-215, 239-241, 247-249.
std::span<const ShotKindEntry> BossAttackKinds();
// The player's special attacks: 231-235, 237, 238, 243, 244, 250.
std::span<const ShotKindEntry> SpecialAttackKinds();

// The kinds of 0..kLastBulletKind that have no behaviour and only keep
// their history.
std::span<const KindRange> ShotKindsWithoutBehaviour();

// Every family's table, in the order they are joined.
std::span<const KindFamily<ShotKindFn>> ShotKindFamilies();

// The kind's function; none for a kind without behaviour or a number
// outside 0..kLastBulletKind.
ShotKindFn ShotKindRoute(int kind);

// What is wrong with the families' tables (KindRouteProblems); empty when
// every kind is routed once or listed without behaviour.
std::vector<std::string> ShotKindTableProblems();
