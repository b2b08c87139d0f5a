// The block types' families joined into one function per type.
#include <array>
#include <cstddef>

#include "field/blocks/block.h"
#include "field/blocks/block_kind_routes.h"

namespace {

// Both ends count, so {2, 5} covers four types. The list feeds the table check and not the
// routing: a type given a behaviour should leave it, a type that loses one should join it.
constexpr KindRange kWithoutBehaviour[] = {
    {0, 0},     {2, 5},     {8, 9},     {39, 39},   {49, 50},   {59, 59},   {83, 87},
    {109, 109}, {117, 120}, {126, 130}, {132, 139}, {143, 160}, {169, 170}, {175, 180},
    {188, 189}, {198, 230}, {240, 240}, {251, 255},
};

using BlockKindTable = std::array<BlockKindFn, size_t(kBlockTypeCount)>;

}  // namespace

std::span<const KindFamily<BlockKindFn>> BlockKindFamilies() {
  // Static so that the returned span stays valid; filled on the first call.
  static const KindFamily<BlockKindFn> families[] = {
      Block::LookKinds(),     Block::DecorationKinds(), Block::PickupKinds(),   Block::HazardKinds(),
      Block::PlatformKinds(), Block::DoorKinds(),       Block::SetPieceKinds(), Block::SwitchKinds(),
  };
  return families;
}

std::span<const KindRange> BlockTypesWithoutBehaviour() { return kWithoutBehaviour; }

BlockKindFn BlockKindRoute(int type) {
  // Joined once, on the first call, and reused for every later lookup.
  static const BlockKindTable table = JoinKindRoutes<BlockKindFn, size_t(kBlockTypeCount)>(BlockKindFamilies());
  // Must come before the cast, which would turn a negative type into a huge index.
  if (type < 0 || type >= kBlockTypeCount) return nullptr;
  return table[size_t(type)];
}

std::vector<std::string> BlockKindTableProblems() {
  return KindRouteProblems(BlockKindFamilies(), kBlockTypeCount, BlockTypesWithoutBehaviour());
}
