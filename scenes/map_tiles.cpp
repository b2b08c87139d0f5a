#include "scenes/map_tiles.h"

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "field/blocks/map_chip.h"

namespace {

// Entries 0, 1, 14 and 15 of the block skins are the map's tiles. The map
// screen loads no skins of its own: it shows whatever the last field left
// there (entry 0 no field loads, so codes cut from it draw nothing).
constexpr MapTileKind kMapTileKinds[] = {
    {11, 15, 0, 32, 32, 32, MapTileBlock::Own},
    {16, 20, 1, 32, 32, 32, MapTileBlock::Own},
    {21, 23, 0, 64, 64, 32, MapTileBlock::WithRight},
    {24, 26, 1, 64, 64, 32, MapTileBlock::WithRight},
    {27, 29, 0, 32, 32, 64, MapTileBlock::WithBelow},
    {30, 32, 1, 32, 32, 64, MapTileBlock::WithBelow},
    {33, 35, 0, 96, 96, 32, MapTileBlock::None},
    {36, 38, 1, 96, 96, 32, MapTileBlock::None},
    {39, 41, 0, 32, 32, 96, MapTileBlock::None},
    {42, 44, 1, 32, 32, 96, MapTileBlock::None},
    {45, 47, 0, 64, 64, 64, MapTileBlock::None},
    {48, 50, 1, 64, 64, 64, MapTileBlock::None},
    {51, 53, 0, 32, 32, 32, MapTileBlock::Own},
    {54, 56, 1, 32, 32, 32, MapTileBlock::Own},
    {90, 95, 14, 32, 32, 32, MapTileBlock::None},
    // The cells of these 64-wide tiles start 32 pixels apart, so they
    // overlap in the picture.
    {96, 97, 15, 32, 64, 64, MapTileBlock::None},
};

constexpr int kMargin = 50;

}  // namespace

const MapTileKind* FindMapTileKind(int code) {
  for (const MapTileKind& kind : kMapTileKinds) {
    if (code >= kind.firstCode && code <= kind.lastCode) return &kind;
  }
  return nullptr;
}

MapTileBlock MapTileBlockOf(int code) {
  const MapTileKind* kind = FindMapTileKind(code);
  return kind != nullptr ? kind->block : MapTileBlock::None;
}

void DrawMapChip(const MapChip& chip, int viewX, int viewY) {
  const MapTileKind* kind = FindMapTileKind(chip.type);
  if (kind == nullptr) return;
  const int x = TruncToInt(chip.x) - viewX + kMargin;
  const int y = TruncToInt(chip.y) - viewY + kMargin;
  DrawImageRectShaken(static_cast<float>(x), static_cast<float>(y), Game().blockSkins[kind->skin],
                      kind->cellStep * (chip.type - kind->firstCode), 0, kind->width, kind->height, 1, 0, 1);
}
