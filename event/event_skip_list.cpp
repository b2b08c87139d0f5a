// Keywords whose commands are not built yet. Each is recognised in its place
// of the order and moves on to the next line, nothing more; the three that
// end the event or change the scene stay on their line. A group's rows go
// when its commands are built.
#include <iterator>

#include "event/event_commands.h"
#include "event/event_script.h"

namespace {
constexpr EventCommandGroup SC = EventCommandGroup::SpriteCharacters;
constexpr EventCommandGroup PT = EventCommandGroup::PortraitsAndTalk;
constexpr EventCommandGroup SL = EventCommandGroup::ScreenLayers;
constexpr EventCommandGroup SM = EventCommandGroup::SoundAndMusic;
constexpr EventCommandGroup GS = EventCommandGroup::GameStateAndScenes;
constexpr EventCommandGroup FC = EventCommandGroup::FieldCommands;

constexpr bool kMovesOn = false;
constexpr bool kHolds = true;

constexpr SkippedKeyword kSkipped[] = {
    // Sprite characters.
    {"load_char_dot", SC, kMovesOn},
    {"set_char_dot", SC, kMovesOn},
    {"off_char_dot", SC, kMovesOn},
    {"dot_size", SC, kMovesOn},
    {"char_dot_anime", SC, kMovesOn},
    {"char_dot_dir", SC, kMovesOn},
    {"char_dot_move_x", SC, kMovesOn},
    {"char_dot_move_y", SC, kMovesOn},
    {"setpos_char_dot_x", SC, kMovesOn},
    {"setpos_char_dot_y", SC, kMovesOn},
    {"offsetpos_char_dot_x", SC, kMovesOn},
    {"offsetpos_char_dot_y", SC, kMovesOn},
    {"foot_sound", SC, kMovesOn},

    // Portraits and the talk window.
    {"load_char_1", PT, kMovesOn},
    {"load_char_2", PT, kMovesOn},
    {"load_char_3", PT, kMovesOn},
    {"load_char_4", PT, kMovesOn},
    {"window_load", PT, kMovesOn},
    {"window_load_ending", PT, kMovesOn},
    {"window_on", PT, kMovesOn},
    {"window_off", PT, kMovesOn},
    {"char1_on", PT, kMovesOn},
    {"char3_on", PT, kMovesOn},
    {"char2_on", PT, kMovesOn},
    {"char4_on", PT, kMovesOn},
    {"char1_off", PT, kMovesOn},
    {"char3_off", PT, kMovesOn},
    {"char2_off", PT, kMovesOn},
    {"char4_off", PT, kMovesOn},
    {"char_all_off", PT, kMovesOn},
    {"face_1", PT, kMovesOn},
    {"face_2", PT, kMovesOn},
    {"face_3", PT, kMovesOn},
    {"face_4", PT, kMovesOn},
    {"gra_change", PT, kMovesOn},
    {"char_forcus_on", PT, kMovesOn},
    {"char_forcus_off", PT, kMovesOn},
    {"char_forcus", PT, kMovesOn},
    {"name", PT, kMovesOn},
    {"TextColorDark", PT, kMovesOn},
    {"talk_1", PT, kMovesOn},
    {"talk_2", PT, kMovesOn},
    {"key_wait", PT, kMovesOn},

    // Screen layers and timing (the fades are built).
    {"load_mist", SL, kMovesOn},
    {"set_mist", SL, kMovesOn},
    {"screen_flash", SL, kMovesOn},
    {"telop_load", SL, kMovesOn},
    {"telop_set", SL, kMovesOn},
    {"telop_off", SL, kMovesOn},
    {"telop_start", SL, kMovesOn},
    {"set_black_on", SL, kMovesOn},
    {"set_black_off", SL, kMovesOn},
    {"load_3D_back", SL, kMovesOn},
    {"load_back", SL, kMovesOn},
    {"set_back", SL, kMovesOn},
    {"cinema_cut", SL, kMovesOn},
    {"set_global_pos_now", SL, kMovesOn},
    {"set_global_pos", SL, kMovesOn},
    {"set_game_global_pos", SL, kMovesOn},
    {"move_global_x", SL, kMovesOn},
    {"move_global_y", SL, kMovesOn},
    {"global_pos_link", SL, kMovesOn},
    {"wait_time", SL, kMovesOn},

    // Sound and music.
    {"set_bgm", SM, kMovesOn},
    {"stop_bgm", SM, kMovesOn},
    {"set_se", SM, kMovesOn},
    {"set_se_mem", SM, kMovesOn},
    {"voice", SM, kMovesOn},
    {"voice_r", SM, kMovesOn},
    {"load_se_event", SM, kMovesOn},
    {"set_se_event", SM, kMovesOn},

    // Game state and scenes.
    {"SetEventFlg", GS, kMovesOn},
    {"GetItem", GS, kMovesOn},
    {"popup", GS, kMovesOn},
    {"GetEquipItem", GS, kMovesOn},
    {"GetAcce", GS, kMovesOn},
    {"MaxHP_UP", GS, kMovesOn},
    {"MaxMP_UP", GS, kMovesOn},
    {"SetScene", GS, kMovesOn},
    {"set_floor", GS, kMovesOn},
    {"set_room", GS, kMovesOn},
    {"check_excute_hp", GS, kMovesOn},
    {"ghost_mode", GS, kMovesOn},
    {"Execute", GS, kMovesOn},
    {"end", GS, kHolds},
    {"finish", GS, kHolds},
    {"change_event", GS, kHolds},

    // Field commands.
    {"set_game_char_pos", FC, kMovesOn},
    {"delete_npc_all", FC, kMovesOn},
    {"load_enemy", FC, kMovesOn},
    {"set_start_boss", FC, kMovesOn},
    {"enemy_state", FC, kMovesOn},
    {"create_BG", FC, kMovesOn},
    {"create_enemy", FC, kMovesOn},
    {"create_effect_order", FC, kMovesOn},
    {"create_effect_sp", FC, kMovesOn},
    {"create_effect_st", FC, kMovesOn},
    {"add_hp", FC, kMovesOn},
    {"StageBGMPass", FC, kMovesOn},
    {"create_block", FC, kMovesOn},
    {"delete_block", FC, kMovesOn},
    {"delete_event", FC, kMovesOn},
    {"stage_fade_end", FC, kMovesOn},
};
}  // namespace

std::span<const SkippedKeyword> SkippedKeywords() { return kSkipped; }
