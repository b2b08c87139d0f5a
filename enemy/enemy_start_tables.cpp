// The per-type start values of Enemy::Init and Enemy::SetMaxHp.
#include "enemy/enemy_start_tables.h"

namespace {

using Levels = EnemyLevelValues;
template <class T>
using Row = EnemyTypeRow<T>;

// The same value at every level.
constexpr Levels Same(int32_t v) { return {v, v, v, v, v}; }
// Money and gauge: levels 1 to 3 as given, every other level nothing.
constexpr Levels PerLevel(int32_t l1, int32_t l2, int32_t l3) { return {l1, l2, l3, 0, 0}; }
// Hit points: any level but 1 and 2 takes the third value.
constexpr Levels Hp(int32_t l1, int32_t l2, int32_t l3) { return {l1, l2, l3, l3, l3}; }

// A row holds the first and last type it covers, both included, then its values. Rows are grouped
// by value rather than sorted, so look through the whole table before adding a type. Type 7 has
// its own list: 20 at levels 1 and 2, 400 at level 3 and 600 at level 4. Init gives a type without
// a row 0, the same as the rows of 0 here.
constexpr Row<Levels> kMoney[] = {
    {0, 1, Same(10)},
    {2, 2, PerLevel(10, 20, 115)},
    {3, 3, PerLevel(200, 250, 520)},
    {4, 4, Same(630)},
    {5, 6, Same(900)},
    {7, 7, {20, 20, 400, 600, 0}},
    {8, 8, Same(20)},
    {9, 9, PerLevel(900, 900, 900)},
    {10, 10, PerLevel(150, 270, 750)},
    {12, 12, Same(50)},
    {23, 23, Same(50)},
    {13, 13, Same(0)},
    {30, 34, Same(0)},
    {92, 92, Same(0)},
    {95, 95, Same(0)},
    {14, 14, Same(1)},
    {22, 22, Same(90)},
    {24, 24, Same(1200)},
    {62, 62, Same(999)},
    {63, 63, Same(30)},
    {64, 64, PerLevel(200, 450, 1000)},
    {65, 65, PerLevel(300, 500, 800)},
    {69, 69, PerLevel(30, 100, 200)},
    {70, 72, Same(1500)},
    {80, 80, Same(1500)},
    {74, 74, Same(300)},
    {75, 76, PerLevel(100, 250, 500)},
    {77, 77, PerLevel(100, 200, 300)},
    {78, 78, PerLevel(50, 100, 200)},
    {81, 82, Same(1700)},
    {84, 85, Same(1700)},
    {83, 83, Same(1850)},
    {86, 86, Same(2000)},
    {87, 87, Same(1800)},
    {88, 88, Same(2700)},
    {89, 89, Same(4000)},
    {90, 90, Same(1000)},
};

// Fewer types have a row here than in the money table; Init gives the rest a gauge value of 0.
constexpr Row<Levels> kGauge[] = {
    {2, 2, PerLevel(40, 80, 120)},
    {69, 69, PerLevel(40, 80, 120)},
    {3, 3, PerLevel(120, 200, 400)},
    {4, 4, Same(800)},
    {12, 12, Same(80)},
    {23, 23, Same(80)},
    {63, 63, Same(80)},
    {22, 22, Same(120)},
    {64, 64, PerLevel(150, 300, 500)},
    {70, 70, Same(400)},
    {74, 74, Same(1000)},
    {75, 75, PerLevel(120, 160, 200)},
};

// SetMaxHp narrows these to int16_t, so no value may pass 32767; the largest here is 20000. A type
// without a row keeps the 10 points Init sets beforehand. Type 3 shows the usual form: 150 at
// level 1, 300 at level 2 and 600 from level 3 on. Type 7 has 700 at level 4 only and 100
// otherwise.
constexpr Row<Levels> kHitPoints[] = {
    {0, 1, Same(1)},
    {8, 8, Same(1)},
    {2, 2, {50, 100, 100, 100, 100}},
    {3, 3, Hp(150, 300, 600)},
    // Above level 3 type 4 takes its level-2 value, more than at level 3.
    {4, 4, {800, 1200, 1000, 1200, 1200}},
    {5, 6, Hp(900, 900, 2000)},
    {7, 7, {100, 100, 100, 700, 100}},
    {9, 9, Hp(1200, 1200, 3000)},
    {10, 10, Hp(150, 400, 400)},
    {12, 12, Hp(10, 60, 250)},
    {23, 23, Hp(10, 60, 250)},
    {13, 13, Same(3)},
    {14, 14, Same(5)},
    {22, 22, Hp(100, 200, 300)},
    {24, 24, Same(10)},
    {69, 69, Same(10)},
    // The later phases of 30 to 34 get theirs from NextPhase.
    {30, 30, Same(1500)},
    {31, 31, Same(6000)},
    {32, 32, Same(2000)},
    {33, 33, Same(8000)},
    {34, 34, Same(4000)},
    {62, 62, Hp(800, 1000, 1200)},
    {63, 63, Hp(10, 100, 200)},
    {64, 64, Hp(250, 600, 800)},
    {65, 65, Hp(900, 1400, 2000)},
    {70, 70, Same(150)},
    {71, 71, Hp(2000, 4000, 8000)},
    {72, 72, Hp(3000, 5000, 9000)},
    {80, 80, Hp(3000, 5000, 9000)},
    {74, 74, Hp(600, 900, 1300)},
    {75, 75, Hp(150, 300, 500)},
    {76, 76, Hp(250, 400, 600)},
    {77, 77, Hp(50, 100, 200)},
    {78, 78, Hp(700, 900, 1200)},
    {79, 79, Hp(400, 600, 900)},
    {81, 81, Hp(4000, 5000, 9000)},
    {82, 85, Hp(3500, 6000, 10000)},
    {86, 86, Hp(7500, 10000, 13000)},
    {87, 89, Hp(6000, 8000, 10000)},
    {90, 90, Hp(1150, 3000, 5000)},
    {92, 92, Hp(10000, 13000, 17000)},
    {95, 95, Hp(13000, 15000, 20000)},
};

// The radius of the circle Update tests against the player. Init sets 20 first, so only types that
// differ need a row. Type 84 has its own value, which is why the 30s around it are split into 82
// to 83 and 85 to 87.
constexpr Row<float> kRadius[] = {
    {4, 4, 32.0f},
    {9, 9, 35.0f}, {81, 81, 35.0f}, {95, 95, 35.0f},
    {31, 31, 100.0f}, {33, 33, 100.0f},
    {34, 34, 40.0f}, {62, 62, 40.0f}, {78, 78, 40.0f},
    {64, 64, 30.0f}, {75, 75, 30.0f}, {82, 83, 30.0f}, {85, 87, 30.0f}, {89, 89, 30.0f},
    {92, 92, 30.0f},
    {65, 65, 50.0f}, {84, 84, 50.0f},
    {70, 70, 60.0f},
};

// Read as left, top, right, bottom: this one is 35 wide and 83 high.
constexpr EnemyHitRectValues kTallRect{0, -40, 35, 43};
constexpr EnemyHitRectValues kPersonRect{-60, -30, 95, 43};
// A type without a row gets a rectangle of four zeros from Init. This is separate from the contact
// circle, so a type may have a row in one table and none in the other.
constexpr Row<EnemyHitRectValues> kHitRect[] = {
    {7, 7, {0, 20, 40, 40}},
    {10, 10, kTallRect}, {22, 22, kTallRect}, {64, 64, kTallRect}, {89, 89, kTallRect},
    {92, 92, kTallRect}, {95, 95, kTallRect},
    {13, 13, {-20, -20, 20, 20}},
    {18, 18, {0, 0, 40, 80}}, {40, 40, {0, 0, 40, 80}},
    {76, 76, {0, 0, 40, 40}},
    {77, 77, {-20, 0, 20, 40}},
    {85, 85, {-20, -20, 20, 30}},
    {50, 60, kPersonRect},
    {61, 61, {-60, -30, 300, 300}},
};

constexpr EnemyOffsetValues kCentred{20.0f, 20.0f};
constexpr EnemyOffsetValues kRightOnly{20.0f, 0.0f};
// The offset goes to the contact test in Update and is also added to the eye point of the sight
// lines, so changing a row moves both. Without a row it is 0, 0.
constexpr Row<EnemyOffsetValues> kHitCentre[] = {
    {7, 7, kCentred}, {12, 13, kCentred}, {22, 24, kCentred}, {75, 75, kCentred},
    {84, 84, kRightOnly}, {87, 87, kRightOnly}, {89, 89, kRightOnly}, {92, 92, kRightOnly},
};

constexpr EnemyBarPlace kSmallBar{20, 20};
// The same as the constructor's default offsets, yet its types still need their rows, because
// having a row is what turns the bar on.
constexpr EnemyBarPlace kWideBar{50, 50};
constexpr EnemyBarPlace kMidBar{30, 30};
// A row does two things in SetMaxHp: it sets showHpBar, without which Update does not draw the
// bar, and it gives the bar's offset from the enemy's screen position. Type 74 is placed 50 across
// and 30 down.
constexpr Row<EnemyBarPlace> kHpBar[] = {
    {1, 2, kSmallBar}, {7, 7, kSmallBar}, {12, 12, kSmallBar}, {22, 23, kSmallBar},
    {69, 69, kSmallBar}, {76, 79, kSmallBar},
    {3, 3, {40, 40}},
    {4, 6, kWideBar}, {9, 9, kWideBar}, {62, 62, kWideBar},
    {10, 10, kMidBar}, {64, 65, kMidBar}, {70, 70, kMidBar}, {75, 75, kMidBar},
    {74, 74, {50, 30}},
};

// Membership lists carry no value.
constexpr Row<bool> kInvulnerable[] = {
    {13, 14, true}, {17, 21, true}, {40, 41, true}, {50, 61, true},
};
// Init tells the field about these types as each enemy is built.
constexpr Row<bool> kMarksBossPresent[] = {
    {1, 12, true}, {22, 23, true}, {63, 64, true}, {69, 69, true}, {74, 74, true},
};
constexpr Row<bool> kSetsFieldFlag[] = {
    {30, 34, true},
};

}  // namespace

// The finders answer null for a type without a row, and each caller chooses its own fallback: here
// Init takes 0.
const EnemyLevelValues* EnemyStartTables::Money(int16_t type) { return FindEnemyTypeRow(kMoney, type); }
const EnemyLevelValues* EnemyStartTables::Gauge(int16_t type) { return FindEnemyTypeRow(kGauge, type); }
// On null SetMaxHp leaves hp as it stands and copies it into the maximum.
const EnemyLevelValues* EnemyStartTables::HitPoints(int16_t type) {
  return FindEnemyTypeRow(kHitPoints, type);
}
// Gives a pointer so that a missing row can be told from a radius of 0.
const float* EnemyStartTables::Radius(int16_t type) { return FindEnemyTypeRow(kRadius, type); }
const EnemyHitRectValues* EnemyStartTables::HitRect(int16_t type) {
  return FindEnemyTypeRow(kHitRect, type);
}
const EnemyOffsetValues* EnemyStartTables::HitCentre(int16_t type) {
  return FindEnemyTypeRow(kHitCentre, type);
}
const EnemyBarPlace* EnemyStartTables::HpBar(int16_t type) { return FindEnemyTypeRow(kHpBar, type); }
// While the flag Init sets from this is up, TakeDamage refuses every hit and Update skips contact
// with the player.
bool EnemyStartTables::Invulnerable(int16_t type) { return EnemyTypeListed(kInvulnerable, type); }
bool EnemyStartTables::MarksBossPresent(int16_t type) {
  return EnemyTypeListed(kMarksBossPresent, type);
}
bool EnemyStartTables::SetsFieldFlag(int16_t type) { return EnemyTypeListed(kSetsFieldFlag, type); }
