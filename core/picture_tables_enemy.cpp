// The enemy sheets of each enemy type and their loaders. The field releases
// the whole table on entering, then loads the types of its stage, so it
// holds exactly the sheets its enemies (and its scripts) need.
#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/sound.h"
#include "platform/kit_graphics.h"
#include "platform/owned_handle.h"

namespace {

// Ties a type number to its list. The span owns nothing; it points at the constant arrays below,
// which live as long as the program, so several types can share one array.
struct EnemyTypeFiles {
  int type;
  std::span<const PictureFile> files;
};

// Entry 60 is shared: death sheet 7 (type 9) and dark-dream sheet 6 (types
// 31, 33 and 87) both go there, and whichever a stage loads first stays.
constexpr PictureFile kType1[] = {{3, "./data/gsx/enemy/yousei_s_3.png"}, {4, "./data/gsx/enemy/yousei_s_4.png"}};
// Entry numbers index one table shared by all enemy types. A new sheet needs a number no other
// list uses, unless it is the same file, because LoadEnemySheet keeps whatever came first.
constexpr PictureFile kType2[] = {{1, "./res/gsx/enemy/yousei_s_1.png"}, {2, "./res/gsx/enemy/yousei_s_2.png"}, {5, "./res/gsx/enemy/yousei_s_5.png"}};
constexpr PictureFile kType3[] = {{6, "./res/gsx/enemy/yousei_m_1.png"}, {8, "./res/gsx/enemy/yousei_m_2.png"}, {10, "./res/gsx/enemy/yousei_m_3.png"}, {12, "./res/gsx/enemy/yousei_m_4.png"}, {13, "./res/gsx/enemy/yousei_mb_1.png"}, {14, "./res/gsx/enemy/yousei_mb_2.png"}, {15, "./res/gsx/enemy/yousei_mb_3.png"}, {16, "./res/gsx/enemy/yousei_mb_4.png"}, {17, "./data/gsx/enemy/yousei_m3_1.png"}, {18, "./data/gsx/enemy/yousei_m3_2.png"}, {19, "./data/gsx/enemy/yousei_m3_3.png"}, {20, "./data/gsx/enemy/yousei_m3_4.png"}};
// LoadEnemyGraphics loads this list on every call, whatever type is asked for, so a file added
// here is loaded for each stage that loads an enemy type. No other list uses these entries.
constexpr PictureFile kType4_62[] = {{21, "./res/gsx/enemy/yousei_l_1.png"}, {22, "./res/gsx/enemy/yousei_l_2.png"}, {23, "./data/gsx/enemy/yousei_l_e1.png"}, {24, "./data/gsx/enemy/yousei_l_e2.png"}, {92, "./res/gsx/enemy/yousei_l2_1.png"}, {93, "./res/gsx/enemy/yousei_l2_2.png"}};
constexpr PictureFile kType5[] = {{25, "./data/gsx/enemy/yousei_b_1.png"}, {26, "./data/gsx/enemy/yousei_b_2.png"}, {27, "./data/gsx/enemy/yousei_b_3.png"}, {28, "./data/gsx/enemy/yousei_b_4.png"}};
constexpr PictureFile kType6[] = {{29, "./data/gsx/enemy/yousei_w_1.png"}, {30, "./data/gsx/enemy/yousei_w_2.png"}, {31, "./data/gsx/enemy/yousei_w_3.png"}, {32, "./data/gsx/enemy/yousei_w_4.png"}, {33, "./data/gsx/enemy/yousei_w_5.png"}};
constexpr PictureFile kType7[] = {{53, "./data/gsx/enemy/slime_1.png"}, {63, "./data/gsx/enemy/slime_2.png"}, {64, "./data/gsx/enemy/slime_3.png"}};
constexpr PictureFile kType8[] = {{34, "./data/gsx/enemy/bomb_1.png"}};
constexpr PictureFile kType9[] = {{54, "./data/gsx/enemy/death_1.png"}, {55, "./data/gsx/enemy/death_2.png"}, {56, "./data/gsx/enemy/death_3.png"}, {57, "./data/gsx/enemy/death_4.png"}, {58, "./data/gsx/enemy/death_5.png"}, {59, "./patch1/gsx/enemy/death_6.png"}, {60, "./patch1/gsx/enemy/death_7.png"}};
constexpr PictureFile kType10[] = {{35, "./res/gsx/enemy/yuurei_white_01.png"}, {36, "./res/gsx/enemy/yuurei_white_02.png"}, {37, "./data/gsx/enemy/yoroi_1_03.png"}, {38, "./res/gsx/enemy/yuurei_black_01.png"}, {39, "./res/gsx/enemy/yuurei_black_02.png"}, {40, "./data/gsx/enemy/yoroi_3_03.png"}, {41, "./data/gsx/enemy/yoroi_ef.png"}};
constexpr PictureFile kType12_22[] = {{42, "./res/gsx/enemy/madatsubomi_1.png"}};
constexpr PictureFile kType13[] = {{48, "./data/gsx/enemy/t_box_1.png"}};
constexpr PictureFile kType14[] = {{61, "./data/gsx/enemy/water_1.png"}};
constexpr PictureFile kType18[] = {{62, "./data/gsx/enemy/wind_1.png"}};
constexpr PictureFile kType23[] = {{47, "./res/gsx/enemy/madatsubomi_r.png"}};
constexpr PictureFile kType30_32[] = {{50, "./data/gsx/enemy/komari_1.png"}, {51, "./data/gsx/player/komari_cutin.png"}, {52, "./data/gsx/enemy/komari_ef.png"}};
constexpr PictureFile kType31_33[] = {{65, "./data/gsx/enemy/dark_dream_1.png"}, {66, "./data/gsx/enemy/dark_dream_2.png"}, {67, "./data/gsx/enemy/dark_dream_3.png"}, {68, "./data/gsx/enemy/dark_dream_4.png"}, {69, "./data/gsx/enemy/dark_dream_5.png"}, {60, "./data/gsx/enemy/dark_dream_6.png"}, {71, "./data/gsx/enemy/dark_dream_7.png"}, {72, "./data/gsx/enemy/dark_dream_8.png"}};
constexpr PictureFile kType51[] = {{81, "./data/gsx/npc/172.png"}};
constexpr PictureFile kType53[] = {{83, "./data/gsx/npc/173.png"}};
constexpr PictureFile kType54[] = {{84, "./data/gsx/npc/174.png"}};
constexpr PictureFile kType55[] = {{85, "./data/gsx/npc/175.png"}};
constexpr PictureFile kType56[] = {{86, "./data/gsx/npc/180.png"}, {87, "./data/gsx/npc/182.png"}};
constexpr PictureFile kType57[] = {{88, "./data/gsx/npc/176.png"}};
constexpr PictureFile kType58[] = {{89, "./data/gsx/npc/179.png"}};
constexpr PictureFile kType59[] = {{90, "./data/gsx/npc/184.png"}};
constexpr PictureFile kType63[] = {{110, "./res/gsx/enemy/hone_s_1.png"}};
// Entry 41 also belongs to type 10 with the same file, so the order in which the two types load
// makes no difference.
constexpr PictureFile kType64[] = {{111, "./res/gsx/enemy/onryou_1_1.png"}, {112, "./res/gsx/enemy/onryou_1_2.png"}, {113, "./res/gsx/enemy/onryou_2_1.png"}, {114, "./res/gsx/enemy/onryou_2_2.png"}, {41, "./data/gsx/enemy/yoroi_ef.png"}};
constexpr PictureFile kType69[] = {{94, "./res/gsx/enemy/hitodama.png"}};
constexpr PictureFile kType70[] = {{95, "./res/gsx/enemy/bourei_1.png"}};
constexpr PictureFile kType71_72_74[] = {{96, "./res/gsx/enemy/doll_1.png"}, {97, "./res/gsx/enemy/doll_2.png"}};
constexpr PictureFile kType73[] = {{98, "./res/gsx/enemy/kitsune_1_1.png"}, {99, "./res/gsx/enemy/kitsune_1_2.png"}, {100, "./res/gsx/enemy/kitsune_1_3.png"}};
constexpr PictureFile kType75[] = {{115, "./res/gsx/enemy/spider_1.png"}};
constexpr PictureFile kType76[] = {{124, "./res/gsx/enemy/yousei_s_6.png"}};
constexpr PictureFile kType79[] = {{128, "./res/gsx/enemy/small_snake_1.png"}};
// Shares entry 61 and its file with type 14; a stage with both types loads the picture once.
constexpr PictureFile kType81[] = {{116, "./res/gsx/enemy/kaeru_1.png"}, {117, "./res/gsx/enemy/kaeru_2.png"}, {61, "./data/gsx/enemy/water_1.png"}};
constexpr PictureFile kType82[] = {{118, "./res/gsx/enemy/boss_kumo_1.png"}};
constexpr PictureFile kType84[] = {{127, "./res/gsx/enemy/boss_snake_1.png"}};
constexpr PictureFile kType85[] = {{119, "./res/gsx/enemy/boss_kamen_1.png"}};
constexpr PictureFile kType86[] = {{136, "./res/gsx/enemy/last_doll_1.png"}, {137, "./res/gsx/enemy/last_doll_2.png"}, {138, "./res/gsx/enemy/last_doll_3.png"}, {139, "./res/gsx/enemy/last_doll_4.png"}};
// Borrows from other types: entry 124 is the sheet of type 76, and 69 and 60 are dark-dream sheets
// 5 and 6. If type 9 was loaded before, entry 60 already holds death sheet 7 and dark-dream sheet
// 6 is not loaded.
constexpr PictureFile kType87[] = {{120, "./res/gsx/player/nerine_wait_r.png"}, {121, "./res/gsx/player/nerine_run_r.png"}, {122, "./res/gsx/player/nerine_atk_r.png"}, {123, "./res/gsx/player/nerine_death_r.png"}, {124, "./res/gsx/enemy/yousei_s_6.png"}, {69, "./data/gsx/enemy/dark_dream_5.png"}, {60, "./data/gsx/enemy/dark_dream_6.png"}};
constexpr PictureFile kType89[] = {{130, "./res/gsx/player/chiaki_wait_r.png"}, {131, "./res/gsx/player/chiaki_run_r.png"}, {132, "./res/gsx/player/chiaki_dash_skil_r.png"}, {133, "./res/gsx/player/chiaki_cut_damage_r.png"}, {134, "./res/gsx/player/chiaki_fall_attack.png"}, {135, "./res/gsx/player/chiaki_jump_r.png"}};
constexpr PictureFile kType92[] = {{147, "./res/gsx/enemy/b_sorane_1.png"}, {148, "./res/gsx/enemy/b_sorane_2.png"}};
// Entry 94 is the same file as for type 69, and entry 136 is the first of the four sheets of type
// 86. Loading type 86 afterwards adds just 137 to 139.
constexpr PictureFile kType95[] = {{140, "./res/gsx/enemy/akari_01.png"}, {141, "./res/gsx/enemy/akari_02.png"}, {142, "./res/gsx/enemy/akari_03.png"}, {143, "./res/gsx/enemy/akari_04.png"}, {144, "./res/gsx/enemy/akari_05.png"}, {94, "./res/gsx/enemy/hitodama.png"}, {136, "./res/gsx/enemy/last_doll_1.png"}};

// EnemyPictureFiles takes the first row that matches, so a type number should occur once; the
// order is otherwise free. An array defined above has no effect until a row here names it. Types
// that look alike point at one array, as 71, 72 and 74 do.
constexpr EnemyTypeFiles kEnemyTypes[] = {
    {1, kType1},
    {2, kType2},
    {3, kType3},
    {4, kType4_62},
    {5, kType5},
    {6, kType6},
    {7, kType7},
    {8, kType8},
    {9, kType9},
    {10, kType10},
    {12, kType12_22},
    {13, kType13},
    {14, kType14},
    {18, kType18},
    {22, kType12_22},
    {23, kType23},
    {30, kType30_32},
    {31, kType31_33},
    {32, kType30_32},
    {33, kType31_33},
    {51, kType51},
    {53, kType53},
    {54, kType54},
    {55, kType55},
    {56, kType56},
    {57, kType57},
    {58, kType58},
    {59, kType59},
    {62, kType4_62},
    {63, kType63},
    {64, kType64},
    {69, kType69},
    {70, kType70},
    {71, kType71_72_74},
    {72, kType71_72_74},
    {73, kType73},
    {74, kType71_72_74},
    {75, kType75},
    {76, kType76},
    {79, kType79},
    {81, kType81},
    {82, kType82},
    {84, kType84},
    {85, kType85},
    {86, kType86},
    {87, kType87},
    {89, kType89},
    {92, kType92},
    {95, kType95},
};

// Types not listed load nothing.

constexpr int kLargeFairyType = 4;
// LoadEnemyGraphics compares against this list after the sheets are in; another type with boss
// voices is added here.
constexpr int16_t kBossVoiceTypes[] = {87, 95};

}  // namespace

// Searches the rows from the top. The result views constant data, so a caller may keep it, and
// asking loads nothing.
std::span<const PictureFile> EnemyPictureFiles(int enemyType) {
  for (const EnemyTypeFiles& row : kEnemyTypes)
    if (row.type == enemyType) return row.files;
  // An empty span rather than an error: for type 11, which has no row, the loops in
  // LoadEnemyGraphics simply run zero times.
  return {};
}

// Fills an entry on first use and afterwards just returns its handle. The path counts only while
// the entry is empty, so the returned handle may belong to a different file that was put there
// earlier.
KitHandle LoadEnemySheet(int entry, const char* path) {
  // The index may come from an event script: one outside the table names no
  // entry and loads nothing.
  if (entry < 0 || entry >= kEnemySpriteCount) return kKitNoHandle;
  // Bound by reference so that the load below writes into the game state. The range test above has
  // to come first, because this line indexes the table directly.
  KitHandle& handle = Game().enemySprites[entry];
  // Overwriting a set entry would lose a handle that is still loaded. A failed load leaves -1,
  // which counts as empty, so the next request for this entry tries the file again.
  if (!KitHandleIsSet(handle)) handle = KitLoadImage(path);
  // Can still be the failure value when the load has just failed, so a caller that needs the
  // picture has to test it.
  return handle;
}

// Adds to what is loaded and releases nothing, so a stage calls it once per enemy type and the
// sheets add up. Sheets left from an earlier stage would block new ones in the same entries, which
// is why the table has to be released first.
void LoadEnemyGraphics(int16_t enemyType) {
  // The large-fairy sheets are wanted by every stage.
  for (const PictureFile& file : EnemyPictureFiles(kLargeFairyType)) LoadEnemySheet(file.entry, file.path);
  // For types 4 and 62 this is the list just loaded, so the entries are already set and only
  // sheets that failed are tried again. A type without a row adds nothing to the large-fairy
  // sheets.
  for (const PictureFile& file : EnemyPictureFiles(enemyType)) LoadEnemySheet(file.entry, file.path);
  // The sheets have an empty-entry test, but there is none here: a second call with type 87 or 95
  // calls LoadBossVoices again.
  for (int16_t type : kBossVoiceTypes)
    if (enemyType == type) LoadBossVoices(enemyType);
}
