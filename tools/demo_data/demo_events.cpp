#include "tools/demo_data/demo_events.h"

#include <cstdio>
#include <iterator>

#include "event/event_portraits.h"
#include "tools/demo_data/demo_backdrop_model.h"
#include "tools/demo_data/demo_boss_rooms.h"

namespace {

// A boss event is a field event whose talk is followed by its boss room's
// entrance lines; a gallery event holds only its ending.
enum class Kind { Story, Field, Boss, Gallery };

// One event: who speaks, the three lines of its two exchanges, the telop
// row of a story event and how it ends. Texts are CP932.
struct DemoEvent {
  int number;
  Kind kind;
  const char* portrait;  // a name of the portrait sets
  const char* speaker;
  const char* lines[3];
  int telopRow;          // story events only; 0 shows no telop
  const char* ending;
};

#define SORANE "\x8b\xf3\x89\xb9"              // 空音
#define CHIAKI "\x90\xe7\x8f\xbb"              // 千晶
#define NERINE "\x83\x6c\x83\x8a\x83\x6c"      // ネリネ
#define RURI "\x97\xda\x97\x9e"                // 瑠璃

constexpr const char* kFinishToField = "finish\tSCENE_FIELD";
// As the white-out after a boss would: on to area select.
constexpr const char* kBackToAreaSelect = "SetScene\t80\r\nend";

constexpr DemoEvent kEvents[] = {
    // The first heroine's prologue.
    {1, Kind::Story, SORANE, SORANE,
     {"\x96\xb6\x82\xcc\x8c\xfc\x82\xb1\x82\xa4\x82\xc9\x81\x41\x92\x4e\x82\xa9\x82\xaa\x82\xa2\x82\xe9\x81\x42",  // 霧の向こうに、誰かがいる。
      "\x89\xae\x95\x7e\x82\xcc\x93\x94\x82\xe8\x82\xaa\x8f\xc1\x82\xa6\x82\xc4\x82\xa2\x82\xad\x81\x63\x81\x63",  // 屋敷の灯りが消えていく……
      "\x8b\x7d\x82\xaa\x82\xc8\x82\xad\x82\xbf\x82\xe1\x81\x42"},                                                  // 急がなくちゃ。
     1, kFinishToField},
    // The final chapter.
    {3, Kind::Story, SORANE, SORANE,
     {"\x82\xb1\x82\xb1\x82\xaa\x8d\xc5\x8c\xe3\x82\xcc\x8f\xea\x8f\x8a\x81\x63\x81\x63",  // ここが最後の場所……
      "\x96\xb6\x82\xcc\x8e\xe5\x82\xaa\x91\xd2\x82\xc1\x82\xc4\x82\xa2\x82\xe9\x81\x42",  // 霧の主が待っている。
      "\x8f\x49\x82\xed\x82\xe7\x82\xb9\x82\xe6\x82\xa4\x81\x42"},                          // 終わらせよう。
     3, kFinishToField},
    // The second heroine's prologue.
    {4, Kind::Story, CHIAKI, CHIAKI,
     {"\x82\xdc\x82\xbd\x96\xb6\x82\xaa\x8f\x6f\x82\xc4\x82\xab\x82\xbd\x82\xcb\x81\x42",  // また霧が出てきたね。
      "\x82\xa8\x8f\xec\x97\x6c\x82\xf0\x92\x54\x82\xb3\x82\xc8\x82\xa2\x82\xc6\x81\x42",  // お嬢様を探さないと。
      "\x8d\x73\x82\xb1\x82\xa4\x81\x42"},                                                  // 行こう。
     2, kFinishToField},
    // After the final chapter's staff roll.
    {130, Kind::Story, SORANE, SORANE,
     {"\x96\xb6\x82\xaa\x90\xb0\x82\xea\x82\xc4\x82\xa2\x82\xad\x81\x63\x81\x63",  // 霧が晴れていく……
      "\x82\xdc\x82\xbd\x81\x41\x82\xa2\x82\xc2\x82\xa9\x81\x42",                  // また、いつか。
      ""},
     0, "finish\tSCENE_LOGO"},
    // Boss outcomes in the field.
    {15, Kind::Field, NERINE, NERINE,
     {"\x82\xdc\x82\xbe\x8f\x49\x82\xed\x82\xe8\x82\xb6\x82\xe1\x82\xc8\x82\xa2\x82\xed\x81\x42",  // まだ終わりじゃないわ。
      "\x8e\x9f\x82\xcc\x8f\xea\x8f\x8a\x82\xc5\x91\xd2\x82\xc1\x82\xc4\x82\xa2\x82\xe9\x81\x42",  // 次の場所で待っている。
      ""},
     0, kBackToAreaSelect},
    {140, Kind::Field, RURI, RURI,
     {"\x93\xb9\x82\xcd\x8a\x4a\x82\xa9\x82\xea\x82\xbd\x81\x42",          // 道は開かれた。
      "\x90\xe6\x82\xd6\x90\x69\x82\xdd\x82\xc8\x82\xb3\x82\xa2\x81\x42",  // 先へ進みなさい。
      ""},
     0, kBackToAreaSelect},
    // Area 4's talk area: two lines, then the flag that keeps the area quiet.
    {180, Kind::Field, RURI, RURI,
     {"\x90\x85\x82\xcc\x89\xb9\x82\xaa\x95\xb7\x82\xb1\x82\xa6\x82\xe9\x81\x42",  // 水の音が聞こえる。
      "\x82\xb1\x82\xcc\x90\xe6\x82\xcd\x95\x97\x82\xaa\x8b\xad\x82\xa2\x82\xdd\x82\xbd\x82\xa2\x81\x42",  // この先は風が強いみたい。
      ""},
     0, "SetEventFlg\t180\r\nend"},
    // Area 5's doll-user: her talk starts the fight (and takes the talk area
    // away, so that standing in it does not start the talk again).
    {196, Kind::Field, NERINE, NERINE,
     {"\x90\x6c\x8c\x60\x82\xbd\x82\xbf\x82\xc6\x97\x56\x82\xf1\x82\xc5\x82\xa2\x82\xab\x82\xc8\x82\xb3\x82\xa2\x81\x42",  // 人形たちと遊んでいきなさい。
      "", ""},
     0, "enemy_state\t87\t35\r\ndelete_event\t196\r\nend"},
    // Her remains: two lines, then the flag that keeps them quiet.
    {194, Kind::Field, NERINE, NERINE,
     {"\x81\x63\x81\x63\x82\xdc\x82\xbe\x81\x41\x8f\x49\x82\xed\x82\xe7\x82\xc8\x82\xa2\x81\x42",  // ……まだ、終わらない。
      "\x90\x6c\x8c\x60\x82\xbd\x82\xbf\x82\xaa\x81\x41\x91\xd2\x82\xc1\x82\xc4\x82\xa2\x82\xe9\x82\xa9\x82\xe7\x81\x42",  // 人形たちが、待っているから。
      ""},
     0, "SetEventFlg\t194\r\nend"},
    // The clock tower's start for the third character.
    {247, Kind::Story, RURI, RURI,
     {"\x8e\x9e\x8c\x76\x93\x83\x82\xcc\x8f\xe0\x82\xaa\x96\xc2\x82\xc1\x82\xc4\x82\xa2\x82\xe9\x81\x42",  // 時計塔の鐘が鳴っている。
      "\x8f\xe3\x82\xdc\x82\xc5\x93\x6f\x82\xc1\x82\xc4\x82\xdd\x82\xe6\x82\xa4\x81\x42",  // 上まで登ってみよう。
      ""},
     0, kFinishToField},
    // A trial stage's end: on to the trial result (a gallery-like event).
    {170, Kind::Gallery, nullptr, nullptr, {}, 0, "SetScene\t50\r\ndelete_event\t170\r\nend"},
    // The doll's room: the talk area before the arena brings it in.
    {201, Kind::Boss, SORANE, SORANE,
     {"\x8b\x43\x94\x7a\x82\xaa\x82\xb7\x82\xe9\x81\x63\x81\x63",                  // 気配がする……
      "\x90\x6c\x8c\x60\x82\xaa\x93\xae\x82\xab\x8f\x6f\x82\xb5\x82\xbd\x81\x49",  // 人形が動き出した！
      ""},
     0, nullptr},
    // The demo gallery's talk areas in stage 1-1 (demo_gallery.h): each asks
    // for its scene and removes its area, in which the player still stands
    // when the event ends and which would start the event again at once.
    {160, Kind::Gallery, nullptr, nullptr, {}, 0, "SetScene\t70\r\ndelete_event\t160\r\nend"},
    // The spider's room.
    {203, Kind::Boss, SORANE, SORANE,
     {"\x8f\xe3\x82\xc9\x89\xbd\x82\xa9\x82\xa2\x82\xe9\x81\x63\x81\x63",  // 上に何かいる……
      "", ""},
     0, nullptr},
    // Akari's room and the last doll's: their talk areas bring them in.
    {210, Kind::Boss, SORANE, SORANE,
     {"\x93\x94\x97\xa2\x81\x63\x81\x63\x82\xc7\x82\xa4\x82\xb5\x82\xc4\x81\x42",  // 灯里……どうして。
      "", ""},
     0, nullptr},
    {211, Kind::Boss, SORANE, SORANE,
     {"\x96\xb6\x82\xaa\x90\x5b\x82\xad\x82\xc8\x82\xc1\x82\xc4\x82\xab\x82\xbd\x81\x42",  // 霧が深くなってきた。
      "\x91\xe5\x82\xab\x82\xc8\x90\x6c\x8c\x60\x82\xcc\x8b\x43\x94\x7a\x82\xaa\x82\xb7\x82\xe9\x81\x42",  // 大きな人形の気配がする。
      ""},
     0, nullptr},
    {202, Kind::Boss, SORANE, SORANE, {"\x90\x85\x95\xd3\x82\xc9\x89\xbd\x82\xa9\x82\xaa\x82\xa2\x82\xe9\x81\x42", "", ""}, 0, nullptr},  // 水辺に何かがいる。
    {204, Kind::Boss, SORANE, SORANE, {"\x8c\xcf\x82\xcc\x90\xba\x82\xaa\x82\xb7\x82\xe9\x81\x42", "", ""}, 0, nullptr},  // 狐の声がする。
    {205, Kind::Boss, SORANE, SORANE, {"\x8e\xd6\x82\xaa\x91\xd2\x82\xbf\x8d\x5c\x82\xa6\x82\xc4\x82\xa2\x82\xe9\x81\x42", "", ""}, 0, nullptr},  // 蛇が待ち構えている。
    // The last area's rooms: the mask, Sorane and Chiaki.
    {206, Kind::Boss, SORANE, SORANE,
     {"\x89\xbc\x96\xca\x82\xaa\x95\x82\x82\xa9\x82\xf1\x82\xc5\x82\xa2\x82\xe9\x81\x63\x81\x63",  // 仮面が浮かんでいる……
      "\x97\x88\x82\xe9\x82\xe6\x81\x49",  // 来るよ！
      ""},
     0, nullptr},
    {207, Kind::Boss, SORANE, SORANE,
     {"\x82\xe0\x82\xa4\x88\xea\x90\x6c\x82\xcc\x8e\x84\x81\x63\x81\x63",  // もう一人の私……
      "\x82\xb1\x82\xb1\x82\xc5\x8f\x49\x82\xed\x82\xe7\x82\xb9\x82\xe9\x81\x49",  // ここで終わらせる！
      ""},
     0, nullptr},
    {208, Kind::Boss, SORANE, SORANE,
     {"\x90\xe7\x8f\xbb\x81\x63\x81\x63\x82\xc7\x82\xa4\x82\xb5\x82\xc4\x81\x48",  // 千晶……どうして？
      "\x8f\x9f\x95\x89\x82\xbe\x82\xe6\x81\x49",  // 勝負だよ！
      ""},
     0, nullptr},
    {161, Kind::Gallery, nullptr, nullptr, {}, 0, "SetScene\t220\r\ndelete_event\t161\r\nend"},
    {162, Kind::Gallery, nullptr, nullptr, {}, 0, "SetScene\t40\r\ndelete_event\t162\r\nend"},
    {163, Kind::Gallery, nullptr, nullptr, {}, 0, "SetScene\t60\r\ndelete_event\t163\r\nend"},
    {164, Kind::Gallery, nullptr, nullptr, {}, 0, "SetScene\t65\r\ndelete_event\t164\r\nend"},
    {165, Kind::Gallery, nullptr, nullptr, {}, 0, "SetScene\t235\r\ndelete_event\t165\r\nend"},
    {166, Kind::Gallery, nullptr, nullptr, {}, 0, "SetScene\t200\r\ndelete_event\t166\r\nend"},
    {167, Kind::Gallery, nullptr, nullptr, {}, 0, "SetScene\t15\r\ndelete_event\t167\r\nend"},
};

// The branch of a story event on who is played: the speaker is the
// heroine being played, or someone else is.
constexpr const char* kPlayedLine =
    "\x8e\x84\x82\xaa\x8d\x73\x82\xad\x82\xb5\x82\xa9\x82\xc8\x82\xa2\x81\x42";  // 私が行くしかない。
constexpr const char* kOtherLine =
    "\x92\x4e\x82\xa9\x82\xaa\x90\xe6\x82\xc9\x8d\x73\x82\xc1\x82\xbd\x82\xdd\x82\xbd\x82\xa2\x81\x42";  // 誰かが先に行ったみたい。
constexpr const char* kSmile = "\x8f\xce\x8a\xe7";     // 笑顔
constexpr const char* kTroubled = "\x94\x59\x82\xdd";  // 悩み

// A select chime as the telop comes in (SoundEffect::Select1).
constexpr int kTelopChime = 16;

const DemoEvent* FindEvent(int number) {
  for (const DemoEvent& e : kEvents)
    if (e.number == number) return &e;
  return nullptr;
}

class Script {
 public:
  Script& Line(const std::string& text) {
    text_ += text;
    text_ += "\r\n";
    return *this;
  }
  Script& Line(const std::string& command, const std::string& argument) { return Line(command + "\t" + argument); }
  Script& Say(const DemoEvent& e, const char* first, const char* second = nullptr) {
    Line("name", e.speaker);
    Line("talk_1", first);
    if (second != nullptr && second[0] != '\0') Line("talk_2", second);
    return Line("key_wait");
  }
  std::vector<uint8_t> Bytes() const { return {text_.begin(), text_.end()}; }

 private:
  std::string text_;
};

// The first prologue's sprite characters: a big one walking in, a small
// one getting up and a hovering one. Shown before the animation is set, as
// showing draws a random phase.
constexpr int kPrologueWithSprites = 1;
constexpr const char* kWalk = "\x95\xe0\x82\xab";                                // 歩き
constexpr const char* kIdle = "\x91\xd2\x8b\x40";                                // 待機
constexpr const char* kGetUp = "\x8b\x4e\x82\xab\x8f\xe3\x82\xaa\x82\xe8";  // 起き上がり
constexpr const char* kPrologueSprites[] = {
    "load_char_dot\t0\tdata/evx/dot_big.png",  "dot_size\t0\tBIG",
    "setpos_char_dot_x\t0\t40",                "setpos_char_dot_y\t0\t300",
    "set_char_dot\t0",                          "load_char_dot\t1\tdata/evx/dot_small.png",
    "dot_size\t1\tSMALL",                       "setpos_char_dot_x\t1\t520",
    "setpos_char_dot_y\t1\t372",               "set_char_dot\t1",
    "load_char_dot\t2\tdata/evx/dot_small2.png", "dot_size\t2\tSMALL3",
    "setpos_char_dot_x\t2\t760",               "setpos_char_dot_y\t2\t340",
    "set_char_dot\t2",
};

void AddPrologueSprites(Script& s) {
  for (const char* line : kPrologueSprites) s.Line(line);
  s.Line(std::string("char_dot_anime\t1\t") + kGetUp);
  s.Line(std::string("char_dot_anime\t0\t") + kWalk).Line("char_dot_move_x\t0\t200\t4");
  s.Line(std::string("char_dot_anime\t0\t") + kIdle);
}

std::vector<uint8_t> StoryScript(const DemoEvent& e) {
  Script s;
  // The first prologue plays over the 3D backdrop.
  if (e.number == kPrologueWithSprites) s.Line("load_3D_back", kDemoBackdropObj);
  s.Line("fade_in");
  if (e.number == kPrologueWithSprites) AddPrologueSprites(s);
  s.Line("window_load").Line("window_on");
  s.Line("load_char_1", e.portrait).Line("face_1", kSmile).Line("char_forcus", "1").Line("char1_on");
  s.Say(e, e.lines[0]).Say(e, e.lines[1], e.lines[2]);
  // Labels are only ever jumped to: a label line reached in order would
  // hold the script.
  if (e.telopRow != 0) {
    s.Line("face_1", kTroubled).Line(std::string("IF_UseChar\t") + e.portrait + "\tPLAYED");
    s.Say(e, kOtherLine).Line("goto", "TELOP");
    s.Line("PLAYED").Say(e, kPlayedLine).Line("goto", "TELOP");
    s.Line("TELOP");
    s.Line("telop_load").Line("telop_set", std::to_string(e.telopRow)).Line("set_se_mem", std::to_string(kTelopChime));
    s.Line("telop_start").Line("telop_off");
  }
  s.Line("window_off").Line("char1_off").Line("fade_out").Line(e.ending);
  return s.Bytes();
}

std::vector<uint8_t> FieldScript(const DemoEvent& e) {
  Script s;
  s.Line("window_load").Line("window_on");
  s.Line("load_char_2", e.portrait).Line("char_forcus", "2").Line("char2_on");
  s.Say(e, e.lines[0], e.lines[1]);
  s.Line("window_off").Line("char2_off").Line(e.ending);
  return s.Bytes();
}

// The talk, then the room's entrance (which ends the event).
std::vector<uint8_t> BossScript(const DemoEvent& e) {
  Script s;
  s.Line("window_load").Line("window_on");
  s.Line("load_char_2", e.portrait).Line("char_forcus", "2").Line("char2_on");
  s.Say(e, e.lines[0], e.lines[1]);
  s.Line("window_off").Line("char2_off");
  if (const DemoBossRoom* room = FindDemoBossRoomByEvent(e.number)) {
    for (const char* line : room->scriptLines) s.Line(line);
  } else {
    s.Line("end");
  }
  return s.Bytes();
}

std::string PathOf(int number) { return "patch1/evx/" + std::to_string(number) + ".txt"; }

}  // namespace

std::vector<std::string> DemoEventPaths() {
  std::vector<std::string> paths;
  for (const DemoEvent& e : kEvents) paths.push_back(PathOf(e.number));
  return paths;
}

bool IsDemoEventPath(const std::string& path, int* number) {
  for (const DemoEvent& e : kEvents) {
    if (PathOf(e.number) == path) {
      *number = e.number;
      return true;
    }
  }
  return false;
}

std::vector<uint8_t> DemoEventBytes(int number) {
  const DemoEvent* e = FindEvent(number);
  if (e == nullptr) return {};
  switch (e->kind) {
    case Kind::Story:
      return StoryScript(*e);
    case Kind::Field:
      return FieldScript(*e);
    case Kind::Boss:
      return BossScript(*e);
    case Kind::Gallery:
      return Script().Line(e->ending).Bytes();
  }
  return {};
}

std::vector<std::string> DemoEventPictures() {
  std::vector<std::string> pictures;
  for (const PortraitSet& set : PortraitSets())
    for (const char* picture : set.pictures) pictures.push_back(picture);
  for (const char* picture : {"res/evx/talk_window.png", "res/evx/talk_window_ending.png", "data/evx/etc2.png",
                              "data/evx/etc2_ending.png", "data/evx/telop.png", "data/evx/dot_big.png",
                              "data/evx/dot_small.png", "data/evx/dot_small2.png", "data/evx/dot_kaede.png",
                              "data/evx/dot_ruri.png"})
    pictures.push_back(picture);
  return pictures;
}
