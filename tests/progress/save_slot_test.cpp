// Save slots: the 2048-byte layout of a new game, the round trip through a
// slot, a missing slot, and the folder that may be missing.
#include <sys/stat.h>

#include <array>
#include <cstring>

#include "core/progress.h"
#include "core/save_notice.h"
#include "core/save_slot.h"
#include "platform/kit_files.h"
#include "platform/kit_system.h"
#include "progress_fixture.h"

namespace {

using SaveSlotTest = ProgressTest;

std::array<int, 7> DateBytes(const KitDateTime& t) {
  return {t.year >> 8, t.year & 0xff, t.month, t.day, t.hour, t.minute, t.second};
}

std::array<int, 7> FileDate(const std::vector<uint8_t>& file) {
  std::array<int, 7> out{};
  for (int i = 0; i < 7; ++i) out[i] = file[90 + i];
  return out;
}

// The bytes a slot written right after StartNewGame(0) and a snapshot must
// hold, the date excepted (it is 0 here and checked on its own).
std::vector<uint8_t> ExpectedNewGameSlot() {
  std::vector<uint8_t> b(2048, 0);
  b[99] = 0;                                        // character: empty slot
  b[100] = 0;                                       // quick-use item 0 (set live, then snapshot)
  for (int i = 0; i < 20; ++i) b[103 + i] = 0xff;   // item counts -1
  b[1232 + 2] = b[1232 + 3] = b[1232 + 4] = 1;      // mansion state of characters 2 and 3
  b[1237] = 1;                                      // area
  b[1238] = 1;                                      // stage
  b[1239] = 1;                                      // room
  b[1240] = 0;                                      // room part
  b[1241] = 1;                                      // entry door
  b[1249] = b[1250] = 3;                            // max HP, HP
  b[1251] = b[1252] = 8;                            // max MP, MP
  b[1253] = 100;                                    // selected spell
  b[1557] = b[1558] = 255;                          // retry and item-use counts
  b[1572 + 0] = 2;                                  // group 1, skill 0 learned
  b[1572 + 16] = 2;                                 // group 2, skill 0 learned
  for (int i = 0; i <= 8; ++i) b[1572 + 64 + i] = 1;  // group 5, items 0 to 8
  b[1652] = 120;                                    // human-ghost gauge
  b[1654] = 2;                                      // quick-use stock of item 0
  return b;
}

TEST_F(SaveSlotTest, NewGameSlotsMatchTheLayoutByteForByte) {
  ASSERT_FALSE(Exists("save"));  // the folder is created by the first write
  StartNewGame(game, 0);
  const std::vector<uint8_t> expected = ExpectedNewGameSlot();
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    const auto before = DateBytes(KitGetLocalDateTime());
    const uint64_t clockBefore = kit_harness::ClockMs();
    TakeSnapshot(game, 1, slot);
    const auto after = DateBytes(KitGetLocalDateTime());
    EXPECT_EQ(kit_harness::ClockMs() - clockBefore, 500u);  // the wait after writing

    std::vector<uint8_t> file = ReadFile("save/save" + std::to_string(slot) + ".dat");
    ASSERT_EQ(file.size(), 2048u);
    const auto date = FileDate(file);
    EXPECT_TRUE(date == before || date == after) << "year high " << date[0] << " low " << date[1];
    std::memset(file.data() + 90, 0, 7);
    for (int i = 0; i < 2048; ++i) {
      ASSERT_EQ(file[i], expected[i]) << "offset " << i;
    }
  }
}

TEST_F(SaveSlotTest, RoundTripRestoresTheStoredFieldsAndKeepsTheRest) {
  StartNewGame(game, 1);
  game.money = 999999;
  game.maxCombo = 70000;
  game.itemCounts[3] = -1;
  game.purchaseFlags[7] = -1;
  game.areaId = 5;
  game.stageId = 3;
  StageState(4, 2) = 11;  // area 5, stage 3: cleared and purified
  StageState(9, 0) = 1;   // area 10, stage 1
  game.selectedQuickItem = 99;
  TakeSnapshot(game, 1, 2);

  const std::vector<uint8_t> file = ReadFile("save/save2.dat");
  ASSERT_EQ(file.size(), 2048u);
  EXPECT_EQ(file[99], 1);
  EXPECT_EQ(file[100], 99);
  EXPECT_EQ((std::vector<uint8_t>(file.begin() + 1244, file.begin() + 1248)),
            (std::vector<uint8_t>{0x00, 0x0f, 0x42, 0x3f}));  // 999999 big-endian
  EXPECT_EQ(file[1242], 0x11);  // 70000 keeps its low 16 bits: 4464 = 0x1170
  EXPECT_EQ(file[1243], 0x70);
  EXPECT_EQ(file[103 + 3], 0xff);
  EXPECT_EQ(file[123 + 7], 0xff);
  EXPECT_EQ(file[1237], 5);
  EXPECT_EQ(file[1238], 3);
  EXPECT_EQ(file[1671 + 9 * 4 + 2], 11);
  EXPECT_EQ(file[1671 + 9 * 9 + 0], 1);
  EXPECT_EQ(file[1671 + 1], 0);  // area 1, stage 2 is a different entry

  // Play on, then load the slot.
  game.money = 5;
  game.maxCombo = 1;
  game.itemCounts[3] = 7;
  game.purchaseFlags[7] = 0;
  game.areaId = 2;
  game.stageId = 2;
  game.selectedQuickItem = 4;
  StageState(4, 2) = 0;
  StageState(9, 0) = 0;
  game.ghostMeter = 1234;
  game.ghostActive = 1;
  game.ailmentTimer = 77;
  game.ailmentActive = 1;
  game.eventPending = 9;

  ASSERT_EQ(ReadSaveSlot(game, 2), 0);
  EXPECT_EQ(game.money, 999999);
  EXPECT_EQ(game.maxCombo, 4464);
  EXPECT_EQ(game.itemCounts[3], -1);      // read back with sign
  EXPECT_EQ(game.purchaseFlags[7], 255);  // read back without sign
  EXPECT_EQ(game.selectedQuickItem, 99);
  EXPECT_EQ(game.areaId, 5);
  EXPECT_EQ(game.stageId, 3);
  EXPECT_EQ(StageState(4, 2), 11);
  EXPECT_EQ(StageState(9, 0), 1);
  EXPECT_EQ(StageState(0, 1), 0);
  // Not stored in a slot: kept from the game that ran before the load.
  EXPECT_EQ(game.ghostMeter, 1234);
  EXPECT_EQ(game.ghostActive, 1);
  EXPECT_EQ(game.ailmentTimer, 77);
  EXPECT_EQ(game.ailmentActive, 1);
  EXPECT_EQ(game.eventPending, 9);
  // The load took a snapshot.
  EXPECT_EQ(game.snapshot.money, 999999);
  EXPECT_EQ(game.snapshot.maxCombo, 4464);
  EXPECT_EQ(game.snapshot.ghostMeter, 1234);
  EXPECT_EQ(StageState(game.snapshot, 4, 2), 11);
}

TEST_F(SaveSlotTest, EveryStoredMemberSurvivesPackAndUnpack) {
  // Distinct values in every stored member, so that a field written to the
  // wrong offset or read from another field's shows.
  ProgressValues in;
  in.character = 2;
  in.selectedQuickItem = 3;
  in.equippedAccessories[0] = 17;
  in.equippedAccessories[1] = 35;
  for (int i = 0; i < 20; ++i) in.itemCounts[i] = static_cast<int16_t>(i - 1);
  for (int i = 0; i < 45; ++i) in.purchaseFlags[i] = static_cast<int16_t>(i % 2);
  for (int i = 0; i < 40; ++i) in.doorKeys[i] = static_cast<uint8_t>(i + 1);
  for (int i = 0; i < 1024; ++i) in.eventFlags[i] = static_cast<uint8_t>(i * 7);
  for (int i = 0; i < 5; ++i) in.mansionStateFlags[i] = static_cast<uint8_t>(40 + i);
  in.areaId = 11;
  in.stageId = 6;
  in.roomId = 27;
  in.roomPart = 4;
  in.entryDoor = 3;
  in.maxCombo = 65535;
  in.money = -2;
  in.bombGauge = 90;
  in.maxHp = 18;
  in.hp = 17;
  in.maxMp = 29;
  in.mp = 28;
  in.selectedSpell = 105;
  in.stones = 12;
  in.mansionArrivalCount = 6;
  in.encounterLevel = 9;
  for (int n = 0; n < 7; ++n) {
    for (int i = 0; i < InventoryArrays::kSizes[n]; ++i) in.inventory.Array(n)[i] = static_cast<uint8_t>(n * 31 + i);
  }
  for (int i = 0; i < 5; ++i) {
    in.dollsSealed[i] = static_cast<uint8_t>(60 + i);
    in.dollsSealedAfter[i] = static_cast<uint8_t>(70 + i);
  }
  in.retryCount = 254;
  in.itemUseCount = 3;
  for (int i = 0; i < 13; ++i) in.areaBossState[i] = static_cast<uint8_t>(i % 4);
  for (int g = 0; g < 5; ++g) {
    for (int i = 0; i < 16; ++i) in.skillStates[g][i] = static_cast<uint8_t>((g + i) % 3);
  }
  in.humanGhostGauge = 200;
  in.humanGhostGaugeAfter = 5;
  for (int i = 0; i < 16; ++i) in.quickItemStock[i] = static_cast<uint8_t>(100 + i);
  in.humanGhostRoute = 2;
  for (int a = 0; a < 12; ++a) {
    for (int s = 0; s < 9; ++s) StageState(in, a, s) = static_cast<uint8_t>(a * 9 + s);
  }

  std::vector<uint8_t> image(2048, 0xa5);  // reserved bytes keep what the image held
  PackSaveSlot(in, KitDateTime{2026, 12, 15, 23, 59, 58, 0}, image.data());
  // Every field at its own offset, written out here independently.
  std::vector<uint8_t> expected(2048, 0xa5);
  const uint8_t date[7] = {0x07, 0xea, 12, 15, 23, 59, 58};  // 2026 = 0x07ea
  for (int i = 0; i < 7; ++i) expected[90 + i] = date[i];
  expected[99] = 2;
  expected[100] = 3;
  expected[101] = 17;
  expected[102] = 35;
  for (int i = 0; i < 20; ++i) expected[103 + i] = static_cast<uint8_t>(i - 1);
  for (int i = 0; i < 45; ++i) expected[123 + i] = static_cast<uint8_t>(i % 2);
  for (int i = 0; i < 40; ++i) expected[168 + i] = static_cast<uint8_t>(i + 1);
  for (int i = 0; i < 1024; ++i) expected[208 + i] = static_cast<uint8_t>(i * 7);
  for (int i = 0; i < 5; ++i) expected[1232 + i] = static_cast<uint8_t>(40 + i);
  const uint8_t position[5] = {11, 6, 27, 4, 3};
  for (int i = 0; i < 5; ++i) expected[1237 + i] = position[i];
  expected[1242] = 0xff;  // 65535
  expected[1243] = 0xff;
  const uint8_t money[4] = {0xff, 0xff, 0xff, 0xfe};  // -2
  for (int i = 0; i < 4; ++i) expected[1244 + i] = money[i];
  const uint8_t stats[9] = {90, 18, 17, 29, 28, 105, 12, 6, 9};
  for (int i = 0; i < 9; ++i) expected[1248 + i] = stats[i];
  int at = 1257;
  for (int n = 0; n < 7; ++n) {
    for (int i = 0; i < InventoryArrays::kSizes[n]; ++i) expected[at++] = static_cast<uint8_t>(n * 31 + i);
  }
  ASSERT_EQ(at, 1347);
  for (int i = 0; i < 5; ++i) {
    expected[1547 + i] = static_cast<uint8_t>(60 + i);
    expected[1552 + i] = static_cast<uint8_t>(70 + i);
  }
  expected[1557] = 254;
  expected[1558] = 3;
  for (int i = 0; i < 13; ++i) expected[1559 + i] = static_cast<uint8_t>(i % 4);
  for (int g = 0; g < 5; ++g) {
    for (int i = 0; i < 16; ++i) expected[1572 + 16 * g + i] = static_cast<uint8_t>((g + i) % 3);
  }
  expected[1652] = 200;
  expected[1653] = 5;
  for (int i = 0; i < 16; ++i) expected[1654 + i] = static_cast<uint8_t>(100 + i);
  expected[1670] = 2;
  for (int i = 0; i < 108; ++i) expected[1671 + i] = static_cast<uint8_t>(i);
  for (int i = 0; i < 2048; ++i) ASSERT_EQ(image[i], expected[i]) << "offset " << i;

  ProgressValues out;
  out.ghostMeter = 321;
  UnpackSaveSlot(image.data(), out);
  std::vector<uint8_t> again(2048, 0xa5);
  PackSaveSlot(out, KitDateTime{2026, 12, 15, 23, 59, 58, 0}, again.data());
  EXPECT_EQ(again, image);
  EXPECT_EQ(out.itemCounts[0], -1);
  EXPECT_EQ(out.maxCombo, 65535);
  EXPECT_EQ(out.money, -2);
  EXPECT_EQ(out.ghostMeter, 321);
}

TEST_F(SaveSlotTest, MissingSlotIsWrittenFromTheSnapshotAndLeavesTheLiveBlock) {
  StartNewGame(game, 1);
  TakeSnapshot(game, 0, 1);
  game.money = 4321;  // live only, after the snapshot
  game.areaId = 7;
  game.ghostMeter = 99;
  std::vector<uint8_t> liveBefore(2048, 0);
  PackSaveSlot(game, KitDateTime{}, liveBefore.data());

  EXPECT_EQ(ReadSaveSlot(game, 3), -1);

  std::vector<uint8_t> liveAfter(2048, 0);
  PackSaveSlot(game, KitDateTime{}, liveAfter.data());
  EXPECT_EQ(liveAfter, liveBefore);
  EXPECT_EQ(game.ghostMeter, 99);
  EXPECT_EQ(game.snapshot.money, 0);
  // The slot now exists, holding the snapshot.
  const std::vector<uint8_t> file = ReadFile("save/save3.dat");
  ASSERT_EQ(file.size(), 2048u);
  EXPECT_EQ(file[99], 1);
  EXPECT_EQ(file[1237], 1);
  EXPECT_EQ(file[1244 + 3], 0);
}

// Two slots of different games, as the game writes them.
void WriteTwoGames(GameState& game) {
  StartNewGame(game, 1);
  game.areaId = 5;
  game.stageId = 2;
  game.roomId = 4;
  game.money = 111;
  ASSERT_TRUE(TakeSnapshot(game, 1, 1));
  StartNewGame(game, 2);
  game.areaId = 9;
  game.stageId = 6;
  game.roomId = 8;
  game.money = 222;
  game.mansionStateFlags[0] = 7;
  ASSERT_TRUE(TakeSnapshot(game, 1, 2));
}

// A slot cut short is damaged, whichever slot was read before it: it loads
// nothing (the game read before stays, and the image it left), and the file
// is kept as it is for the player to delete.
TEST_F(SaveSlotTest, ATornSlotLoadsNothingAfterEitherSlot) {
  WriteTwoGames(game);
  std::vector<uint8_t> torn = ReadFile("save/save1.dat");
  torn.resize(200);  // past the character byte, short of the progress
  WriteFile("save/save3.dat", torn);
  for (const int before : {1, 2}) {
    SCOPED_TRACE(before);
    ASSERT_EQ(ReadSaveSlot(game, before), 0);
    std::vector<uint8_t> loaded(2048, 0);
    PackSaveSlot(game, KitDateTime{}, loaded.data());
    const std::vector<uint8_t> image(game.slotFileImage, game.slotFileImage + 2048);

    EXPECT_EQ(ReadSaveSlot(game, 3), -2);

    std::vector<uint8_t> after(2048, 0);
    PackSaveSlot(game, KitDateTime{}, after.data());
    EXPECT_EQ(after, loaded) << "the live block is the game read before";
    EXPECT_EQ(std::vector<uint8_t>(game.slotFileImage, game.slotFileImage + 2048), image);
    EXPECT_EQ(ReadFile("save/save3.dat"), torn);
  }
}

// The one rule both the slot screen and the load read a slot by.
TEST_F(SaveSlotTest, SlotFilesAreWholeEmptyUsedOrDamaged) {
  struct Case {
    size_t size;
    int character;
    SlotFileState expected;
  };
  ASSERT_EQ(KitMakeGameDirectory("save"), 0);
  const Case cases[] = {
      {2048, 0, SlotFileState::Empty},    {2048, 1, SlotFileState::Used},
      {2048, 3, SlotFileState::Used},     {2048, 4, SlotFileState::Damaged},
      {2048, 255, SlotFileState::Damaged}, {0, 0, SlotFileState::Damaged},
      {200, 1, SlotFileState::Damaged},   {200, 0, SlotFileState::Damaged},
      {2047, 1, SlotFileState::Damaged},  {2049, 1, SlotFileState::Damaged},
      {4096, 2, SlotFileState::Damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " bytes, character " << c.character);
    std::vector<uint8_t> file(c.size, 0x5A);
    if (c.size > 99) file[99] = static_cast<uint8_t>(c.character);
    WriteFile("save/save2.dat", file);
    uint8_t image[2048];
    std::memset(image, 0xEE, sizeof image);  // what another slot left
    EXPECT_EQ(ReadSlotFile(2, image), c.expected);
    // The file's bytes, then zeros: never what the image held.
    for (size_t i = 0; i < 2048; ++i) {
      ASSERT_EQ(image[i], i < c.size ? file[i] : 0) << "byte " << i;
    }
  }
  uint8_t image[2048] = {};
  EXPECT_EQ(ReadSlotFile(1, image), SlotFileState::Missing);
}

TEST_F(SaveSlotTest, UnwritableSlotFolderSkipsTheWriteAndSaysSo) {
  // A plain file where the folder should be: nothing can be written, the old
  // state stays, the player is told and the game goes on.
  WriteFile("save", {1, 2, 3});
  StartNewGame(game, 1);
  const uint64_t clockBefore = kit_harness::ClockMs();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(TakeSnapshot(game, 1, 1));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(kit_harness::ClockMs() - clockBefore, 500u);
  EXPECT_NE(said.find("saving save/save1.dat"), std::string::npos) << said;
  EXPECT_EQ(game.saveNoticeFrames, kSaveNoticeFrames);
  EXPECT_EQ(ReadFile("save"), (std::vector<uint8_t>{1, 2, 3}));
  testing::internal::CaptureStderr();
  EXPECT_EQ(ReadSaveSlot(game, 1), -1);
  testing::internal::GetCapturedStderr();
}

}  // namespace
