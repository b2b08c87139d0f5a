// The area seal: its tinted turning picture, the pulse of its glow, the
// sparkle requests, and the burst when it is destroyed.
#include <gtest/gtest.h>

#include "gimmick_test_support.h"
#include "player/shots/bullet.h"

namespace {

constexpr KitHandle kTarget = 0x51001;

TEST(AreaSeal, TurnsAndPulsesWhileItLives) {
  FieldFixture f;
  RecordingWorld scene;
  f.game().cameraX = f.game().cameraY = 0.0f;
  f.game().blockSkins[51] = kTarget;
  auto seal = HostedEnemy(scene, 24, 1, 200.0f, 300.0f);
  for (int n = 0; n < 72; ++n) {
    const int layers = seal->timerB;
    const int timer = seal->timer;
    StepTraced(*seal, scene);
    const auto draws = TracedCalls("KitDrawImageRectRotated");
    ASSERT_EQ(draws.size(), size_t(1 + layers)) << n;
    for (size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(draws[i].args[0], 220);
      EXPECT_EQ(draws[i].args[1], 320);
      EXPECT_EQ(draws[i].args[4], 80);
      EXPECT_EQ(draws[i].args[6], 1.0);
      EXPECT_FLOAT_EQ(float(draws[i].args[7]), float(360 - timer) * 3.141592f / 180.0f);
      EXPECT_EQ(draws[i].args[8], double(kTarget));
      EXPECT_EQ(draws[i].green, 255);
      EXPECT_EQ(draws[i].red, 128);
      EXPECT_EQ(draws[i].blendMode, int(i == 0 ? KitBlendMode::None : KitBlendMode::Add));
      if (i > 0) {
        EXPECT_EQ(draws[i].blendParam, 64);
      }
    }
    EXPECT_EQ(seal->timer, (timer + 1) % 360);
  }
  // Up to 9 layers and back every 36 frames; a sparkle every 2 frames.
  EXPECT_EQ(seal->timerB, 0);
  EXPECT_EQ(scene.effects, std::vector<int>(36, 8));
  for (const RecordingWorld::Effect& e : scene.effectCalls) {
    EXPECT_GE(e.x, 200.0f);
    EXPECT_LE(e.x, 240.0f);
    EXPECT_GE(e.vx, -2.0f);
    EXPECT_LE(e.vx, 1.0f);
  }
  int highest = 0;
  for (int n = 0; n < 36; ++n) {
    seal->Update(scene);
    highest = std::max<int>(highest, seal->timerB);
  }
  EXPECT_EQ(highest, 9);
  EXPECT_EQ(seal->timerB, 0);

  // The brightness is white again after it.
  StepTraced(*seal, scene);
  const auto brightness = TracedCalls("KitSetDrawBrightness");
  ASSERT_EQ(brightness.size(), 2u);
  EXPECT_EQ(brightness[1].args, std::vector<double>({255, 255, 255}));

  // Set to state 0 by an event, it stops drawing and turning.
  seal->state = 0;
  const int16_t timer = seal->timer;
  StepTraced(*seal, scene);
  EXPECT_TRUE(TracedCalls("KitDrawImageRectRotated").empty());
  EXPECT_EQ(seal->timer, timer);
}

TEST(AreaSeal, BurstsIntoRingsAndDebrisWhenDestroyed) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f, 2000.0f, 2000.0f);
  f.game().blockSkins[51] = 0;  // a skin set without the target: invisible
  Enemy& seal = Spawn(field, 24, 1, 300.0f, 200.0f);
  StepTraced(seal, field);
  for (const KitTraceEvent& d : TracedCalls("KitDrawImageRectRotated")) EXPECT_EQ(d.args[8], 0);
  while (!seal.TakeDamage(50)) {
  }
  ASSERT_EQ(seal.state, EnemyState::Dying);
  field.bullets.Clear();
  field.explosions.Clear();

  std::vector<size_t> debris;
  std::vector<std::vector<int>> sounds;  // by frame
  field.SetOverlayMode(1);  // the burst runs also under a window
  for (int n = 0; n < 23 && !seal.dead; ++n) {
    StepTraced(seal, field);
    EXPECT_TRUE(TracedCalls("KitDrawImageRectRotated").empty());
    size_t bursts = 0;
    for (Explosion* x : field.explosions) bursts += x->type == 23;
    debris.push_back(bursts);
    sounds.push_back(f.PlayedSoundEffects());
    if (n == 1) {
      EXPECT_EQ(field.bullets.size(), 0u);  // the rings come a frame after the first wave
    }
    if (n == 2) {
      ASSERT_EQ(field.bullets.size(), 4u);
      const int kinds[] = {34, 35, 34, 35};
      const float speeds[] = {10.0f, 8.0f, 5.0f, 4.0f};
      int i = 0;
      for (Bullet* b : field.bullets) {
        EXPECT_EQ(b->type, kinds[i]);
        EXPECT_EQ(b->speed, speeds[i]);
        ++i;
      }
    }
  }
  EXPECT_TRUE(seal.dead);
  ASSERT_EQ(debris.size(), 23u);
  EXPECT_EQ(debris[0], 0u);
  EXPECT_EQ(debris[1], 100u);
  EXPECT_EQ(debris[11], 200u);
  EXPECT_EQ(debris[21], 300u);
  for (size_t n = 0; n < sounds.size(); ++n)
    EXPECT_EQ(sounds[n], n == 1 ? std::vector<int>({12}) : std::vector<int>()) << n;
}

}  // namespace
