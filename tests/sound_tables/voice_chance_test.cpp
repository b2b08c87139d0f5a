// The chance helpers: one KitRandom(100) draw each, the boundary draws, the
// ghost variant and the tables each kind reads.
#include <functional>
#include <optional>

#include "sound_tables/sound_fixture.h"

namespace {

// Stand-in handles: entry i of a table holds base + i, so the traced play
// tells table and entry.
constexpr KitHandle kHeroineBase = 1000;
// The bases lie 1000 apart and no table has more than 100 entries, so the ranges cannot overlap:
// 2011 can only be entry 11 of the second table.
constexpr KitHandle kSecondBase = 2000;
constexpr KitHandle kThirdBase = 3000;
constexpr KitHandle kBossBase = 4000;

// Puts made-up handles in the tables, so the tests judge the traced KitPlaySound call and not a
// sound that really plays.
class VoiceChanceTest : public SoundTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, so the handles written below are what each test starts with.
    SoundTest::SetUp();
    GameState& g = Game();
    for (int i = 0; i < 100; ++i) {
      g.heroineVoices[i] = kHeroineBase + i;
      g.secondVoices[i] = kSecondBase + i;
      g.thirdVoices[i] = kThirdBase + i;
    }
    // The boss table has 50 entries, half of the others, which gives it its own end to test.
    for (int i = 0; i < 50; ++i) g.bossVoices[i] = kBossBase + i;
  }

  struct Case {
    const char* what;
    int draw;                          // the KitRandom(100) result forced
    bool ghost;                        // GameState::ghostActive
    std::function<void()> call;
    std::optional<KitHandle> played;  // nothing when empty
  };

  // Forces the draw through the seed, makes the call, compares the traced plays with the expected
  // handle, then uses the generator's next value to count the draws.
  void Run(const Case& c) {
    SCOPED_TRACE(std::string(c.what) + ", draw " + std::to_string(c.draw));
    Game().ghostActive = c.ghost ? 1 : 0;
    const uint32_t seed = SeedForDraw(c.draw);
    // Nothing may draw between this and the call, or the helper would see another number than
    // c.draw.
    KitSeedRandom(seed);
    kit_harness::ClearTrace();
    c.call();
    const auto plays = kit_harness::TraceOf("KitPlaySound");
    if (c.played) {
      // Fatal, since plays[0] below needs an entry.
      ASSERT_EQ(plays.size(), 1u);
      EXPECT_EQ(plays[0].args, (std::vector<double>{double(*c.played), 0, 1}));
    } else {
      EXPECT_TRUE(plays.empty());
    }
    // After one draw the generator's next value is the second of this seed. A helper that drew
    // twice, or not at all, would leave it at another place in the sequence.
    EXPECT_EQ(KitRandom(100), SecondDraw(seed)) << "not exactly one draw";
  }
};

TEST_F(VoiceChanceTest, PlayVoiceByChance) {
  GameState& g = Game();
  auto call = [&g](int index, VoiceTableKind kind, bool flag, int percent) {
    // The settings are captured by value because the lambda runs later, in Run, when the
    // parameters of `call` are gone.
    return [&g, index, kind, flag, percent] { PlayVoiceByChance(index, kind, g, flag, percent); };
  };
  // The voice plays when r < percent. KitRandom(100) can return 100 itself, so even 100 percent
  // misses on that draw. The ghost variant is the entry after the asked one and needs both the
  // flag and the ghost state; the bounds apply after that step, so 99 + 1 and 49 + 1 play nothing.
  const Case cases[] = {
      {"percent 100, r = 100 plays nothing", 100, false, call(10, VoiceTableKind::Heroine, false, 100), {}},
      {"percent 100, r = 99", 99, false, call(10, VoiceTableKind::Heroine, false, 100), kHeroineBase + 10},
      {"percent 50, r = 49", 49, false, call(10, VoiceTableKind::Heroine, false, 50), kHeroineBase + 10},
      {"percent 50, r = 50", 50, false, call(10, VoiceTableKind::Heroine, false, 50), {}},
      {"percent 0, r = 0", 0, false, call(10, VoiceTableKind::Heroine, false, 0), {}},
      {"ghost variant", 0, true, call(10, VoiceTableKind::Heroine, true, 100), kHeroineBase + 11},
      {"ghost flag without the ghost state", 0, false, call(10, VoiceTableKind::Heroine, true, 100), kHeroineBase + 10},
      {"ghost state without the flag", 0, true, call(10, VoiceTableKind::Heroine, false, 100), kHeroineBase + 10},
      {"ghost variant of any kind", 0, true, call(10, VoiceTableKind::Second, true, 100), kSecondBase + 11},
      {"kind 2", 0, false, call(7, VoiceTableKind::Second, false, 100), kSecondBase + 7},
      {"kind 4", 0, false, call(7, VoiceTableKind::Boss, false, 100), kBossBase + 7},
      {"kind 5", 0, false, call(7, VoiceTableKind::BossAlt, false, 100), kBossBase + 7},
      {"kind 6 has no table here", 0, false, call(7, VoiceTableKind::Third, false, 100), {}},
      {"ghost variant past the table end", 0, true, call(99, VoiceTableKind::Heroine, true, 100), {}},
      {"ghost variant past the boss table", 0, true, call(49, VoiceTableKind::Boss, true, 100), {}},
      {"last entry", 0, false, call(99, VoiceTableKind::Heroine, false, 100), kHeroineBase + 99},
      {"negative index", 0, false, call(-1, VoiceTableKind::Heroine, false, 100), {}},
  };
  for (const Case& c : cases) Run(c);
}

TEST_F(VoiceChanceTest, PlayOneOfTwoVoices) {
  GameState& g = Game();
  // Voice A is entry 20, voice B entry 30.
  auto call = [&g](VoiceTableKind kind, bool flag, int percentB, int percentA) {
    return [&g, kind, flag, percentB, percentA] {
      // The percentages go in as B then A, the reverse of the two indices.
      PlayOneOfTwoVoices(20, 30, kind, g, flag, percentB, percentA);
    };
  };
  const auto k1 = VoiceTableKind::Heroine;
  // B is tried first and A takes the range above it: with B 10 and A 20, r = 0 to 9 plays B, 10 to
  // 29 plays A, and 30 upwards plays nothing. Here the ghost variant exists for kind 1 only, so
  // kind 2 with flag and ghost still plays entry 30.
  const Case cases[] = {
      {"50/50, r = 0 plays B", 0, false, call(k1, false, 50, 50), kHeroineBase + 30},
      {"50/50, r = 49 plays B", 49, false, call(k1, false, 50, 50), kHeroineBase + 30},
      {"50/50, r = 50 plays A", 50, false, call(k1, false, 50, 50), kHeroineBase + 20},
      {"50/50, r = 99 plays A", 99, false, call(k1, false, 50, 50), kHeroineBase + 20},
      {"50/50, r = 100 plays nothing", 100, false, call(k1, false, 50, 50), {}},
      {"B 10 A 20, r = 30 plays nothing", 30, false, call(k1, false, 10, 20), {}},
      {"ghost variant for kind 1", 0, true, call(k1, true, 50, 50), kHeroineBase + 31},
      {"no ghost variant for kind 2", 0, true, call(VoiceTableKind::Second, true, 50, 50), kSecondBase + 30},
      {"kind 4", 60, false, call(VoiceTableKind::Boss, false, 50, 50), kBossBase + 20},
      {"kind 5", 60, false, call(VoiceTableKind::BossAlt, false, 50, 50), kBossBase + 20},
      {"kind 6 reads the third table", 60, false, call(VoiceTableKind::Third, false, 50, 50), kThirdBase + 20},
  };
  for (const Case& c : cases) Run(c);
}

TEST_F(VoiceChanceTest, PlayOneOfThreeVoices) {
  GameState& g = Game();
  // Voices A, B, C are entries 20, 30, 40; 30 % each for B, A and C.
  auto call = [&g](VoiceTableKind kind, bool flag) {
    // Here the kind comes last, after the percentages.
    return [&g, kind, flag] { PlayOneOfThreeVoices(20, 30, 40, g, flag, 30, 30, 30, kind); };
  };
  const auto k1 = VoiceTableKind::Heroine;
  // The ranges stack in the order B, A, C: 0 to 29, 30 to 59, 60 to 89. The ghost variant applies
  // to kind 2 as well, so C becomes entry 41. Kinds 4 and 6 are tested with draw 0, which would
  // pick B if they had a table here.
  const Case cases[] = {
      {"r = 29 plays B", 29, false, call(k1, false), kHeroineBase + 30},
      {"r = 30 plays A", 30, false, call(k1, false), kHeroineBase + 20},
      {"r = 59 plays A", 59, false, call(k1, false), kHeroineBase + 20},
      {"r = 60 plays C", 60, false, call(k1, false), kHeroineBase + 40},
      {"r = 89 plays C", 89, false, call(k1, false), kHeroineBase + 40},
      {"r = 90 plays nothing", 90, false, call(k1, false), {}},
      {"r = 100 plays nothing", 100, false, call(k1, false), {}},
      {"ghost variant for kind 2 too", 60, true, call(VoiceTableKind::Second, true), kSecondBase + 41},
      {"kind 4 plays nothing", 0, false, call(VoiceTableKind::Boss, false), {}},
      {"kind 6 plays nothing", 0, false, call(VoiceTableKind::Third, false), {}},
  };
  for (const Case& c : cases) Run(c);
}

// A handle of 0 or -1 never reaches KitPlaySound, yet the draw is still used up, as Run checks for
// these cases too.
TEST_F(VoiceChanceTest, EmptyEntriesPlayNothing) {
  Game().heroineVoices[10] = 0;
  Game().heroineVoices[11] = -1;
  Run({"entry 0", 0, false, [] { PlayVoiceByChance(10, VoiceTableKind::Heroine, Game(), false, 100); }, {}});
  // With the ghost active, index 10 reads entry 11, the one holding -1.
  Run({"entry -1", 0, true, [] { PlayVoiceByChance(10, VoiceTableKind::Heroine, Game(), true, 100); }, {}});
}

}  // namespace
