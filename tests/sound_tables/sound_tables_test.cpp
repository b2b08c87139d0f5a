// LoadSounds and LoadBossVoices: which entry holds which file, and the
// volume every entry gets.
#include <set>
#include <span>

#include "sound_tables/sound_fixture.h"

namespace {

// Both boss kinds share the one bossVoices table, so a check for either kind only makes sense
// after that kind's set was loaded. The span views the live game state and copies nothing.
std::span<KitHandle> TableOf(ExpectedTable table) {
  GameState& g = Game();
  switch (table) {
    case ExpectedTable::SoundEffects: return g.soundEffects;
    case ExpectedTable::Heroine: return g.heroineVoices;
    case ExpectedTable::Second: return g.secondVoices;
    case ExpectedTable::Third: return g.thirdVoices;
    case ExpectedTable::Nerine:
    case ExpectedTable::AkariBoss: return g.bossVoices;
  }
  // Reached only with a value outside the enum; the empty span has no entry that may be indexed.
  return {};
}

// Entries of the table that the list leaves empty hold `empty`; listed
// entries hold the loaded file of their path.
void ExpectTable(ExpectedTable t, std::span<const KitHandle> table, KitHandle empty) {
  // The first pass checks the listed entries and notes their indices; the second pass takes every
  // index not noted as unlisted and compares it with `empty`.
  std::set<int> listed;
  for (const ExpectedSound& s : kExpectedSounds) {
    if (s.table != t) continue;
    listed.insert(s.entry);
    // Stops before the frame count is asked of a handle that is 0 or -1. A failure leaves only
    // this helper; the calling test goes on.
    ASSERT_GT(table[s.entry], 0) << s.path;
    // The length in frames stands in for the file's identity, so a mix-up shows only between files
    // of different length.
    EXPECT_EQ(KitAudioTestSoundFrames(table[s.entry]), SoundTest::SoundLength(s.path))
        << "entry " << s.entry << " does not hold " << s.path;
  }
  for (int i = 0; i < static_cast<int>(table.size()); ++i) {
    if (listed.count(i) == 0) {
      EXPECT_EQ(table[i], empty) << "entry " << i;
    }
  }
}

// Covers the loads since the last ClearTrace, so a test clears the trace right before the call it
// measures.
std::vector<std::string> PathsOfLoads() {
  std::vector<std::string> paths;
  for (const auto& load : kit_harness::TraceOf("KitLoadSound")) {
    // EXPECT rather than ASSERT: gtest's fatal checks need a function returning void.
    EXPECT_EQ(load.args, (std::vector<double>{3, -1})) << load.text;
    paths.push_back(load.text);
  }
  return paths;
}

class SoundTablesTest : public SoundTest {};

TEST_F(SoundTablesTest, EveryListedSoundLoadsAndUnlistedEntriesStayEmpty) {
  WriteAllSounds();
  kit_harness::ClearTrace();
  LoadSounds();
  const auto paths = PathsOfLoads();
  // 216 loads in all. The fatal check also guards the `begin() + 91` below, which needs at least
  // 91 paths.
  ASSERT_EQ(paths.size(), 91u + 91u + 25u + 9u);
  // The effects load first, in index order.
  std::vector<std::string> effects;
  for (const ExpectedSound& s : kExpectedSounds)
    if (s.table == ExpectedTable::SoundEffects) effects.push_back(s.path);
  EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 91), effects);

  ExpectTable(ExpectedTable::SoundEffects, Game().soundEffects, 0);
  ExpectTable(ExpectedTable::Heroine, Game().heroineVoices, 0);
  ExpectTable(ExpectedTable::Second, Game().secondVoices, 0);
  ExpectTable(ExpectedTable::Third, Game().thirdVoices, 0);
  // LoadSounds leaves the boss table alone; only LoadBossVoices fills it.
  for (KitHandle h : Game().bossVoices) EXPECT_EQ(h, 0);
}

TEST_F(SoundTablesTest, MissingFilesLeaveMinusOne) {
  // No sound files were written here, so each load fails and its entry becomes -1.
  LoadSounds();
  for (const ExpectedSound& s : kExpectedSounds) {
    if (s.table == ExpectedTable::Nerine || s.table == ExpectedTable::AkariBoss) continue;
    EXPECT_EQ(TableOf(s.table)[s.entry], -1) << s.path;
  }
  // Entry 57 has no file listed, so no load is tried and it keeps 0. That tells "no sound here"
  // from "load failed".
  EXPECT_EQ(Game().soundEffects[57], 0);
}

TEST_F(SoundTablesTest, EveryEntryGetsTheSoundVolume) {
  WriteAllSounds();
  struct Case {
    int soundVolume;
    int passed;  // trunc(2.5 x volume)
    int kept;    // what the kit keeps, 0..255
  };
  // 37 x 2.5 is 92.5, cut to 92; 255 x 2.5 is 637.5, passed as 637 and kept by the kit as 255.
  for (const Case c : {Case{100, 250, 250}, Case{0, 0, 0}, Case{37, 92, 92}, Case{255, 637, 255}}) {
    SCOPED_TRACE(c.soundVolume);
    ResetGame();
    // Set between the reset and the load, because LoadSounds reads the volume while it runs.
    Game().soundVolume = c.soundVolume;
    kit_harness::ClearTrace();
    LoadSounds();
    const auto volumes = kit_harness::TraceOf("KitSetSoundVolume");
    ASSERT_EQ(volumes.size(), 96u + 3 * 100u);  // every entry, empty ones too
    std::set<double> handlesSet;
    for (const auto& v : volumes) {
      EXPECT_EQ(v.args[0], c.passed);
      handlesSet.insert(v.args[1]);
    }
    for (const std::span<KitHandle> table :
         {std::span<KitHandle>(Game().soundEffects), std::span<KitHandle>(Game().heroineVoices),
          std::span<KitHandle>(Game().secondVoices), std::span<KitHandle>(Game().thirdVoices)})
      {
      for (KitHandle h : table) {
        // Empty entries got a volume call too, but hold no sound whose volume could be read back.
        if (h <= 0) continue;
        EXPECT_EQ(KitAudioTestSoundVolume(h), c.kept);
        EXPECT_EQ(handlesSet.count(h), 1u);
      }
    }
  }
}

TEST_F(SoundTablesTest, BossVoicesFillOnlyEmptyEntries) {
  WriteAllSounds();
  Game().soundVolume = 40;
  kit_harness::ClearTrace();
  LoadBossVoices(87);
  EXPECT_EQ(PathsOfLoads().size(), 15u);
  ExpectTable(ExpectedTable::Nerine, Game().bossVoices, 0);
  auto volumes = kit_harness::TraceOf("KitSetSoundVolume");
  ASSERT_EQ(volumes.size(), 50u);
  // 40 x 2.5 = 100, and the calls come in index order, one per entry.
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(volumes[i].args, (std::vector<double>{100, double(Game().bossVoices[i])}));

  // Type 95 fills the entries type 87 left empty and keeps the rest.
  const KitHandle kept = Game().bossVoices[5];
  kit_harness::ClearTrace();
  LoadBossVoices(95);
  EXPECT_EQ(Game().bossVoices[5], kept);
  const auto paths = PathsOfLoads();
  // Type 95 lists 28 entries, and the 15 that type 87 filled are all among them, so 13 loads
  // remain.
  ASSERT_EQ(paths.size(), 28u - 15u);
  EXPECT_EQ(paths.front(), "res/voice/akari/v_303_0.ogg");  // entry 12
  EXPECT_EQ(KitAudioTestSoundFrames(Game().bossVoices[12]),
            SoundLength("res/voice/akari/v_303_0.ogg"));
  EXPECT_EQ(KitAudioTestSoundFrames(Game().bossVoices[27]),
            SoundLength("res/voice/akari/v_601_0.ogg"));
  EXPECT_EQ(Game().bossVoices[28], 0);

  // Other types load nothing but still set the volume of all 50 entries.
  kit_harness::ClearTrace();
  LoadBossVoices(5);
  EXPECT_EQ(kit_harness::CountTrace("KitLoadSound"), 0);
  EXPECT_EQ(kit_harness::CountTrace("KitSetSoundVolume"), 50);
}

// Needs a table with no boss voices yet: after type 87, only 13 of the 28 entries would hold files
// of this set.
TEST_F(SoundTablesTest, AkariBossSetLoadsIntoAnEmptyTable) {
  WriteAllSounds();
  LoadBossVoices(95);
  ExpectTable(ExpectedTable::AkariBoss, Game().bossVoices, 0);
}

}  // namespace
