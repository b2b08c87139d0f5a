// A stage boss's defeat: the follow-up events, the white-out, the cleared
// room and area, the ending route and the achievements, area by area.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "core/achievements.h"
#include "core/progress.h"
#include "enemy_test_support.h"
#include "event/event_script.h"
#include "field/effects/explosions/explosion.h"
#include "platform/kit_test_control.h"

namespace {

// Calls OnBossDefeated directly on a freshly spawned boss and reads what it changed at once,
// without running a frame. BossRoom loads a field for a character, area and stage and quiets it; a
// test then sets the progress the outcome depends on, such as areaBossState or the gauge, and
// calls Defeat. That order matters, because the defeat reads those values when it happens. The
// results show in the pending event, the event script, whiteOut, the achievement flags and the
// stage and area marks.
constexpr uint8_t kTalkMode = 3;

bool Unlocked(const GameState& game, AchievementId id) {
  // Achievement ids count from 1 and the flags from 0, so id 1 is found in gameFlags[0].
  return game.gameFlags[static_cast<int>(id) - 1] != 0;
}

int UnlockedCount(const GameState& game) {
  // Counts all flags that are set. Compared with 0 or 1, it shows that a defeat unlocked nothing
  // besides the achievement the test names.
  return static_cast<int>(std::count_if(game.gameFlags, game.gameFlags + kAchievementCount,
                                        [](uint8_t flag) { return flag != 0; }));
}

// The boss's field: area, stage and character set before the field loads.
struct BossRoom {
  FieldFixture f;
  // Not owned: the room takes the address of the field set up on its fixture and does not delete
  // it.
  SceneField* field = nullptr;

  BossRoom(int character, int area, int stage = 1) {
    GameState& game = f.game();
    game.character = static_cast<uint8_t>(character);
    game.areaId = static_cast<uint8_t>(area);
    game.stageId = static_cast<uint8_t>(stage);
    field = &EmptyFieldWithPlayer(f);
    // Whatever loading the field did, the defeat starts from a quiet scene.
    field->SetOverlayMode(0);
    // Script, white-out and pending event are cleared together, so whatever a test finds in them
    // afterwards was put there by the defeat.
    field->eventScript.reset();
    field->whiteOut = 0;
    game.pendingEventId = 0;
    // No banner showing (area 11's Load unlocks one), so an unlock is not queued.
    game.popupBusy = 0;
  }
  void Defeat(int16_t bossType) {
    Enemy& boss = Spawn(*field, bossType);
    OnBossDefeated(*field, boss);
  }
  bool EventRunning() const {
    // Both must hold: a script is present and the overlay is in the mode an event runs in.
    return field->eventScript != nullptr && field->overlayMode == kTalkMode;
  }
};

TEST(BossOutcome, TheBambooStageStartsItsEventForTheFirstCharacterOnly) {
  {
    BossRoom room(1, 1);
    GameState& game = room.f.game();
    // Checked before the defeat, so that finding the save afterwards proves the defeat wrote it.
    ASSERT_FALSE(std::filesystem::exists("save/save1.dat"));
    room.Defeat(80);
    EXPECT_EQ(game.pendingEventId, 15);
    EXPECT_TRUE(room.EventRunning());
    EXPECT_EQ(room.field->whiteOut, 0);
    EXPECT_TRUE(Unlocked(game, AchievementId::BambooStageCleared));
    EXPECT_EQ(*FindStageState(game, 1, 1), 1);
    EXPECT_EQ(game.areaBossState[1], 1);
    EXPECT_TRUE(std::filesystem::exists("save/save1.dat"));
  }
  {
    // The second character gets the white-out in place of the event and unlocks nothing, yet the
    // area is marked as beaten.
    BossRoom room(2, 1);
    GameState& game = room.f.game();
    room.Defeat(80);
    EXPECT_FALSE(room.EventRunning());
    EXPECT_EQ(room.field->whiteOut, 1);
    EXPECT_EQ(UnlockedCount(game), 0);
    EXPECT_EQ(game.areaBossState[1], 1);  // still marked
  }
  {
    BossRoom room(1, 1);
    // An area already marked before the defeat counts as a replay, so even the first character
    // gets the white-out instead of the event.
    room.f.game().areaBossState[1] = 1;  // replayed
    room.Defeat(80);
    EXPECT_FALSE(room.EventRunning());
    EXPECT_EQ(room.field->whiteOut, 1);
  }
}

// The bound is 100 and belongs to the higher side: 100 gives event 83 and route 1, 99 gives event
// 84 and route 2. On a replay, or with the second character, the gauge has no say even at 150: the
// route stays 0 and the white-out starts. The area ends up marked in all four cases.
TEST(BossOutcome, TheEighthAreaChoosesTheRouteByTheGauge) {
  const struct {
    int character;
    uint8_t gauge;
    bool beaten;
    int event;  // 0: none
    uint8_t route;
    bool whiteOut;
  } cases[] = {
      {1, 100, false, 83, 1, false}, {1, 99, false, 84, 2, false}, {1, 150, true, 0, 0, true},
      {2, 150, false, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character << " gauge " << int(c.gauge)
                                    << " beaten " << c.beaten);
    BossRoom room(c.character, 8);
    GameState& game = room.f.game();
    game.humanGhostGauge = c.gauge;
    game.areaBossState[8] = c.beaten ? 1 : 0;
    room.Defeat(85);
    EXPECT_EQ(game.pendingEventId, c.event);
    EXPECT_EQ(room.EventRunning(), c.event != 0);
    EXPECT_EQ(game.humanGhostRoute, c.route);
    EXPECT_EQ(room.field->whiteOut, c.whiteOut ? 1 : 0);
    EXPECT_EQ(game.areaBossState[8], 1);
  }
}

// Boss 83 starts event 98, and the route already chosen decides which corridor achievement comes
// with it. Boss 80 in the same area leaves the stage running: it clears certain blocks with a
// flash and a sound, and starts neither event nor white-out.
TEST(BossOutcome, InTheNinthAreaOnlyTheFoxEndsTheStage) {
  const struct {
    uint8_t route;
    AchievementId corridor;
  } routes[] = {{0, AchievementId::MoonCorridor}, {2, AchievementId::DarkCorridor}};
  for (const auto& r : routes) {
    SCOPED_TRACE(testing::Message() << "route " << int(r.route));
    BossRoom room(1, 9);
    GameState& game = room.f.game();
    game.humanGhostRoute = r.route;
    room.Defeat(83);
    EXPECT_EQ(game.pendingEventId, 98);
    EXPECT_TRUE(room.EventRunning());
    EXPECT_TRUE(Unlocked(game, r.corridor));
    EXPECT_EQ(UnlockedCount(game), 1);
  }

  BossRoom room(1, 9);
  SceneField& field = *room.field;
  // Types 37 and 38 must go and type 1 must stay. The second 37, placed after the kept block,
  // shows that clearing does not stop at the first match or at a block it keeps.
  for (int16_t type : {37, 38, 1, 37})
    field.blocks.Append(std::make_unique<Block>(&field, type, 200.0f, 200.0f, 0.0f));
  room.Defeat(80);
  EXPECT_EQ(field.whiteOut, 0);
  EXPECT_FALSE(room.EventRunning());
  ASSERT_EQ(field.blocks.size(), 1u);
  EXPECT_EQ(field.blocks.front()->type, 1);
  // Searched for among all explosions, so others in the field do not disturb the check.
  const bool flashed = std::any_of(field.explosions.begin(), field.explosions.end(), [](auto* e) {
    return e->type == static_cast<int16_t>(ExplosionType::ScreenFlash4) && e->x == 0.0f &&
           e->y == 0.0f;
  });
  EXPECT_TRUE(flashed);
  const std::vector<int> sounds = room.f.PlayedSoundEffects();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), static_cast<int>(SoundEffect::Recovery1)),
            sounds.end());
  EXPECT_EQ(UnlockedCount(room.f.game()), 0);
}

// The roll splits at 50 and 100: 0 to 49 plays voice 58, 50 to 99 plays voice 64, and 100 plays
// none. The white-out starts in all cases, with or without a voice.
TEST(BossOutcome, OtherCharactersHearAVoiceBeforeTheWhiteOut) {
  const struct {
    int roll;
    std::vector<int> voices;
  } cases[] = {{0, {58}}, {49, {58}}, {50, {64}}, {99, {64}}, {100, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "roll " << c.roll);
    BossRoom room(2, 4);
    // Queued after the room is built, so that no draw made while the field loads can use it up
    // before the defeat.
    KitTestQueueRandom({c.roll});
    room.Defeat(84);
    EXPECT_EQ(room.f.PlayedVoices(VoiceTableKind::Second), c.voices);
    EXPECT_EQ(room.field->whiteOut, 1);
    EXPECT_FALSE(room.EventRunning());
  }
}

TEST(BossOutcome, TheLaterAreasEndTheStageByTheirOwnRules) {
  {  // area 8 beaten: white-out, the route stays
    BossRoom room(1, 8);
    GameState& game = room.f.game();
    game.areaBossState[8] = 1;
    // On a first defeat 120 would choose route 1, being at least 100. Since the area is already
    // beaten, the route must remain 0.
    game.humanGhostGauge = 120;
    room.Defeat(86);
    EXPECT_EQ(room.field->whiteOut, 1);
    EXPECT_EQ(game.humanGhostRoute, 0);
  }
  for (int character : {1, 2}) {  // area 10: marked, white-out for the first character only
    BossRoom room(character, 10);
    room.Defeat(86);
    EXPECT_EQ(room.f.game().areaBossState[10], 1);
    EXPECT_EQ(room.field->whiteOut, character == 1 ? 1 : 0);
  }
  {  // the final chapter marks nothing
    BossRoom room(1, 3);
    GameState& game = room.f.game();
    // Set after loading and before the defeat. Both the area mark and the stage state must then
    // stay 0, although event 140 is still requested.
    game.finalChapter = 1;
    room.Defeat(81);
    EXPECT_EQ(game.areaBossState[3], 0);
    EXPECT_EQ(*FindStageState(game, 3, 1), 0);
    EXPECT_EQ(game.pendingEventId, 140);  // the rest happens as outside it
  }
  {  // the gauge grows while the route is open
    BossRoom room(1, 3);
    GameState& game = room.f.game();
    // One defeat adds 5 to the gauge, so 20 becomes 25.
    game.humanGhostGauge = 20;
    room.Defeat(81);
    EXPECT_EQ(game.humanGhostGauge, 25);
    EXPECT_EQ(game.pendingEventId, 140);
    EXPECT_TRUE(room.EventRunning());
  }
}

TEST(BossOutcome, TheSeventhAreaCompletesTheBasicStagesOnlyWithEveryEarlierBoss) {
  const struct {
    int character;
    int missing;  // an earlier area whose boss is not beaten, or 0
    bool expected;
    AchievementId id;
  } cases[] = {
      {1, 0, true, AchievementId::SixBasicStages},
      {1, 3, false, AchievementId::SixBasicStages},
      {2, 0, true, AchievementId::SecondSixBasicStages},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character << " missing " << c.missing);
    BossRoom room(c.character, 7);
    GameState& game = room.f.game();
    // The loop starts at area 1, so a missing value of 0 matches no area and leaves all six
    // marked. With 3, that one area stays unbeaten, which is enough to withhold the achievement.
    for (int area = 1; area <= 6; ++area) game.areaBossState[area] = area == c.missing ? 0 : 1;
    room.Defeat(82);
    EXPECT_EQ(Unlocked(game, c.id), c.expected);
    EXPECT_EQ(UnlockedCount(game), c.expected ? 1 : 0);
    if (c.character == 1) {
      EXPECT_EQ(game.pendingEventId, 140);
    }
  }
}

TEST(BossOutcome, TheFinalAreaWantsEveryStagePurifiedAndCleared) {
  for (bool allPurified : {true, false}) {
    SCOPED_TRACE(testing::Message() << "all purified " << allPurified);
    BossRoom room(1, 11);
    GameState& game = room.f.game();
    // FindStageState gives null for a stage the area does not have, so such numbers are skipped.
    // The others get 11, the value that counts as both purified and cleared.
    for (int stage = 1; stage <= 9; ++stage)
      if (uint8_t* state = FindStageState(game, 11, stage)) *state = 11;
    // One stage at 1, the value a plain defeat leaves in the bamboo stage, is enough to withhold
    // the achievement. The white-out comes either way.
    if (!allPurified) *FindStageState(game, 11, 2) = 1;
    room.Defeat(87);
    EXPECT_EQ(Unlocked(game, AchievementId::FinalAllTargetsAndStages), allPurified);
    EXPECT_EQ(room.field->whiteOut, 1);
  }
}

// Only the field interface is asked: a bare one (no scene behind it) gets
// the event request where the field would start it, and the game state
// changes as in the field.
TEST(BossOutcome, AnyFieldIsAskedOnlyThroughItsInterface) {
  // The fixture supplies the game state here and no field is loaded. Character 1 in area 1 matches
  // the first case of the bamboo stage test, so event 15 and the same achievement are expected.
  FieldFixture f;
  GameState& game = f.game();
  game.character = 1;
  game.areaId = 1;
  RecordingWorld world;
  Enemy boss(world, 80, 1, 0.0f, 0.0f, 0, EnemySpawnBytes{});
  OnBossDefeated(world, boss);
  EXPECT_EQ(game.pendingEventId, 15);
  ASSERT_EQ(world.events.size(), 1u);
  EXPECT_EQ(world.events[0].x, 0.0f);
  EXPECT_EQ(world.events[0].y, 0.0f);
  EXPECT_TRUE(Unlocked(game, AchievementId::BambooStageCleared));
  EXPECT_EQ(game.areaBossState[1], 1);
}

}  // namespace
