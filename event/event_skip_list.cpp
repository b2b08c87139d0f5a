// Keywords whose commands are not built yet. Each is recognised in its place
// of the order and moves on to the next line, nothing more. A group's rows
// go when its commands are built.
#include <iterator>

#include "event/event_commands.h"
#include "event/event_script.h"

namespace {
constexpr EventCommandGroup SC = EventCommandGroup::SpriteCharacters;
constexpr EventCommandGroup FC = EventCommandGroup::FieldCommands;

constexpr bool kMovesOn = false;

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
