// The gameplay frame as a whole: the order of its steps, the fade-in, the
// air, the flight and bomb gauges, the ghost start, the run clock and the
// start placement, through the field fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "common/field_fixture.h"
#include "core/sound.h"
#include "core/achievements.h"
#include "field/effects/darkness/dark_space.h"
#include "event/event_script.h"
#include "platform/kit_graphics.h"
#include "platform/kit_test_control.h"
#include "platform/kit_types.h"

namespace {

using Step = FieldFrameStep;

// A floor under the start cell (column 10, row 10), so the player stands.
StageSpec FloorStage() {
  StageSpec stage;
  stage.Fill(0, 12, 79, 14, 10);
  return stage;
}

// A field started on a floor stage with the start cell already chosen. The field pointer is
// borrowed from the fixture, so it is good only as long as the rig that holds both.
struct FrameRig {
  FieldFixture f;
  SceneField* field = nullptr;
  explicit FrameRig(const StageSpec& stage = FloorStage()) {
    // The start cell and the stage file have to be in place before StartField, which loads the
    // stage and places the player from them.
    f.game().startColumn = 10;
    f.game().startRow = 10;
    f.WriteStage(stage);
    field = &f.StartField();
  }
  GameState& game() { return f.game(); }
};

// Full-screen black rectangles drawn with alpha blending in the trace.
std::vector<int> BlackOverlayAlphas(const std::vector<KitTraceEvent>& trace) {
  // Takes the level the kit drew at, one entry for each matching draw, so a frame without an
  // overlay adds nothing. The darkening below the surface draws the same kind of rectangle, so
  // callers need a stage without that header flag.
  std::vector<int> alphas;
  for (const KitTraceEvent& e : trace)
    if (e.op == "KitDrawRectangle" && e.args[0] == 0 && e.args[1] == 0 && e.args[2] == 1024 && e.args[3] == 768 &&
        KitColor(e.args[4]) == KitMakeColor(0, 0, 0) && e.blendMode == static_cast<int>(KitBlendMode::Alpha))
      alphas.push_back(e.blendParam);
  return alphas;
}

// Gives the frame at least one enemy, explosion, bullet, drop item, dark space and spare object,
// then compares the whole step list, so an added, missing or moved step fails. Step::Event is not
// expected because no event script is running.
TEST(FieldFrame, OneFrameRunsEveryStepInDrawingOrder) {
  StageSpec stage = FloorStage();
  stage.SetCell(3, 4, 150);  // a background chip
  stage.SetCell(5, 6, 241);  // a black chip
  stage.SetHeader(StageHeaderByte::BackgroundSet, 1);
  FrameRig rig(stage);
  SceneField& field = *rig.field;
  field.SpawnEnemy(1, static_cast<EnemyType>(25), 700, 300, 0, EnemySpawnBytes{});
  field.SpawnExplosion(ExplosionType::SpearBurstLarge, 0, 0, 0, 0, 0, 0, 0, 0);
  field.SpawnBullet(static_cast<BulletKind>(2), 700, 900, 0, 0, 0, 1, 0, 0, 0);
  field.SpawnDropItem(DropItemKind::Coin1, 0, 0, 2, 0, 0);
  field.darkSpaces.Append(std::make_unique<DarkSpace>(&field, 19, 0.0f, 0.0f, 1, 1, 0));
  field.spareObjects.Append(std::make_unique<Entity>());
  rig.f.RunFrames(1);
  // The order also decides what covers what: the fade-in comes last, so its black rectangle lies
  // over the stage, the HUD and an open window.
  const std::vector<Step> expected = {
      Step::Clear,        Step::Backdrop,      Step::Backgrounds,  Step::BlackChips,
      Step::BGChips,      Step::Blocks,        Step::Darkening,    Step::Enemies,
      Step::PlayerDrawAndPhysics, Step::Explosions, Step::Bullets, Step::DropItems,
      Step::DarkSpaces,   Step::SpareObjects,  Step::Mist,         Step::Hud,
      Step::FrontEffects, Step::PlayerControl, Step::StageEnd,     Step::OverlayWindow,
      Step::Waves,        Step::FadeIn};
  EXPECT_EQ(rig.f.LastFrameSteps(), expected);
}

// Each alpha is 255 minus the fade level, and the level climbs by 15 a frame: 100 gives 155, 115
// gives 140, and 235 gives 20 on the tenth frame. No rectangle of alpha 5 follows for level 250.
// The two frames beyond the tenth show that the drawing has stopped.
TEST(FieldFrame, TheFadeInDrawsTenBlackRectanglesFromLevelHundredThenNone) {
  FrameRig rig;
  rig.game().fieldFadeLevel = 100;
  std::vector<int> alphas;
  for (int frame = 0; frame < 12; ++frame) {
    // The trace keeps growing until it is cleared; without this the rectangles of earlier frames
    // would be counted again.
    kit_harness::ClearTrace();
    rig.f.RunFrames(1);
    const auto seen = BlackOverlayAlphas(kit_harness::Trace());
    alphas.insert(alphas.end(), seen.begin(), seen.end());
  }
  EXPECT_EQ(alphas, (std::vector<int>{155, 140, 125, 110, 95, 80, 65, 50, 35, 20}));
  EXPECT_EQ(rig.game().fieldFadeLevel, 255);
}

// 1990 reaches 2000 in two steps of five, and the third frame shows that the cap holds.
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

// Stands in for water: keeps the player in it from the spare objects' walk
// on, after the block walk has cleared the contact flags.
class WaterContact : public Entity {
 public:
  explicit WaterContact(Player& player) : player_(player) {}
  void Step() override { player_.inWater = 1; }

 private:
  // Not owned. The list that holds this object belongs to the same field as the player, so the
  // player is there whenever Step runs.
  Player& player_;
};

// Unlike the bomb gauge and the tower clock, the air does not stop for a window. The first value
// is 499 and not 505, which shows that the air is counted after the spare objects' walk has set
// the contact flag in that frame.
TEST(FieldFrame, AirFallsInWaterAlsoUnderAnOpenWindow) {
  for (const uint8_t mode : {0, 1, 3}) {
    SCOPED_TRACE(int(mode));
    FrameRig rig;
    SceneField& field = *rig.field;
    field.spareObjects.Append(std::make_unique<WaterContact>(field.player));
    field.player.airLeft = 500;
    std::vector<int> air;
    for (int frame = 0; frame < 3; ++frame) {
      rig.f.RunFrames(1, [mode](int, SceneField& s) { s.overlayMode = mode; });
      air.push_back(field.player.airLeft);
    }
    EXPECT_EQ(air, (std::vector<int>{499, 498, 497}));
  }
}

// Reaching 900 does not end the exhaustion at once: the second frame fills the gauge and still
// reports 1, and the flag falls on the next frame, which starts with a full gauge.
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
  // Accessory 27 takes 20 frames off the base of 200 and accessory 28 takes 60, in either slot,
  // and the two add up: 200 - 20 - 60 = 120.
  for (const Case c : {Case{0, 0, 200}, Case{27, 0, 180}, Case{0, 28, 140}, Case{28, 27, 120}}) {
    SCOPED_TRACE(c.interval);
    FrameRig rig;
    rig.game().equippedAccessories[0] = c.accessory0;
    rig.game().equippedAccessories[1] = c.accessory1;
    rig.game().bombGauge = 0;
    // The gauge must still be empty after exactly the interval and rise on the frame after it, so
    // with both accessories 120 frames give 0 and the 121st gives 1.
    rig.f.RunFrames(c.interval);
    EXPECT_EQ(rig.game().bombGauge, 0);
    rig.f.RunFrames(1);
    EXPECT_EQ(rig.game().bombGauge, 1) << "on running frame " << c.interval + 1;
  }
  // Under a window the counter stands.
  FrameRig rig;
  // The shortest interval is used on purpose: 200 frames are well past 121, so a counter that ran
  // under the window would have raised the gauge.
  rig.game().equippedAccessories[0] = 27;
  rig.game().equippedAccessories[1] = 28;
  rig.f.RunFrames(200, [](int, SceneField& s) { s.overlayMode = 1; });
  EXPECT_EQ(rig.field->bombCounter, 0);
  EXPECT_EQ(rig.game().bombGauge, 0);
}

TEST(FieldFrame, TheGhostStateStartsAtFourThousandWithItsCutInOffTheGhostRoute) {
  struct Case {
    uint8_t route;
    bool cutIn;             // front effects 4 and 7, the shake and the voice
    int ghostSounds;        // sound 73: the start's, and the drain's at 4000
    std::vector<int> voices;  // heroine voices
  };
  // The cut-in's one draw 0: the three-voice call picks its second voice.
  for (const Case& c : {Case{1, true, 2, {83}}, Case{2, false, 1, {}}}) {
    SCOPED_TRACE(int(c.route));
    FrameRig rig;
    GameState& game = rig.game();
    // Starts from an empty list, so that its front element below can only be an effect added by
    // the tested frame.
    rig.field->frontEffects.Clear();
    game.humanGhostRoute = c.route;
    game.ghostMeter = 4000;
    kit_harness::ClearTrace();
    rig.f.RunFrames(1, [&](int, SceneField&) {
      // Queued only where the cut-in draws its voice. On the ghost route no voice is picked, and
      // the value would be left over for some later draw.
      if (c.cutIn) KitTestQueueRandom({0});
    });
    EXPECT_EQ(game.ghostActive, 1);
    // Achievement ids count from one and the flags from zero. The flag is expected on both routes,
    // with or without the cut-in.
    EXPECT_EQ(game.gameFlags[static_cast<int>(AchievementId::FirstGhostState) - 1], 1);
    std::vector<int> types;
    for (const FrontEffect* e : rig.field->frontEffects) types.push_back(e->type);
    const bool cutIn = std::find(types.begin(), types.end(), 4) != types.end();
    const bool flash = std::find(types.begin(), types.end(), 7) != types.end();
    EXPECT_EQ(cutIn, c.cutIn);
    EXPECT_EQ(flash, c.cutIn);
    if (c.cutIn) {
      EXPECT_EQ(rig.field->frontEffects.front()->x, 0.0f);
      EXPECT_EQ(rig.field->frontEffects.front()->y, 450.0f);
    }
    EXPECT_EQ(game.shakeFrames, c.cutIn ? 10 : 0);
    EXPECT_EQ(game.shakeStrength, c.cutIn ? 1 : 0);
    const auto sounds = rig.f.PlayedSoundEffects();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 73), c.ghostSounds);
    EXPECT_EQ(rig.f.PlayedVoices(VoiceTableKind::Heroine), c.voices);
  }
}

// The run clock as hours, minutes, seconds and frames.
std::vector<int> RunClock(const GameState& game) {
  return {game.clockHours, game.clockMinutes, game.clockSeconds, game.clockFrames};
}

// Expects four values in the order RunClock returns them, so that the two can be compared
// directly.
void SetRunClock(GameState& game, const std::vector<int>& clock) {
  game.clockHours = static_cast<decltype(game.clockHours)>(clock[0]);
  game.clockMinutes = static_cast<decltype(game.clockMinutes)>(clock[1]);
  game.clockSeconds = static_cast<decltype(game.clockSeconds)>(clock[2]);
  game.clockFrames = static_cast<decltype(game.clockFrames)>(clock[3]);
}

// A second has 60 frames, so one more frame after 59 seconds and 59 frames carries into the
// minute, and with 59 minutes as well it carries through to the hour.
TEST(FieldFrame, TheTowerClockCarriesEachUnitAndStandsUnderAWindow) {
  struct Case {
    std::vector<int> before, after;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, {0, 0, 0, 1}},
      {{0, 0, 59, 59}, {0, 1, 0, 0}},
      {{0, 59, 59, 59}, {1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    FrameRig rig;
    rig.game().towerMode = 1;
    SetRunClock(rig.game(), c.before);
    rig.f.RunFrames(1);
    EXPECT_EQ(RunClock(rig.game()), c.after);
    rig.f.RunFrames(5, [](int, SceneField& s) { s.overlayMode = 1; });
    EXPECT_EQ(RunClock(rig.game()), c.after) << "under a window";
  }
}

TEST(FieldFrame, TheStartCellPlacesThePlayerAndTheCamera) {
  FieldFixture f;
  f.game().startColumn = 70;
  f.game().startRow = 10;
  f.WriteStage(FloorStage());
  const SceneField& field = f.StartField();
  // The expected position is 40 times the cell number plus 40: 70 x 40 + 40 = 2840 across and 10 x
  // 40 + 40 = 440 down.
  EXPECT_EQ(field.player.x, 2840.0f);
  EXPECT_EQ(field.player.y, 440.0f);
  EXPECT_EQ(f.game().cameraX, 2160.0f);
  EXPECT_EQ(f.game().cameraY, 44.0f);
}

// The scene request is held back while the script exists, here for three frames. The frame that
// finds eventEnded set releases the script, clears the flag, passes the request on and resets
// pendingScene, so the scene is asked for once.
TEST(FieldFrame, ASceneAskedForWaitsForTheEventAndFollowsItsReleaseInTheSameFrame) {
  FrameRig rig;
  SceneField& field = *rig.field;
  rig.game().pendingEventId = 9;  // no script: the engine draws and waits
  StartFieldEvent(&field, 100, 200);
  ASSERT_TRUE(field.eventScript);
  EXPECT_EQ(field.eventScript->eventNumber, 9);
  EXPECT_EQ(field.eventScript->owner, &field);
  EXPECT_EQ(field.eventScript->originX, 100.0f);
  EXPECT_EQ(field.eventScript->originY, 200.0f);
  EXPECT_EQ(field.overlayMode, 3);  // held while the event runs
  field.pendingScene = 80;
  rig.f.RunFrames(3);
  EXPECT_TRUE(rig.f.sceneRequests.empty());
  EXPECT_EQ(field.pendingScene, 80);
  const auto running = rig.f.LastFrameSteps();
  EXPECT_NE(std::find(running.begin(), running.end(), Step::Event), running.end());

  // Set by hand in place of a script reaching its end, since this event has none.
  field.eventEnded = 1;
  rig.f.RunFrames(1);
  EXPECT_FALSE(field.eventScript);
  EXPECT_EQ(field.eventEnded, 0);
  EXPECT_EQ(rig.f.sceneRequests, std::vector<int>{80});
  EXPECT_EQ(field.pendingScene, 0);
  const auto released = rig.f.LastFrameSteps();
  // The script is already gone when its step would come, so the releasing frame does not run
  // Step::Event.
  EXPECT_EQ(std::find(released.begin(), released.end(), Step::Event), released.end());
}

// Only consumables 1..19 have a count: another number chosen is dropped
// without being used or counted.
TEST(FieldFrame, AChosenItemOutsideTheCountsIsClearedUnused) {
  // 20 is the first number past the table, whose 20 entries have the indices 0 to 19; 300 lies far
  // beyond it.
  for (const int16_t item : {20, 21, 300}) {
    SCOPED_TRACE(item);
    FrameRig rig;
    SceneField& field = *rig.field;
    GameState& game = rig.game();
    // A count of three everywhere makes a change to any entry visible, including a neighbour's.
    std::fill(std::begin(game.itemCounts), std::end(game.itemCounts), int16_t{3});
    const uint8_t uses = game.itemUseCount;
    field.pendingItem = item;
    kit_harness::ClearTrace();
    rig.f.RunFrames(1);
    EXPECT_EQ(field.pendingItem, 0);
    EXPECT_EQ(std::vector<int16_t>(std::begin(game.itemCounts), std::end(game.itemCounts)),
              std::vector<int16_t>(20, 3));
    EXPECT_EQ(game.itemUseCount, uses);
    const auto sounds = rig.f.PlayedSoundEffects();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), static_cast<int>(SoundEffect::Recovery1)), 0);
  }
}

// Draws 0 to 49 pick the first line and 50 to 99 the second, voices 0 and 2; the heroine's ghost
// state moves each on by one, to 1 and 3. A draw of 100 matches neither and stays silent.
TEST(FieldFrame, StageOneThroughDoorOneSaysItsIntroLineOnFrameSeventy) {
  struct Case {
    uint8_t character, stage, door;
    VoiceTableKind table;
    int draw;   // KitRandom(100) of the line's frame; -1: no line
    int voice;  // -1: none
    bool ghost = false;  // in the ghost state from the start
  };
  const Case cases[] = {
      {1, 1, 1, VoiceTableKind::Heroine, 49, 0}, {1, 1, 1, VoiceTableKind::Heroine, 50, 2},
      {2, 1, 1, VoiceTableKind::Second, 99, 2},  {3, 1, 1, VoiceTableKind::Third, 0, 0},
      {1, 1, 1, VoiceTableKind::Heroine, 100, -1},  // the draw goes up to 100 inclusive
      {1, 1, 2, VoiceTableKind::Heroine, -1, -1},  {1, 2, 1, VoiceTableKind::Heroine, -1, -1},
      // The ghost state says the heroine's ghost lines, the next entries of
      // her table; the other characters have no ghost lines.
      {1, 1, 1, VoiceTableKind::Heroine, 49, 1, true}, {1, 1, 1, VoiceTableKind::Heroine, 50, 3, true},
      {2, 1, 1, VoiceTableKind::Second, 0, 0, true},   {3, 1, 1, VoiceTableKind::Third, 99, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "character " << int(c.character) << " stage " << int(c.stage)
                                      << " door " << int(c.door) << " draw " << c.draw << (c.ghost ? " ghost" : ""));
    FieldFixture f;
    f.game().entryDoor = c.door;
    f.StartStage({c.character, 3, c.stage}, FloorStage());
    if (c.ghost) {
      f.game().ghostActive = 1;
      f.game().ghostMeter = 3000;  // lasts well past the line's frame
    }
    std::vector<int> framesWithLine;
    std::size_t heard = 0;
    for (int frame = 1; frame <= 120; ++frame) {
      // The line is the frame's first draw.
      f.RunFrames(1, [&](int, SceneField&) {
        if (frame == 70 && c.draw >= 0) KitTestQueueRandom({c.draw});
      });
      if (frame == 70 && c.draw >= 0) {
        // For the draw of 100 this is what tells a line tried and lost from one never tried, as
        // both are silent.
        EXPECT_EQ(KitTestQueuedRandomLeft(), 0u) << "the line's draw was taken";
      }
      const auto voices = f.PlayedVoices(c.table);
      // The trace is not cleared in this loop, so the voices add up, and a longer list marks the
      // frame that spoke. Running on to frame 120 would catch a second line.
      if (voices.size() != heard) framesWithLine.push_back(frame);
      heard = voices.size();
    }
    EXPECT_EQ(framesWithLine, c.voice < 0 ? std::vector<int>{} : std::vector<int>{70});
    EXPECT_EQ(f.PlayedVoices(c.table), c.voice < 0 ? std::vector<int>{} : std::vector<int>{c.voice});
  }
}

}  // namespace
