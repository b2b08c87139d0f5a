/*
 * Turns a block's type number into its hit rectangle, standing strip and collision flags, and
 * answers hit questions from them. Three constant tables hold ranges of types; their rows are
 * looked up once per type and cached, and Init copies the values into the block. The hit tests
 * then read the block's own fields rather than the tables, so a later change to solid or hitRect
 * counts at once. Two helpers at the end add to hp and mp up to their limits.
 */
#include "field/blocks/block.h"

#include <array>
#include <cstddef>

namespace {

// Both ends are included, so {64, 75} covers twelve types and a single type is written twice.
struct TypeRange {
  int16_t first;
  int16_t last;
};

struct HitRectRow {
  TypeRange types;
  EntityRect rect;
};

// Types not listed keep the point (0, 0, 0, 0): nothing but a rectangle that
// holds the block's corner strictly inside meets them.
constexpr HitRectRow kHitRects[] = {
    {{1, 1}, {0, 20, 40, 120}},      {{96, 97}, {0, 20, 40, 120}},
    {{9, 15}, {0, 0, 40, 40}},       {{35, 36}, {0, 0, 40, 40}},
    {{51, 58}, {0, 0, 40, 40}},      {{60, 61}, {0, 0, 40, 40}},
    {{63, 63}, {0, 0, 40, 40}},      {{76, 76}, {0, 0, 40, 40}},
    {{78, 78}, {0, 0, 40, 40}},      {{80, 82}, {0, 0, 40, 40}},
    {{88, 90}, {0, 0, 40, 40}},      {{121, 125}, {0, 0, 40, 40}},
    {{161, 174}, {0, 0, 40, 40}},    {{181, 187}, {0, 0, 40, 40}},
    {{231, 239}, {0, 0, 40, 40}},    {{16, 18}, {0, 0, 80, 40}},
    {{62, 62}, {0, 0, 80, 40}},      {{64, 75}, {0, 0, 80, 40}},
    {{19, 21}, {0, 0, 40, 80}},      {{40, 42}, {0, 0, 40, 80}},
    {{77, 77}, {0, 0, 40, 80}},      {{22, 24}, {0, 0, 120, 40}},
    {{25, 31}, {0, 0, 40, 120}},     {{79, 79}, {0, 0, 40, 120}},
    {{110, 110}, {0, 0, 40, 120}},   {{32, 34}, {0, 0, 80, 80}},
    {{43, 45}, {0, 0, 80, 80}},      {{37, 37}, {0, 0, 40, 160}},
    {{38, 38}, {0, -200, 80, 400}},  {{46, 48}, {0, -40, 40, 20}},
    {{91, 95}, {20, 20, 100, 100}},  {{98, 100}, {20, 20, 60, 120}},
    {{101, 108}, {-80, -80, 120, 120}}, {{111, 116}, {-40, -40, 40, 40}},
    {{140, 140}, {0, 0, 320, 40}},   {{141, 141}, {0, 0, 640, 40}},
    {{142, 142}, {0, 0, 960, 40}},
};

// Each type that kFlags marks as a platform has a row here; without one, PlatformOverlaps would
// test whatever bodyRect held before, as Init does not clear it.
struct BodyStripRow {
  TypeRange types;
  int32_t width;
};

// The strip (0, 0, width, 10) platforms are stood on by.
constexpr BodyStripRow kBodyStrips[] = {
    {{80, 80}, 40},    {{82, 82}, 40},    {{64, 75}, 80},
    {{140, 140}, 320}, {{141, 141}, 640}, {{142, 142}, 960},
};

struct FlagRow {
  TypeRange types;
  uint8_t solid;
  uint8_t stopsShots;
  uint8_t platform;
};

// Every other type is solid, stops shots and is no platform.
constexpr FlagRow kFlags[] = {
    {{1, 1}, 0, 0, 0},       {{6, 8}, 0, 0, 0},       {{37, 38}, 0, 0, 0},
    {{76, 76}, 0, 0, 0},     {{78, 78}, 0, 0, 0},     {{81, 81}, 0, 0, 0},
    {{87, 89}, 0, 0, 0},     {{91, 96}, 0, 0, 0},     {{98, 108}, 0, 0, 0},
    {{111, 116}, 0, 0, 0},   {{121, 125}, 0, 0, 0},   {{131, 131}, 0, 0, 0},
    {{171, 174}, 0, 0, 0},   {{181, 187}, 0, 0, 0},   {{190, 197}, 0, 0, 0},
    {{231, 239}, 0, 0, 0},   {{241, 247}, 0, 0, 0},   {{9, 9}, 1, 0, 0},
    {{40, 48}, 0, 1, 0},     {{90, 90}, 0, 1, 0},     {{97, 97}, 0, 1, 0},
    {{64, 75}, 0, 0, 1},     {{80, 80}, 0, 0, 1},     {{82, 82}, 0, 1, 1},
    {{140, 142}, 0, 1, 1},
};

// The first matching row wins; the ranges within each table do not overlap, so row order does not
// matter. A null result makes Init keep its defaults.
template <class Row, size_t N>
const Row* FindRow(const Row (&rows)[N], int16_t type) {
  for (const Row& row : rows) {
    if (type >= row.types.first && type <= row.types.last) return &row;
  }
  return nullptr;
}

// A type's rows of the three tables (none where a table has no row for it).
struct TypeRows {
  const HitRectRow* hitRect;
  const BodyStripRow* bodyStrip;
  const FlagRow* flags;
};

TypeRows FindRows(int16_t type) {
  return {FindRow(kHitRects, type), FindRow(kBodyStrips, type), FindRow(kFlags, type)};
}

using TypeRowsTable = std::array<TypeRows, size_t(kBlockTypeCount)>;

TypeRowsTable BuildTypeRows() {
  TypeRowsTable table{};
  for (int type = 0; type < kBlockTypeCount; ++type) table[size_t(type)] = FindRows(static_cast<int16_t>(type));
  return table;
}

// Found once for every type a map cell can hold, so a stage's thousands of
// blocks are not each matched against the rows.
TypeRows RowsOf(int16_t type) {
  // Built on the first call and shared by all blocks; the stored pointers stay valid because the
  // rows have static storage.
  static const TypeRowsTable table = BuildTypeRows();
  // Guards the array index: a negative type, or one from kBlockTypeCount up, is matched against
  // the rows directly.
  if (type >= 0 && type < kBlockTypeCount) return table[size_t(type)];
  return FindRows(type);
}

}  // namespace

Block::Block(SceneBase* scene, int16_t type_, float x_, float y_, float param_)
    : owner(scene), param(param_) {
  // Entity's header and every States member start as the field expects
  // (zeroes and ones) by their initialisers.
  type = type_;
  x = x_;
  y = y_;
  startX = x_;
  startY = y_;
  reservedC = 10;
  // Init reads type, so it must come after the assignment above.
  Init();
}

Block::~Block() { owner = nullptr; }

// Resets the block for its current type; after a change of type, the behaviour, rectangles and
// flags follow only once this runs again. Position and start point are left alone.
void Block::Init() {
  kindRun_ = BlockKindRoute(type);
  travelX = 0.0f;
  travelY = 0.0f;
  hitRect = {};
  progress = 0;
  state = 0;
  subState = 0;
  tick = 0;
  frame = 0;
  timer = 0;
  solid = 1;
  stopsShots = 1;
  platform = 0;
  stoodOn = 0;
  firstFrame = 1;

  // Rows replace the defaults set above: type 97 ends with solid 0, stopsShots 1 and platform 0,
  // while type 10 has no flag row and stays solid.
  const TypeRows rows = RowsOf(type);
  if (const HitRectRow* row = rows.hitRect) hitRect = row->rect;
  if (const BodyStripRow* row = rows.bodyStrip) bodyRect = {0, 0, row->width, 10};
  if (const FlagRow* row = rows.flags) {
    solid = row->solid;
    stopsShots = row->stopsShots;
    platform = row->platform;
  }

  hp = 200;
  maxHp = 200;
  reservedA = 10;
  reservedB = 0;
}

bool Block::HitsSolidRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int force) const {
  return HitRectOverlaps(left, top, right, bottom) && (solid != 0 || force != 0);
}

// With x 100 and hitRect from 0 to 40, a rectangle whose right edge is 98 misses at dx 2, as 100
// is not below 100, and can hit at dx 3.
bool Block::OverlapsMovedRect(int32_t left, int32_t top, int32_t right, int32_t bottom, float dx,
                              float dy) const {
  const float l = x + static_cast<float>(hitRect.left);
  const float r = x + static_cast<float>(hitRect.right);
  const float t = y + static_cast<float>(hitRect.top);
  const float b = y + static_cast<float>(hitRect.bottom);
  return l < static_cast<float>(right) + dx && r > static_cast<float>(left) + dx &&
         t < static_cast<float>(bottom) + dy && b > static_cast<float>(top) + dy;
}

// The strip of a platform at y 200 spans 200 to 210, so a bottom edge of 200 misses and 201 can
// hit.
bool Block::PlatformOverlaps(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  return static_cast<float>(right) > x + static_cast<float>(bodyRect.left) &&
         static_cast<float>(left) < x + static_cast<float>(bodyRect.right) &&
         static_cast<float>(bottom) > y + static_cast<float>(bodyRect.top) &&
         static_cast<float>(top) < y + static_cast<float>(bodyRect.bottom) && platform != 0;
}

int16_t Block::SolidTypeAt(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  return HitsSolidRect(left, top, right, bottom, 0) ? type : int16_t{0};
}

// Only the top is capped: with maxHp 200, 190 plus 20 gives 200, while 10 with an amount of -20
// becomes -10.
void AddCappedPairA(States* states, int16_t amount) {
  states->hp = static_cast<int16_t>(states->hp + amount);
  if (states->hp > states->maxHp) states->hp = states->maxHp;
}

void AddCappedPairB(States* states, int16_t amount) {
  states->mp = static_cast<int16_t>(states->mp + amount);
  if (states->mp > states->maxMp) states->mp = states->maxMp;
}
