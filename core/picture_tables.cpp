// The six common picture tables, loaded once when the game starts, and the
// loading screen drawn from one of them.

#include <vector>

#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/start_up_failure.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

// LoadFirstShotSheet and the skip in LoadCommonGraphics both mean the row at position 0, so the
// first shot sheet has to stay on top. The number in a row is the index into the game state's
// table, not the row's position: the last row is the 19th but fills entry 25.
constexpr PictureFile kBulletSheets[] = {
    {0, "./data/gsx/bullet_01.png"},
    {1, "./data/gsx/bullet_02.png"},
    {2, "./data/gsx/s_shot_1.png"},
    {3, "./data/gsx/s_shot_1_2.png"},
    {4, "./data/gsx/vesper_1.png"},
    {5, "./data/gsx/bullet_03.png"},
    {6, "./data/gsx/bullet_04.png"},
    {7, "./data/gsx/bullet_05.png"},
    {8, "./data/gsx/bullet_star.png"},
    {9, "./data/gsx/bullet_06.png"},
    {10, "./data/gsx/bullet_07.png"},
    {11, "./data/gsx/bullet_08.png"},
    {12, "./data/gsx/bullet_09.png"},
    {13, "./data/gsx/bullet_10.png"},
    {14, "./patch2/gsx/bullet_11.png"},
    {15, "./patch2/gsx/bullet_12.png"},
    {16, "./patch2/gsx/bullet_13.png"},
    {17, "./patch2/gsx/bullet_14.png"},
    {25, "./res/gsx/electric.png"},
};

// Entries 3 and 6 to 8 are not listed, and the common load leaves them as they are.
constexpr PictureFile kExplosionSheets[] = {
    {0, "./data/gsx/exp01.png"},
    {1, "./data/gsx/plasma.png"},
    {2, "./data/gsx/plasma_2.png"},
    {4, "./data/gsx/vesper_exp_1.png"},
    {5, "./data/gsx/vesper_exp_2.png"},
    {9, "./data/gsx/destroy_2.png"},
};

// Entry 25 is the plain loading picture; LoadCommonGraphics swaps in a
// variant when one is chosen.
constexpr PictureFile kUiSheets[] = {
    {0, "./patch1/gsx/hp_bar.png"},
    {1, "./data/gsx/game_over.png"},
    {2, "./res/gsx/system/num.png"},
    {3, "./data/gsx/system/main_menu.png"},
    {4, "./data/gsx/system/equip_menu.png"},
    {5, "./patch1/gsx/system/equip_string.png"},
    {7, "./data/gsx/system/icon_base.png"},
    {8, "./data/gsx/system/item_effect.png"},
    {9, "./data/gsx/system/power_balance.png"},
    {24, "./patch2/gsx/system/skill_name.png"},
    {25, "./data/gsx/system/loading.png"},
    {26, "./patch1/gsx/num_set.png"},
    {27, "./patch1/gsx/execute.png"},
    {31, "./res/gsx/system/star.png"},
};

// Entries 48 and 54 name the same file. Each row is a load of its own, so either entry can be used
// without the other.
constexpr PictureFile kEffectSheets[] = {
    {1, "./data/gsx/light01.png"},
    {2, "./data/gsx/light02.png"},
    {15, "./data/gsx/etc/en_rock_1.png"},
    {16, "./data/gsx/etc/door_ring_1.png"},
    {17, "./data/gsx/etc/spawn_1.png"},
    {18, "./data/gsx/etc/charge_1.png"},
    {19, "./data/gsx/etc/spark_1.png"},
    {20, "./data/gsx/etc/spark_2.png"},
    {21, "./data/gsx/etc/power_4_1.png"},
    {22, "./data/gsx/etc/power_4_2.png"},
    {23, "./data/gsx/etc/power_4_3.png"},
    {24, "./data/gsx/etc/power_2_1.png"},
    {25, "./data/gsx/etc/power_2_2.png"},
    {26, "./data/gsx/etc/power_2_3.png"},
    {27, "./data/gsx/etc/power_3_1.png"},
    {28, "./data/gsx/etc/power_3_2.png"},
    {29, "./data/gsx/etc/power_3_3.png"},
    {30, "./data/gsx/etc/hit_1.png"},
    {31, "./data/gsx/etc/normal_exp_1.png"},
    {32, "./data/gsx/etc/normal_exp_2.png"},
    {33, "./data/gsx/etc/pa_01.png"},
    {34, "./data/gsx/etc/charge_shot_1.png"},
    {35, "./data/gsx/etc/charge_shot_2.png"},
    {36, "./data/gsx/etc/h_jump_ef_1.png"},
    {37, "./data/gsx/etc/wave_1.png"},
    {38, "./data/gsx/etc/fire_1.png"},
    {39, "./data/gsx/etc/item.png"},
    {40, "./data/gsx/etc/pack.png"},
    {41, "./data/gsx/etc/power_5_1.png"},
    {42, "./data/gsx/etc/power_5_2.png"},
    {43, "./data/gsx/etc/magic_circle_1.png"},
    {44, "./data/gsx/etc/wave_red.png"},
    {45, "./data/gsx/etc/master_1.png"},
    {46, "./data/gsx/etc/s2_ef.png"},
    {47, "./data/gsx/etc/effect_set_01.png"},
    {48, "./data/gsx/etc/wind_1.png"},
    {49, "./data/gsx/etc/erace_1.png"},
    {50, "./data/gsx/etc/magic_circle_2.png"},
    {51, "./data/gsx/etc/p_wave.png"},
    {52, "./data/gsx/etc/fire_2.png"},
    {53, "./data/gsx/etc/ptric_1.png"},
    {54, "./data/gsx/etc/wind_1.png"},
    {55, "./data/gsx/etc/gravity_1.png"},
    {56, "./patch1/gsx/etc/air_1.png"},
    {57, "./patch1/gsx/etc/emo.png"},
    {58, "./patch1/gsx/etc/execute.png"},
    {64, "./res/gsx/sakura.png"},
    {65, "./res/gsx/sakura_02.png"},
    {66, "./res/gsx/kt_j_00.png"},
    {70, "./res/gsx/etc/ice_1.png"},
    {71, "./res/gsx/etc/ice_2.png"},
    {72, "./res/gsx/etc/ice_3.png"},
    {73, "./res/gsx/etc/ghost_4_1.png"},
    {74, "./res/gsx/etc/ghost_4_2.png"},
    {75, "./res/gsx/etc/ghost_4_3.png"},
    {76, "./res/gsx/etc/blood_01.png"},
    {77, "./res/gsx/etc/blood_02.png"},
    {78, "./res/gsx/etc/en_001.png"},
    {79, "./res/gsx/etc/en_002.png"},
    {80, "./res/gsx/etc/zyouka_01.png"},
    {81, "./res/gsx/etc/zyouka_02.png"},
    {82, "./res/gsx/etc/zyouka_comp_1.png"},
    {83, "./res/gsx/etc/zyouka_comp_2.png"},
    {84, "./res/gsx/etc/zyouka_ef_01.png"},
    {85, "./res/gsx/etc/amulet_01.png"},
    {86, "./res/gsx/etc/spell_dark_01.png"},
    {87, "./res/gsx/etc/spell_dark_02.png"},
    {88, "./res/gsx/etc/spell_dark_03.png"},
    {89, "./res/gsx/etc/spell_ice_1.png"},
    {90, "./res/gsx/etc/spell_start_01.png"},
    {91, "./res/gsx/etc/zangeki_001.png"},
    {92, "./res/gsx/etc/zangeki_002.png"},
    {93, "./res/gsx/etc/zangeki_003.png"},
    {94, "./res/gsx/etc/zangeki_004.png"},
    {95, "./res/gsx/etc/exp_001.png"},
    {96, "./res/gsx/etc/exp_002.png"},
    {97, "./res/gsx/etc/water.png"},
    {98, "./res/gsx/etc/warp_1.png"},
    {99, "./res/gsx/etc/warp_2.png"},
    {100, "./res/gsx/etc/air_02.png"},
    {101, "./res/gsx/etc/zangeki_005.png"},
    {102, "./res/gsx/etc/clear_level.png"},
    {103, "./res/gsx/etc/target_1.png"},
    {104, "./res/gsx/etc/guard_01.png"},
    {105, "./res/gsx/etc/ef_pack_01.png"},
    {106, "./res/gsx/etc/dengeki_01.png"},
    {107, "./res/gsx/etc/katana_ef_g_1.png"},
    {108, "./res/gsx/etc/ef_fire_01.png"},
    {109, "./res/gsx/etc/katana_ef_h_1.png"},
    {110, "./res/gsx/etc/ef_pack_02.png"},
    {111, "./res/gsx/etc/onmyou_01.png"},
    {112, "./res/gsx/etc/chiaki_half.png"},
    {113, "./res/gsx/etc/b_sorane_card_1.png"},
    {114, "./res/gsx/etc/s_katana_1.png"},
    {115, "./res/gsx/etc/skill_hi.png"},
    {116, "./res/gsx/etc/skill_tou.png"},
};

// The list jumps from entry 2 to entry 10; the entries between are not written by the common load.
constexpr PictureFile kParticleSheets[] = {
    {0, "./data/gsx/pa/bds_01.png"},
    {1, "./data/gsx/pa/bds_02.png"},
    {2, "./data/gsx/pa/bds_03.png"},
    {10, "./res/gsx/pa/c/c_001.png"},
    {11, "./res/gsx/pa/c/c_002.png"},
    {12, "./res/gsx/pa/c/c_003.png"},
    {13, "./res/gsx/pa/c/c_004.png"},
    {14, "./res/gsx/pa/c/c_005.png"},
    {15, "./res/gsx/pa/c/c_006.png"},
    {16, "./res/gsx/pa/c/c_007.png"},
    {17, "./res/gsx/pa/c/c_008.png"},
    {18, "./res/gsx/pa/c/c_009.png"},
    {19, "./res/gsx/pa/c/c_010.png"},
    {20, "./res/gsx/pa/c/c_011.png"},
    {21, "./res/gsx/pa/c/c_012.png"},
    {22, "./res/gsx/pa/c/c_013.png"},
    {23, "./res/gsx/pa/c/c_014.png"},
    {24, "./res/gsx/pa/c/c_015.png"},
    {25, "./res/gsx/pa/c/c_016.png"},
};

// Movie files opened as pictures. Entries 0 and 1, and 13 to 16, are
// separate handles on one file so that they play independently.
constexpr PictureFile kMoviePictures[] = {
    {0, "./res/gsx/etc/mov_e_katana_01.mov"},
    {1, "./res/gsx/etc/mov_e_katana_01.mov"},
    {10, "./res/gsx/etc/mov_y_katana_01.avi"},
    {11, "./res/gsx/etc/mov_y_katana_02.avi"},
    {12, "./res/gsx/etc/mov_y_katana_03.avi"},
    {13, "./res/gsx/etc/mov_y_katana_j_01.avi"},
    {14, "./res/gsx/etc/mov_y_katana_j_01.avi"},
    {15, "./res/gsx/etc/mov_y_katana_j_01.avi"},
    {16, "./res/gsx/etc/mov_y_katana_j_01.avi"},
};

// Taking the member as a template argument gives each table its own function with one common
// signature, which is what lets CommonPictureTable store the choice as a plain function pointer.
template <auto Member>
std::span<KitHandle> TableOf(GameState& game) {
  // The span views the member itself, so a handle written through it lands in the game state. It
  // must not outlive the GameState it came from.
  return std::span<KitHandle>(game.*Member);
}

// Row order is load order. LoadCommonGraphics recognises kUiSheets and the first bullet row by
// address, so these rows have to refer to the arrays above and not to copies of them.
constexpr CommonPictureTable kCommonTables[] = {
    {"bulletSheets", &TableOf<&GameState::bulletSheets>, kBulletSheets},
    {"explosionSheets", &TableOf<&GameState::explosionSheets>, kExplosionSheets},
    {"uiSheets", &TableOf<&GameState::uiSheets>, kUiSheets},
    {"effectSheets", &TableOf<&GameState::effectSheets>, kEffectSheets},
    {"particleSheets", &TableOf<&GameState::particleSheets>, kParticleSheets},
    {"moviePictures", &TableOf<&GameState::moviePictures>, kMoviePictures},
};

// The flags are tested in turn, so H wins when both are set. Each result is a constant array with
// static lifetime, so the pointer stays valid while it waits in the batch.
const char* ChosenLoadingPicture(const GameState& game) {
  if (game.loadingVariantH != 0) return kLoadingPictureH;
  if (game.loadingVariantX != 0) return kLoadingPictureX;
  return kLoadingPicture;
}

}  // namespace

// The view covers a static array, so it can be kept for the whole run.
std::span<const CommonPictureTable> CommonPictureTables() { return kCommonTables; }

// Loads on its own, outside the batch, so that the result is known before any other picture is
// requested.
bool LoadFirstShotSheet(GameState& game) {
  const PictureFile& first = kBulletSheets[0];
  // A reference, so the handle goes straight into the table. After a failure the entry holds
  // kKitNoHandle, which counts as empty.
  KitHandle& entry = game.bulletSheets[first.entry];
  entry = KitLoadImage(first.path);
  if (entry != kKitNoHandle) return true;
  // The flag outlasts this call in the game state, while the return value only tells the direct
  // caller to stop.
  game.assetLoadFailed = 1;
  ReportStartUpPicture("start-up picture", first.path);
  return false;
}

void LoadCommonGraphics(GameState& game) {
  // Without the first shot sheet nothing can be played: the error screen
  // follows, and it shows none of the other pictures, so none is opened.
  if (!LoadFirstShotSheet(game)) return;
  // One batch, so the pictures decode side by side; the loads still happen
  // one after another in table order.
  std::vector<KitImageLoad> loads;
  for (const CommonPictureTable& table : kCommonTables) {
    // The table is looked up in the GameState that was passed in, not through Game(), so the load
    // fills exactly the caller's object.
    const std::span<KitHandle> entries = table.entries(game);
    for (const PictureFile& file : table.files) {
      // Already loaded above; a second load would overwrite its handle and lose it. The address is
      // compared because entry 0 also occurs in the explosion, interface, particle and movie
      // lists, where it must still be loaded.
      if (&file == &kBulletSheets[0]) continue;
      // The entry number alone is not enough: 25 is also a bullet sheet, an effect sheet and a
      // particle sheet. Only the row of kUiSheets may be swapped for a variant.
      const bool loading = table.files.data() == kUiSheets && file.entry == kLoadingPictureEntry;
      // The address points into the game state and not into the local span, so it is still valid
      // when the batch runs after the loops.
      loads.push_back({loading ? ChosenLoadingPicture(game) : file.path, &entries[file.entry]});
    }
  }
  // No result is tested here. A picture that fails in the batch does not make this function set
  // assetLoadFailed, unlike the first shot sheet.
  KitLoadImages(loads);
}

// Can change the picture as well as refresh it: with loadingVariantH set and loadingVariantX at 0,
// the start shows the H picture, and after this call entry 25 holds the plain one.
void ReloadLoadingPicture() {
  GameState& game = Game();
  KitHandle& entry = game.uiSheets[kLoadingPictureEntry];
  // The old picture has to be released before the entry is overwritten, since the entry is where
  // its handle is kept.
  KitDeleteHandle(entry);
  // The "h" variant is not looked at here, only when the game starts.
  entry = KitLoadImage(game.loadingVariantX != 0 ? kLoadingPictureX : kLoadingPicture);
}

void DrawLoadingScreen() {
  // Painted first, so that nothing drawn earlier shows around the loading picture, which covers
  // just a part of the screen.
  KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(0, 0, 0), 1);
  // From (724, 538) there are 1024 - 724 = 300 pixels to the right edge and 768 - 538 = 230 to the
  // bottom, so the picture sits in the lower right corner. The entry must have been filled by
  // LoadCommonGraphics or ReloadLoadingPicture before.
  KitDrawImage(kLoadingPictureX0, kLoadingPictureY0, Game().uiSheets[kLoadingPictureEntry], 1);
}
