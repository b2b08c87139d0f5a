// Front effects: lifetimes, the caption's delay, the flash frames, the
// stage-name rows, the weather and the wave banner, and freezing under an
// open window.
#include <vector>

#include "field/effects/explosions/explosion_type.h"
#include "field/effects/front/front_effect.h"
#include "pickups/pickup_trace.h"
#include "platform/kit_test_control.h"

namespace {

// Drives front effects by hand: a test spawns one into the field's list, calls its Update once per
// frame, and checks the effect's own fields against the draws that update left in the kit trace.
// Effects are held by pointer, so the reference from Spawn stays good while the list grows. Only
// the effect passed in is updated, which is why an emitter's particles can be inspected exactly as
// they were spawned.
class FrontEffectTest : public FieldObjectTest {
 public:
  // Relies on the field appending the new effect at the back of its list; the arguments left out
  // are zero, and several tests depend on a, b and param starting there.
  FrontEffect& Spawn(int16_t type, float x = 0, float y = 0, float a = 0, float b = 0, int32_t param = 0) {
    field().SpawnFrontEffect(type, x, y, a, b, param, nullptr);
    return *field().frontEffects.back();
  }
  // The trace is cleared first, so the result holds the draws of this one update. TracedDraws
  // drops stretched images, so an empty result says nothing about those.
  std::vector<TracedDraw> Run(FrontEffect& e) {
    kit_harness::ClearTrace();
    e.Update(&field());
    return TracedDraws();
  }
  // Running updates until the dead flag; -1 past the limit.
  int UpdatesUntilDead(FrontEffect& e, int limit = 2000) {
    // Counts from 1, so the result includes the update that raised the flag. The limit of 2000
    // lies far above the longest finite lifetime expected here, 356.
    for (int n = 1; n <= limit; ++n) {
      e.Update(&field());
      if (e.dead != 0) return n;
    }
    return -1;
  }
};

TEST_F(FrontEffectTest, LifetimesByType) {
  struct Case {
    int16_t type;
    int updates;  // -1: never ends
  } cases[] = {
      {1, 26},  {2, 26},  {3, 77},  {4, 86},   {5, 86},   {6, 86},  {10, 86}, {11, 86},  {7, 7},  {8, 356},
      {21, 276}, {17, 276}, {18, 101}, {9, 347}, {19, 283}, {12, -1}, {13, -1}, {14, -1}, {20, -1}, {99, -1},
  };
  for (const Case& c : cases) {
    FrontEffect& e = Spawn(c.type);
    EXPECT_EQ(UpdatesUntilDead(e), c.updates) << c.type;
    // Types that do not end by themselves would otherwise stay live in the field beside the later
    // cases.
    e.dead = 1;
  }
}

TEST_F(FrontEffectTest, TheSkillCaptionWaitsTwentyFramesBeforeAgeing) {
  FrontEffect& caption = Spawn(3, 80, 670, 0, 0, 2);
  // While waiting, the effect counts a from 0 up to 20 and leaves frame alone; the 21st update is
  // the first to age it.
  for (int i = 0; i < 20; ++i) caption.Update(&field());
  EXPECT_EQ(caption.frame, 0);
  EXPECT_EQ(caption.a, 20.0f);
  std::vector<TracedDraw> draws = Run(caption);
  EXPECT_EQ(caption.frame, 1);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].image, kUiSheetBase + 24);
  EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y, draws[0].srcX, draws[0].srcY, draws[0].width}),
            std::vector<int>({80, 670, 0, 68, 256}));
  EXPECT_EQ(draws[0].blendParam, 255);
  // The second character's captions come from the next column.
  Game().character = 2;
  EXPECT_EQ(Run(caption)[0].srcX, 256);
}

TEST_F(FrontEffectTest, TheWhiteFlashShowsOnFramesZeroThreeAndSix) {
  FrontEffect& flash = Spawn(7);
  std::vector<int> shown;
  for (int update = 0; update < 7; ++update) {
    // Read before Run, because the update advances frame after choosing whether to draw; reading
    // it later would give 1, 4 and 7.
    const int frame = flash.frame;
    for (const TracedDraw& d : Run(flash)) {
      if (d.op != "KitDrawRectangle") continue;
      EXPECT_EQ(std::vector<int>({d.x, d.y, d.x2, d.y2, d.blendMode, d.blendParam}),
                std::vector<int>({0, 0, 1024, 768, kAlpha, 196}));
      shown.push_back(frame);
    }
    // The flag goes up in the same update that brings frame to 7, so the last flash, on frame 6,
    // is still drawn.
    EXPECT_EQ(flash.dead, flash.frame == 7 ? 1 : 0);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 3, 6}));
}

TEST_F(FrontEffectTest, TheLostIconFliesOffTurning) {
  FrontEffect& icon = Spawn(1, 100, 200, 0, 0, 0);
  std::vector<TracedDraw> draws = Run(icon);
  EXPECT_EQ(icon.a, -1.0f);
  EXPECT_NEAR(icon.b, 3.1f, 1e-6f);
  // The move uses b before its step: y is 200 + 3 - 5 = 198, and only then does b become 3.1. With
  // the stepped value y would be 198.1.
  EXPECT_EQ(icon.x, 99.0f);
  EXPECT_EQ(icon.y, 198.0f);  // + b - 5
  EXPECT_EQ(icon.angle, 360);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(std::vector<int>({draws[0].srcX, draws[0].srcY, draws[0].width, draws[0].height}),
            std::vector<int>({0, 178, 48, 26}));
  EXPECT_EQ(draws[0].blendMode, kAlpha);
  EXPECT_EQ(draws[1].blendMode, kAdd);
  EXPECT_EQ(draws[1].blendParam, 200);
  draws = Run(icon);
  // The counter is 10 on the second draw, so it rises by 10 per update. 26 steps make 260, the
  // first total above 255, which fits the 26 updates of type 1.
  EXPECT_EQ(draws[0].blendParam, 245);  // 255 - frame
  // This draw uses the angle the first update left behind, 360 degrees turned into radians.
  EXPECT_NEAR(draws[0].angle, 360.0 * 3.141592 / 180.0, 1e-5);
  // A parameter without an icon draws nothing.
  EXPECT_TRUE(Run(Spawn(2, 0, 0, 0, 0, 5)).empty());
}

TEST_F(FrontEffectTest, StageNameRows) {
  struct Case {
    uint8_t tower, area, stage;
    int32_t param;
    int row;
  } cases[] = {
      {0, 1, 4, 3, 300}, {1, 2, 9, 0, 200}, {1, 2, 3, 4, 0},   {1, 2, 6, 4, 100}, {1, 1, 11, 0, 300},
      {1, 1, 0, 0, 400}, {1, 1, 7, 0, 100}, {1, 3, 5, 0, 400}, {1, 2, 10, 0, 400},
  };
  // A made-up handle is enough, since the test only compares it with the image recorded in the
  // trace.
  field().stageNamePicture.reset(0x58000);
  // Outside tower mode parameter 3 selects row 300. In tower mode area and stage decide: parameter
  // 4 gives row 0 at stage 3 but row 100 at stage 6.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.tower) << " " << int(c.area) << "-" << int(c.stage));
    Game().towerMode = c.tower;
    Game().areaId = c.area;
    Game().stageId = c.stage;
    FrontEffect& name = Spawn(9, 312, 20, 0, 0, c.param);
    const std::vector<TracedDraw> draws = Run(name);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y, draws[0].srcX, draws[0].srcY, draws[0].width,
                                draws[0].height}),
              std::vector<int>({312, 20, 0, c.row, 400, 100}));
    EXPECT_EQ(draws[0].image, 0x58000);
    name.dead = 1;
  }
}

TEST_F(FrontEffectTest, TheStageNameFadesInHoldsAndFadesOut) {
  FrontEffect& name = Spawn(9, 312, 20);
  std::vector<int> alphas;
  // Each index in alphas is a zero-based update number, and the ASSERT requires a draw in every
  // update, the last included.
  while (name.dead == 0) {
    const std::vector<TracedDraw> draws = Run(name);
    ASSERT_EQ(draws.size(), 1u);
    alphas.push_back(draws[0].blendParam);
  }
  EXPECT_EQ(alphas[0], 0);
  EXPECT_EQ(alphas[1], 5);
  EXPECT_EQ(alphas[51], 255);
  EXPECT_EQ(alphas[296], 255);  // held, the counter past 255 clamped
  EXPECT_EQ(alphas[297], 255);  // the fade-out starts from 255
  // The fade-out takes 5 per update from 255 at index 297. The 347th and last update is index 346,
  // so 255 - 49 * 5 = 10: the name ends before it reaches zero.
  EXPECT_EQ(alphas.back(), 10);
}

TEST_F(FrontEffectTest, TheWeatherEmitterDropsAParticleEveryTwentyFrames) {
  FrontEffect& emitter = Spawn(15, 0, 0, 0, 0, 1);
  // Particles appear on updates 1, 21, 41, 61, 81 and 101, hence six. Were the first one delayed
  // by a full interval, there would be five.
  for (int i = 0; i < 101; ++i) EXPECT_TRUE(Run(emitter).empty());
  std::vector<FrontEffect*> particles;
  for (FrontEffect* e : field().frontEffects) {
    if (e->type == 16) particles.push_back(e);
  }
  ASSERT_EQ(particles.size(), 6u);
  for (const FrontEffect* p : particles) {
    EXPECT_EQ(p->param, 1);
    // The particles have not been updated yet, so this is their spawn height: 500 - 600 = -100
    // with the fixture's player.
    EXPECT_EQ(p->y, field().player.y - 600.0f);
    EXPECT_GE(p->x, field().player.x - 500.0f);
    EXPECT_LE(p->x, field().player.x + 500.0f);
  }
}

TEST_F(FrontEffectTest, AWeatherParticleFallsDriftsFadesAndEnds) {
  // Fall 1.0, scale 0.7, fade step 3, angle step 2, drift -1, period 6,
  // spin 90.
  KitTestQueueRandom({5, 2, 2, 1, 1, 1, 90});
  FrontEffect& p = Spawn(16, 500, 100, 0, 0, 1);
  std::vector<TracedDraw> draws = Run(p);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].image, kEffectSheetBase + 65);
  EXPECT_NEAR(draws[0].scale, 0.7, 1e-6);
  EXPECT_NEAR(draws[0].angle, 90 * 3.141592 / 180, 1e-6);
  EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y, draws[0].srcX, draws[0].srcY}),
            std::vector<int>({500, 100, 0, 0}));
  // Drawing comes before moving: the trace above shows y 100 while the particle already stands at
  // 101.
  EXPECT_EQ(p.y, 101.0f);
  EXPECT_EQ(p.x, 500.0f);  // cos 0 = 1, drift -1
  EXPECT_EQ(p.angle, 2);
  // The cells by frame: (0, 0), (32, 0), (0, 32), (32, 32), each 6 frames.
  std::vector<std::pair<int, int>> cells;
  for (int i = 0; i < 24; ++i) {
    draws = Run(p);
    // The first update ran before this loop, so i = 5 draws frame 6, the first frame of the second
    // cell. Frame 24 wraps round to the first cell.
    if (i % 6 == 5) cells.push_back({draws[0].srcX, draws[0].srcY});
  }
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{32, 0}, {0, 32}, {32, 32}, {0, 0}}));

  // Below 300 on screen it fades by its step each frame.
  p.y = 299.5f;
  // The fall of 1.0 carries y from 299.5 to 300.5, past the line, and alpha drops from 255 to 252.
  // Higher up, the 25 earlier updates left alpha untouched.
  Run(p);
  EXPECT_EQ(p.alpha, 252);
  // Past 800 on screen it ends in that update.
  p.alpha = 255;
  // Screen height is y plus cameraY: 700 falls to 701, and 701 + 100 = 801 is past 800. With the
  // camera at zero the particle would live on.
  Game().cameraY = 100.0f;
  p.y = 700.0f;
  Run(p);
  EXPECT_EQ(p.dead, 1);
}

TEST_F(FrontEffectTest, AnOpenWindowFreezesAWeatherParticleButItStillDraws) {
  FrontEffect& p = Spawn(16, 500, 100, 0, 0, 0);
  Run(p);
  field().SetOverlayMode(1);
  const float x = p.x, y = p.y;
  const int16_t alpha = p.alpha, frame = p.frame;
  for (int i = 0; i < 50; ++i) {
    const std::vector<TracedDraw> draws = Run(p);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].image, kEffectSheetBase + 64);
  }
  // Position, alpha and frame all have to stand still, so a particle cannot age or fade out behind
  // the window.
  EXPECT_EQ(std::vector<float>({p.x, p.y, float(p.alpha), float(p.frame)}),
            std::vector<float>({x, y, float(alpha), float(frame)}));
  field().SetOverlayMode(0);
  Run(p);
  // No random numbers are queued here, so the fall speed is unknown and only the direction is
  // checked.
  EXPECT_GT(p.y, y);
}

TEST_F(FrontEffectTest, TheWaveBannerBurstsFiveTimesThenShrinksAway) {
  FrontEffect& banner = Spawn(19);
  struct Burst {
    int frame;
    float x, y;
  };
  std::vector<Burst> bursts;
  int phase2At = 0;
  // The cap of 400 stops the loop if the banner fails to end; its expected lifetime is 283
  // updates.
  for (int update = 1; banner.dead == 0 && update < 400; ++update) {
    const std::size_t before = field().explosions.size();
    const std::vector<TracedDraw> draws = Run(banner);
    ASSERT_EQ(draws.size(), 16u);  // four tiles, four passes
    EXPECT_EQ(draws[4].blendMode, kAdd);
    // Growth of the explosion list marks a burst, and the newest entry is taken as its explosion.
    // The frame stored is the one after the update.
    if (field().explosions.size() > before) {
      const Explosion* e = field().explosions.back();
      EXPECT_EQ(e->type, ToInt(ExplosionType::WaveBurst));
      bursts.push_back({banner.frame, e->x, e->y});
    }
    if (banner.fade == 2 && phase2At == 0) phase2At = update;
  }
  ASSERT_EQ(bursts.size(), 5u);
  EXPECT_EQ(bursts.front().frame, 100);
  EXPECT_EQ(std::vector<float>({bursts.front().x, bursts.front().y}), std::vector<float>({45, 152}));
  EXPECT_EQ(bursts.back().frame, 112);
  EXPECT_EQ(std::vector<float>({bursts.back().x, bursts.back().y}), std::vector<float>({806, 160}));
  // A value of -1 shows the counter runs back by more than one per update, since the update before
  // must have left it at 1 or higher.
  EXPECT_EQ(banner.frame, -1);  // ended once its frame dropped below 1
  EXPECT_NE(phase2At, 0);
  // After the second boss phase the other picture.
  field().bossPhase = 3;
  EXPECT_EQ(Run(Spawn(19))[0].image, kEffectSheetBase + 83);
}

TEST_F(FrontEffectTest, TintsHoldThenFade) {
  FrontEffect& tint = Spawn(8);
  std::vector<int> alphas;
  while (tint.dead == 0) alphas.push_back(Run(tint)[0].blendParam);
  // The level falls by one every two updates from 64: 63 at index 102, 1 at 226 and 227, 0 from
  // 228. The tint lives on to index 355, long after it has become invisible.
  EXPECT_EQ(alphas[100], 64);
  EXPECT_EQ(alphas[102], 63);
  EXPECT_EQ(alphas[227], 1);
  EXPECT_EQ(alphas[229], 0);  // the kit clamps the level
}

}  // namespace
