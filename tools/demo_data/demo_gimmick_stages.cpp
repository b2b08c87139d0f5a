#include "tools/demo_data/demo_gimmick_stages.h"

#include "field/stage/stage_file.h"
#include "tools/demo_data/demo_stages.h"
#include "tools/stage_writer/stage_writer.h"

namespace {

constexpr uint8_t kWall = 10;
constexpr uint8_t kShelf = 22;  // 120 by 40
constexpr int kFloorRow = 42;   // the floor fills rows 42 to 44
constexpr int kFirstStage = 2;
constexpr int kLastStage = 5;

struct Cell {
  int column, row;
  uint8_t code;
};

struct Cells {
  int column0, row0, column1, row1;
  uint8_t code;  // 0 clears
};

// (A) Shoot through the breakables; step on the notes in order to open the
// gate before the exit.
constexpr Cell kBreakables[] = {
    {8, 40, 40},  {10, 40, 41},  {12, 40, 42},                    // jars
    {15, 40, 43}, {18, 40, 44},  {21, 40, 45},                    // crates
    {26, 39, 35}, {26, 40, 35},  {26, 41, 35},                    // a wall of breakable blocks
    {30, 34, 36}, {31, 34, 36},  {32, 34, 36},                    // glowing blocks on a shelf
    {38, 40, 46}, {46, 40, 47},                                   // the large breakables
    {52, 41, 161}, {55, 41, 162}, {58, 41, 163},  // the notes, steps on the floor
    {66, 39, 110},                                                // the switch gate
};
constexpr Cells kBreakableGround[] = {{29, 35, 31, 35, kShelf}};

// (B) Spikes, blinkers, crumbling and falling blocks, the damaging block,
// two moving platforms, a ladder and a sinking platform over shallow pits.
constexpr Cell kHazards[] = {
    {8, 41, 51},                                  // spike up on the floor
    {12, 36, 52},                                 // spike down under a ledge
    {15, 40, 53}, {17, 40, 54},                   // spikes out of a post
    {21, 38, 55}, {23, 38, 56}, {25, 38, 57},     // blinkers over the first pit
    {28, 41, 58},                                 // vanishes as the player nears
    {31, 38, 60}, {33, 38, 61},                   // crumbling steps
    {36, 38, 62},                                 // falls when stood on
    {40, 41, 63},                                 // hurts on touch
    {43, 38, 64},                                 // rises and falls 120
    {48, 36, 70},                                 // slides right and back 120
    {57, 38, 80}, {57, 39, 81}, {57, 40, 81}, {57, 41, 81},  // a ladder to the ledge
    {62, 39, 140},                                // sinks while stood on
};
constexpr Cells kHazardGround[] = {
    {11, 35, 13, 35, kWall},                 // the ledge the downward spike hangs from
    {16, 39, 16, 41, kWall},                 // the post
    {20, kFloorRow, 27, 43, 0},              // the first pit, two rows deep
    {58, 38, 61, 38, kWall},                 // the ledge at the ladder's top
    {62, kFloorRow, 70, 43, 0},              // the pit under the sinking platform
};

// (C) The chest, the key and its door, recovery, equipment and consumable
// pickups, the altar, and a trigger area that calls in a fairy.
constexpr Cell kPickups[] = {
    {8, 39, 1},                                       // the chest
    {13, 40, 88}, {15, 40, 89}, {17, 40, 121}, {19, 40, 125}, {21, 40, 131},
    {25, 40, 171},                                    // equipment
    {29, 40, 181}, {31, 40, 182}, {33, 40, 183},      // consumables
    {38, 39, 96},                                     // the altar
    {46, 40, 101},                                    // trigger area 1
    {56, 40, 78},                                     // the stage key
    {66, 39, 79},                                     // the key door before the exit
};

// (D) A warp over a wall, two targets, the seal pillar, the gate seals and
// a barrier that closes behind the player.
constexpr Cell kSetPieces[] = {
    {12, 40, 111},                  // warp entry 0 ...
    {26, 38, 112},                  // ... lands past the wall
    {32, 34, 90}, {36, 34, 90},     // targets to shoot
    {44, 39, 97},                   // the seal pillar
    {50, 40, 98}, {54, 40, 99},     // gate seals
    {60, 38, 37},                   // the barrier (raised by its trigger)
    {64, 41, 38},                   // the barrier trigger
};
constexpr Cells kSetPieceGround[] = {{18, 30, 19, 41, kWall}};

// A fairy (2 small, 3 medium) standing still until its behaviour comes.
StageRecordSpec Fairy(uint8_t type, uint8_t wave, uint8_t triggerArea) {
  StageRecordSpec r;
  r.type = type;
  r.level = 1;
  r.wave = wave;
  r.triggerArea = triggerArea;
  return r;
}

template <class T, std::size_t N>
void Place(StageSpec& spec, const T (&cells)[N]) {
  for (const T& c : cells) spec.SetCell(c.column, c.row, c.code);
}

template <std::size_t N>
void Build(StageSpec& spec, const Cells (&cells)[N]) {
  for (const Cells& c : cells) spec.Fill(c.column0, c.row0, c.column1, c.row1, c.code);
}

}  // namespace

bool IsDemoGimmickStage(int area, int stage) { return area == 1 && stage >= kFirstStage && stage <= kLastStage; }

std::vector<uint8_t> DemoGimmickStageBytes(int stage) {
  StageSpec spec;
  spec.Fill(0, kFloorRow, kStageColumns - 1, kStageRows - 1, kWall);
  spec.Fill(0, 0, 0, kStageRows - 1, kWall);
  spec.Fill(kStageColumns - 1, 0, kStageColumns - 1, kStageRows - 1, kWall);
  spec.SetCell(2, 39, 91);
  spec.SetCell(kDemoExitDoorColumn, 39, 92);
  switch (stage) {
    case 2:
      Build(spec, kBreakableGround);
      Place(spec, kBreakables);
      break;
    case 3:
      Build(spec, kHazardGround);
      Place(spec, kHazards);
      break;
    case 4:
      Place(spec, kPickups);
      break;
    default:
      Build(spec, kSetPieceGround);
      Place(spec, kSetPieces);
      break;
  }
  // As in every demo room, small fairies near the exit and a medium one
  // after them; in the pickup room one more that the trigger area calls in.
  int record = 0;
  for (int column : {70, 72, 74}) spec.PlaceRecord(record++, column, 38, Fairy(2, 1, 0));
  spec.PlaceRecord(record++, 72, 34, Fairy(3, 2, 0));
  if (stage == 4) spec.PlaceRecord(record++, 50, 38, Fairy(2, 0, 1));

  spec.SetHeader(StageHeaderByte::SkinSet, 1);
  spec.SetHeader(StageHeaderByte::TileBrightness, 255);
  spec.SetHeader(StageHeaderByte::Music, 1);
  spec.SetHeader(StageHeaderByte::BackgroundSet, 1);
  spec.length = kStageFileLength;
  return StageFileBytes(spec);
}
