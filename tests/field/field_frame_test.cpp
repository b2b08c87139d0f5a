// The gameplay frame as a whole: the order of its steps, the fade-in, the
// air, the flight and bomb gauges, the ghost start, the run clock and the
// start placement, through the field fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "common/field_fixture.h"
#include "core/achievements.h"
#include "field/dark_space.h"
#include "platform/kit_graphics.h"
#include "platform/kit_types.h"

namespace {

using Step = FieldFrameStep;

// A floor under the start cell (column 10, row 10), so the player stands.
StageSpec FloorStage() {
  StageSpec stage;
  stage.Fill(0, 12, 79, 14, 10);
  return stage;
}

struct FrameRig {
  FieldFixture f;
  SceneField* field = nullptr;
  explicit FrameRig(const StageSpec& stage = FloorStage()) {
    f.game().startColumn = 10;
    f.game().startRow = 10;
    f.WriteStage(stage);
    field = &f.StartField();
  }
  GameState& game() { return f.game(); }
};

// Full-screen black rectangles drawn with alpha blending in the trace.
std::vector<int> BlackOverlayAlphas(const std::vector<KitTraceEvent>& trace) {
  std::vector<int> alphas;
  for (const KitTraceEvent& e : trace)
    if (e.op == "KitDrawRectangle" && e.args[0] == 0 && e.args[1] == 0 && e.args[2] == 1024 && e.args[3] == 768 &&
        KitColor(e.args[4]) == KitMakeColor(0, 0, 0) && e.blendMode == static_cast<int>(KitBlendMode::Alpha))
      alphas.push_back(e.blendParam);
  return alphas;
}

TEST(FieldFrame, OneFrameRunsEveryStepInDrawingOrder) {
  StageSpec stage = FloorStage();
  stage.SetCell(3, 4, 150);  // a background chip
  stage.SetCell(5, 6, 241);  // a black chip
  stage.SetHeader(StageHeaderByte::BackgroundSet, 1);
  FrameRig rig(stage);
  SceneField& field = *rig.field;
  field.SpawnEnemy(1, 25, 700, 300, 0, EnemySpawnBytes{});
  field.SpawnExplosion(5, 0, 0, 0, 0, 0, 0, 0, 0);
  field.SpawnBullet(2, 700, 900, 0, 0, 0, 1, 0, 0, 0);
  field.SpawnDropItem(41, 0, 0, 2, 0, 0);
  field.darkSpaces.Append(std::make_unique<DarkSpace>(&field, 19, 0.0f, 0.0f, 1, 1, 0));
  field.spareObjects.Append(std::make_unique<Entity>());
  rig.f.RunFrames(1);
  const std::vector<Step> expected = {
      Step::Clear,        Step::Backdrop,      Step::Backgrounds,  Step::BlackChips,
      Step::BGChips,      Step::Blocks,        Step::Darkening,    Step::Enemies,
      Step::PlayerDrawAndPhysics, Step::Explosions, Step::Bullets, Step::DropItems,
      Step::DarkSpaces,   Step::SpareObjects,  Step::Mist,         Step::Hud,
      Step::FrontEffects, Step::PlayerControl, Step::StageEnd,     Step::OverlayWindow,
      Step::Waves,        Step::FadeIn};
  EXPECT_EQ(rig.f.LastFrameSteps(), expected);
}

TEST(FieldFrame, TheFadeInDrawsTenBlackRectanglesFromLevelHundredThenNone) {
  FrameRig rig;
  rig.game().fieldFadeLevel = 100;
  std::vector<int> alphas;
  for (int frame = 0; frame < 12; ++frame) {
    kit_harness::ClearTrace();
    rig.f.RunFrames(1);
    const auto seen = BlackOverlayAlphas(kit_harness::Trace());
    alphas.insert(alphas.end(), seen.begin(), seen.end());
  }
  EXPECT_EQ(alphas, (std::vector<int>{155, 140, 125, 110, 95, 80, 65, 50, 35, 20}));
  EXPECT_EQ(rig.game().fieldFadeLevel, 255);
}

TEST(FieldFrame, AirOutOfWaterRefillsByFiveUpToTwoThousand) {
  FrameRig rig;
  rig.field->player.airLeft = 1990;
  std::vector<int> air;
  for (int frame = 0; frame < 3; ++frame) {
    rig.f.RunFrames(1);
    air.push_back(rig.field->player.airLeft);
  }
  EXPECT_EQ(air, (std::vector<int>{1995, 2000, 2000}));
}

TEST(FieldFrame, TheFlightGaugeFillsToNineHundredAndEndsTheExhaustion) {
  FrameRig rig;
  Player& p = rig.field->player;
  p.flightGauge = 898;
  p.flightExhausted = 1;
  std::vector<int> gauge;
  std::vector<int> exhausted;
  for (int frame = 0; frame < 3; ++frame) {
    rig.f.RunFrames(1);
    gauge.push_back(p.flightGauge);
    exhausted.push_back(p.flightExhausted);
  }
  EXPECT_EQ(gauge, (std::vector<int>{899, 900, 900}));
  EXPECT_EQ(exhausted, (std::vector<int>{1, 1, 0}));
}

TEST(FieldFrame, TheBombGaugeRisesAfterItsIntervalOnlyWhileTheFieldRuns) {
  struct Case {
    int16_t accessory0, accessory1;
    int interval;
  };
  for (const Case c : {Case{0, 0, 200}, Case{27, 0, 180}, Case{0, 28, 140}, Case{28, 27, 120}}) {
    SCOPED_TRACE(c.interval);
    FrameRig rig;
    rig.game().equippedAccessories[0] = c.accessory0;
    rig.game().equippedAccessories[1] = c.accessory1;
    rig.game().bombGauge = 0;
    rig.f.RunFrames(c.interval);
    EXPECT_EQ(rig.game().bombGauge, 0);
    rig.f.RunFrames(1);
    EXPECT_EQ(rig.game().bombGauge, 1) << "on running frame " << c.interval + 1;
  }
  // Under a window the counter stands.
  FrameRig rig;
  rig.game().equippedAccessories[0] = 27;
  rig.game().equippedAccessories[1] = 28;
  rig.f.RunFrames(200, [](int, SceneField& s) { s.overlayMode = 1; });
  EXPECT_EQ(rig.field->bombCounter, 0);
  EXPECT_EQ(rig.game().bombGauge, 0);
}

TEST(FieldFrame, TheGhostStateStartsAtFourThousandWithItsCutInOffTheGhostRoute) {
  for (uint8_t route : {1, 2}) {
    SCOPED_TRACE(int(route));
    FrameRig rig;
    GameState& game = rig.game();
    rig.field->frontEffects.Clear();
    game.humanGhostRoute = route;
    game.ghostMeter = 4000;
    rig.f.RunFrames(1);
    EXPECT_EQ(game.ghostActive, 1);
    EXPECT_EQ(game.gameFlags[static_cast<int>(AchievementId::FirstGhostState) - 1], 1);
    std::vector<int> types;
    for (const FrontEffect* e : rig.field->frontEffects) types.push_back(e->type);
    const bool cutIn = std::find(types.begin(), types.end(), 4) != types.end();
    const bool flash = std::find(types.begin(), types.end(), 7) != types.end();
    EXPECT_EQ(cutIn, route != 2);
    EXPECT_EQ(flash, route != 2);
    if (route != 2) {
      EXPECT_EQ(rig.field->frontEffects.front()->x, 0.0f);
      EXPECT_EQ(rig.field->frontEffects.front()->y, 450.0f);
      EXPECT_EQ(game.shakeFrames, 10);
      EXPECT_EQ(game.shakeStrength, 1);
      const auto sounds = rig.f.PlayedSoundEffects();
      EXPECT_NE(std::find(sounds.begin(), sounds.end(), 73), sounds.end());
    } else {
      EXPECT_EQ(game.shakeFrames, 0);
    }
  }
}

TEST(FieldFrame, TheTowerClockTurnsItsMinuteAndStandsUnderAWindow) {
  FrameRig rig;
  GameState& game = rig.game();
  game.towerMode = 1;
  game.clockMinutes = 0;
  game.clockSeconds = 59;
  game.clockFrames = 59;
  rig.f.RunFrames(1);
  EXPECT_EQ(game.clockMinutes, 1);
  EXPECT_EQ(game.clockSeconds, 0);
  EXPECT_EQ(game.clockFrames, 0);
  rig.f.RunFrames(5, [](int, SceneField& s) { s.overlayMode = 1; });
  EXPECT_EQ(game.clockFrames, 0);
  EXPECT_EQ(game.clockMinutes, 1);
}

TEST(FieldFrame, TheStartCellPlacesThePlayerAndTheCamera) {
  FieldFixture f;
  f.game().startColumn = 70;
  f.game().startRow = 10;
  f.WriteStage(FloorStage());
  const SceneField& field = f.StartField();
  EXPECT_EQ(field.player.x, 2840.0f);
  EXPECT_EQ(field.player.y, 440.0f);
  EXPECT_EQ(f.game().cameraX, 2160.0f);
  EXPECT_EQ(f.game().cameraY, 44.0f);
}

}  // namespace
