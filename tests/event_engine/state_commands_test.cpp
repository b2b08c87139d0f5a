// Rewards, progress and scene changes, in a field event (the engine runs
// with the field as its scene) and in the story scene (no scene).
#include <algorithm>
#include <iterator>

#include "core/achievements.h"
#include "core/banner_kind.h"
#include "core/content_tables.h"
#include "core/scene_id.h"
#include "event/event_keywords.h"
#include "event_engine/event_fixture.h"
#include "field/scene_field.h"

namespace {

// Runs script lines against a field that is built without loading its data, or with no scene at
// all, and then compares the game state with the field's own members. A test that calls ResetGame
// also builds a new field, so that no banner or request from an earlier case is left in it.
class StateTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    // The character is set before the field is built; the tests that rebuild the field keep this
    // order.
    Game().character = 1;
    field_ = std::make_unique<SceneField>(nullptr, SceneField::Unloaded{});
  }
  // Runs the lines as a field event (or with no scene) for n frames.
  std::unique_ptr<EventScript> RunLines(const std::vector<std::string>& lines, bool inField, int frames = 1) {
    auto e = Start(lines);
    // Each frame is one Run, and most commands here finish in one, so a test passes as many frames
    // as it has lines to execute.
    kit_harness::RunFrames(frames, [&](int) { e->Run(inField ? field_.get() : nullptr); });
    return e;
  }
  SceneField& field() { return *field_; }
  std::unique_ptr<SceneField> field_;
};

TEST_F(StateTest, ConsumablesCountUpToTheCharactersLimitWithABanner) {
  struct Case {
    std::string line;
    int character;
    int item;
    int16_t before;
    int16_t after;
    bool banner;
  };
  // The limit is entry (character - 1) * 7 + item - 1 of ItemValueTable. Item 1 of character 2
  // gives 7 + 0 = 7, and item 7 of character 3 gives 14 + 6 = 20. A count of -1 goes to 1, not to
  // 0. The banner appears even when the count cannot grow.
  const Case cases[] = {
      {"GetEquipItem\t2", 1, 2, 9, 3, true},     // above the limit (3): back to it
      {"GetEquipItem\t2", 1, 2, 3, 3, true},     // at the limit
      {"GetEquipItem\t2", 1, 2, 1, 2, true},
      {"GetEquipItem\t2", 1, 2, -1, 1, true},    // never obtained
      {"GetEquipItem\t1", 2, 1, 4, 2, true},     // character 2's limit of item 1 is entry 7 (2)
      {"GetEquipItem\t1", 3, 1, 1, 2, true},     // character 3's limits are entries 14 to 20
      {"GetEquipItem\t7", 3, 7, 5, 5, true},
      {"GetEquipItem\t8", 1, 8, 4, 4, false},    // not a consumable
      {"GetEquipItem\t0", 1, 0, 4, 4, false},
      {"GetEquipItem\t-2147483649", 1, 0, 4, 4, false},  // read as the int range's low end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + " character " + std::to_string(c.character) + " from " + std::to_string(c.before));
    // The cases share one game state, so counts from the case before must go first.
    ResetGame();
    Game().character = uint8_t(c.character);
    Game().itemCounts[c.item] = c.before;
    field_ = std::make_unique<SceneField>(nullptr, SceneField::Unloaded{});
    auto e = RunLines({c.line, "L"}, true);
    EXPECT_EQ(e->currentLine, 1);
    EXPECT_EQ(Game().itemCounts[c.item], c.after);
    EXPECT_EQ(field().bannerKind, c.banner ? int(BannerKind::ConsumableGot) : 0);
    EXPECT_EQ(field().bannerValue, c.banner ? c.item : 0);
  }
  // The cases above have these limits written into their expected counts; if the table changes,
  // these lines show that the cases need new numbers.
  EXPECT_EQ(ItemValueTable[1], 3);
  EXPECT_EQ(ItemValueTable[7], 2);
  EXPECT_EQ(ItemValueTable[14], 2);
  EXPECT_EQ(ItemValueTable[20], 5);
}

TEST_F(StateTest, FlagsKeysAndAccessoriesAreWrittenOnlyInsideTheirArrays) {
  auto e = RunLines({"SetEventFlg\t1023", "SetEventFlg\t1024", "SetEventFlg\t-1", "GetItem\t39", "GetItem\t40",
                     "GetAcce\t45", "GetAcce\t-1", "L"},
                    true, 7);
  EXPECT_EQ(e->currentLine, 7);
  EXPECT_EQ(Game().eventFlags[1023], 1);
  EXPECT_EQ(Game().doorKeys[39], 1);
  EXPECT_EQ(field().bannerKind, 0);  // keys show no banner; a bad accessory none either
  // Counting the non-zero entries shows that a rejected index did not land elsewhere in the array,
  // which checking a single entry would miss.
  auto set = [](const auto& array) { return std::count_if(std::begin(array), std::end(array), [](auto v) { return v != 0; }); };
  EXPECT_EQ(set(Game().eventFlags), 1);
  EXPECT_EQ(set(Game().doorKeys), 1);
  EXPECT_EQ(set(Game().purchaseFlags), 0);

  // Run apart from the lines above, because the check there needs a field that has shown no banner
  // yet.
  e = RunLines({"GetAcce\t44", "L"}, true);
  EXPECT_EQ(Game().purchaseFlags[44], 1);
  EXPECT_EQ(field().bannerKind, int(BannerKind::AccessoryGot));
  EXPECT_EQ(field().bannerValue, 44);
}

TEST_F(StateTest, StatsAreaGhostMeterAndAchievements) {
  // The maximums exist twice, in the game state and in the field's player, and both copies must
  // grow. They start equal so that a missed one shows.
  Game().maxHp = 5;
  Game().maxMp = 10;
  field().player.maxHp = 5;
  field().player.maxMp = 10;
  field().player.hp = 3;
  auto e = RunLines({"MaxHP_UP", "MaxMP_UP", "set_floor\t4", "set_room\t6", "ghost_mode\t1", "Execute\t5",
                     "Execute\t33", "check_excute_hp", "L"},
                    true, 8);
  EXPECT_EQ(e->currentLine, 8);
  EXPECT_EQ(Game().maxHp, 6);
  // Magic points grow by 2 a step, health by 1.
  EXPECT_EQ(Game().maxMp, 12);
  EXPECT_EQ(field().player.maxHp, 6);
  EXPECT_EQ(field().player.maxMp, 12);
  // A higher maximum does not heal: the player keeps 3 health points.
  EXPECT_EQ(field().player.hp, 3);
  EXPECT_EQ(Game().areaId, 4);
  EXPECT_EQ(Game().stageId, 6);
  EXPECT_EQ(Game().ghostMeter, 3999);
  // Achievement numbers start at 1 and the flags at 0, so number n is flag n - 1. The loop below
  // shows that "Execute 33" set none of the others.
  EXPECT_NE(Game().gameFlags[4], 0);  // achievement 5
  for (int id = 1; id <= kAchievementCount; ++id) {
    if (id != 5) {
      EXPECT_EQ(Game().gameFlags[id - 1], 0) << id;
    }
  }

  struct Ghost {
    const char* line;
    int16_t meter;
  };
  for (const Ghost& g : {Ghost{"ghost_mode\t0", 1}, Ghost{"ghost_mode\t2", 2000}, Ghost{"ghost_mode\t-1", 2000}}) {
    // Set again for each case, since mode 0 changes the meter. Modes 2 and -1 must leave the 2000
    // untouched.
    Game().ghostMeter = 2000;
    RunLines({g.line, "L"}, false);
    EXPECT_EQ(Game().ghostMeter, g.meter) << g.line;
  }
}

TEST_F(StateTest, PopupPassesKindAndValueToTheField) {
  // The kind and the value go through as they stand, even a negative one, where the item and flag
  // commands check their range.
  RunLines({"popup\t9\t-3", "L"}, true);
  EXPECT_EQ(field().bannerKind, 9);
  EXPECT_EQ(field().bannerValue, -3);
  EXPECT_EQ(field().bannerTimer, 150);
}

TEST_F(StateTest, SetSceneThenEndLeaveTheRequestAndTheEndForTheField) {
  // Starts non-zero so that the clearing done by "end" can be seen.
  field().overlayMode = 1;
  // SetScene takes the first frame; "end" runs in the other four without moving on.
  auto e = RunLines({"SetScene\t80", "end", "L"}, true, 5);
  EXPECT_EQ(e->currentLine, 1);  // end holds
  EXPECT_EQ(field().pendingScene, 80);
  EXPECT_EQ(field().eventEnded, 1);
  EXPECT_EQ(field().overlayMode, 0);
  EXPECT_EQ(Game().nextSceneId, 0);  // the field asks for it once the engine is gone
}

TEST_F(StateTest, FinishAndChangeEventAskForTheirSceneEveryFrame) {
  struct Case {
    std::string line;
    int scene;
    int eventPending;
  };
  const Case cases[] = {
      {"finish\tSCENE_END_ROLL", ToInt(SceneId::EndRoll), 0},
      {"finish\tSCENE_FIELD", ToInt(SceneId::Field), 0},
      {"finish\tSCENE_LOGO", ToInt(SceneId::Logo), 0},
      {"finish\tSCENE_TITLE", 0, 0},  // unknown: holds for good
      {"change_event\t12", ToInt(SceneId::Restart), 12},
  };
  for (const Case& c : cases) {
    for (bool inField : {true, false}) {
      SCOPED_TRACE(c.line + (inField ? " in a field event" : " in the story scene"));
      ResetGame();
      auto e = Start({c.line, "L"});
      kit_harness::RunFrames(3, [&](int) {
        // Zeroed before each run, so the value checked afterwards can only come from the third
        // frame. A command that asked just once would leave 0 here.
        Game().nextSceneId = 0;  // as the frame would after a switch not yet taken
        e->Run(inField ? field_.get() : nullptr);
      });
      // These commands hold their line, so L is never reached.
      EXPECT_EQ(e->currentLine, 0);
      EXPECT_EQ(Game().nextSceneId, c.scene);
      EXPECT_EQ(Game().eventPending, c.eventPending);
    }
  }
}

TEST_F(StateTest, InTheStorySceneTheRewardsChangeOnlyTheGameState) {
  Game().maxHp = 5;
  Game().itemCounts[3] = -1;
  // Six lines take a frame each, and "end" holds for the remaining four of the ten.
  auto e = RunLines({"GetAcce\t7", "SetScene\t80", "GetEquipItem\t3", "MaxHP_UP", "MaxMP_UP", "popup\t1\t2", "end", "L"},
                    false, 10);
  EXPECT_EQ(e->currentLine, 6);  // all move on; end holds
  EXPECT_EQ(Game().purchaseFlags[7], 1);
  EXPECT_EQ(Game().itemCounts[3], 1);
  EXPECT_EQ(Game().maxHp, 6);
  // maxMp is not set beforehand, so the 2 is the single step added to the reset value of 0.
  EXPECT_EQ(Game().maxMp, 2);
  EXPECT_EQ(Game().nextSceneId, 0);
  // The fixture's field exists but was not handed to the engine; its untouched members show that
  // the commands do not reach it another way.
  EXPECT_EQ(field().bannerKind, 0);
  EXPECT_EQ(field().pendingScene, 0);
}

}  // namespace

namespace {

TEST_F(StateTest, EndIsTheOnlyCommandThatChangesTheFieldsOverlayMode) {
  // Every keyword, as the whole line, with small arguments, one frame in a
  // field held by its event.
  for (const EventKeyword& keyword : kEventKeywords) {
    SCOPED_TRACE(keyword.text);
    // A keyword may change the game state, so each one starts from a fresh game and a fresh field.
    ResetGame();
    Game().character = 1;
    field_ = std::make_unique<SceneField>(nullptr, SceneField::Unloaded{});
    // Any change must be visible, so the mode starts at 3, which differs from the 0 that "end"
    // writes and from the argument 1.
    field().overlayMode = 3;
    auto e = RunLines({std::string(keyword.text) + "\t1\t1\t1\t1", "L"}, true);
    // Compared as a string, so that a longer keyword beginning with "end" does not count.
    const bool end = std::string(keyword.text) == "end";
    EXPECT_EQ(field().overlayMode, end ? 0 : 3);
    EXPECT_EQ(field().eventEnded, end ? 1 : 0);
  }
}

}  // namespace
