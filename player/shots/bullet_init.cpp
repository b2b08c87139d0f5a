// A shot's initial values by kind: hit box, radius, damage and flags. Most
// kinds take fixed values from the table; the player's sword, spell and
// special shots grow with the character and the upgrade levels.
#include <algorithm>
#include <array>

#include "core/content_tables.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "player/shots/bullet.h"
#include "player/shots/shot_kind_routes.h"

namespace {

// Gives a new shot its starting values in layers, each able to overwrite the one before. Init sets
// defaults, copies the kind's fixed row if there is one, applies the values that depend on
// character, side or upgrade level, then debug damage, and last the accessory bonus for the
// player's shots. A kind may appear both in the table and in the switch; the switch then replaces
// only what it names. These flags are separate bits, so a row can combine them with |.
enum ShotFlag : uint8_t {
  kNoFlag = 0,
  kNoCollision = 1,
  kSparesEnemies = 2,
  kUncancellable = 4,
};

struct Box {
  int32_t left, top, right, bottom;
};
constexpr Box kNoBox{0, 0, 0, 0};
// Extends half to each side of the shot's position, so Square(10) is 20 wide and 20 high.
constexpr Box Square(int32_t half) { return Box{-half, -half, half, half}; }

// A row replaces the default radius and damage outright, so both must be given even where they
// equal the defaults of 6 and 1.
struct FixedRow {
  int16_t kind;
  Box box;  // the zero box leaves the constructor's zero box
  float radius;
  int16_t damage;
  uint8_t flags;
};

// The kinds whose values depend on nothing but the kind.
constexpr FixedRow kFixedRows[] = {
    {0, Square(10), 6, 1, kNoFlag},     {202, Square(10), 6, 1, kNoFlag},
    {203, Square(10), 6, 1, kNoFlag},   {204, Square(10), 6, 1, kNoFlag},
    {5, Square(10), 10, 1, kNoFlag},    {88, Square(10), 10, 1, kNoFlag},
    {205, Square(10), 10, 1, kNoFlag},  {42, kNoBox, 30, 1, kNoFlag},
    {43, Square(10), 20, 1, kNoFlag},   {44, Square(10), 20, 1, kNoFlag},
    {45, Square(10), 20, 1, kNoFlag},   {47, kNoBox, 300, 1, kNoFlag},
    {48, Square(100), 150, 1, kNoFlag}, {49, Square(100), 150, 1, kNoFlag},
    {50, kNoBox, 45, 1, kNoFlag},       {51, kNoBox, 10, 1, kNoFlag},
    {110, kNoBox, 10, 1, kNoFlag},      {52, Square(50), 60, 1, kNoCollision},
    {53, Square(10), 15, 1, kNoFlag},   {54, kNoBox, 100, 1, kNoFlag},
    {55, kNoBox, 20, 1, kUncancellable}, {56, Square(10), 15, 1, kUncancellable},
    {57, kNoBox, 6, 1, kNoFlag},        {104, kNoBox, 6, 1, kNoFlag},
    {60, Square(10), 6, 0, kSparesEnemies}, {66, Square(10), 6, 0, kSparesEnemies},
    {70, Square(20), 30, 1, kNoFlag},   {81, Square(20), 30, 1, kNoFlag},
    {71, kNoBox, 100, 0, kNoCollision | kUncancellable},
    {72, kNoBox, 700, 1, kNoCollision}, {73, kNoBox, 30, 1, kUncancellable},
    {82, Square(20), 30, 1, kUncancellable}, {83, Square(40), 90, 1, kUncancellable},
    {84, Square(40), 20, 1, kNoFlag},   {85, Square(20), 15, 1, kNoFlag},
    {86, Square(20), 20, 1, kNoFlag},   {87, Square(20), 25, 1, kNoFlag},
    {90, kNoBox, 6, 0, kNoFlag},        {131, kNoBox, 6, 0, kNoFlag},
    {103, {-15, -15, 30, 30}, 20, 50, kNoFlag},
    {111, Square(12), 15, 50, kNoFlag}, {112, Square(12), 15, 50, kNoFlag},
    {113, Square(12), 15, 50, kNoFlag}, {121, Square(25), 15, 300, kNoFlag},
    {122, Square(10), 10, 100, kNoFlag}, {123, Square(15), 20, 50, kNoFlag},
    {124, Square(20), 35, 400, kNoFlag}, {125, Square(15), 20, 120, kNoFlag},
    {126, Square(10), 15, 50, kNoFlag}, {132, Square(25), 15, 100, kNoFlag},
    {134, Square(15), 20, 25, kNoFlag}, {135, kNoBox, 6, 0, kNoCollision},
    {161, kNoBox, 6, 0, kNoCollision},  {162, kNoBox, 6, 0, kNoCollision},
    {183, kNoBox, 6, 0, kNoCollision},  {232, kNoBox, 6, 0, kNoCollision},
    {233, kNoBox, 6, 0, kNoCollision},  {136, Square(20), 35, 10, kNoFlag},
    {137, Square(20), 35, 10, kNoFlag}, {151, Square(25), 40, 1000, kNoFlag},
    {152, {-30, -20, 20, 20}, 30, 20, kNoFlag},
    {153, {-30, -20, 20, 20}, 20, 20, kNoFlag},
    {154, {-30, -20, 20, 20}, 20, 20, kNoFlag},
    {155, {-30, -20, 20, 20}, 20, 20, kNoFlag},
    {176, {-30, -20, 20, 20}, 20, 20, kNoFlag},
    {156, kNoBox, 300, 0, kNoCollision}, {170, Square(10), 20, 40, kNoFlag},
    {171, Square(10), 15, 20, kNoFlag}, {172, kNoBox, 6, 1, kNoCollision},
    {180, kNoBox, 6, 1, kNoCollision},  {220, kNoBox, 6, 1, kNoCollision},
    {222, kNoBox, 6, 1, kNoCollision},  {227, kNoBox, 6, 1, kNoCollision},
    {228, kNoBox, 6, 1, kNoCollision},  {229, kNoBox, 6, 1, kNoCollision},
    {173, Square(15), 20, 20, kNoFlag}, {174, Square(10), 18, 40, kNoFlag},
    {175, Square(10), 18, 20, kNoFlag}, {181, Square(10), 20, 200, kNoFlag},
    {182, Square(10), 15, 15, kNoFlag}, {184, Square(15), 20, 1, kNoFlag},
    {189, Square(20), 20, 20, kNoFlag}, {201, {-30, -20, 20, 20}, 40, 2, kNoFlag},
    {206, {0, 0, 1800, 8}, 40, 1, kNoFlag}, {210, kNoBox, 80, 1, kNoFlag},
    {216, kNoBox, 80, 1, kNoFlag},      {211, Square(15), 40, 1, kNoFlag},
    {212, Square(10), 60, 1, kNoFlag},  {213, kNoBox, 40, 1, kNoFlag},
    {214, {-30, -10, 30, 600}, 40, 1, kNoFlag}, {215, Square(20), 40, 1, kNoFlag},
    {221, kNoBox, 20, 1, kNoFlag},      {223, kNoBox, 15, 1, kNoFlag},
    {224, kNoBox, 15, 1, kNoFlag},      {235, Square(27), 50, 1, kNoFlag},
    {236, Square(12), 20, 1, kNoFlag},  {237, Square(40), 80, 1, kNoFlag},
    {238, Square(20), 130, 1, kNoFlag}, {239, kNoBox, 80, 1, kNoFlag},
    {240, kNoBox, 40, 1, kNoFlag},      {241, kNoBox, 100, 1, kNoFlag},
    {244, kNoBox, 20, 1, kNoCollision}, {247, kNoBox, 15, 1, kNoFlag},
    {248, kNoBox, 20, 1, kNoFlag},      {249, kNoBox, 20, 1, kNoCollision | kUncancellable},
    {250, Square(10), 20, 100, kNoFlag},
};

// The first match wins, so a second row for the same kind would have no effect. Null means the
// kind has no fixed row and keeps Init's defaults until the later layers.
const FixedRow* FindFixedRow(int16_t kind) {
  for (const FixedRow& row : kFixedRows)
    if (row.kind == kind) return &row;
  return nullptr;
}


// row is the index of the entry for level 0 and the higher levels follow it: ShotRow(51, 2) reads
// entry 53. Nothing is checked here, so callers pass a clamped level.
int16_t ShotRow(int row, int level) { return ShotParameters[row + level]; }

// Per-character values by level A of the two sword strikes.
struct SwordRow {
  // Half the side of the square hit box, one entry for each level A from 0 to 3.
  int32_t half[4];
  float radius[4];
  int16_t damage[4];
};
// The first row is character 1's, the second character 2's.
constexpr SwordRow kMeleeStrike[2] = {
    {{10, 12, 14, 16}, {25, 28, 30, 30}, {50, 75, 100, 125}},
    {{28, 29, 30, 32}, {55, 58, 60, 62}, {90, 130, 170, 210}},
};
constexpr SwordRow kMeleeStrike2[2] = {
    {{20, 21, 22, 23}, {40, 42, 44, 46}, {30, 50, 70, 90}},
    {{40, 41, 42, 43}, {80, 82, 84, 86}, {70, 95, 120, 155}},
};

void SetBox(Bullet& b, const Box& box) { b.SetHitRect(box.left, box.top, box.right, box.bottom); }

// Sets box, radius and damage together from one column. For kind 62, character 2 at level A 1 gets
// half 29, radius 58 and damage 130. Taking the array by reference to exactly two rows makes the
// compiler reject a table of another length.
void ApplySwordRow(Bullet& b, const SwordRow (&rows)[2], uint8_t character) {
  if (character != 1 && character != 2) return;  // a third character gets the defaults
  const SwordRow& row = rows[character - 1];
  const int a = ClampedUpgradeLevelA();
  SetBox(b, Square(row.half[a]));
  b.radius = row.radius[a];
  b.damage = row.damage[a];
}

// The kinds whose values follow the character, the side or a level.
void ApplyVariableRow(Bullet& b, const GameState& game) {
  const uint8_t character = game.character;
  switch (b.type) {
    case 1:
      // The radius is not set here, so it stays at the default 6.
      SetBox(b, Square(10));
      if (character == 1) b.damage = 20;
      if (character == 2) b.damage = 60;
      if (character == 3) b.damage = 50;
      break;
    case 40:
    case 41:
      // Both kinds share these values; a character outside 1 to 3 would keep damage 1.
      SetBox(b, Square(20));
      b.radius = 30;
      if (character == 1) b.damage = 60;
      if (character == 2) b.damage = 250;
      if (character == 3) b.damage = 120;
      break;
    case 62: ApplySwordRow(b, kMeleeStrike, character); break;
    case 63: ApplySwordRow(b, kMeleeStrike2, character); break;
    case 64:
      SetBox(b, Square(20));
      b.radius = 30;
      // A third character keeps damage 1 but still gets the box and radius above.
      if (character == 1) b.damage = ShotRow(8, ClampedUpgradeLevelA());
      if (character == 2) b.damage = ShotRow(32, ClampedUpgradeLevelA());
      break;
    case 65:
      SetBox(b, Square(10));
      b.radius = 40;
      b.damage = ShotRow(57, ClampedUpgradeLevelB());
      break;
    case 67:
      SetBox(b, Square(10));
      b.radius = 10;
      // Integer division drops the half: a table value of 25 gives 12.
      b.damage = static_cast<int16_t>(ShotRow(69, ClampedUpgradeLevelB()) / 2);
      break;
    case 68:
      SetBox(b, Square(10));
      b.radius = 15;
      b.damage = ShotRow(84, ClampedUpgradeLevelB());
      break;
    case 80:
      // The player's shot gets the larger box and damage from the table; from any other side the
      // damage stays at 1.
      SetBox(b, Square(b.side == 0 ? 25 : 20));
      b.radius = 50;
      // The row has three entries, for levels 0 to 2; level 3 keeps the
      // last one rather than reading the next row's 0.
      if (b.side == 0) b.damage = ShotRow(75, std::min(ClampedUpgradeLevelA(), 2));
      break;
    case 100:
      SetBox(b, Square(10));
      b.radius = 17;
      b.damage = ShotRow(48, ClampedUpgradeLevelB());
      break;
    case 101:
      SetBox(b, Square(25));
      b.radius = 25;
      b.damage = ShotRow(51, ClampedUpgradeLevelB());
      break;
    case 102: {
      constexpr int16_t kStarDamage[3] = {3, 6, 9};
      SetBox(b, Square(10));
      b.radius = 10;
      // The array has three entries, so this relies on the clamp keeping level B within 0 to 2. A
      // longer level range needs more entries here.
      b.damage = kStarDamage[ClampedUpgradeLevelB()];
      break;
    }
    case 106:
      SetBox(b, Square(10));
      b.radius = 10;
      b.damage = ShotRow(66, ClampedUpgradeLevelB());
      break;
    case 231:
      // Adds to the defaults only the flag and a radius; the damage stays at 1 and the box is left
      // alone.
      b.noCollision = 1;
      if (character == 1)
        b.radius = IsSkillLearned(3, 6) ? 45.0f : 30.0f;
      else
        b.radius = 55;
      break;
    case 234: {
      // Box and radius follow level A for every character, but only characters 1 and 2 take damage
      // from the table.
      constexpr int32_t kHalf[4] = {17, 19, 21, 24};
      constexpr float kRadius[4] = {30, 35, 40, 45};
      const int a = ClampedUpgradeLevelA();
      SetBox(b, Square(kHalf[a]));
      b.radius = kRadius[a];
      if (character == 1) b.damage = ShotRow(0, a);
      if (character == 2) b.damage = ShotRow(24, a);
      break;
    }
    case 235:
      // Box and radius come from this kind's fixed row, applied earlier; only the damage changes,
      // and a third character keeps the row's 1.
      if (character == 1) b.damage = ShotRow(4, ClampedUpgradeLevelA());
      if (character == 2) b.damage = ShotRow(28, ClampedUpgradeLevelA());
      break;
    case 236: b.damage = ShotRow(16, ClampedUpgradeLevelA()); break;
    case 237:
      // Everything but character 2's own shot deals a third of kind 101's table damage, rounded
      // down by the integer division: 100 would give 33.
      b.damage = b.side == 0 && character == 2 ? int16_t{80}
                                               : static_cast<int16_t>(ShotRow(51, ClampedUpgradeLevelB()) / 3);
      break;
    case 238:
      // An enemy's shot keeps the damage of 1 from its fixed row.
      if (b.side != 1) b.damage = static_cast<int16_t>(ShotRow(51, ClampedUpgradeLevelB()) / 3);
      break;
    case 243: {
      constexpr float kRadius[4] = {80, 110, 140, 170};
      SetBox(b, Square(20));
      // Radius and damage both follow level A: level 2 gives 140 and table entry 38.
      b.radius = kRadius[ClampedUpgradeLevelA()];
      b.damage = ShotRow(36, ClampedUpgradeLevelA());
      break;
    }
    default: break;
  }
}

// Debug mode's damages, set before the accessory bonus.
void ApplyDebugDamage(Bullet& b, const GameState& game) {
  if (game.debugMode == 0) return;
  switch (b.type) {
    case 62:
    case 63:
      if (game.character == 1 || game.character == 2) b.damage = 10000;
      break;
    case 181: b.damage = 10000; break;
    case 101:
    case 170: b.damage = 20000; break;
    case 121: b.damage = 30000; break;
    default: break;
  }
}

}  // namespace

void Bullet::Init() {
  // The behaviour is looked up once from the kind, so a later change of type alone would not
  // change what the shot does.
  kindRun_ = ShotKindRoute(type);
  // Defaults come first because many kinds set only some of these values, and a kind unknown to
  // both layers below keeps them all.
  radius = 6;
  workValue = 0;
  step = 0;
  counterA = 0;
  damage = 1;
  frame = 0;
  timer = 0;
  // Fills the trail with the starting point, so that the first frames have no positions left over
  // from elsewhere. Needs x and y set before Init, as the constructor does.
  history.Fill(x, y);

  if (const FixedRow* row = FindFixedRow(type)) {
    if (row->box.left != 0 || row->box.top != 0 || row->box.right != 0 || row->box.bottom != 0)
      SetBox(*this, row->box);
    radius = row->radius;
    damage = row->damage;
    // Flags are only ever raised here, never lowered, so one already set survives a row without
    // it.
    if (row->flags & kNoCollision) noCollision = 1;
    if (row->flags & kSparesEnemies) sparesEnemies = 1;
    if (row->flags & kUncancellable) uncancellable = 1;
  }
  const GameState& game = Game();
  // Must follow the fixed row: kinds 235 to 238 appear in both, and their damage from the table
  // would otherwise overwrite the value by level.
  ApplyVariableRow(*this, game);
  ApplyDebugDamage(*this, game);

  // Last, because the factors multiply the final damage: kind 102 at level B 0 has 3, and
  // accessory 10 makes it 4.5, cut to 4. As damage is reset above, running Init again does not
  // apply the bonus twice.
  if (side == 0) ApplyAccessoryDamage();
}
