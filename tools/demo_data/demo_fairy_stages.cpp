#include "tools/demo_data/demo_fairy_stages.h"

#include <cstdint>
#include <span>

namespace {

constexpr int kFairyArea = 2;

struct FairyRecord {
  int column, row;
  uint8_t type, level, facing;
  uint8_t params[8];  // p0..p7
};

// Small fairies, one per movement pattern 0-12, at levels 1 to 3 in turn,
// volleys and streams of pellets in turn, hovering 120 and 200 px over the
// floor (rows 38 and 36), so their 350-px sight reaches a player walking
// it; the first far enough from the entry to have woken when the player
// comes. Legs of 40 x 2 px at 1 px a frame; pattern 1 turns every 60
// frames, pattern 9 dashes toward the entry door (cell (2, 39)), into the
// walk.
constexpr FairyRecord kSmallFairies[] = {
    {11, 38, 2, 1, 1, {0, 0, 0, 0, 40, 1, 2, 0}},   {16, 36, 2, 2, 1, {0, 1, 1, 0, 40, 60, 2, 0}},
    {21, 38, 2, 3, 1, {0, 0, 2, 0, 40, 1, 2, 0}},  {26, 36, 2, 1, 1, {0, 1, 3, 0, 40, 1, 2, 0}},
    {31, 38, 2, 2, 1, {0, 0, 4, 0, 40, 1, 2, 0}},  {36, 36, 2, 3, 1, {0, 1, 5, 0, 40, 1, 2, 0}},
    {41, 38, 2, 1, 1, {0, 0, 6, 0, 40, 1, 2, 0}},  {46, 38, 2, 2, 1, {0, 1, 7, 0, 40, 1, 2, 0}},
    {51, 38, 2, 3, 1, {0, 0, 8, 0, 40, 1, 2, 0}},  {56, 36, 2, 1, 1, {0, 1, 9, 0, 40, 1, 2, 39}},
    {61, 38, 2, 2, 1, {0, 0, 10, 0, 40, 1, 2, 0}}, {66, 36, 2, 3, 1, {0, 1, 11, 0, 40, 1, 2, 0}},
    {71, 38, 2, 1, 1, {0, 0, 12, 0, 40, 1, 2, 0}},
};

// Medium fairies standing still (p2 0) until they notice the player, one
// per alert pattern 0-7 and 10, at levels 1 to 3 in turn, volleys and
// streams in turn; low enough (rows 34 to 37) to see a player on the floor.
constexpr FairyRecord kMediumFairies[] = {
    {10, 37, 3, 1, 1, {0, 0, 0, 0, 40, 1, 2, 0}},  {17, 35, 3, 2, 1, {0, 1, 0, 1, 40, 1, 2, 0}},
    {24, 37, 3, 3, 1, {0, 0, 0, 2, 40, 1, 2, 0}},  {31, 35, 3, 1, 1, {0, 1, 0, 3, 40, 1, 2, 0}},
    {38, 34, 3, 2, 1, {0, 0, 0, 4, 40, 1, 2, 0}},  {48, 37, 3, 3, 1, {0, 1, 0, 5, 40, 1, 2, 0}},
    {52, 35, 3, 1, 1, {0, 0, 0, 6, 40, 1, 2, 0}},  {59, 37, 3, 2, 1, {0, 1, 0, 7, 40, 1, 2, 0}},
    {66, 35, 3, 3, 1, {0, 0, 0, 10, 40, 1, 2, 0}},
};

// Over the platforms: a level-2 large fairy, a big fairy and a level-3
// shooter fairy.
constexpr FairyRecord kCircleFairies[] = {
    {22, 29, 4, 2, 1, {}},
    {42, 29, 5, 1, 1, {}},
    {62, 29, 6, 3, 1, {}},
};

std::span<const FairyRecord> FairiesOf(int stage) {
  switch (stage) {
    case 1: return kSmallFairies;
    case 2: return kMediumFairies;
    case 3: return kCircleFairies;
    default: return {};
  }
}

}  // namespace

bool IsDemoFairyStage(int area, int stage) { return area == kFairyArea && !FairiesOf(stage).empty(); }

int PlaceDemoFairies(StageSpec& spec, int stage) {
  int record = 0;
  for (const FairyRecord& f : FairiesOf(stage)) {
    StageRecordSpec r;
    r.type = f.type;
    r.level = f.level;
    r.facing = f.facing;
    r.wave = 1;
    for (int i = 0; i < 8; ++i) r.params[i] = f.params[i];
    spec.PlaceRecord(record++, f.column, f.row, r);
  }
  return record;
}
