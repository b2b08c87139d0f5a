// The effect framework: construction and initial values, the common tail,
// the running rule (overlay mode, scene-free types, no scene), Wobble and
// EntityAngleTo, the field's and the achievements list's spawners and the
// frame's maker.
#include <cmath>
#include <list>
#include <memory>

#include "app/nemesis.h"
#include "core/scene_id.h"
#include "effect_trace.h"
#include "platform/kit_test_control.h"
#include "scenes/scene_execute.h"

namespace {

using ExplosionFramework = EffectTest;

// Compares only as many entries as the caller lists, so a list shorter than five leaves the rest
// unchecked, and one longer than five would read past the array. The index is advanced inside the
// check, which is why the message prints i - 1.
void ExpectTrail(const float (&trail)[5], std::initializer_list<float> expected) {
  int i = 0;
  for (float value : expected) EXPECT_FLOAT_EQ(trail[i++], value) << "trail entry " << i - 1;
}

// Velocity, param and variant are all given as non-zero, so an effect that moved or counted would
// be noticed. Three calls push 50 and 60 into the trails three times, and the last two entries
// keep their initial zero.
TEST_F(ExplosionFramework, ATypeWithoutACaseOrAbove244OnlyKeepsItsTrails) {
  for (int16_t type : {int16_t{7}, int16_t{250}, int16_t{-3}, int16_t{99}}) {
    SCOPED_TRACE(type);
    field().explosions.Clear();
    Explosion& effect = Spawn(type, 50.0f, 60.0f, 1.0f, 1.0f, 1, 1, 1, 1);
    for (int call = 0; call < 3; ++call) EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(effect.dead, 0);
    EXPECT_EQ(effect.frame, 0);
    ExpectTrail(effect.trail.x, {50, 50, 50, 0, 0});
    ExpectTrail(effect.trail.y, {60, 60, 60, 0, 0});
  }
}

TEST_F(ExplosionFramework, TheTrailsHoldTheLastFivePositionsNewestFirst) {
  Explosion& effect = Spawn(0, 100.0f, 10.0f, 2.0f, 1.0f);  // moves before it draws
  Frame();
  // The trail takes the position after the move: 100 + 2 = 102, not the starting 100. The four
  // zeros are entries not yet filled.
  ExpectTrail(effect.trail.x, {102, 0, 0, 0, 0});
  for (int call = 0; call < 5; ++call) Frame();
  // Six calls have run by now, one more than the trail holds. The newest entry is 100 + 6 * 2 =
  // 112, and the first position, 102, has dropped off the end. The y trail likewise starts at 10 +
  // 6 = 16 and ends at 12.
  ExpectTrail(effect.trail.x, {112, 110, 108, 106, 104});
  ExpectTrail(effect.trail.y, {16, 15, 14, 13, 12});
}

TEST_F(ExplosionFramework, BothConstructorsKeepTheirArgumentsAndInitZeroesTheState) {
  Explosion scene(&field(), 22, 1.5f, 2.5f, 3.5f, 4.5f, 5, 6, 7, 8);
  EXPECT_EQ(scene.owner, &field());
  EXPECT_EQ(scene.frameOwner, nullptr);
  EXPECT_EQ(scene.type, 22);
  EXPECT_FLOAT_EQ(scene.x, 1.5f);
  EXPECT_FLOAT_EQ(scene.y, 2.5f);
  EXPECT_FLOAT_EQ(scene.vx, 3.5f);
  EXPECT_FLOAT_EQ(scene.vy, 4.5f);
  EXPECT_EQ(scene.param, 5);
  EXPECT_EQ(scene.variant, 6);
  EXPECT_EQ(scene.param2, 7);
  EXPECT_EQ(scene.param3, 8);
  EXPECT_FLOAT_EQ(scene.rise, 0.0f);
  EXPECT_FLOAT_EQ(scene.fall, 0.0f);
  EXPECT_EQ(scene.landed, 0);
  EXPECT_EQ(scene.dead, 0);

  // The constructor for a frame's effect takes one number after the velocity, which becomes param.
  // Variant, param2 and param3 must therefore come out as zero, and exactly one of the two owner
  // pointers is set.
  Explosion frameOwned(&fixture_->frame(), 231, 10.0f, 20.0f, 1.0f, 2.0f, 9);
  EXPECT_EQ(frameOwned.frameOwner, &fixture_->frame());
  EXPECT_EQ(frameOwned.owner, nullptr);
  EXPECT_EQ(frameOwned.param, 9);
  EXPECT_EQ(frameOwned.variant, 0);
  EXPECT_EQ(frameOwned.param2, 0);
  EXPECT_EQ(frameOwned.param3, 0);

  // Every field that Init should clear is first made non-zero. Otherwise the checks below could
  // pass on values left from construction without Init having done anything.
  scene.speed = scene.targetX = scene.targetY = scene.scale = 3.0f;
  scene.frame = scene.phase = scene.count = 4;
  scene.spin = 5;
  for (float& t : scene.trail.x) t = 6.0f;
  for (float& t : scene.trail.y) t = 7.0f;
  scene.Init();
  EXPECT_FLOAT_EQ(scene.speed, 0.0f);
  EXPECT_FLOAT_EQ(scene.targetX, 0.0f);
  EXPECT_FLOAT_EQ(scene.targetY, 0.0f);
  EXPECT_FLOAT_EQ(scene.scale, 0.0f);
  EXPECT_EQ(scene.frame, 0);
  EXPECT_EQ(scene.phase, 0);
  EXPECT_EQ(scene.count, 0);
  EXPECT_EQ(scene.spin, 0);
  ExpectTrail(scene.trail.x, {0, 0, 0, 0, 0});
  ExpectTrail(scene.trail.y, {0, 0, 0, 0, 0});
  // Init leaves what the creator gave.
  EXPECT_EQ(scene.param, 5);
  EXPECT_FLOAT_EQ(scene.vx, 3.5f);
}

TEST_F(ExplosionFramework, TheFieldSpawnerAndTheAchievementsListPassEveryParameterOn) {
  // Each argument has a different value, so two parameters swapped on the way to the constructor
  // would show up in the checks below.
  field().SpawnExplosion(ExplosionType::SpearFlare, 1, 2, 3, 4, 5, 6, 7, 8);
  const Explosion& spawned = *field().explosions.back();
  EXPECT_EQ(spawned.owner, &field());
  EXPECT_EQ(spawned.type, 22);
  EXPECT_FLOAT_EQ(spawned.x, 1.0f);
  EXPECT_FLOAT_EQ(spawned.vy, 4.0f);
  EXPECT_EQ(spawned.param, 5);
  EXPECT_EQ(spawned.variant, 6);
  EXPECT_EQ(spawned.param2, 7);
  EXPECT_EQ(spawned.param3, 8);

  SceneExecute list(&fixture_->frame());
  // This spawner takes no param2 or param3, so both must arrive as zero, while 3 and 9 land in
  // param and variant.
  list.SpawnEffect(43, 11, 12, 13, 14, 3, 9);
  ASSERT_EQ(list.effects.size(), 1u);
  const Explosion& effect = *list.effects.back();
  EXPECT_EQ(effect.owner, &list);
  EXPECT_EQ(effect.type, 43);
  EXPECT_FLOAT_EQ(effect.x, 11.0f);
  EXPECT_EQ(effect.param, 3);
  EXPECT_EQ(effect.variant, 9);
  EXPECT_EQ(effect.param2, 0);
  EXPECT_EQ(effect.param3, 0);
}

TEST_F(ExplosionFramework, UnderAnOpenWindowFieldEffectsDrawTheirCurrentStateAndNeitherMoveNorCount) {
  Explosion& blast = Spawn(0, 100.0f, 100.0f, 2.0f, -1.0f);
  Explosion& particle = Spawn(43, 200.0f, 100.0f);
  // One running call sets the state the window must hold: the blast moves to 102, 99 with frame 1,
  // and the particle rises by 1.5 to 98.5 with frame 4.
  Frame();
  field().overlayMode = 1;
  for (int call = 0; call < 5; ++call) {
    // The particle asks for a random number on each call, even under the window, so one is queued
    // before every Frame. The value 2 gives two particle draws, which with the blast's single draw
    // makes the three expected below.
    KitTestQueueRandom({2});  // the particle's number of draws
    const auto draws = Frame();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].x, 102 - 32);
    EXPECT_EQ(draws[0].y, 99 - 32);
    EXPECT_EQ(draws[1].blendParam, 255 - 4);
  }
  EXPECT_EQ(blast.frame, 1);
  EXPECT_FLOAT_EQ(blast.x, 102.0f);
  EXPECT_EQ(particle.frame, 4);
  EXPECT_FLOAT_EQ(particle.y, 98.5f);
  // Closing the window resumes from the held state: the blast goes from frame 1 to 2 and the
  // particle from 4 to 8, with nothing made up for the five calls in between.
  field().overlayMode = 0;
  Frame();
  EXPECT_EQ(blast.frame, 2);
  EXPECT_EQ(particle.frame, 8);
}

TEST_F(ExplosionFramework, AParticleOutsideTheFieldAdvancesOnEveryCallWithoutAScene) {
  // The next scene must be something other than the field here. With the field as next scene, a
  // particle without a scene does not count, as the test after this one shows.
  Game().nextSceneId = ToInt(SceneId::Execute);
  std::list<std::unique_ptr<Explosion>> list;
  list.push_back(std::make_unique<Explosion>(static_cast<SceneBase*>(nullptr), 43, 10.0f, 300.0f, 0.0f, 0.0f, 0, 0, 0, 0));
  Explosion& particle = *list.back();
  for (int call = 1; call <= 60; ++call) {
    SceneFreeWalk(list);
    EXPECT_FLOAT_EQ(particle.y, 300.0f - 1.5f * call);
    EXPECT_EQ(particle.dead, call == 60 ? 1 : 0) << "call " << call;
  }
  // The walk that sets the dead flag leaves the effect in the list, so the reference can still be
  // read after call 60. The following walk removes it.
  SceneFreeWalk(list);
  EXPECT_TRUE(list.empty());
}

// A type that consults its scene, run where there is none, draws and never
// advances instead of reading through the missing scene.
TEST_F(ExplosionFramework, AFieldTypeRunWithoutASceneDrawsButNeverAdvances) {
  for (int next : {ToInt(SceneId::Field), ToInt(SceneId::Execute)}) {
    SCOPED_TRACE(next);
    Game().nextSceneId = next;
    std::list<std::unique_ptr<Explosion>> list;
    list.push_back(std::make_unique<Explosion>(static_cast<SceneBase*>(nullptr), 0, 100.0f, 100.0f, 2.0f, 0.0f, 0, 0, 0, 0));
    if (next == ToInt(SceneId::Field)) {
      // In the field a particle counts only while the field runs.
      list.push_back(std::make_unique<Explosion>(static_cast<SceneBase*>(nullptr), 43, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0));
    }
    // Forty calls are more than the 32 a blast lives in a running field, so one that did advance
    // would be dead by the end.
    for (int call = 0; call < 40; ++call) {
      const auto draws = SceneFreeWalk(list);
      // The particle adds a random number of draws, possibly none, so only a minimum can be
      // required. The blast is first in the list, so draws[0] is its own, still at 100 despite a
      // velocity of 2.
      ASSERT_GE(draws.size(), 1u);
      EXPECT_EQ(draws[0].x, 100 - 32);
    }
    for (const auto& effect : list) {
      EXPECT_EQ(effect->frame, 0);
      EXPECT_EQ(effect->dead, 0);
    }
  }
}

TEST(ExplosionMotion, WobbleRestartsTheCounterAtFourTurnsAndMovesBySines) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  Explosion effect(static_cast<SceneBase*>(nullptr), 21, 10.0f, 20.0f, 0.0f, 0.0f, 0, 0, 0, 0);
  // Two short of the limit, so the draw of 19 carries the counter to 1440 or beyond and it
  // restarts at 0. The sines of angle 0 are 0, so the position stays at 10, 20 and the next part
  // can start from there.
  effect.spin = 1438;
  KitTestQueueRandom({19});
  effect.Wobble(4);
  EXPECT_EQ(effect.spin, 0) << "1440 starts again at 0";
  EXPECT_FLOAT_EQ(effect.x, 10.0f);
  EXPECT_FLOAT_EQ(effect.y, 20.0f);

  effect.spin = 1438;
  KitTestQueueRandom({8});
  effect.Wobble(4);
  EXPECT_EQ(effect.spin, 1438);
  // The shortened pi matters. At four times this angle a full-precision pi would shift the
  // argument by about 0.00002, more than EXPECT_FLOAT_EQ allows near 10. The sines are those of -8
  // and -10 degrees after whole turns, so x ends near 9.86 and y near 19.83.
  const float c = 1438.0f * 3.141592f / 180.0f;
  EXPECT_FLOAT_EQ(effect.x, 10.0f + sinf(4.0f * c));
  EXPECT_FLOAT_EQ(effect.y, 20.0f + sinf(5.0f * c));

  effect.spin = 100;
  KitTestQueueRandom({10});
  effect.Wobble(2);
  EXPECT_EQ(effect.spin, 101);
}

TEST(ExplosionMotion, EntityAngleToIsTheArcTangentOfTheDifference) {
  Entity entity;
  entity.x = 10.0f;
  entity.y = 10.0f;
  // The angle runs from the entity to the point, with the y difference as first argument. A point
  // 10 further along y gives a quarter turn, and one 10 back along x gives +pi, since the y
  // difference is a positive zero.
  EXPECT_EQ(EntityAngleTo(entity, 10.0f, 20.0f), atan2f(10.0f, 0.0f));
  EXPECT_FLOAT_EQ(EntityAngleTo(entity, 10.0f, 20.0f), 3.14159265f / 2);
  EXPECT_EQ(EntityAngleTo(entity, 0.0f, 10.0f), atan2f(0.0f, -10.0f));
  EXPECT_FLOAT_EQ(EntityAngleTo(entity, 0.0f, 10.0f), 3.14159265f);
}

TEST(ExplosionFrameMaker, NemesisMakesItsBannerAsAFrameOwnedExplosion) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  Nemesis frame;
  ASSERT_NE(frame.effectMaker, nullptr);
  frame.AddFrameEffect(5.0f, 6.0f, 0.0f, 0.0f, 3);
  ASSERT_EQ(frame.effects.size(), 1u);
  // The frame keeps its effects under a base type, so the cast is what proves that the maker built
  // an Explosion. It must come before the checks of type, owner and param.
  const auto* sparkle = dynamic_cast<const Explosion*>(frame.effects.front().get());
  ASSERT_NE(sparkle, nullptr);
  EXPECT_EQ(sparkle->type, 231);
  EXPECT_EQ(sparkle->frameOwner, &frame);
  EXPECT_EQ(sparkle->owner, nullptr);
  EXPECT_EQ(sparkle->param, 3);
  EXPECT_EQ(GameFrame().effectMaker, nullptr) << "the core itself makes no effects";
}

}  // namespace
