#include "tools/demo_data/scene_files.h"

namespace {

// Paths as the code spells them ("./" may stay: the generator drops it).
// Append new screens in their own group; duplicates are harmless.
constexpr const char* kSceneFiles[] = {
    // Start-up: the version picture of version 1.0.0 (only its presence is
    // checked) and the pictures of the logo scene.
    "patch1/gsx/patch100.bmp",
    "./data/gsx/system/logo.png",
    "res/gsx/bg/common/bg_1.png",
    "res/gsx/bg/common/bg_3.png",
    // Sheets the enemy creators load themselves.
    "./res/gsx/enemy/small_kumo_1.png",
    "./res/gsx/enemy/kumo_ito_1.png",
    // Trial screens.
    "data/gsx/system/TrialInfo2.png",
    "data/gsx/system/TrialResultParts.png",
    "data/gsx/system/Trial2_end.png",
    "res/gsx/system/TrialEnd_01.png",
    "res/gsx/system/TrialEnd_02.png",
    // Music of the menus.
    "res/bgm/title.ogg",
    "res/bgm/area_select.ogg",
    "res/bgm/stage_select.ogg",
    "res/bgm/staff.ogg",
    "data/bgm/trial_bgm_2.ogg",
    // Title.
    "./res/001.avi",
    "data/gsx/system/title_02.png",
    "patch1/gsx/system/TitleCursor.png",
    "patch1/gsx/system/TitleMenu.png",
    "res/gsx/system/title_01.png",
    "res/gsx/system/title_back.png",
    "res/gsx/system/title_p_01.png",
    "res/gsx/system/title_p_02.png",
    "res/gsx/system/title_p_03.png",
    "res/gsx/system/wall_01.png",
    // Save slots.
    "data/efx/etc_delete.wav",
    "data/gsx/system/load_data.png",
    "res/gsx/system/DataSelectBase_new.png",
    "res/gsx/system/DataSelectParts.png",
    "res/gsx/system/DataSelectParts_new.png",
    // Area select.
    "data/gsx/etc/effect_set_01.png",
    "res/gsx/system/area_base_01.png",
    "res/gsx/system/area_chiaki.png",
    "res/gsx/system/area_leaf_01.png",
    "res/gsx/system/area_leaf_02.png",
    "res/gsx/system/area_leaf_03.png",
    "res/gsx/system/area_parts_01.png",
    "res/gsx/system/area_parts_02.png",
    "res/gsx/system/area_sorane.png",
    "res/gsx/system/area_stage_name_1.png",
    "res/gsx/system/area_thm.png",
    "res/gsx/system/area_win_01.png",
    "res/gsx/system/area_win_02.png",
    "res/gsx/system/area_win_03.png",
    "res/gsx/system/star.png",
    // Achievements list.
    "./res/gsx/system/execute_mark.png",
    "patch1/gsx/execute_check.png",
    "patch1/gsx/execute_cursor.png",
    // Clock-tower menu (its popup is the save slots' load_data.png).
    "patch2/gsx/system/clock_tower_main.png",
    "patch1/gsx/system/clock_tower_menu.png",
    "patch2/gsx/system/f_lock.png",
    // Trial select and result.
    "./data/gsx/system/stage_select.png",
    "./data/gsx/system/stage_select2.png",
    "./data/gsx/system/stage_select_e.png",
    "./data/gsx/system/TrialSelectParts.png",
    "./data/gsx/system/TrialStageSrring.png",
    "./data/gsx/system/TrialResult.png",
    // Options and key configuration.
    "data/gsx/system/option.png",
    "res/gsx/system/option_window.png",
    "res/gsx/system/option_window_2.png",
    "patch2/gsx/system/option02.png",
    "patch2/gsx/system/option03.png",
    // Skill customisation.
    "res/gsx/system/custom_ch_01.png",
    "res/gsx/system/custom_ch_02.png",
    "res/gsx/system/custom_ch_03.png",
    "res/gsx/system/custom_01.png",
    "res/gsx/system/custom_02.png",
    "res/gsx/system/custom_03.png",
    "res/gsx/system/custom_04.png",
    "res/gsx/system/custom_05.png",
    "res/gsx/system/custom_06.png",
    "res/gsx/system/custom_i_01.png",
    "res/gsx/system/custom_i_02.png",
    "res/gsx/system/custom_name_01.png",
    "res/gsx/system/custom_name_02.png",
    "res/gsx/system/custom_c_01.png",
};

}  // namespace

std::span<const char* const> SceneFiles() { return kSceneFiles; }
