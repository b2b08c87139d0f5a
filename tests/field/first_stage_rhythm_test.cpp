// Stage 1-1 of the demo set walked as a new player walks it: right held
// and the jump pressed on a steady rhythm, whatever its period, gets past
// every step, gap and platform to the right wall, takes no hit and opens
// no talk area on the way; back from the wall, up at a gallery ladder
// climbs it into the area over its top, which asks for its scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/field_fixture.h"
#include "core/input_mapping.h"
#include "tools/demo_data/demo_events.h"
#include "tools/demo_data/demo_gallery.h"
#include "tools/demo_data/demo_stages.h"

namespace {

constexpr int kRight = 0x4, kLeft = 0x2, kUp = 0x8, kJump = 0x20;
constexpr uint8_t kTalkMode = 3;  // OverlayMode::Talk: a field event runs
// Against the right wall (column 79, x 3160) the player's x is 3145.
constexpr float kAtTheWall = 3145.0f;
// Past the last platform (columns 44-46) no jump lifts the player's head
// over the ladders' tops (row 35) and the areas over them.
constexpr float kGalleryFrom = 55 * 40.0f;
constexpr float kLadderTop = 35 * 40.0f;

struct RhythmWalk {
  float furthest = 0.0f;
  float highestTopAtTheGallery = 1e9f;  // the least top of her box there
  int hitPointsLost = 0;
  int framesOfEvents = 0;               // frames in talk mode
  int framesAtTheWall = 0;
  std::vector<int> sceneRequests;
};

class FirstStage {
 public:
  FirstStage() {
    f_.game().hp = f_.game().maxHp = 4;
    f_.game().stageId = 1;
    f_.WriteStageBytes(DemoStageBytes(1, 1));
    for (const DemoGalleryRow& row : DemoGalleryRows())
      f_.folder().Write("patch1/evx/" + std::to_string(row.event) + ".txt", DemoEventBytes(row.event));
    f_.StartField();
  }
  FieldFixture& fixture() { return f_; }
  // One frame with the pad mask; `each` sees the field before it.
  template <typename Each>
  void Frame(int mask, Each each) {
    f_.RunFrames(1, [&](int, SceneField& s) {
      each(s);
      Game().inputMask = mask;
      MapButtonsToActions(mask);
    });
  }

 private:
  FieldFixture f_;
};

// Right held for `frames` frames, the jump held for the first `held` frames
// of every `period`.
RhythmWalk WalkOnARhythm(FirstStage& stage, int period, int held, int frames) {
  RhythmWalk walk;
  int lastHp = stage.fixture().game().hp;
  for (int frame = 0; frame < frames && stage.fixture().sceneRequests.empty(); ++frame) {
    stage.Frame(kRight | (frame % period < held ? kJump : 0), [&](SceneField& s) {
      const Player& p = s.player;
      walk.hitPointsLost += std::max(0, lastHp - int(p.hp));
      lastHp = p.hp;
      walk.furthest = std::max(walk.furthest, p.x);
      if (p.x >= kGalleryFrom)
        walk.highestTopAtTheGallery = std::min(walk.highestTopAtTheGallery, float(p.GetHitRect().top));
      walk.framesOfEvents += s.overlayMode == kTalkMode;
      walk.framesAtTheWall += p.x == kAtTheWall;
    });
  }
  walk.sceneRequests = stage.fixture().sceneRequests;
  return walk;
}

TEST(FirstStageRhythm, RightHeldAndAnySteadyJumpRhythmReachesTheWallUnhurtPastEveryTalkArea) {
  const struct {
    int period, held;
  } rhythms[] = {
      {12, 10}, {20, 3}, {25, 23}, {30, 16}, {37, 35}, {45, 3}, {60, 16}, {75, 73}, {90, 16}, {120, 60},
  };
  for (const auto& r : rhythms) {
    SCOPED_TRACE(testing::Message() << "a jump of " << r.held << " frames every " << r.period);
    FirstStage stage;
    const RhythmWalk walk = WalkOnARhythm(stage, r.period, r.held, 900);
    EXPECT_EQ(walk.furthest, kAtTheWall) << "stopped short of the right wall";
    EXPECT_GT(walk.framesAtTheWall, 0);
    EXPECT_EQ(walk.hitPointsLost, 0);
    EXPECT_EQ(walk.framesOfEvents, 0) << "a talk area opened on the way";
    EXPECT_TRUE(walk.sceneRequests.empty());
    EXPECT_GT(walk.highestTopAtTheGallery, kLadderTop) << "a jump reached over a ladder's top";
  }
}

// From the wall, left to the ladder's column, then up held: she climbs to
// the top, steps into the area and its event asks for the scene. The
// ladders stand on flat floor, so the frames back from the wall give the
// place: 5 px a frame.
TEST(FirstStageRhythm, BackFromTheWallUpAtEachGalleryLadderClimbsIntoItsAreaAndAsksForItsScene) {
  for (const DemoGalleryRow& row : DemoGalleryRows()) {
    if (!row.overLadder) continue;
    SCOPED_TRACE(testing::Message() << "column " << row.column);
    FirstStage stage;
    WalkOnARhythm(stage, 30, 16, 900);
    const float middle = row.column * 40.0f + 20.0f;
    const int back = static_cast<int>((kAtTheWall - middle) / 5.0f);
    float x = 0.0f;
    for (int frame = 0; frame < back; ++frame) stage.Frame(kLeft, [](SceneField&) {});
    stage.Frame(0, [&](SceneField& s) { x = s.player.x; });
    EXPECT_NEAR(x, middle, 5.0f);
    for (int frame = 0; frame < 240 && stage.fixture().sceneRequests.empty(); ++frame)
      stage.Frame(kUp, [](SceneField&) {});
    EXPECT_EQ(stage.fixture().sceneRequests, std::vector<int>{row.scene});
  }
}

}  // namespace
