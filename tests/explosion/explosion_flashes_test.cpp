// The flashes, streaks, cut-in, magic circle, movie overlays, captions and
// story-scene sprites: what each draws and when it ends.
#include <cmath>
#include <filesystem>
#include <list>
#include <memory>

#include "core/scene_id.h"
#include "effect_trace.h"
#include "platform/kit_graphics.h"
#include "platform/kit_test_control.h"
#include "tools/demo_data/movies.h"

namespace {

using ExplosionFlashes = EffectTest;

// The last number of a row is the call count. Type 81 appears twice because its life follows its
// param: 0 gives 1 call and 7 gives 8. Several rows are traced call by call in later tests, such
// as 82 with 17 and 209 with 99.
constexpr Lifetime kLifetimes[] = {
    {38, 0, 0, 35},  {42, 0, 0, 17},   {82, 0, 0, 17},   {203, 0, 0, 17},  {205, 0, 0, 17}, {243, 0, 0, 17},
    {52, 0, 100, 140}, {53, 0, 0, 201}, {201, 0, 0, 201}, {62, 0, 0, 101}, {202, 0, 0, 101}, {68, 0, 0, 18},
    {81, 0, 0, 1},   {81, 7, 0, 8},    {191, 0, 0, 19},  {192, 1, 100, 23}, {204, 3, 0, 51}, {209, 0, 0, 99},
};

// The draw state is read after the effect's last call, so an effect that restores blending in its
// earlier calls but not in its final one still fails.
TEST_F(ExplosionFlashes, EachTypeEndsAfterItsNumberOfRunningCallsAndLeavesBlendingOff) {
  for (const Lifetime& l : kLifetimes) {
    SCOPED_TRACE(::testing::Message() << "type " << l.type << " param " << l.param);
    Explosion& effect = Spawn(l.type, 300.0f, 300.0f, 0.0f, 0.0f, l.param, l.variant);
    EXPECT_EQ(CallsUntilDead(*this, effect), l.calls);
    int mode = -1, param = -1, red = -1, green = -1, blue = -1;
    KitCurrentDrawState(&mode, &param, &red, &green, &blue);
    EXPECT_TRUE(mode == 0 || (mode == kAlpha && param == 255)) << mode << " " << param;
    EXPECT_EQ(red + green + blue, 3 * 255);
    // The field is shared by all rows, so leftovers of one effect must not run or draw during the
    // next. This also destroys the object behind the effect reference.
    field().explosions.Clear();
  }
}

struct RectDraw {
  KitColor colour;
  int blendMode, blendParam;
};

// Only rectangles that cover exactly 1024 by 768 from the origin are kept, in draw order, so
// callers may rely on the index. Each entry carries the blending that was active when it was
// drawn.
std::vector<RectDraw> ScreenRects(const std::vector<KitTraceEvent>& events) {
  std::vector<RectDraw> rects;
  for (const KitTraceEvent& e : events)
    if (e.op == "KitDrawRectangle" && e.args[0] == 0 && e.args[1] == 0 && e.args[2] == 1024 && e.args[3] == 768)
      rects.push_back({KitColor(e.args[4]), e.blendMode, e.blendParam});
  return rects;
}

TEST_F(ExplosionFlashes, TheRedFlashFadesThroughItsSeventeenFramesOnceAlphaAndTwiceAdditive) {
  Explosion& flash = Spawn(82, 0.0f, 0.0f);
  for (int call = 0; call < 17; ++call) {
    Frame();
    const auto rects = ScreenRects(LastTrace());
    ASSERT_EQ(rects.size(), 3u);
    // The flash draws before it steps, so call 0 shows 160, 128 and 128. The halving is in
    // integers: frame 15 gives 128 - 7 = 121. The alpha layer reaches 0 at frame 165, while the
    // additive ones still have 8 left at frame 240, the last call.
    const int frame = 15 * call;
    for (const RectDraw& r : rects) EXPECT_EQ(r.colour, KitMakeColor(255, 96, 96));
    EXPECT_EQ(rects[0].blendMode, kAlpha);
    EXPECT_EQ(rects[0].blendParam, std::max(0, 160 - frame));
    EXPECT_EQ(rects[1].blendMode, kAdd);
    EXPECT_EQ(rects[1].blendParam, 128 - frame / 2);
    EXPECT_EQ(rects[2].blendParam, 128 - frame / 2);
    EXPECT_EQ(flash.dead, call == 16 ? 1 : 0);
  }
}

TEST_F(ExplosionFlashes, TheBlueFlashHoldsUnderAWindowButTheSceneFreeOnesFadeRegardless) {
  field().overlayMode = 1;
  // The held flash is spawned first and so drawn first, which is what makes rects[0] its rectangle
  // in the loop below.
  Explosion& held = Spawn(42, 0.0f, 0.0f);
  Explosion& free3 = Spawn(203, 0.0f, 0.0f);
  Explosion& free5 = Spawn(205, 0.0f, 0.0f);
  for (int call = 1; call <= 17; ++call) {
    Frame();
    const auto rects = ScreenRects(LastTrace());
    ASSERT_GE(rects.size(), 3u);
    EXPECT_EQ(rects[0].colour, KitMakeColor(96, 96, 255));
    EXPECT_EQ(rects[0].blendParam, 255) << "the held flash stays at full strength";
  }
  // Frame 0 after 17 walks shows that the window stopped the count itself and not just the fade,
  // while the other two used up their whole life in the same walks.
  EXPECT_EQ(held.frame, 0);
  EXPECT_EQ(held.dead, 0);
  EXPECT_EQ(free3.dead, 1);
  EXPECT_EQ(free5.dead, 1);
}

TEST_F(ExplosionFlashes, TheCutInStepsOnEveryCallOutsideTheFieldAndOnlyWhileRunningInIt) {
  // Outside the field: each call a step, pictures 10 to 27 (26 and 27 hold
  // none), 18 steps.
  Game().nextSceneId = ToInt(SceneId::Execute);
  std::list<std::unique_ptr<Explosion>> list;
  list.push_back(std::make_unique<Explosion>(static_cast<SceneBase*>(nullptr), 68, 512.0f, 384.0f, 0.0f, 0.0f, 0, 0, 0, 0));
  Explosion& cutIn = *list.back();
  for (int call = 0; call < 18; ++call) {
    const auto draws = SceneFreeWalk(list);
    if (call >= 16) {
      EXPECT_TRUE(draws.empty()) << "call " << call;
    } else {
      ASSERT_EQ(draws.size(), 1u);
      EXPECT_EQ(draws[0].image, kParticleSheetBase + 10 + call);
      EXPECT_EQ(draws[0].width, 732);
      EXPECT_EQ(draws[0].x, 512);
      EXPECT_EQ(draws[0].blendMode, kAdd);
      // The last picture, at call 15, is drawn with 196 - 150 = 46, so the cut-in vanishes before
      // its fade reaches 0. The two empty steps that follow still count towards its life.
      EXPECT_EQ(draws[0].blendParam, std::max(0, 196 - 10 * call));
    }
    EXPECT_EQ(cutIn.dead, call == 17 ? 1 : 0);
  }
  // In the field under a window it does not step.
  Game().nextSceneId = ToInt(SceneId::Field);
  field().overlayMode = 1;
  // The scene id has to be back at Field and the window open before this spawn; the same type
  // would otherwise step on each call, as it did above.
  Explosion& held = Spawn(68, 512.0f, 384.0f);
  for (int call = 0; call < 5; ++call) Frame();
  EXPECT_EQ(held.frame, 0);
}

TEST_F(ExplosionFlashes, AWindStreakStartedOffScreenIsDrawnOnlyInsideTheWindowButTravelsFromTheStart) {
  // rising speed 2 + vx 0 -> 2, scale 1.0, alpha 100
  KitTestQueueRandom({5, 2, 20});
  Explosion& wind = Spawn(44, -40.0f, 300.0f, 0.0f, 0.0f, 120, 0);
  int drawnFrom = -1;
  for (int call = 1; call <= 100 && wind.dead == 0; ++call) {
    const auto draws = Frame();
    // The cast drops the fraction towards zero, and 0 itself counts as outside. After 20 calls x
    // is exactly 0 and nothing is drawn; the next call brings it to 2.
    const int sx = static_cast<int>(wind.x);
    if (sx <= 0) {
      EXPECT_TRUE(draws.empty()) << "call " << call;
    }
    if (!draws.empty() && drawnFrom < 0) drawnFrom = call;
    if (!draws.empty()) {
      EXPECT_EQ(draws[0].image, kEffectSheetBase + 54);
      EXPECT_EQ(draws[0].blendParam, 100);
      EXPECT_DOUBLE_EQ(draws[0].scale, 1.0);
    }
  }
  EXPECT_EQ(drawnFrom, 21) << "x = -40 + 2 n passes 0 on the 21st call";
  EXPECT_EQ(wind.dead, 1);
  // The streak uses vx to add up the distance covered. At 2 px a call it first exceeds the param
  // of 120 on call 61, with 122. Counting from the screen edge instead would have let it run 20
  // calls longer.
  EXPECT_FLOAT_EQ(wind.vx, 122.0f) << "the distance counts from the start";
}

// The extra call means that a param of 0 still gives a circle that runs for one frame instead of
// none.
TEST_F(ExplosionFlashes, TheMagicCircleLivesParamPlusOneRunningFrames) {
  for (int32_t param : {0, 3, 20}) {
    SCOPED_TRACE(param);
    Explosion& circle = Spawn(81, 300.0f, 300.0f, 0.0f, 0.0f, param);
    EXPECT_EQ(CallsUntilDead(*this, circle), param + 1);
    field().explosions.Clear();
  }
}

TEST_F(ExplosionFlashes, TheEmotionIconShowsTheBubbleThenItsRowInFourSteps) {
  struct Case {
    int32_t param;
    int columns[4];
  };
  // The param picks the row, and the columns are the left edges of 40 px cells. Row 4 goes back to
  // its second cell at the end, and row 6 swings between its first two.
  const Case cases[] = {{0, {0, 40, 80, 120}}, {4, {0, 40, 80, 40}}, {6, {0, 40, 0, 40}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    std::list<std::unique_ptr<Explosion>> list;
    list.push_back(std::make_unique<Explosion>(static_cast<SceneBase*>(nullptr), 204, 200.0f, 100.0f, 0.0f, 0.0f,
                                               c.param, 0, 0, 0));
    for (int frame = 0; frame <= 50; ++frame) {
      const auto draws = SceneFreeWalk(list);
      ASSERT_EQ(draws.size(), 1u);
      if (frame < 10) {
        EXPECT_EQ(draws[0].srcX, 0);
        EXPECT_EQ(draws[0].srcY, 280);
      } else {
        // Frames 10 to 19 use entry 0, 20 to 29 entry 1 and 30 to 39 entry 2. From 40 on it is
        // entry 3; frame 50 would compute 4, which the min keeps inside the array.
        EXPECT_EQ(draws[0].srcX, c.columns[std::min(frame / 10 - 1, 3)]) << "frame " << frame;
        EXPECT_EQ(draws[0].srcY, 40 * c.param);
      }
      EXPECT_EQ(draws[0].x, 200);
    }
    EXPECT_EQ(list.back()->dead, 1);
  }
}

TEST_F(ExplosionFlashes, TheRisingGhostLivesNinetyEightCallsAndTheRunnerRunsOffToTheRight) {
  std::list<std::unique_ptr<Explosion>> list;
  list.push_back(std::make_unique<Explosion>(static_cast<SceneBase*>(nullptr), 209, 300.0f, 300.0f, 0.0f, 0.0f, 0, 0, 0, 0));
  int calls = 0;
  while (list.back()->dead == 0 && calls < 200) {
    const auto draws = SceneFreeWalk(list);
    ASSERT_EQ(draws.size(), 5u);
    // The picture follows a cycle of nine calls: four with the cell at 360, then five with the one
    // at 540.
    EXPECT_EQ(draws[0].srcX, calls % 9 < 4 ? 360 : 540) << "call " << calls;
    ++calls;
  }
  // 1.0 less 0.01 a call reaches 0.02 after 98 calls in exact arithmetic;
  // in single precision it is still above after 98, so the ghost draws once
  // more.
  EXPECT_EQ(calls, 99);

  // The runner's sheet (14 or 8), its start angle and speed 5 + 2.
  KitTestQueueRandom({1, 0, 2});
  // The ghost has to go first, or the five draws expected below would not be the runner's alone.
  list.clear();
  list.push_back(std::make_unique<Explosion>(static_cast<SceneBase*>(nullptr), 208, 1000.0f, 300.0f, 0.0f, 0.0f, 0, 0, 0, 0));
  const auto draws = SceneFreeWalk(list);
  ASSERT_EQ(draws.size(), 5u);
  EXPECT_EQ(draws[0].image, kEnemySpriteBase + 8);
  EXPECT_FLOAT_EQ(list.back()->x, 1007.0f);
  // The walk just checked was already the first call. After 71 calls x is 1000 + 497 = 1497, still
  // short of 1500; the 72nd gives 1504 and ends the runner.
  calls = 1;
  while (list.back()->dead == 0 && calls < 200) {
    SceneFreeWalk(list);
    ++calls;
  }
  EXPECT_EQ(calls, 72) << "past 1500 at 7 px a call";
}

TEST_F(ExplosionFlashes, ThePlayerAuraDrawsTheBodyThreeTimesItsSizeAtThePlayer) {
  field().player.x = 400.0f;
  field().player.y = 300.0f;
  field().player.facing = 1;
  // The aura is spawned at the origin on purpose for the checks below: positions near (400, 300)
  // can come only from the player.
  Explosion& aura = Spawn(38, 0.0f, 0.0f);
  for (int frame = 0; frame < 35; ++frame) {
    const auto draws = Frame();
    ASSERT_EQ(draws.size(), 2u);
    // Six frames go to a pose, four poses to a row of the sheet. Frame 27 is pose 4, which is cell
    // (0, 108) with a drop of 2, so y is 287. The last pose gets five frames, 30 to 34.
    const int pose = frame / 6;
    constexpr int kDrop[6] = {4, 5, 0, 1, 2, 3};
    for (const EffectDraw& d : draws) {
      EXPECT_EQ(d.image, kPlayerSpriteBase + 16);
      EXPECT_EQ(d.srcX, 120 * (pose % 4));
      EXPECT_EQ(d.srcY, 108 * (pose / 4));
      EXPECT_EQ(d.x, 400);
      EXPECT_EQ(d.y, 300 - 15 + kDrop[pose]);
      EXPECT_DOUBLE_EQ(d.scale, 3.0);
      EXPECT_EQ(d.mirror, 1);
      EXPECT_EQ(d.blendMode, kAdd);
    }
  }
  EXPECT_EQ(aura.dead, 1);
}

// ---- Movies ----

class MovieEffects : public EffectTest {
 public:
  void SetUp() override {
    EffectTest::SetUp();
    DemoMovieSpec spec;
    spec.width = 64;
    spec.height = 48;
    spec.fps = 30;
    spec.frames = 6;  // 200 ms: 12 game frames
    std::vector<uint8_t> bytes;
    std::string error;
    // A failed assertion ends the set-up at once, so no broken file is written or loaded after it.
    ASSERT_TRUE(EncodeDemoMovieFile(spec, &bytes, &error)) << error;
    const std::string path = (std::filesystem::path(fixture_->folder().path()) / "m.avi").string();
    // Binary mode matters on Windows, where text mode would alter newline bytes inside the movie.
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    for (int i = 0; i < 4; ++i) {
      // The same file is loaded four times to get four handles that can be playing or stopped
      // independently. They fill slots 3 to 6 of the table, so slot n is movies_[n - 3].
      movies_[i] = KitLoadImage(path.c_str());
      ASSERT_GT(movies_[i], 0);
      Game().moviePictures[3 + i] = movies_[i];
    }
  }
  void TearDown() override {
    // The slots are emptied before the base class tears down, so the table does not keep handles
    // from this test.
    for (int i = 0; i < 4; ++i) Game().moviePictures[3 + i] = 0;
    EffectTest::TearDown();
  }
  // The calls come back in trace order, which lets the tests check that the rewind precedes the
  // start.
  static std::vector<KitTraceEvent> MovieCalls() {
    std::vector<KitTraceEvent> calls;
    for (const KitTraceEvent& e : kit_harness::Trace())
      if (e.op == "KitSeekMovie" || e.op == "KitStartMovie") calls.push_back(e);
    return calls;
  }
  static std::vector<KitTraceEvent> MovieDraws() {
    std::vector<KitTraceEvent> draws;
    for (const KitTraceEvent& e : kit_harness::Trace())
      if (e.op == "KitDrawImageRotated") draws.push_back(e);
    return draws;
  }
  KitHandle movies_[4] = {};
};

TEST_F(MovieEffects, TheMovieOverlayRewindsStartsDrawsWhileRunningAndEndsWhenItStops) {
  // The param 3 is the table slot, the variant 1 mirrors the picture and 150 is the scale in
  // percent. The overlay moves 1 px a call, so its draw in the second frame is at 402.
  Explosion& overlay = Spawn(183, 400.0f, 300.0f, 1.0f, 0.0f, 3, 1, 150);
  kit_harness::ClearTrace();
  fixture_->RunFrames(1);
  auto calls = MovieCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].op, "KitSeekMovie");
  EXPECT_EQ(calls[0].args[0], movies_[0]);
  EXPECT_EQ(calls[0].args[1], 0);
  kit_harness::ClearTrace();
  fixture_->RunFrames(1);
  calls = MovieCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].op, "KitStartMovie");
  EXPECT_EQ(calls[0].args[1], 1);
  auto draws = MovieDraws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].args[0], 402) << "moved before the draw";
  EXPECT_DOUBLE_EQ(draws[0].args[2], 1.5);
  EXPECT_EQ(draws[0].args[6], 1) << "mirrored";
  EXPECT_EQ(draws[0].blendMode, kAdd);
  // Under a window: no draw, no step.
  field().overlayMode = 1;
  kit_harness::ClearTrace();
  fixture_->RunFrames(3);
  EXPECT_TRUE(MovieDraws().empty());
  EXPECT_EQ(overlay.frame, 2);
  field().overlayMode = 0;
  // The count resumes at 2 because the three frames under the window did not advance the overlay.
  // The limit of 200 is far above the movie's 12 game frames, so reaching it means the overlay
  // never noticed the end.
  int calls_ = 2;
  while (overlay.dead == 0 && calls_ < 200) {
    fixture_->RunFrames(1);
    ++calls_;
  }
  EXPECT_LT(calls_, 200);
  EXPECT_EQ(KitGetMovieState(movies_[0]), 0);
}

TEST_F(MovieEffects, AMovieIndexOutsideTheTableDrawsNothingAndEndsOnFrameTwo) {
  Explosion& overlay = Spawn(183, 400.0f, 300.0f, 0.0f, 0.0f, 25, 0, 100);
  kit_harness::ClearTrace();
  fixture_->RunFrames(1);
  EXPECT_EQ(overlay.dead, 0);
  fixture_->RunFrames(1);
  EXPECT_EQ(overlay.dead, 1);
  EXPECT_EQ(overlay.frame, 2);
  EXPECT_TRUE(MovieCalls().empty());
  EXPECT_TRUE(MovieDraws().empty());
  // This type ends on its very first frame, where type 183 needs two; the next test shows it doing
  // its rewind and start within one call.
  Explosion& beyond = Spawn(184, 400.0f, 300.0f, 0.0f, 0.0f, 18, 0, 100);
  fixture_->RunFrames(1);
  EXPECT_EQ(beyond.dead, 1);
}

TEST_F(MovieEffects, TheSecondOverlayTakesTheFirstFreeOfFourMoviesOrTheFirstAgainWhenAllPlay) {
  struct Case {
    int playing;  // movies 3.. already playing
    int chosen;
  };
  for (const Case c : {Case{0, 3}, Case{2, 5}, Case{4, 3}}) {
    SCOPED_TRACE(c.playing);
    // All four are rewound, and the first c.playing of them are started before the overlay runs,
    // because it chooses in its first frame. With two playing, slots 3 and 4 are busy and it takes
    // 5.
    for (int i = 0; i < 4; ++i) {
      KitSeekMovie(movies_[i], 0);
      if (i < c.playing) {
        KitStartMovie(movies_[i], 1);
      }
    }
    Explosion& overlay = Spawn(184, 400.0f, 300.0f, 0.0f, 0.0f, 3, 0, 100);
    kit_harness::ClearTrace();
    fixture_->RunFrames(1);
    // The overlay writes the slot it chose back into param. With all four playing, it returns to
    // the slot it was given and restarts that movie.
    EXPECT_EQ(overlay.param, c.chosen);
    const auto calls = MovieCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "KitSeekMovie");
    EXPECT_EQ(calls[0].args[0], movies_[c.chosen - 3]);
    EXPECT_EQ(calls[1].op, "KitStartMovie");
    EXPECT_EQ(overlay.dead, 0);
    field().explosions.Clear();
    // Let every movie run out.
    fixture_->RunFrames(30);
  }
}

}  // namespace
