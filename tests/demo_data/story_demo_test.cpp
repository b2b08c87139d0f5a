// A new game on the demo set plays its prologue in the story scene and
// reaches the field: the whole program, from start-up, through the replay
// session.
#include <algorithm>
#include <string>
#include <vector>

#include "demo_data/demo_fixture.h"
#include "tools/demo_data/demo_events.h"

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
  const DemoFolder& demo = PackedDemo();
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());
  // Decide held through the logo, then pressed for one frame every 40
  // frames: the title's new game, the first slot, and each talk line.
  ReplayOptions options;
  options.frameLimit = 2000;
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
  EXPECT_TRUE(DemoEventBytes(2).empty());
}

}  // namespace
