// Best-time records: the default file, a file that passes its check, and
// files that fail it.
#include "core/best_times.h"
#include "progress_fixture.h"

namespace {

using BestTimesTest = ProgressTest;

std::vector<uint8_t> DefaultFile() {
  std::vector<uint8_t> b(200, 0);
  for (int k = 0; k < 27; ++k) {
    const int at = BestTimesValueOffset(k / 9) + k % 9;
    b[at] = 59;
    b[at + 100] = static_cast<uint8_t>(59 * kBestTimesCheckFactors[k]);
  }
  return b;
}

void ExpectAllTimes(const GameState& game, int value) {
  for (int r = 0; r < 3; ++r) {
    for (int p = 0; p < 3; ++p) {
      for (int t = 0; t < 3; ++t) EXPECT_EQ(game.bestTimes[r][p][t], value) << r << p << t;
    }
  }
}

TEST(BestTimesFactors, LetTheDefaultFilePassItsOwnCheck) {
  for (int k = 0; k < 27; ++k) {
    EXPECT_GE(kBestTimesCheckFactors[k], 1) << k;
    EXPECT_LT(59 * kBestTimesCheckFactors[k], 256) << k;
  }
}

TEST_F(BestTimesTest, MissingFileIsCreatedWithDefaultsAndReadsBackUnchanged) {
  game.bestTimes[1][2][0] = 3;
  const uint64_t clockBefore = kit_harness::ClockMs();
  ReadBestTimes();
  EXPECT_EQ(kit_harness::ClockMs() - clockBefore, 500u);
  ExpectAllTimes(game, 59);
  const std::vector<uint8_t> file = ReadFile("cdata.dat");
  ASSERT_EQ(file.size(), 200u);
  EXPECT_EQ(file, DefaultFile());
  EXPECT_EQ(file[10], 59);
  EXPECT_EQ(file[58], 59);
  EXPECT_EQ(file[59], 0);

  // A second read finds it valid: nothing is reset or written (no wait).
  game.bestTimes[0][0][0] = 1;
  const uint64_t clockAgain = kit_harness::ClockMs();
  ReadBestTimes();
  EXPECT_EQ(kit_harness::ClockMs(), clockAgain);
  ExpectAllTimes(game, 59);
  EXPECT_EQ(ReadFile("cdata.dat"), file);
}

TEST_F(BestTimesTest, RecordedTimesReadBack) {
  ResetBestTimes();
  game.bestTimes[0][0][0] = 0;
  game.bestTimes[0][0][1] = 12;
  game.bestTimes[0][0][2] = 34;
  game.bestTimes[2][1][2] = 7;
  game.bestTimesImage[0] = 0xab;    // reserved bytes keep what the image held
  game.bestTimesImage[199] = 0xcd;
  WriteBestTimes();
  const std::vector<uint8_t> file = ReadFile("cdata.dat");
  ASSERT_EQ(file.size(), 200u);
  EXPECT_EQ(file[0], 0xab);
  EXPECT_EQ(file[199], 0xcd);
  EXPECT_EQ(file[11], 12);
  EXPECT_EQ(file[50 + 5], 7);
  EXPECT_EQ(file[150 + 5], 7 * kBestTimesCheckFactors[18 + 5]);

  ResetBestTimes();
  ReadBestTimes();
  EXPECT_EQ(game.bestTimes[0][0][1], 12);
  EXPECT_EQ(game.bestTimes[0][0][2], 34);
  EXPECT_EQ(game.bestTimes[2][1][2], 7);
  EXPECT_EQ(game.bestTimes[1][1][1], 59);
  EXPECT_EQ(ReadFile("cdata.dat"), file);
}

TEST_F(BestTimesTest, OneRaisedValueResetsEveryRecord) {
  ResetBestTimes();
  game.bestTimes[1][0][1] = 20;
  WriteBestTimes();
  std::vector<uint8_t> file = ReadFile("cdata.dat");
  file[BestTimesValueOffset(0) + 8] += 1;  // row 0, place 2, seconds: 60, check unchanged
  WriteFile("cdata.dat", file);

  const uint64_t clockBefore = kit_harness::ClockMs();
  ReadBestTimes();
  EXPECT_EQ(kit_harness::ClockMs() - clockBefore, 500u);  // rewritten
  ExpectAllTimes(game, 59);
  EXPECT_EQ(ReadFile("cdata.dat"), DefaultFile());
}

TEST_F(BestTimesTest, ZeroFilePassesAndAnOverflowingProductNeverDoes) {
  WriteFile("cdata.dat", std::vector<uint8_t>(200, 0));
  ReadBestTimes();
  ExpectAllTimes(game, 0);
  EXPECT_EQ(ReadFile("cdata.dat"), std::vector<uint8_t>(200, 0));

  // A value whose product passes 255 is stored with its low 8 bits and so
  // fails the full-width check, even in a file written here.
  int k = 0;
  while (kBestTimesCheckFactors[k] < 2) ++k;
  ResetBestTimes();
  game.bestTimes[k / 9][(k % 9) / 3][k % 3] = 200;
  WriteBestTimes();
  ReadBestTimes();
  ExpectAllTimes(game, 59);
}

}  // namespace
