// The conditions: each either jumps to its label or goes on with the next
// line, after one frame; numbers outside an array never hold.
#include <functional>

#include "core/progress_rules.h"
#include "event_engine/event_fixture.h"

namespace {

struct Case {
  const char* line;  // the condition, its label "J"
  // May be null for a case that needs nothing beyond the reset state.
  std::function<void(GameState&)> setUp;
  bool jumps;
};

// 空音 and 千晶 in CP932.
const std::string kSorane = "\x8b\xf3\x89\xb9";
// Spelled as byte escapes, so the CP932 bytes stay the same whatever encoding the source is saved
// in.
const std::string kChiaki = "\x90\xe7\x8f\xbb";

// Runs one frame of the line with the state set up; a jump lands on line 3.
class ConditionsCases : public EventTest {
 protected:
  void Check(const std::string& line, const std::function<void(GameState&)>& setUp, bool jumps, int number) {
    SCOPED_TRACE(line);
    // The reset comes before setUp, so nothing is left from the previous case, and anything a
    // caller prepared beforehand is lost as well.
    ResetGame();
    // Calling an empty std::function throws, hence the test.
    if (setUp) setUp(Game());
    auto engine = Start({line, "//\tfalse", "J", "end"}, number);
    RunFrames(*engine, 1);
    EXPECT_EQ(engine->currentLine, jumps ? 3 : 1);
  }
};

}  // namespace

TEST_F(ConditionsCases, EachConditionJumpsOnlyWhenItHolds) {
  auto bossOfArea2 = [](GameState& g) { g.areaBossState[2] = 3; };
  // Flag 6 holds 2 and must not count, so the condition asks for exactly 1. Index 1023 still holds
  // and 1024 is already outside.
  auto flags = [](GameState& g) {
    g.eventFlags[5] = 1;
    g.eventFlags[6] = 2;
    g.eventFlags[1023] = 1;
  };
  // The amount sits right on the border: at 500, "over 500" holds and "under 500" does not, so the
  // first includes its limit and the second does not.
  auto money500 = [](GameState& g) { g.money = 500; };
  const Case cases[] = {
      {"IF_ClearStage\t2\tJ", bossOfArea2, true},
      {"IF_ClearStageNum\t1\tJ", bossOfArea2, true},
      {"IF_ClearStageNum\t2\tJ", bossOfArea2, false},
      {"IF_ClearStage\t13\tJ", bossOfArea2, false},
      {"IF_ClearStage\t-1\tJ", bossOfArea2, false},
      {"IF_ClearStageNum\t0\tJ", nullptr, true},
      {"If_EventFlg\t5\tJ", flags, true},
      {"If_EventFlg\t6\tJ", flags, false},
      {"If_EventFlg\t1023\tJ", flags, true},
      {"If_EventFlg\t1024\tJ", flags, false},
      {"If_GoldOver\t500\tJ", money500, true},
      {"If_GoldOver\t501\tJ", money500, false},
      {"If_GoldUnder\t500\tJ", money500, false},
      {"If_GoldUnder\t501\tJ", money500, true},
      {"If_GoldOver\t-1\tJ", money500, false},  // unsigned: -1 is the largest amount
      {"If_GoldUnder\t-1\tJ", money500, true},
      {"IF_JinYuuCheck\t100\tJ", [](GameState& g) { g.humanGhostGauge = 100; }, true},
      {"IF_JinYuuCheck\t101\tJ", [](GameState& g) { g.humanGhostGauge = 100; }, false},
      {"IF_JinYuuFixCheck\t2\tJ", [](GameState& g) { g.humanGhostRoute = 2; }, true},
      {"IF_JinYuuFixCheck\t1\tJ", [](GameState& g) { g.humanGhostRoute = 2; }, false},
      {"IF_GhostMode\tJ", [](GameState& g) { g.ghostActive = 1; }, true},
      {"IF_GhostMode\tJ", nullptr, false},
      {"If_OjyouClear\tJ", [](GameState& g) { g.gameFlags[43] = 1; }, true},
      {"If_OjyouClear\tJ", [](GameState& g) { g.gameFlags[43] = 2; }, false},
      {"If_ItemCheck\t3\tJ", [](GameState& g) { g.doorKeys[3] = 1; }, true},
      {"If_ItemCheck\t4\tJ", [](GameState& g) { g.doorKeys[3] = 1; }, false},
      {"If_ItemCheck\t40\tJ", nullptr, false},
      {"If_AcceCheck\t44\tJ", [](GameState& g) { g.purchaseFlags[44] = 2; }, true},
      {"If_AcceCheck\t44\tJ", [](GameState& g) { g.purchaseFlags[44] = -1; }, false},
      {"If_AcceCheck\t45\tJ", nullptr, false},
      {"IF_StageNum\t4\tJ", [](GameState& g) { g.areaId = 4; }, true},
      {"IF_StageNum\t5\tJ", [](GameState& g) { g.areaId = 4; }, false},
      {"IsAllTarget\tJ", [](GameState& g) { g.character = 3; }, true},  // nothing is required of character 3
      {"goto\tJ", nullptr, true},
      {"//\tJ", nullptr, false},
  };
  // The 35 rows take event numbers 10 to 44; the next test starts at 60, which leaves room for 15
  // more rows before the two ranges meet.
  int number = 10;
  for (const Case& c : cases) Check(c.line, c.setUp, c.jumps, number++);
}

// Each known name is tried with its own character and with a wrong one. The unknown "x" does not
// jump even for character 1.
TEST_F(ConditionsCases, TheCharacterTestKnowsTwoNames) {
  struct NameCase {
    std::string name;
    uint8_t character;
    bool jumps;
  };
  const NameCase cases[] = {{kChiaki, 2, true}, {kChiaki, 3, false}, {kChiaki, 1, false},
                            {kSorane, 1, true}, {kSorane, 2, false}, {"x", 1, false}};
  int number = 60;
  for (const NameCase& c : cases) {
    const uint8_t character = c.character;
    Check("IF_UseChar\t" + c.name + "\tJ", [character](GameState& g) { g.character = character; }, c.jumps,
          number++);
  }
}

// The expected result comes from HasRequiredItems itself, so the script line is held to the game's
// own rule, first for a fresh state and then with everything owned.
TEST_F(ConditionsCases, TheCollectionCheckAsksTheRequiredItems) {
  ResetGame();
  Game().character = 1;
  // Asked on the same state that Check builds again: a reset, then character 1.
  const bool holds = HasRequiredItems(1);
  Check("IsAllTarget\tJ", [](GameState& g) { g.character = 1; }, holds, 70);
  // With everything owned it holds.
  auto ownAll = [](GameState& g) {
    g.character = 1;
    // Fills all seven inventory arrays, each up to its own length in kSizes.
    for (int a = 0; a < 7; ++a) {
      uint8_t* array = g.inventory.Array(a);
      for (int i = 0; i < InventoryArrays::kSizes[a]; ++i) array[i] = 1;
    }
  };
  ResetGame();
  ownAll(Game());
  // Confirms the premise first; if owning everything were not enough, the jump expected below
  // would prove nothing about the script line.
  ASSERT_TRUE(HasRequiredItems(1));
  // ownAll is passed again because Check resets the game before it runs the line.
  Check("IsAllTarget\tJ", ownAll, true, 71);
}
