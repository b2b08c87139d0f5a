/*
 * Ties the names that event scripts use to enemy types and to the pictures each name needs. The
 * script commands look a name up here, load the row's pictures one by one in list order, and for a
 * creatable enemy then spawn its type. Everything is constant data with static lifetime, so the
 * spans and row pointers handed out stay valid for the whole run and nobody frees them. The names
 * are raw bytes compared exactly, so re-encoding them would stop scripts from matching.
 */
#include "event/field_commands/event_enemy_tables.h"

#include <cstring>

namespace {

using P = EnemyPicturePreload;

// Shared by the doll boss row and the doll formation row, so a change here reaches both.
constexpr P kDoll[] = {{96, "./res/gsx/enemy/doll_1.png"}, {97, "./res/gsx/enemy/doll_2.png"}};
constexpr P kFox[] = {{98, "./res/gsx/enemy/kitsune_1_1.png"},
                      {99, "./res/gsx/enemy/kitsune_1_2.png"},
                      {100, "./res/gsx/enemy/kitsune_1_3.png"}};
// Entries need not be consecutive: 116 and 117 are followed by 61, whose file lies under data
// rather than res.
constexpr P kFrog[] = {{116, "./res/gsx/enemy/kaeru_1.png"},
                       {117, "./res/gsx/enemy/kaeru_2.png"},
                       {61, "./data/gsx/enemy/water_1.png"}};
constexpr P kSpider[] = {{118, "./res/gsx/enemy/boss_kumo_1.png"},
                         {125, "./res/gsx/enemy/small_kumo_1.png"},
                         {126, "./res/gsx/enemy/kumo_ito_1.png"}};
constexpr P kSnake[] = {{127, "./res/gsx/enemy/boss_snake_1.png"}, {128, "./res/gsx/enemy/small_snake_1.png"}};
constexpr P kMask[] = {{119, "./res/gsx/enemy/boss_kamen_1.png"}};
// One of the two lists whose row also asks for boss voices, which are loaded after these pictures
// and before the spawn.
constexpr P kNerine[] = {{120, "./res/gsx/player/nerine_wait_r.png"},
                         {121, "./res/gsx/player/nerine_run_r.png"},
                         {122, "./res/gsx/player/nerine_atk_r.png"},
                         {123, "./res/gsx/player/nerine_death_r.png"},
                         {124, "./res/gsx/enemy/yousei_s_6.png"},
                         {69, "./data/gsx/enemy/dark_dream_5.png"},
                         {60, "./data/gsx/enemy/dark_dream_6.png"}};
constexpr P kChiaki[] = {{130, "./res/gsx/player/chiaki_wait_r.png"},
                         {131, "./res/gsx/player/chiaki_run_r.png"},
                         {132, "./res/gsx/player/chiaki_dash_skil_r.png"},
                         {133, "./res/gsx/player/chiaki_cut_damage_r.png"},
                         {134, "./res/gsx/player/chiaki_fall_attack.png"},
                         {135, "./res/gsx/player/chiaki_jump_r.png"}};
// Entry 136 also appears in kAkari with the same path. Keep the two in step, or the entry's
// picture would depend on which list was loaded last.
constexpr P kLastDoll[] = {{136, "./res/gsx/enemy/last_doll_1.png"},
                           {137, "./res/gsx/enemy/last_doll_2.png"},
                           {138, "./res/gsx/enemy/last_doll_3.png"},
                           {139, "./res/gsx/enemy/last_doll_4.png"}};
// Two names lead to this list, with and without the boss prefix, and both give the same enemy
// type.
constexpr P kSorane[] = {{147, "./res/gsx/enemy/b_sorane_1.png"}, {148, "./res/gsx/enemy/b_sorane_2.png"}};
constexpr P kAkari[] = {{140, "./res/gsx/enemy/akari_01.png"}, {141, "./res/gsx/enemy/akari_02.png"},
                        {142, "./res/gsx/enemy/akari_03.png"}, {143, "./res/gsx/enemy/akari_04.png"},
                        {144, "./res/gsx/enemy/akari_05.png"}, {94, "./res/gsx/enemy/hitodama.png"},
                        {136, "./res/gsx/enemy/last_doll_1.png"}};

// An empty list makes the preload loop run zero times. The row for the doll name with a full-width
// 2 uses it, so it creates the same DollBoss type as the plain name without loading entries 96 and
// 97.
constexpr std::span<const P> kNone{};

// The doll formation preloads the doll sheets as the doll boss does: it
// draws from them, and nothing else loads them for an enemy an event makes.
constexpr EventEnemyName kNames[] = {
    {"\x8f\xac\x97\x64\x90\xb8", EnemyType::SmallFairy, kNone, false, true},                          // 小妖精
    {"\x8f\xac\x8b\x66", EnemyType::Komari, kNone, false, false},                                     // 小鞠
    {"\x8f\xac\x8b\x66" "2", EnemyType::Komari2, kNone, false, false},                                // 小鞠2
    {"\x83\x5f\x81\x5b\x83\x4e\x83\x68\x83\x8c\x83\x41\x83\x80", EnemyType::DarkDream, kNone, false, false},  // ダークドレアム
    {"\x83\x5f\x81\x5b\x83\x4e\x83\x68\x83\x8c\x83\x41\x83\x80" "2", EnemyType::DarkDream2, kNone, false,
     false},                                                                                          // ダークドレアム2
    {"\x94\x92\x95\xf4\x95\x96", EnemyType::Kaede, kNone, false, false},                              // 白峰楓
    {"\x90\x6c\x8c\x60", EnemyType::DollBoss, kDoll, false, false},                                   // 人形
    {"\x90\x6c\x8c\x60" "0", EnemyType::DollFormation, kDoll, false, false},                          // 人形0
    {"\x90\x6c\x8c\x60\x82\x51", EnemyType::DollBoss, kNone, false, false},                           // 人形２
    {"\x8c\xcf", EnemyType::FoxBoss, kFox, false, false},                                             // 狐
    {"\x8a\x5e", EnemyType::FrogBoss, kFrog, false, false},                                           // 蛙
    {"\x92\x77\xe5\x81", EnemyType::SpiderBoss, kSpider, false, false},                               // 蜘蛛
    {"\x8e\xd6", EnemyType::SnakeBoss, kSnake, false, false},                                         // 蛇
    {"\x89\xbc\x96\xca", EnemyType::MaskBoss, kMask, false, false},                                   // 仮面
    {"\x83\x6c\x83\x8a\x83\x6c", EnemyType::Nerine, kNerine, true, false},                            // ネリネ
    {"\x90\xe7\x8f\xbb", EnemyType::Chiaki, kChiaki, false, false},                                   // 千晶
    {"\x8d\xc5\x8f\x49\x90\x6c\x8c\x60", EnemyType::LastDollBoss, kLastDoll, false, false},           // 最終人形
    {"\x8b\xf3\x89\xb9", EnemyType::Sorane, kSorane, false, false},                                   // 空音
    {"\x93\x94\x97\xa2", EnemyType::Akari, kAkari, true, false},                                      // 灯里
    {"\x83\x7b\x83\x58\x8b\xf3\x89\xb9", EnemyType::Sorane, kSorane, false, false},                   // ボス空音
};

// Groups only load pictures; no enemy is created from them. Entries 3 and 4 are not touched by
// this one.
constexpr P kSmallGhosts[] = {{1, "./res/gsx/enemy/yousei_s_1.png"},
                              {2, "./res/gsx/enemy/yousei_s_2.png"},
                              {5, "./res/gsx/enemy/yousei_s_5.png"}};
constexpr P kMediumGhosts[] = {{8, "./res/gsx/enemy/yousei_m_2.png"},
                               {14, "./res/gsx/enemy/yousei_mb_2.png"},
                               {18, "./data/gsx/enemy/yousei_m3_2.png"}};
// Holds just the first of the seven pictures in kAkari, under the same entry and path.
constexpr P kAkariGroup[] = {{140, "./res/gsx/enemy/akari_01.png"}};

// The last name is also a row of kNames. The tables are searched separately, so "load_enemy" loads
// one picture for it while "create_enemy" loads seven and spawns.
constexpr EventPictureGroup kGroups[] = {
    {"\x8f\xac\x97\x48\x97\xec", kSmallGhosts},   // 小幽霊
    {"\x92\x86\x97\x48\x97\xec", kMediumGhosts},  // 中幽霊
    {"\x93\x94\x97\xa2", kAkariGroup},            // 灯里
};

// Works for either table, since a row only needs a name member. The search is linear and the first
// match wins, so a second row with an equal name would never be reached.
template <class Row>
const Row* FindByName(std::span<const Row> rows, const char* name) {
  // The reference matters: the address returned below must be that of the table's row, not of a
  // loop copy.
  for (const Row& row : rows) {
    // The whole string has to match, so the doll name followed by "0" passes over the plain doll
    // row and stops at the formation. The name must be a terminated string, not null; an empty one
    // matches no row.
    if (std::strcmp(row.name, name) == 0) return &row;
  }
  // Callers take null as nothing to do, and the script still moves on to its next line.
  return nullptr;
}

}  // namespace

// The span takes its length from the array, so a new row needs no count changed.
std::span<const EventEnemyName> EventEnemyNames() { return kNames; }
// Passing the span rather than the bare array lets the compiler deduce the row type.
const EventEnemyName* FindEventEnemyName(const char* name) { return FindByName(EventEnemyNames(), name); }
std::span<const EventPictureGroup> EventPictureGroups() { return kGroups; }
const EventPictureGroup* FindEventPictureGroup(const char* name) { return FindByName(EventPictureGroups(), name); }
