// The player sheets of each character and their loader.
#include "core/game_state.h"
#include "core/picture_tables.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

// Entries 50 and above hold the ghost-state variants of character 1.
constexpr PictureFile kCharacter1Files[] = {
    {0, "data/gsx/player/ojyou_01.png"},
    {1, "data/gsx/player/ojyou_02.png"},
    {2, "res/gsx/player/sorane_th_n.png"},
    {20, "res/gsx/player/sorane_k_n.png"},
    {21, "res/gsx/player/sorane_k_j.png"},
    {6, "data/gsx/player/ojyou_07.png"},
    {7, "res/gsx/player/sorane_fall_attack.png"},
    {8, "res/gsx/player/sorane_wait_r.png"},
    {9, "data/gsx/player/ojyou_walk_r.png"},
    {10, "res/gsx/player/sorane_run_r.png"},
    {11, "res/gsx/player/sorane_jump_r.png"},
    {12, "data/gsx/player/ojyou_h_jump_r.png"},
    {13, "res/gsx/player/ojyou_run_atk_r.png"},
    {14, "res/gsx/player/sorane_damage.png"},
    {15, "data/gsx/player/ojyou_wing_1_r.png"},
    {16, "data/gsx/player/ojyou_wing_2_r.png"},
    {18, "data/gsx/player/ojyou_cutin.png"},
    {22, "res/gsx/player/sorane_ladder.png"},
    {23, "res/gsx/player/sorane_k_g.png"},
    {24, "res/gsx/player/aura_01.png"},
    {40, "patch1/gsx/player/ojyou_run_l.png"},
    {63, "res/gsx/player/g_ojyou_run_atk_r.png"},
    {64, "res/gsx/player/g_sorane_damage.png"},
    {57, "res/gsx/player/g_sorane_fall_attack.png"},
    {61, "res/gsx/player/g_sorane_jump_r.png"},
    {73, "res/gsx/player/g_sorane_k_g.png"},
    {71, "res/gsx/player/g_sorane_k_j.png"},
    {70, "res/gsx/player/g_sorane_k_n.png"},
    {72, "res/gsx/player/g_sorane_ladder.png"},
    {60, "res/gsx/player/g_sorane_run_r.png"},
    {52, "res/gsx/player/g_sorane_th_n.png"},
    {58, "res/gsx/player/g_sorane_wait_r.png"},
};

// Each ghost variant of character 1 sits 50 above its normal sheet (57 for 7, 70 for 20). This
// table has no such entries, and none for 15, 16, 18, 23 or 40 either, so those slots stay 0 while
// character 2 is loaded.
constexpr PictureFile kCharacter2Files[] = {
    {0, "data/gsx/player/rosel_01.png"},
    {1, "data/gsx/player/rosel_02.png"},
    {2, "res/gsx/player/chiaki_th_n.png"},
    {20, "res/gsx/player/chiaki_k_n.png"},
    {21, "res/gsx/player/chiaki_k_j.png"},
    {6, "data/gsx/player/rosel_07.png"},
    {7, "res/gsx/player/chiaki_fall_attack.png"},
    {8, "res/gsx/player/chiaki_wait_r.png"},
    {9, "data/gsx/player/rosel_walk_r.png"},
    {10, "res/gsx/player/chiaki_run_r.png"},
    {11, "res/gsx/player/chiaki_jump_r.png"},
    {12, "data/gsx/player/rosel_h_jump_r.png"},
    {13, "res/gsx/player/chiaki_run_atk_r.png"},
    {14, "res/gsx/player/chiaki_damage.png"},
    {22, "res/gsx/player/chiaki_ladder.png"},
    {24, "res/gsx/player/aura_02.png"},
};

// Character 3 has no HP bar.
constexpr PictureFile kCharacter3Files[] = {
    {0, "patch2/gsx/player/ruri_01.png"},
    {1, "patch2/gsx/player/ruri_02.png"},
    {2, "patch2/gsx/player/ruri_03.png"},
    {6, "patch2/gsx/player/ruri_07.png"},
    {7, "patch2/gsx/player/ruri_08.png"},
    {8, "patch2/gsx/player/ruri_wait_r.png"},
    {9, "patch2/gsx/player/ruri_walk_r.png"},
    {10, "patch2/gsx/player/ruri_run_r.png"},
    {11, "patch2/gsx/player/ruri_jump_r.png"},
    {12, "patch2/gsx/player/ruri_h_jump_r.png"},
    {13, "patch2/gsx/player/ruri_run_atk_r.png"},
    {14, "patch2/gsx/player/ruri_damage_r.png"},
    {17, "patch2/gsx/player/ruri_cutin_skill_1.png"},
    {18, "patch2/gsx/player/ruri_cutin.png"},
    {19, "patch2/gsx/player/ohgi.png"},
};

// Indexed by character - 1, so the order has to stay character 1, then character 2.
constexpr const char* kHpBars[] = {"./res/gsx/hp_bar_mc.png", "./res/gsx/hp_bar_mc_2.png"};

// Works on the slot itself through the reference, so the caller's handle is cleared along with the
// picture.
void Release(KitHandle& handle) {
  KitDeleteHandle(handle);
  handle = 0;
}

}  // namespace

// The spans point at constant tables that last for the whole run, so a caller may keep one. An
// unknown character gets an empty span, and a loop over it does nothing.
std::span<const PictureFile> PlayerPictureFiles(int character) {
  switch (character) {
    case 1: return kCharacter1Files;
    case 2: return kCharacter2Files;
    case 3: return kCharacter3Files;
    default: return {};
  }
}

const char* HpBarPicture(int character) {
  // The test has to come before the index: character 0 would otherwise read element -1, and
  // character 3 would read past the end.
  return character == 1 || character == 2 ? kHpBars[character - 1] : nullptr;
}

// Everything of the previous character is released before anything is loaded. The tables fill
// different slots, so after a change from character 1 to 2 the ghost slots would otherwise keep
// the old sheets.
void LoadPlayerGraphics(GameState& game) {
  for (KitHandle& handle : game.playerSprites) Release(handle);
  // Released whether or not the new character has a bar. Going from character 1 to 3 therefore
  // leaves this slot at 0 instead of showing the former bar.
  Release(game.uiSheets[kHpBarEntry]);
  if (const char* bar = HpBarPicture(game.character)) game.uiSheets[kHpBarEntry] = KitLoadImage(bar);
  // The entry is the index into playerSprites, so the rows may stand in any order, but the array
  // has to reach the highest entry, 73.
  for (const PictureFile& file : PlayerPictureFiles(game.character))
    game.playerSprites[file.entry] = KitLoadImage(file.path);
  // Only sheet 0 decides the flag. It is set here but not cleared, so a later load that succeeds
  // leaves an earlier failure standing.
  if (game.playerSprites[0] == kKitNoHandle) game.assetLoadFailed = 1;
}
