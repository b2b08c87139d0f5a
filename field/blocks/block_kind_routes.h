// The block types' behaviours, by family. Each family of Block's updates
// gives a table of type and function (Block::LookKinds and the others); the
// join puts one function at each type's place, and a block takes its own
// when it starts.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/kind_routes.h"

class Block;
class FieldWorld;

// One frame of a type: its update and drawing. False ends the frame before
// the draw brightness goes back to white.
using BlockKindFn = bool (*)(Block& block, FieldWorld* scene);
using BlockKindEntry = KindRoute<BlockKindFn>;

// One of Block's updates as the table's function: with or without the
// scene, and true unless the update itself answers.
template <auto Update>
bool RoutedBlockUpdate(Block& block, FieldWorld* scene) {
  using Fn = decltype(Update);
  if constexpr (std::is_invocable_v<Fn, Block&, FieldWorld*>) {
    if constexpr (std::is_same_v<std::invoke_result_t<Fn, Block&, FieldWorld*>, bool>) {
      return std::invoke(Update, block, scene);
    } else {
      std::invoke(Update, block, scene);
      return true;
    }
  } else {
    std::invoke(Update, block);
    return true;
  }
}

// Cell codes are bytes: types 0..255.
inline constexpr int kBlockTypeCount = 256;

// The types of 0..255 without a behaviour: they only leave the draw
// brightness white.
std::span<const KindRange> BlockTypesWithoutBehaviour();

// Every family's table, in the order they are joined.
std::span<const KindFamily<BlockKindFn>> BlockKindFamilies();

// The type's function; none for a type without behaviour or a number
// outside 0..255.
BlockKindFn BlockKindRoute(int type);

// What is wrong with the families' tables (KindRouteProblems); empty when
// every type is routed once or listed without behaviour.
std::vector<std::string> BlockKindTableProblems();
