// The road of a game as the whole program runs it from start-up: logo, title,
// save slots, then a new game into the story scene, or a loaded slot into
// area select and on to the field; and the achievements list from the title
// and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game_folder.h"
#include "core/game_state.h"
#include "core/scene_id.h"
#include "platform/harness/harness.h"
#include "tools/replay/replay_session.h"

namespace {

constexpr int kDecide = 0x10;
constexpr int kCancel = 0x20;
constexpr int kDown = 0x1;

// A throw-away game folder made the current directory, with 1x1 pictures
// under the names the start-up and the logo need.
class GameDir : public GameFolder {
 public:
  GameDir() { WriteStartPictures(); }
};

// Frames (flips before the call) in which a picture of that path was loaded.
std::vector<int> LoadFrames(const std::string& path) {
  std::vector<int> frames;
  int flips = 0;
  for (const KitTraceEvent& event : kit_harness::Trace()) {
    if (event.op == "KitLoadImage" && event.text == path) frames.push_back(flips);
    if (event.op == "KitFlipScreen") ++flips;
  }
  return frames;
}

constexpr char kTitlePicture[] = "res/gsx/system/wall_01.png";
constexpr char kSlotsPicture[] = "res/gsx/system/DataSelectBase_new.png";
constexpr char kAreaPicture[] = "res/gsx/system/area_base_01.png";
constexpr char kListPicture[] = "patch1/gsx/execute_check.png";

// Decide held over the first frames skips the logo; the title takes input
// once its fade-in is over. Each later press is one frame long, far enough
// apart for every fade between them.
ReplayOptions Presses(std::initializer_list<std::pair<int, int>> presses, int frames) {
  ReplayOptions options;
  options.frameLimit = frames;
  options.input.Set(0, 3, {.padMask = kDecide, .keys = {}});
  for (const auto& [frame, mask] : presses) options.input.Set(frame, frame, {.padMask = mask, .keys = {}});
  return options;
}

TEST(GameFlow, NewGameFromStartUpReachesTheOpeningEvent) {
  GameDir dir;
  const ReplayResult result = RunReplay(Presses({{40, kDecide}, {120, kDecide}, {160, kDecide}}, 240));
  EXPECT_EQ(result.status, 0);
  const std::vector<int> title = LoadFrames(kTitlePicture);
  const std::vector<int> slots = LoadFrames(kSlotsPicture);
  ASSERT_EQ(title.size(), 1u);
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_LT(title[0], 40);
  EXPECT_GT(slots[0], 40);
  EXPECT_LT(slots[0], 120 - 25);
  // The screen wrote the three empty slots it did not find.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(dir.Read("save/save" + std::to_string(n) + ".dat").size(), 2048u);

  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Event));
  EXPECT_EQ(Game().pendingEventId, 1);
  EXPECT_EQ(Game().character, 1);
  EXPECT_EQ(Game().currentSaveSlot, 1);
}

TEST(GameFlow, LoadedSlotReachesAreaSelectAndThenTheField) {
  GameDir dir;
  std::vector<uint8_t> slot(2048, 0);
  slot[99] = 1;     // the first heroine
  slot[1237] = 6;   // last played in area 6, stage 3
  slot[1238] = 3;
  slot[1249] = 7;   // max HP 7, HP 2
  slot[1250] = 2;
  slot[1251] = 9;   // max MP 9, MP 0
  slot[1252] = 0;
  dir.Write("save/save2.dat", slot);
  const ReplayResult result = RunReplay(Presses(
      {{40, kDecide}, {100, kDown}, {120, kDecide}, {160, kDecide}, {240, kDecide}}, 300));
  EXPECT_EQ(result.status, 0);
  const std::vector<int> area = LoadFrames(kAreaPicture);
  ASSERT_EQ(area.size(), 1u);
  EXPECT_GT(area[0], 160);
  EXPECT_LT(area[0], 240 - 25);

  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Field));
  EXPECT_EQ(Game().currentSaveSlot, 2);
  EXPECT_EQ(Game().areaId, 2) << "area select opens on area 2";
  EXPECT_EQ(Game().stageId, 1);
  EXPECT_EQ(Game().entryDoor, 1);
  EXPECT_EQ(Game().hp, 7);
  EXPECT_EQ(Game().mp, 9);
}

TEST(GameFlow, AchievementsListOpensFromTheTitleAndCancelGoesBack) {
  GameDir dir;
  // Title rows: down twice to the list, decide; cancel there.
  const ReplayResult result =
      RunReplay(Presses({{40, kDown}, {60, kDown}, {80, kDecide}, {160, kCancel}}, 230));
  EXPECT_EQ(result.status, 0);
  const std::vector<int> list = LoadFrames(kListPicture);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_GT(list[0], 80);
  EXPECT_LT(list[0], 160 - 25);
  const std::vector<int> title = LoadFrames(kTitlePicture);
  ASSERT_EQ(title.size(), 2u);
  EXPECT_GT(title[1], 160);
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Title));
}

}  // namespace
