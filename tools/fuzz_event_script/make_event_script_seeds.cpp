// Writes the seed scripts of the event-script fuzz target into a folder:
// small CP932 scripts with CR LF line ends covering the loader's corners
// (long lines, TAB runs, NUL bytes, lone CR and LF, lead bytes where a line
// or a command is cut, more lines than the table holds) and the commands the
// engine runs (fades, conditions, jumps). The tests read them too.
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kCrLf = "\r\n";

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + kCrLf;
  return out;
}

std::string Repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

// "千晶" and "空音", and a talk text "こんにちは" in CP932.
const std::string kChiaki = "\x90\xe7\x8f\xbb";
const std::string kSorane = "\x8b\xf3\x89\xb9";
const std::string kHello = "\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd";
const std::string kLead = "\x82";  // a lead byte

std::vector<std::pair<std::string, std::string>> Seeds() {
  std::vector<std::pair<std::string, std::string>> seeds;
  auto add = [&](const std::string& name, const std::string& bytes) { seeds.emplace_back(name, bytes); };

  add("basic.txt", Lines({"fade_in", "goto\tSTART", "//\tskipped", "START", "end"}));
  add("comments.txt", Lines({"//\tone", "//", "// blank after the slashes", "//\t\t\tmany\ttabs", "end"}));
  add("tab_runs.txt", Lines({"\t\tgoto\t\t\tL", "IF_StageNum\t3\tA\tB\tC\tD\tE", "L\t", "talk_1\tA B\t", "end"}));
  add("six_fields.txt", Lines({"IF_StageNum\t3\tA\tB\tC\tD", "A", "B", "C", "D"}));
  add("long_line_300.txt", Lines({"talk_1\t" + std::string(293, 'a'), "end"}));
  add("line_255_exact.txt", Lines({std::string(255, 'x'), "goto\tL", "L"}));
  add("line_254.txt", Lines({"talk_1\t" + std::string(247, 'b'), "end"}));
  add("line_256.txt", Lines({std::string(256, 'y'), "end"}));
  add("lead_at_255.txt", Lines({"talk_1\t" + std::string(247, 'c') + kLead + "\xa0" + "tail", "end"}));
  add("lead_ends_cut_line.txt", Lines({"talk_1\t" + std::string(247, 'c') + kLead, "end"}));
  add("lead_at_31.txt", Lines({std::string(30, 'k') + kHello.substr(0, 2), "goto\t" + std::string(30, 'k'), "end"}));
  add("command_200.txt", Lines({std::string(200, 'C') + "\targ", "goto\t" + std::string(31, 'C'), "end"}));
  add("command_cp932_long.txt", Lines({Repeat(kHello, 4) + "\tX", "end"}));
  add("nul_bytes.txt", Lines({std::string("goto\0\tX", 7), std::string("\0\0\0", 3), "X", "end"}));
  add("lone_cr.txt", "goto\rL\r\nL\r" + kCrLf + "end\r");
  add("lone_lf.txt", "goto\tL\nM\r\nL\n\r\nend\n");
  add("lines_1100.txt", [] {
    std::string out;
    for (int i = 0; i < 1100; ++i) out += "//\t" + std::to_string(i) + kCrLf;
    return out;
  }());
  add("empty_lines.txt", Lines({"", "\t", "\t\t\t", "goto\tL", "", "L", "\t", "end"}));
  add("no_final_crlf.txt", "goto\tL" + kCrLf + "L" + kCrLf + "end");
  add("only_crlf.txt", kCrLf);
  add("empty.txt", "");
  add("cp932_talk.txt", Lines({"name\t" + kChiaki, "talk_1\t" + kHello, "IF_UseChar\t" + kChiaki + "\tC2",
                               "IF_UseChar\t" + kSorane + "\tC1", "end", "C1", "end", "C2", "end"}));
  add("label_window.txt", [] {
    std::string out = "goto\tFAR" + kCrLf;
    for (int i = 0; i < 999; ++i) out += "//\t" + std::to_string(i) + kCrLf;
    out += "FAR" + kCrLf + "FAR" + kCrLf + "end" + kCrLf;
    return out;
  }());
  add("fades.txt", Lines({"fade_out", "fade_out", "goto\tX", "X", "fade_in", "goto\tY", "Y", "end"}));
  add("conditions.txt",
      Lines({"If_ItemCheck\t3\tL", "If_AcceCheck\t44\tL", "If_AcceCheck\t45\tL", "If_GoldOver\t500\tL",
             "If_GoldUnder\t-1\tL", "If_OjyouClear\tL", "If_EventFlg\t1023\tL", "If_EventFlg\t1024\tL",
             "IF_ClearStageNum\t2\tL", "IF_StageNum\t1\tL", "IF_ClearStage\t13\tL", "IF_JinYuuCheck\t100\tL",
             "IF_JinYuuFixCheck\t2\tL", "IF_GhostMode\tL", "IsAllTarget\tL", "L", "end"}));
  add("every_keyword.txt",
      Lines({"fade_out", "fade_in", "load_char_1", "load_char_2", "load_char_3", "load_char_4", "load_mist",
             "set_mist", "screen_flash\t1", "telop_load", "telop_set\t1", "telop_off", "telop_start",
             "set_black_on", "set_black_off", "load_char_dot", "set_char_dot", "off_char_dot", "dot_size",
             "char_dot_anime", "char_dot_dir", "char_dot_move_x", "char_dot_move_y", "load_3D_back",
             "load_back", "set_back", "window_load", "window_load_ending", "window_on", "window_off",
             "cinema_cut", "set_global_pos_now", "set_global_pos", "set_game_global_pos",
             "set_game_char_pos", "move_global_x", "move_global_y", "global_pos_link", "set_bgm",
             "stop_bgm", "set_se", "set_se_mem", "voice", "voice_r", "load_se_event", "set_se_event",
             "char1_on", "char3_on", "char2_on", "char4_on", "char1_off", "char3_off", "char2_off",
             "char4_off", "char_all_off", "face_1", "face_2", "face_3", "face_4", "gra_change",
             "char_forcus_on", "char_forcus_off", "char_forcus", "name", "TextColorDark", "talk_1",
             "talk_2", "key_wait", "wait_time", "setpos_char_dot_x", "setpos_char_dot_y",
             "offsetpos_char_dot_x", "offsetpos_char_dot_y", "If_ItemCheck", "If_AcceCheck",
             "If_GoldOver", "If_GoldUnder", "If_OjyouClear", "If_EventFlg", "SetEventFlg", "GetItem",
             "IF_ClearStageNum", "IF_StageNum", "IF_ClearStage", "IF_UseChar", "IF_JinYuuCheck",
             "IF_JinYuuFixCheck", "IF_GhostMode", "IsAllTarget", "popup", "GetEquipItem", "GetAcce",
             "MaxHP_UP", "MaxMP_UP", "SetScene", "goto", "delete_npc_all", "load_enemy", "set_start_boss",
             "enemy_state", "create_BG", "create_enemy", "create_effect_order", "create_effect_sp",
             "create_effect_st", "add_hp", "set_floor", "set_room", "StageBGMPass", "check_excute_hp",
             "create_block", "delete_block", "delete_event", "ghost_mode", "foot_sound", "//",
             "stage_fade_end", "Execute", "end", "finish", "change_event"}));
  add("numbers.txt", Lines({"If_GoldOver\t  -5\tL", "If_GoldOver\t99999999999\tL", "If_GoldOver\t12abc\tL",
                            "If_GoldOver\tabc\tL", "If_EventFlg\t-2147483649\tL", "L"}));
  // Scroll steps whose sums pass the 32-bit range.
  add("scroll_wraps.txt", Lines({"move_global_x\t2000000000\t1500000000", "move_global_y\t-2000000000\t1500000000",
                                 "end"}));
  // Sprite characters and field commands at the ends of their ranges.
  add("sprites.txt",
      Lines({"load_char_dot\t0\tdata/evx/dot_small.png", "dot_size\t0\tSMALL3", "set_char_dot\t0",
             "char_dot_anime\t0\t\x95\xe0\x82\xab", "char_dot_dir\t0\t\x8d\xb6", "setpos_char_dot_y\t0\t2147483647",
             "offsetpos_char_dot_x\t0\t2147483647", "char_dot_move_x\t9\t-2147483648\t2147483647",
             "char_dot_move_y\t0\t40000\t30000", "set_char_dot\t10", "dot_size\t-1\tBIG", "foot_sound\t1",
             "end"}));
  add("field_commands.txt",
      Lines({"create_enemy\t\x90\x6c\x8c\x60\t62\t18\t\x8d\xb6", "create_enemy\t\x8f\xac\x97\x64\x90\xb8",
             "create_BG\t-1\t2147483647\t-2147483648", "create_block\t32767\t99999\t-99999", "delete_block\t-1",
             "delete_event\t300", "enemy_state\t80\t2", "create_effect_sp\t1\t0\t0", "create_effect_st\t1\t0\t0",
             "create_effect_order\t-5\t1\t1", "add_hp\t2147483647\t0\t0", "load_enemy\t\x8f\xac\x97\x48\x97\xec",
             "set_game_char_pos\t-2147483648\t2147483647", "set_start_boss", "StageBGMPass", "stage_fade_end",
             "delete_npc_all", "end"}));
  // A walking sprite character placed at the bottom end of the int range:
  // its cell's offset passes it.
  add("dot_walk_at_int_max.txt", Lines({"goto\tL", "L", "set_char_dot\t0", "char_dot_anime\t0\t\x95\xe0\x82\xab",
                                        "setpos_char_dot_y\t0\t2147483647"}));
  // The doll boss created with its y at the low end of the int range: its
  // screen position in drawing is far beyond it.
  add("doll_at_int_min.txt", Lines({"create_enemy\t\x90\x6c\x8c\x60\t6=2\t-2147483648"}));
  // A doll whose spell mark's place sums past the right end of the int
  // range (the fuzzer's own reduced input, no line end).
  add("doll_mark_at_int_max.txt", "create_enemy\t\x90\x6c\x8c\x60\t62214743");
  // An enemy placed past the right end of the int range: its hit
  // rectangle's sums pass it (the fuzzer's own reduced input, no line end).
  add("enemy_rect_at_int_max.txt", "create_enemy\t\x90\xe7\x8f\xbb\t62222222");
  // The spider boss past the right end of the int range (the fuzzer's own
  // reduced input): its thread's lines are offset from its place.
  add("spider_boss_past_int_max.txt", "create_enemy\t\x92\x77\xe5\x81\t214783648");
  // The snake boss at the left end: its guard's seals are offset from it.
  add("snake_boss_at_int_min.txt", "create_enemy\t\x8e\xd6\t-2147483648\t18");
  // The player placed at the low ends of the int range: its drawing offsets
  // its cells from there.
  add("player_at_int_min.txt", Lines({"set_game_char_pos\t-2147483648\t-2147483648"}));
  // The camera at the ends of the int range over the small fairy at its
  // fixed place: the fairy's screen place and its cells' offsets pass them.
  add("fairy_under_camera_at_int_ends.txt",
      Lines({"create_enemy\t\x8f\xac\x97\x64\x90\xb8", "set_game_global_pos\t-2147483648\t2147483647"}));
  // The doll boss slashing at the player under the camera at the low end of
  // the int range: the slash's cell is offset from its screen place, at the
  // high end (reduced from the fuzzer's find).
  add("doll_slash_under_camera_at_int_min.txt",
      Lines({"create_enemy\t\x90\x6c\x8c\x60\t6\t10", "set_game_char_pos\t300\t400",
             "set_game_global_pos\t-2147483648\t0"}));
  // A consumable numbered below the int range, read as its low end.
  add("equip_item_at_int_min.txt", "GetEquipItem\t-2147483649");
  add("cr_before_end.txt", "goto\tL\r" + kCrLf + "L\r" + kCrLf + "end");
  add("trailing_tabs.txt", Lines({"goto\tL\t\t\t", "L\t\t", "end\t"}));
  add("duplicate_labels.txt", Lines({"goto\tL", "L", "//\tfirst", "L", "end"}));
  add("lone_lead_at_end.txt", "goto\tL" + kCrLf + "L" + kCrLf + kLead);
  add("cr_at_255.txt", std::string(255, 'z') + "\r" + "A" + kCrLf + "end" + kCrLf);
  add("junk.txt", [] {
    std::string out;
    unsigned state = 12345;
    for (int i = 0; i < 700; ++i) {
      state = state * 1103515245u + 12345u;
      out += static_cast<char>((state >> 16) & 0xFF);
    }
    return out;
  }());
  return seeds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_event_script_seeds FOLDER\n");
    return 2;
  }
  int written = 0;
  for (const auto& [name, bytes] : Seeds()) {
    const std::string path = std::string(argv[1]) + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    ++written;
  }
  std::printf("%d seeds written\n", written);
  return 0;
}
