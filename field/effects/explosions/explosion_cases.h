// The behaviours of the effect types, by family. Each family's file gives a
// table of type and case; the join puts one case at each type's place, and
// an effect takes its own when it starts.
#pragma once
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/kind_routes.h"

class Explosion;
class SceneBase;
class FieldWorld;

// One call of a type: drawing every call, the step and the end test only
// while running. scene is the one the effect runs in (none outside the
// field); what a type reads through it is skipped without one.
using EffectCaseFn = void (*)(Explosion& effect, bool running, SceneBase* scene);
using EffectCaseEntry = KindRoute<EffectCaseFn>;

// The field the effect runs in; none in every other scene and in the frame.
FieldWorld* EffectField(SceneBase* scene);

// A family's case as the table's function: it takes what the case reads,
// the scene, the field, only the running flag or nothing.
template <auto Case>
void RoutedCase(Explosion& effect, bool running, SceneBase* scene) {
  using Fn = decltype(Case);
  if constexpr (std::is_invocable_v<Fn, Explosion&, bool, SceneBase*>)
    Case(effect, running, scene);
  else if constexpr (std::is_invocable_v<Fn, Explosion&, bool, FieldWorld*>)
    Case(effect, running, EffectField(scene));
  else if constexpr (std::is_invocable_v<Fn, Explosion&, bool>)
    Case(effect, running);
  else
    Case(effect);
}

// The bursts and sparks (types 0 to 31 and 200).
std::span<const EffectCaseEntry> BurstCases();
// The glows, rings and flashes of the burst family (types 33 to 244).
std::span<const EffectCaseEntry> GlowCases();
// The achievement banner and its sparkles (types 230 and 231).
std::span<const EffectCaseEntry> BannerCases();
// The debris pieces, slashes, spear rain and katana crosses.
std::span<const EffectCaseEntry> DebrisCases();
// The companion spirit and the homing power orbs.
std::span<const EffectCaseEntry> SpiritOrbCases();
// The cast orbs, the boss spell orb, the ring emitter and its shock circle.
std::span<const EffectCaseEntry> EmitterCases();
// The third character's boss form and the effects it leaves.
std::span<const EffectCaseEntry> AkariFormCases();
// The shard spirals and floating shards of the menu and story scenes.
std::span<const EffectCaseEntry> ShardCases();
// The flashes, streaks, cut-ins, movie overlays, captions and the sprites
// of the story scenes.
std::span<const EffectCaseEntry> FlashCases();

// The numbers of 0..kLastExplosionType no creator should name: they have no
// behaviour and only keep their trails.
std::span<const KindRange> EffectTypesWithoutCase();

// Every family's table, in the order they are joined.
std::span<const KindFamily<EffectCaseFn>> EffectCaseFamilies();

// The type's case; none for a type without behaviour or a number outside
// 0..kLastExplosionType.
EffectCaseFn EffectCaseRoute(int type);

// What is wrong with the families' tables (KindRouteProblems); empty when
// every type is routed once or listed without behaviour.
std::vector<std::string> EffectCaseTableProblems();
