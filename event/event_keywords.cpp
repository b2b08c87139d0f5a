/*
 * Holds the script's keywords in their fixed order and turns a keyword's text into its place in
 * that order. The place, counted from 0, is the keyword's number elsewhere: the dispatcher indexes
 * its command table with it. Lookups go through a second array of places sorted by text, built on
 * the first search, so the main table can keep its own order.
 */
#include "event/event_keywords.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
// Short local names that keep each table row on one line.
constexpr EventCommandGroup SC = EventCommandGroup::SpriteCharacters;
constexpr EventCommandGroup PT = EventCommandGroup::PortraitsAndTalk;
constexpr EventCommandGroup SL = EventCommandGroup::ScreenLayers;
constexpr EventCommandGroup SM = EventCommandGroup::SoundAndMusic;
constexpr EventCommandGroup CJ = EventCommandGroup::ConditionsAndJumps;
constexpr EventCommandGroup GS = EventCommandGroup::GameStateAndScenes;
constexpr EventCommandGroup FC = EventCommandGroup::FieldCommands;
}  // namespace

// A row's position is its number, one less than the count in the margin: "fade_out" is 0 and
// "change_event" 120. Moving or inserting a row renumbers those after it and can change which
// commands may run in the same frame as a finished fade-out, since the dispatcher compares places.
// The row count must equal kEventKeywordCount: extra rows do not compile, and missing ones leave
// blank entries at the end that the sort would also visit.
const EventKeyword kEventKeywords[kEventKeywordCount] = {
    {"fade_out", SL},             // 1
    {"fade_in", SL},
    {"load_char_1", PT},
    {"load_char_2", PT},
    {"load_char_3", PT},
    {"load_char_4", PT},
    {"load_mist", SL},
    {"set_mist", SL},
    {"screen_flash", SL},
    {"telop_load", SL},           // 10
    {"telop_set", SL},
    {"telop_off", SL},
    {"telop_start", SL},
    {"set_black_on", SL},
    {"set_black_off", SL},
    {"load_char_dot", SC},
    {"set_char_dot", SC},
    {"off_char_dot", SC},
    {"dot_size", SC},
    {"char_dot_anime", SC},       // 20
    {"char_dot_dir", SC},
    {"char_dot_move_x", SC},
    {"char_dot_move_y", SC},
    {"load_3D_back", SL},
    {"load_back", SL},
    {"set_back", SL},
    {"window_load", PT},
    {"window_load_ending", PT},
    {"window_on", PT},
    {"window_off", PT},           // 30
    {"cinema_cut", SL},
    {"set_global_pos_now", SL},
    {"set_global_pos", SL},
    {"set_game_global_pos", SL},
    {"set_game_char_pos", FC},
    {"move_global_x", SL},
    {"move_global_y", SL},
    {"global_pos_link", SL},
    {"set_bgm", SM},
    {"stop_bgm", SM},             // 40
    {"set_se", SM},
    {"set_se_mem", SM},
    {"voice", SM},
    {"voice_r", SM},
    {"load_se_event", SM},
    {"set_se_event", SM},
    {"char1_on", PT},
    {"char3_on", PT},
    {"char2_on", PT},
    {"char4_on", PT},             // 50
    {"char1_off", PT},
    {"char3_off", PT},
    {"char2_off", PT},
    {"char4_off", PT},
    {"char_all_off", PT},
    {"face_1", PT},
    {"face_2", PT},
    {"face_3", PT},
    {"face_4", PT},
    {"gra_change", PT},           // 60
    {"char_forcus_on", PT},
    {"char_forcus_off", PT},
    {"char_forcus", PT},
    {"name", PT},
    {"TextColorDark", PT},
    {"talk_1", PT},
    {"talk_2", PT},
    {"key_wait", PT},
    {"wait_time", SL},
    {"setpos_char_dot_x", SC},    // 70
    {"setpos_char_dot_y", SC},
    {"offsetpos_char_dot_x", SC},
    {"offsetpos_char_dot_y", SC},
    {"If_ItemCheck", CJ},
    {"If_AcceCheck", CJ},
    {"If_GoldOver", CJ},
    {"If_GoldUnder", CJ},
    {"If_OjyouClear", CJ},
    {"If_EventFlg", CJ},
    {"SetEventFlg", GS},          // 80
    {"GetItem", GS},
    {"IF_ClearStageNum", CJ},
    {"IF_StageNum", CJ},
    {"IF_ClearStage", CJ},
    {"IF_UseChar", CJ},
    {"IF_JinYuuCheck", CJ},
    {"IF_JinYuuFixCheck", CJ},
    {"IF_GhostMode", CJ},
    {"IsAllTarget", CJ},
    {"popup", GS},                // 90
    {"GetEquipItem", GS},
    {"GetAcce", GS},
    {"MaxHP_UP", GS},
    {"MaxMP_UP", GS},
    {"SetScene", GS},
    {"goto", CJ},
    {"delete_npc_all", FC},
    {"load_enemy", FC},
    {"set_start_boss", FC},
    {"enemy_state", FC},          // 100
    {"create_BG", FC},
    {"create_enemy", FC},
    {"create_effect_order", FC},
    {"create_effect_sp", FC},
    {"create_effect_st", FC},
    {"add_hp", FC},
    {"set_floor", GS},
    {"set_room", GS},
    {"StageBGMPass", FC},
    {"check_excute_hp", GS},      // 110
    {"create_block", FC},
    {"delete_block", FC},
    {"delete_event", FC},
    {"ghost_mode", GS},
    {"foot_sound", SC},
    {"//", CJ},
    {"stage_fade_end", FC},
    {"Execute", GS},
    {"end", GS},
    {"finish", GS},               // 120
    {"change_event", GS},
};

namespace {

// The keywords' places in the order, sorted by their text (then by place,
// so that of equal texts the first in the order would be found), so a line
// is looked up in seven comparisons instead of up to 121.
using SortedKeywords = std::array<int16_t, kEventKeywordCount>;

// Sorts places, not rows, so the table itself stays untouched. Bytes decide the order, with "/"
// before capitals and capitals before small letters, so the first entry is 115, the place of "//".
SortedKeywords SortKeywords() {
  SortedKeywords sorted{};
  for (int i = 0; i < kEventKeywordCount; ++i) sorted[size_t(i)] = static_cast<int16_t>(i);
  // The places start in ascending order and the sort is stable, which is what keeps equal texts in
  // table order.
  std::stable_sort(sorted.begin(), sorted.end(), [](int16_t a, int16_t b) {
    return std::strcmp(kEventKeywords[a].text, kEventKeywords[b].text) < 0;
  });
  return sorted;
}

}  // namespace

// Gives the place counted from 0, or -1 for null or unknown text. The match is exact, case
// included: "IF_StageNum" is found, "If_StageNum" is not.
int FindEventKeyword(const char* text) {
  if (text == nullptr) return -1;
  // Sorted once, on the first call with a text, and then shared by later calls.
  static const SortedKeywords sorted = SortKeywords();
  // This comparison must order texts just as SortKeywords does, or the binary search would miss
  // keywords that exist.
  const auto found = std::lower_bound(sorted.begin(), sorted.end(), text, [](int16_t keyword, const char* t) {
    return std::strcmp(kEventKeywords[keyword].text, t) < 0;
  });
  // The search gives the first keyword not less than the text, which may be only a neighbour:
  // "fade" lands on "fade_in" and is turned down here. The end test comes first because the end
  // must not be read.
  if (found == sorted.end() || std::strcmp(kEventKeywords[*found].text, text) != 0) return -1;
  return *found;
}
