// The field commands: in a field event (the field as the scene and the
// owner) and in the story scene (no scene, an owner that keeps effects).
#include <algorithm>
#include <functional>

#include "core/sound.h"
#include "enemy/enemy.h"
#include "event/field_commands/event_enemy_tables.h"
#include "event_engine/event_fixture.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/scene_field.h"
#include "platform/kit_test_control.h"

namespace {

// A handle value put straight into the sound table, with no sound loaded for it; Recoveries()
// finds it again as the first argument of a traced KitPlaySound call.
constexpr KitHandle kRecoveryHandle = 0x7F0038;

// A story scene's part: the effects the engine asks its owner for.
class EffectOwner : public SceneBase {
 public:
  // The defaulted comparison covers all seven members, so an expected value written as type, x and
  // y alone also demands zero velocity, parameter and variant.
  struct Effect {
    int16_t type;
    float x, y;
    float vx = 0, vy = 0;  // the commands ask for no velocity and no parameters
    int32_t param = 0, variant = 0;
    bool operator==(const Effect&) const = default;
  };
  // Appends in call order, which lets the tests tell by index which script line asked for which
  // effect.
  void SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param, int32_t variant) override {
    effects.push_back({type, x, y, vx, vy, param, variant});
  }
  std::vector<Effect> effects;
};

// Holds both possible owners side by side, and the inField flag picks one. Engine() uses it for
// the owner and Run() for the scene, so a test has to give both the same value.
class FieldCommandsTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    Game().character = 1;
    Game().soundEffects[int(SoundEffect::Recovery1)] = kRecoveryHandle;
    field_ = std::make_unique<SceneField>(nullptr, SceneField::Unloaded{});
  }
  // The lines, with a held label after them, owned by the field and run
  // in it, or owned by the story part and run with no scene.
  std::unique_ptr<EventScript> Engine(std::vector<std::string> lines, bool inField) {
    // HOLD is no keyword, so the engine takes it for a label and stays there: after n finished
    // commands currentLine is n, however many frames follow.
    lines.push_back("HOLD");
    WriteScript(1, lines);
    return std::make_unique<EventScript>(1, inField ? static_cast<SceneBase*>(field_.get()) : &story_);
  }
  void Run(EventScript& e, bool inField, int frames) {
    kit_harness::RunFrames(frames, [&](int) { e.Run(inField ? field_.get() : nullptr); });
  }
  int Recoveries() const {
    const auto plays = kit_harness::TraceOf("KitPlaySound");
    return int(std::count_if(plays.begin(), plays.end(),
                             [](const KitTraceEvent& t) { return t.args[0] == double(kRecoveryHandle); }));
  }
  // Paths in the order of the load calls. A call is listed even when no such file was written to
  // the folder.
  static std::vector<std::string> LoadedPictures() {
    std::vector<std::string> paths;
    for (const KitTraceEvent& t : kit_harness::TraceOf("KitLoadImage")) paths.push_back(t.text);
    return paths;
  }
  Enemy& AddEnemy(int16_t type, EnemySpawnBytes bytes = {}) { return AddEnemy(static_cast<EnemyType>(type), bytes); }
  // Relies on SpawnEnemy appending, since the new enemy is read from the end of the list.
  Enemy& AddEnemy(EnemyType type, EnemySpawnBytes bytes = {}) {
    field_->SpawnEnemy(1, type, 0.0f, 0.0f, 0, bytes);
    return *field_->enemies.back();
  }
  SceneField& field() { return *field_; }
  std::unique_ptr<SceneField> field_;
  EffectOwner story_;
};

TEST_F(FieldCommandsTest, TheStorySceneLoadsPicturesRaisesTheMaximumAndLetsTheRestPass) {
  for (const char* path : {"res/gsx/enemy/yousei_s_1.png", "res/gsx/enemy/yousei_s_2.png", "res/gsx/enemy/yousei_s_5.png"}) {
    folder_.WritePicture(path);
  }
  Game().maxHp = 10;
  auto e = Engine({"load_enemy\t\x8f\xac\x97\x48\x97\xec", "add_hp\t3\t0\t0", "create_enemy\t\x90\x6c\x8c\x60\t62\t18",
                   "create_block\t3\t1\t1", "enemy_state\t80\t35", "stage_fade_end", "set_start_boss",
                   "load_enemy\tnone"},
                  false);
  Run(*e, false, 8);
  EXPECT_EQ(e->currentLine, 8);
  for (int entry : {1, 2, 5}) EXPECT_TRUE(KitHandleIsSet(Game().enemySprites[entry])) << entry;
  EXPECT_FALSE(KitHandleIsSet(Game().enemySprites[96]));  // create_enemy made and loaded nothing
  EXPECT_EQ(Game().maxHp, 13);
  EXPECT_EQ(Recoveries(), 1);
  EXPECT_EQ(story_.effects, (std::vector<EffectOwner::Effect>{{int16_t(ExplosionType::ScreenFlash3), 0, 0}}));
}

TEST_F(FieldCommandsTest, EffectsGoToTheOwnerOrTheField) {
  // The story scene: twenty markers, r1 (y) drawn before r2 (x); one dark
  // dream strip or flash for 2, 3 and 4; nothing for 9.
  {
    auto e = Engine({"create_effect_sp\t1\t100\t200", "create_effect_sp\t2\t1\t2", "create_effect_sp\t3\t5\t6",
                     "create_effect_sp\t4\t3\t4", "create_effect_sp\t9\t5\t6", "create_effect_order\t45\t7\t8",
                     "create_effect_st\t1\t0\t0"},
                    false);
    // The two queued numbers go to the first marker: 5 is added to y (200 + 5 = 205) and 7 to x
    // (100 + 7 = 107), which fixes the draw order.
    KitTestQueueRandom({5, 7});
    Run(*e, false, 7);
    // 20 markers from the first line, one effect each from types 2, 3 and 4 and one from
    // "create_effect_order" make 24; type 9 and "create_effect_st" add none.
    ASSERT_EQ(story_.effects.size(), 24u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(story_.effects[size_t(i)].type, int16_t(ExplosionType::SpawnMarker));
    EXPECT_EQ(story_.effects[0], (EffectOwner::Effect{200, 107, 205}));
    for (const auto& m : story_.effects) {
      if (m.type != 200) continue;
      EXPECT_TRUE(m.x >= 100 && m.x <= 140 && m.y >= 200 && m.y <= 240);
    }
    EXPECT_EQ(story_.effects[20], (EffectOwner::Effect{int16_t(ExplosionType::DarkDreamB), 1, 2}));
    EXPECT_EQ(story_.effects[21], (EffectOwner::Effect{int16_t(ExplosionType::DarkDreamC), 5, 6}));
    EXPECT_EQ(story_.effects[22], (EffectOwner::Effect{int16_t(ExplosionType::ScreenFlash3), 3, 4}));
    EXPECT_EQ(story_.effects[23], (EffectOwner::Effect{45, 7, 8}));
  }
  // A field event: the owner effects ("sp", "order") show nothing; "st" spawns
  // field explosions.
  auto e = Engine({"create_effect_sp\t1\t100\t200", "create_effect_order\t7\t10\t20", "create_effect_st\t1\t300\t400",
                   "create_effect_st\t2\t300\t400"},
                  true);
  field().explosions.Clear();
  Run(*e, true, 4);
  EXPECT_EQ(e->currentLine, 4);
  // Both "st" lines have run by now, yet there are 20 explosions and not 40, all of them markers.
  ASSERT_EQ(field().explosions.size(), 20u);
  for (Explosion* x : field().explosions) {
    EXPECT_EQ(x->type, int16_t(ExplosionType::SpawnMarker));
    EXPECT_TRUE(x->x >= 300 && x->x <= 340 && x->y >= 400 && x->y <= 440);
  }
}

TEST_F(FieldCommandsTest, AddHpRaisesOnlyTheMaximum) {
  field().player.maxHp = 10;
  // Kept below the maximum, so that a command that also healed would move hp away from 6, while
  // both copies of the maximum go from 10 to 12.
  field().player.hp = 6;
  Game().maxHp = 10;
  auto e = Engine({"add_hp\t2\t300\t400"}, true);
  Run(*e, true, 1);
  EXPECT_EQ(field().player.maxHp, 12);
  EXPECT_EQ(Game().maxHp, 12);
  EXPECT_EQ(field().player.hp, 6);
  EXPECT_EQ(Recoveries(), 1);
  EXPECT_EQ(e->currentLine, 1);
}

TEST_F(FieldCommandsTest, EachCommandActsOnTheFieldAndMovesOn) {
  Enemy& live = AddEnemy(25);
  Enemy& gone = AddEnemy(25);
  // Already dead before the script runs, so "enemy_state" with the same type has to pass it over.
  gone.dead = 1;
  // The byte at index 6 is the number "delete_event" compares, so 4 removes this area and leaves
  // the next one.
  Enemy& talk4 = AddEnemy(EnemyType::TalkArea, {0, 0, 0, 0, 0, 0, 4});
  Enemy& talk5 = AddEnemy(EnemyType::TalkArea, {0, 0, 0, 0, 0, 0, 5});
  Enemy& npc50 = AddEnemy(50);
  Enemy& npc61 = AddEnemy(61);
  // Types 50 and 61 go with "delete_npc_all"; 62 sits just past the highest type removed here and
  // has to stay.
  Enemy& other62 = AddEnemy(62);
  field().SpawnBlock(98, 1, 1);
  Block& gate = *field().blocks.back();

  struct Step {
    std::string line;
    std::function<void()> check;
  };
  // The steps share one field and build on each other: "delete_block" needs the block the step
  // before it made, and the gate has to survive that to be started by "set_start_boss".
  const Step steps[] = {
      {"set_game_char_pos\t120\t340", [&] { EXPECT_EQ(field().player.x, 120); EXPECT_EQ(field().player.y, 340); }},
      {"enemy_state\t25\t7", [&] { EXPECT_EQ(live.state, 7); EXPECT_NE(gone.state, 7); }},
      {"create_BG\t150\t10\t5", [&] {
         ASSERT_FALSE(field().bgChips.empty());
         BGChip& chip = *field().bgChips.back();
         EXPECT_EQ(chip.type, 150);
         // Cells are 40 units wide: 10 * 40 = 400 and 5 * 40 = 200.
         EXPECT_EQ(chip.x, 400);
         EXPECT_EQ(chip.y, 200);
       }},
      {"create_block\t3\t4\t5", [&] {
         Block& b = *field().blocks.back();
         EXPECT_EQ(b.type, 3);
         EXPECT_EQ(b.x, 160);
         EXPECT_EQ(b.y, 200);
       }},
      {"delete_block\t3", [&] { EXPECT_EQ(field().blocks.back()->dead, 1); EXPECT_EQ(gate.dead, 0); }},
      {"delete_event\t4", [&] { EXPECT_EQ(talk4.dead, 1); EXPECT_EQ(talk5.dead, 0); }},
      {"delete_npc_all", [&] {
         EXPECT_EQ(npc50.dead, 1);
         EXPECT_EQ(npc61.dead, 1);
         EXPECT_EQ(other62.dead, 0);
         EXPECT_EQ(live.dead, 0);
       }},
      {"set_start_boss", [&] { EXPECT_EQ(gate.state, 1); }},
      {"StageBGMPass", [&] { EXPECT_EQ(field().keepStageMusic, 1); }},
      {"stage_fade_end", [&] { EXPECT_EQ(field().whiteOut, 1); }},
      {"load_enemy\t\x92\x86\x97\x48\x97\xec", [&] {
         EXPECT_EQ(LoadedPictures(), (std::vector<std::string>{"./res/gsx/enemy/yousei_m_2.png",
                                                               "./res/gsx/enemy/yousei_mb_2.png",
                                                               "./data/gsx/enemy/yousei_m3_2.png"}));
       }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.line);
    auto e = Engine({s.line}, true);
    kit_harness::ClearTrace();
    Run(*e, true, 1);
    EXPECT_EQ(e->currentLine, 1);
    s.check();
  }
}

TEST_F(FieldCommandsTest, CreateEnemyPlacesTheNamedTypeWithItsPictures) {
  struct Case {
    std::string line;
    EnemyType type;
    float x, y;
    uint8_t facing;
    std::vector<std::string> pictures;
  };
  const std::string doll = "\x90\x6c\x8c\x60";
  // Cells become places by 40: 62 * 40 = 2480 and 18 * 40 = 720. The last row gives the same cells
  // but expects 400, 280 and facing 1, so for SmallFairy the script's place does not count. The
  // second doll name makes the same type as the first but loads no pictures.
  const Case cases[] = {
      {"create_enemy\t" + doll + "\t62\t18\t\x8d\xb6", EnemyType::DollBoss, 2480, 720, 1,
       {"./res/gsx/enemy/doll_1.png", "./res/gsx/enemy/doll_2.png"}},
      {"create_enemy\t" + doll + "\x82\x51\t62\t18\t\x89\x45", EnemyType::DollBoss, 2480, 720, 0, {}},
      {"create_enemy\t" + doll + "0\t3\t4\tup", EnemyType::DollFormation, 120, 160, 0,
       {"./res/gsx/enemy/doll_1.png", "./res/gsx/enemy/doll_2.png"}},
      {"create_enemy\t\x8f\xac\x97\x64\x90\xb8\t62\t18\t\x89\x45", EnemyType::SmallFairy, 400, 280, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case starts from a reset game and a new field, so one enemy is the right count and the
    // third case loads the doll pictures again after the first.
    ResetGame();
    field_ = std::make_unique<SceneField>(nullptr, SceneField::Unloaded{});
    auto e = Engine({c.line}, true);
    kit_harness::ClearTrace();
    Run(*e, true, 1);
    EXPECT_EQ(e->currentLine, 1);
    ASSERT_EQ(field().enemies.size(), 1u);
    const Enemy& made = *field().enemies.back();
    EXPECT_EQ(made.type, int16_t(c.type));
    EXPECT_EQ(made.x, c.x);
    EXPECT_EQ(made.y, c.y);
    EXPECT_EQ(made.facing, c.facing);
    EXPECT_EQ(made.level, 1);
    EXPECT_EQ(made.spawnParams, (EnemySpawnBytes{1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(LoadedPictures(), c.pictures);
  }
  // A name no row holds makes nothing; huge cells do not overflow.
  auto e = Engine({"create_enemy\tnobody\t1\t1", "create_BG\t1\t2147483647\t-2147483648"}, true);
  Run(*e, true, 2);
  EXPECT_EQ(e->currentLine, 2);
  EXPECT_EQ(field().enemies.size(), 1u);
  // The cell is multiplied as a float; 2147483647 * 40 does not fit in a 32-bit int.
  EXPECT_EQ(field().bgChips.back()->x, 2147483647.0f * 40.0f);
}

TEST(EventEnemyTables, TwentyNamesAndThreeGroups) {
  EXPECT_EQ(EventEnemyNames().size(), 20u);
  EXPECT_EQ(EventPictureGroups().size(), 3u);
  // Compares the data pointers and not the contents: the two names share one picture list. A name
  // that is not in the table gives null, as the empty one does below.
  EXPECT_EQ(FindEventEnemyName("\x8b\xf3\x89\xb9")->pictures.data(),
            FindEventEnemyName("\x83\x7b\x83\x58\x8b\xf3\x89\xb9")->pictures.data());  // 空音, ボス空音
  EXPECT_EQ(FindEventEnemyName(""), nullptr);
  EXPECT_EQ(FindEventPictureGroup("x"), nullptr);
}

}  // namespace
