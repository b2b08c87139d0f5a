// A new game on the demo set plays its prologue in the story scene and
// reaches the field: the whole program, from start-up, through the replay
// session.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "demo_data/demo_fixture.h"
#include "platform/graphics/pixels.h"
#include "tools/demo_data/demo_events.h"
#include "tools/demo_data/picture_writer.h"

namespace {

constexpr int kDecide = 0x10;

// The texts of one command's lines in a demo script, in order.
std::vector<std::string> ArgumentsOf(int event, const std::string& command) {
  const std::vector<uint8_t> bytes = DemoEventBytes(event);
  const std::string text(bytes.begin(), bytes.end());
  std::vector<std::string> found;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    const std::string line = text.substr(start, end - start);
    if (line.rfind(command + "\t", 0) == 0) found.push_back(line.substr(command.size() + 1));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return found;
}

TEST(StoryDemo, ANewGamePlaysThePrologueAndReachesTheField) {
  const DemoFolder demo(false);  // the new game writes its slot into a set of its own
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());
  // Decide held through the logo, then pressed for one frame every 40
  // frames: the title's new game, the first slot, and each talk line.
  ReplayOptions options;
  options.frameLimit = 2000;
  options.drawing = false;  // the trace and the state are read, no pixels
  options.input.Set(0, 3, {.padMask = kDecide, .keys = {}});
  for (int frame = 40; frame < options.frameLimit; frame += 40) options.input.Set(frame, frame, {.padMask = kDecide, .keys = {}});
  const ReplayResult result = RunReplay(options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Field));
  // The prologue (event 1, whose lines are checked below) is over; the
  // field's player control clears each frame's event request.
  EXPECT_EQ(Game().pendingEventId, 0);

  std::vector<std::string> loaded;
  for (const KitTraceEvent& e : kit_harness::TraceOf("KitLoadImage")) loaded.push_back(e.text);
  for (const std::string& picture : {std::string("res/evx/talk_window.png"), std::string("data/evx/etc2.png"),
                                     std::string("data/evx/telop.png")})
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), picture), loaded.end()) << picture;
  for (int k = 1; k <= 5; ++k) {
    const std::string picture = "data/evx/ojyou_" + std::to_string(k) + ".png";
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), picture), loaded.end()) << picture;
  }

  // The talk lines drawn at their places; the branch took the first
  // heroine's line.
  const std::vector<std::string> talk = ArgumentsOf(1, "talk_1");
  ASSERT_EQ(talk.size(), 4u);
  auto drawnAt = [](const std::string& text, double y) {
    for (const KitTraceEvent& e : kit_harness::TraceOf("KitDrawEdgedText"))
      if (e.text == text && e.args[0] == 120 && e.args[1] == y) return true;
    return false;
  };
  EXPECT_TRUE(drawnAt(talk[0], 550));
  EXPECT_TRUE(drawnAt(talk[1], 550));
  EXPECT_TRUE(drawnAt(ArgumentsOf(1, "talk_2").at(0), 600));
  EXPECT_FALSE(drawnAt(talk[2], 550)) << "the other heroine's line";
  EXPECT_TRUE(drawnAt(talk[3], 550));
  kit_harness::ClearTrace();
}

bool DecodePngFile(const std::string& path, KitPixels* out) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return !bytes.empty() && KitDecodePng(bytes.data(), bytes.size(), out);
}

// The prologue's telop: its strip (row 1 of the telop picture) over the
// black screen, once it has faded in, shows the strip's title letters,
// every white pixel of them where the picture has it.
TEST(StoryDemo, TheProloguesTelopShowsItsTitleOverBlack) {
  const DemoFolder demo(false);  // the new game writes its slot into a set of its own
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());
  kit_harness::TempDir captures;
  ReplayOptions options;
  options.frameLimit = 1400;
  options.input.Set(0, 3, {.padMask = kDecide, .keys = {}});
  for (int frame = 40; frame < options.frameLimit; frame += 40) options.input.Set(frame, frame, {.padMask = kDecide, .keys = {}});
  // Captures spread over the prologue: the trace tells which of them fell
  // in the telop's full-opacity part.
  for (int frame = 200; frame < options.frameLimit; frame += 20) options.captureFrames.push_back(frame);
  options.captureDir = captures.path();
  const ReplayResult result = RunReplay(options);
  ASSERT_EQ(result.capturesFailed, 0);

  int frame = 0, opaqueFrame = -1;
  for (const KitTraceEvent& e : kit_harness::Trace()) {
    if (e.op == "KitFlipScreen") ++frame;
    const bool strip = e.op == "KitDrawImageRect" && e.text == "data/evx/telop.png";
    if (strip && e.blendMode == 0 && frame >= 200 && frame % 20 == 0) {
      EXPECT_EQ(std::vector<double>(e.args.begin(), e.args.begin() + 6), (std::vector<double>{0, 270, 0, 0, 800, 42}));
      opaqueFrame = frame;
      break;
    }
  }
  kit_harness::ClearTrace();
  ASSERT_GE(opaqueFrame, 0) << "no captured frame shows the telop at full opacity";

  char name[32];
  std::snprintf(name, sizeof name, "frame_%05d.png", opaqueFrame);
  KitPixels screen;
  ASSERT_TRUE(DecodePngFile(captures.File(name), &screen)) << name;
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(WriteDemoPicture("data/evx/telop.png", &bytes, &error)) << error;
  KitPixels telop;
  ASSERT_TRUE(KitDecodePng(bytes.data(), bytes.size(), &telop)) << telop.error;
  // The title's letters, clear of the cell's number and name on the left.
  int letters = 0, shown = 0;
  for (int y = 2; y < 40; ++y) {
    for (int x = 100; x < 780; ++x) {
      if (telop.argb[size_t(y) * size_t(telop.width) + size_t(x)] != 0xFFFFFFFFu) continue;
      ++letters;
      shown += (screen.argb[size_t(270 + y) * size_t(screen.width) + size_t(x)] & 0xFFFFFF) == 0xFFFFFF;
    }
  }
  EXPECT_GE(letters, 200) << "the strip carries no title";
  EXPECT_EQ(shown, letters);
  // Black around the band.
  EXPECT_EQ(screen.argb[size_t(100) * size_t(screen.width) + 500] & 0xFFFFFF, 0u);
  EXPECT_EQ(screen.argb[size_t(400) * size_t(screen.width) + 900] & 0xFFFFFF, 0u);
}

TEST(StoryDemo, EveryDemoEventEndsAsItsKindDoes) {
  for (int event : {1, 3, 4}) {
    const std::vector<std::string> finish = ArgumentsOf(event, "finish");
    EXPECT_EQ(finish, std::vector<std::string>{"SCENE_FIELD"}) << event;
  }
  for (int event : {15, 140}) {
    EXPECT_EQ(ArgumentsOf(event, "SetScene"), std::vector<std::string>{"80"}) << event;
    const std::vector<uint8_t> bytes = DemoEventBytes(event);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_TRUE(text.ends_with("\r\nend\r\n")) << event;
  }
  // The talk area's event sets its own flag and ends in the field.
  EXPECT_EQ(ArgumentsOf(180, "SetEventFlg"), std::vector<std::string>{"180"});
  EXPECT_TRUE(ArgumentsOf(180, "SetScene").empty());
  const std::vector<uint8_t> talk = DemoEventBytes(180);
  EXPECT_TRUE(std::string(talk.begin(), talk.end()).ends_with("\r\nSetEventFlg\t180\r\nend\r\n"));
  // The doll-user's talk starts her fight and takes its talk area away; her
  // remains' event sets its flag.
  const std::vector<uint8_t> start = DemoEventBytes(196);
  EXPECT_EQ(ArgumentsOf(196, "enemy_state"), std::vector<std::string>{"87\t35"});
  EXPECT_TRUE(std::string(start.begin(), start.end()).ends_with("\r\nenemy_state\t87\t35\r\ndelete_event\t196\r\nend\r\n"));
  EXPECT_EQ(ArgumentsOf(194, "SetEventFlg"), std::vector<std::string>{"194"});
  const std::vector<uint8_t> remains = DemoEventBytes(194);
  EXPECT_TRUE(std::string(remains.begin(), remains.end()).ends_with("\r\nSetEventFlg\t194\r\nend\r\n"));
  EXPECT_TRUE(DemoEventBytes(2).empty());
  // A boss room's event brings its boss in, starts the boss, deletes
  // itself and ends in the field.
  const struct {
    int event;
    const char* create;
  } bosses[] = {
      {201, "\x90\x6c\x8c\x60\t62\t18\t\x8d\xb6"},  // 人形, facing left
      {203, "\x92\x77\xe5\x81\t52\t11"},               // 蜘蛛
  };
  for (const auto& b : bosses) {
    SCOPED_TRACE(b.event);
    EXPECT_EQ(ArgumentsOf(b.event, "create_enemy"), std::vector<std::string>{b.create});
    EXPECT_EQ(ArgumentsOf(b.event, "delete_event"), std::vector<std::string>{std::to_string(b.event)});
    EXPECT_TRUE(ArgumentsOf(b.event, "SetScene").empty());
    const std::vector<uint8_t> bytes = DemoEventBytes(b.event);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("\r\nset_start_boss\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\nend\r\n"));
  }
  // The late boss rooms' events bring their boss in and end in the field:
  // Akari speaks before the script starts her fight.
  EXPECT_EQ(ArgumentsOf(210, "create_enemy"), std::vector<std::string>{"\x93\x94\x97\xa2\t52\t14"});  // 灯里
  EXPECT_EQ(ArgumentsOf(210, "talk_1").size(), 2u);
  EXPECT_EQ(ArgumentsOf(210, "enemy_state"), std::vector<std::string>{"95\t35"});
  EXPECT_EQ(ArgumentsOf(211, "create_enemy"),
            std::vector<std::string>{"\x8d\xc5\x8f\x49\x90\x6c\x8c\x60\t52\t23\t\x8d\xb6"});  // 最終人形, left
  for (int event : {210, 211}) {
    const std::vector<uint8_t> bytes = DemoEventBytes(event);
    EXPECT_TRUE(std::string(bytes.begin(), bytes.end()).ends_with("\r\nend\r\n")) << event;
    EXPECT_TRUE(ArgumentsOf(event, "SetScene").empty()) << event;
  }
  // The beast bosses' rooms: the talk, the boss, the gauge, the talk area
  // gone and the event over.
  struct BeastEvent {
    int event;
    std::string enemy;
  };
  const BeastEvent beasts[] = {{202, "\x8a\x5e\t52\t18\t\x8d\xb6"},
                               {204, "\x8c\xcf\t49\t21\t\x8d\xb6"},
                               {205, "\x8e\xd6\t52\t16\t\x8d\xb6"}};
  for (const BeastEvent& b : beasts) {
    SCOPED_TRACE(b.event);
    EXPECT_EQ(ArgumentsOf(b.event, "create_enemy"), std::vector<std::string>{b.enemy});
    EXPECT_EQ(ArgumentsOf(b.event, "talk_1").size(), 1u);
    const std::vector<uint8_t> bytes = DemoEventBytes(b.event);
    EXPECT_TRUE(std::string(bytes.begin(), bytes.end())
                    .ends_with("\r\nset_start_boss\r\ndelete_event\t" + std::to_string(b.event) + "\r\nend\r\n"));
  }
  // The last area's rooms: each event brings its boss in and ends,
  // deleting itself; the field commands take the CP932 name, the cell and
  // the facing.
  struct LastAreaEvent {
    int event;
    std::string createEnemy;
    std::vector<std::string> enemyState;
  };
  const LastAreaEvent lastAreaBosses[] = {
      {206, "\x89\xbc\x96\xca\t52\t12", {}},
      {207, "\x8b\xf3\x89\xb9\t52\t19\t\x8d\xb6", {}},
      {208, "\x90\xe7\x8f\xbb\t58\t19\t\x8d\xb6", {"89\t35"}},
  };
  for (const LastAreaEvent& b : lastAreaBosses) {
    SCOPED_TRACE(b.event);
    EXPECT_EQ(ArgumentsOf(b.event, "create_enemy"), std::vector<std::string>{b.createEnemy});
    EXPECT_EQ(ArgumentsOf(b.event, "enemy_state"), b.enemyState);
    const std::vector<uint8_t> bytes = DemoEventBytes(b.event);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_TRUE(text.ends_with("\r\ndelete_event\t" + std::to_string(b.event) + "\r\nend\r\n"));
    // Chiaki speaks after it comes in, and the fight starts after the talk.
    if (!b.enemyState.empty()) {
      EXPECT_LT(text.find("create_enemy"), text.rfind("key_wait"));
      EXPECT_LT(text.rfind("key_wait"), text.find("enemy_state"));
    }
  }
}

}  // namespace
