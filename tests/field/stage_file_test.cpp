// Stage files: the names, the read, what the cell scan stores and makes, the
// header, and the builder's order.
#include <gtest/gtest.h>

#include <vector>

#include "common/field_fixture.h"
#include "field/stage/stage_file.h"

namespace {

// Follows a stage file from its name to a running field. A test describes the stage in a
// StageSpec, has its bytes written and calls StartField, which loads the file and builds the
// lists; the game state values that choose the file or the entry door must be set before that.
// Results are read from two places: the game state, which keeps the grid, records and header
// values across a restart, and the new field with its object lists and its own header copy.
struct NameCase {
  int character;
  bool tower;
  const char* name;  // nullptr: none
};

TEST(StageFile, TheNameFollowsCharacterAndTowerMode) {
  // Without tower mode characters 1 and 3 share a folder and 2 has its own; in tower mode each has
  // its own file prefix. Characters outside 1 to 3 get no name in either mode.
  const NameCase cases[] = {
      {1, false, "res/stg/stg_4-3"},          {2, false, "res/stg_y/stg_4-3"},
      {3, false, "res/stg/stg_4-3"},          {1, true, "patch1/tower/stg_4-3"},
      {2, true, "patch1/tower/stg_f_4-3"},    {3, true, "patch1/tower/stg_y_4-3"},
      {0, false, nullptr},                    {4, true, nullptr},
  };
  for (const NameCase& c : cases) {
    const auto name = StageFileName(c.character, c.tower, 4, 3);
    if (c.name == nullptr) {
      EXPECT_FALSE(name.has_value()) << c.character;
    } else {
      EXPECT_EQ(name.value_or(""), c.name) << c.character << " " << c.tower;
    }
  }
}

TEST(StageFile, TheFieldReadsTheFileOfItsCharacterAreaAndStage) {
  FieldFixture f;
  f.game().character = 2;
  f.game().areaId = 4;
  f.game().stageId = 3;
  StageSpec stage;
  stage.SetCell(5, 5, 22);
  // The path is spelled out here, so the block appears only if the field forms this very name from
  // character 2, area 4 and stage 3.
  f.folder().Write("res/stg_y/stg_4-3", StageFileBytes(stage));
  SceneField& field = f.StartField();
  EXPECT_EQ(field.blocks.size(), 1u);
  EXPECT_TRUE(field.LoadStageFile());

  // The same field loads again under the tower name. Cell (6, 5) is set only in this second file,
  // so finding it in the grid proves which file was read.
  f.game().towerMode = 1;
  f.game().character = 3;
  stage.SetCell(6, 5, 22);
  f.folder().Write("patch1/tower/stg_y_4-3", StageFileBytes(stage));
  ASSERT_TRUE(field.LoadStageFile());
  EXPECT_EQ(f.game().stageGrid[6][5], 22);
}

TEST(StageFile, WithoutAFileTheLastStageStaysAndTheHeaderCopyKeepsItsResets) {
  FieldFixture f;
  StageSpec stage;
  stage.SetCell(7, 8, 22);
  stage.SetHeader(StageHeaderByte::Music, 9);
  stage.SetHeader(StageHeaderByte::SkinSet, 4);
  stage.PlaceRecord(0, 3, 3, StageRecordSpec{.type = 2});
  f.WriteStage(stage);
  f.StartField();
  EXPECT_EQ(f.field().stageHeader.music, 9);

  f.game().character = 0;  // has no stage file
  SceneField& field = f.StartField();
  EXPECT_FALSE(field.LoadStageFile());
  EXPECT_EQ(f.game().stageGrid[7][8], 22);
  EXPECT_EQ(f.game().stageSkinSet, 4);
  // The first index of enemyRecords is the byte within a record and the second is the record, so
  // this is the type byte of record 0.
  EXPECT_EQ(f.game().enemyRecords[0][0], 2);
  EXPECT_EQ(field.blocks.size(), 1u);  // built from the previous grid
  // The header copy belongs to the newly started field and begins at 1, while the music value 9
  // from the earlier load is not carried over.
  EXPECT_EQ(field.stageHeader.music, 1);
  EXPECT_EQ(field.stageHeader.backgroundSet, 1);

  f.game().character = 1;
  // Here a name can be formed but opening it fails; the grid must survive this just as it survives
  // a character without a name.
  f.game().stageId = 2;  // a name with no file behind it
  EXPECT_FALSE(field.LoadStageFile());
  EXPECT_EQ(f.game().stageGrid[7][8], 22);
}

TEST(StageFile, CoinMarkersMarkersAndSkippedCodesAreNotStored) {
  FieldFixture f;
  StageSpec stage;
  stage.SetCell(40, 10, 128);
  stage.SetCell(3, 2, 126);
  stage.SetCell(15, 3, 230);
  stage.SetCell(4, 9, 230);  // later in file order: wins
  stage.SetCell(8, 8, 129);
  stage.SetCell(9, 8, 130);
  for (int c : {10, 11, 12}) stage.SetCell(c, 20, 90);
  // Subtracting 150 spreads the codes over columns 12, 15, 19 and 20 of row 30, so none overwrites
  // another.
  for (int c : {162, 165, 169, 170}) stage.SetCell(c - 150, 30, static_cast<uint8_t>(c));
  f.WriteStage(stage);
  SceneField& field = f.StartField();
  const GameState& game = f.game();

  ASSERT_EQ(field.dropItems.size(), 2u);
  const DropItem* coin100 = field.dropItems.back();  // (3, 2) comes first in file order
  EXPECT_EQ(coin100->type, 43);
  // Coins sit in the middle of their cell: 40 * 40 + 20 = 1620 across and 10 * 40 + 20 = 420 down.
  EXPECT_EQ(coin100->x, 1620.0f);
  EXPECT_EQ(coin100->y, 420.0f);
  EXPECT_EQ(coin100->persistent, 1);
  EXPECT_EQ(coin100->attractDelay, 0);
  const DropItem* coin1 = field.dropItems.front();
  EXPECT_EQ(coin1->type, 41);
  EXPECT_EQ(coin1->x, 140.0f);
  EXPECT_EQ(coin1->y, 100.0f);
  EXPECT_EQ(game.stageGrid[40][10], 0);

  // Both 230 cells write marker slot 29. Row 9 is scanned after row 3, so column 4 and row 9
  // remain.
  EXPECT_EQ(game.markerColumns[29], 4);
  EXPECT_EQ(game.markerRows[29], 9);
  EXPECT_EQ(game.stageGrid[4][9], 0);
  EXPECT_EQ(game.stageGrid[8][8], 0);
  EXPECT_EQ(game.stageGrid[9][8], 0);
  EXPECT_EQ(field.targetTotal, 3);
  EXPECT_EQ(field.switchTotal, 3);  // 170 is a block, not a switch
  EXPECT_EQ(field.blocks.size(), 7u);  // three targets and four switch-row cells
}

TEST(StageFile, TheBuilderGoesRowByRow) {
  FieldFixture f;
  StageSpec stage;
  // The cell in column 70 must come out first because its row is the smaller one; a scan by
  // columns would start with (1, 2).
  stage.SetCell(70, 1, 10);
  stage.SetCell(1, 2, 22);
  stage.SetCell(2, 2, 10);
  // Codes 155 and 248 go into the chip lists instead of the blocks, at 44 * 40 = 1760 down and 79
  // * 40 = 3160 across.
  stage.SetCell(0, 44, 155);
  stage.SetCell(79, 0, 248);
  f.WriteStage(stage);
  SceneField& field = f.StartField();
  std::vector<std::vector<float>> blocks;
  for (Block* b : field.blocks) blocks.push_back({float(b->type), b->x, b->y, b->param});
  EXPECT_EQ(blocks, (std::vector<std::vector<float>>{
                        {10, 2800, 40, 0}, {22, 40, 80, 0}, {10, 80, 80, 0}}));
  ASSERT_EQ(field.bgChips.size(), 1u);
  EXPECT_EQ(field.bgChips.front()->y, 1760.0f);
  ASSERT_EQ(field.blackChips.size(), 1u);
  EXPECT_EQ(field.blackChips.front()->x, 3160.0f);
  EXPECT_EQ(field.blocks.front()->owner, &field);
}

TEST(StageFile, RecordsGoIntoTheTablesWithKilledClearedAndTheirIndex) {
  FieldFixture f;
  // Set before the load, so the 0 expected below can only come from the load clearing it.
  f.game().enemyRecordKilled[5] = 2;
  StageSpec stage;
  stage.records[5] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  f.WriteStage(stage);
  f.StartField();
  for (int k = 0; k < kStageRecordBytes; ++k) EXPECT_EQ(f.game().enemyRecords[k][5], k + 1);
  EXPECT_EQ(f.game().enemyRecordKilled[5], 0);
  for (int j = 0; j < kStageRecordCount; ++j) EXPECT_EQ(f.game().enemyRecordIndex[j], j);
}

TEST(StageFile, TheEntryDoorOfTheGameStateSetsTheStart) {
  FieldFixture f;
  f.game().entryDoor = 2;
  f.game().startColumn = 33;
  f.game().startRow = 33;
  StageSpec stage;
  // Door 2 looks for code 92, so the 91 cell has no effect on the start.
  stage.SetCell(5, 5, 91);
  stage.SetCell(6, 7, 92);
  stage.SetCell(9, 7, 92);  // the later one of the code wins
  f.WriteStage(stage);
  f.StartField();
  EXPECT_EQ(f.game().startColumn, 9);
  EXPECT_EQ(f.game().startRow, 7);

  // The restart reads the same file, but no cell matches the door, so column 9 from the previous
  // start stays.
  f.game().entryDoor = 5;  // no such door: the start stays
  f.StartField();
  EXPECT_EQ(f.game().startColumn, 9);
}

// One file length with the header values expected from it; bytes the file is too short to hold are
// expected as 0.
struct HeaderCase {
  int length;
  uint8_t backgroundSet;
  int weatherParam;  // -1: no weather
  uint8_t skinSet, brightness, music;
};

TEST(StageFile, TheHeaderAndTheWeatherFollowTheFileLength) {
  const HeaderCase cases[] = {
      {4149, 1, 1, 3, 200, 7},   // every byte
      {4149, 6, 0, 3, 200, 7},
      {4149, 2, -1, 3, 200, 7},
      {4142, 0, -1, 3, 200, 0},  // skin set and brightness only
      {3600, 0, -1, 0, 0, 0},    // the grid alone: a zero header
      {6000, 1, 1, 3, 200, 7},   // bytes past 4160 are ignored
  };
  for (const HeaderCase& c : cases) {
    FieldFixture f;
    StageSpec stage;
    stage.SetHeader(StageHeaderByte::SkinSet, 3);
    stage.SetHeader(StageHeaderByte::TileBrightness, 200);
    stage.SetHeader(StageHeaderByte::Music, 7);
    // When the file is too short to hold this byte it is set to 9, so a load that still picked it
    // up would show 9 instead of the expected 0.
    stage.SetHeader(StageHeaderByte::BackgroundSet, c.length > 4144 ? c.backgroundSet : 9);
    stage.SetHeader(StageHeaderByte::BackdropMovie1, 4);
    stage.SetHeader(StageHeaderByte::ForegroundMovie, 5);
    stage.length = c.length;
    std::vector<uint8_t> bytes = StageFileBytes(stage);
    // The surplus gets a value no case expects, so any use of it would be noticed.
    if (c.length > 4160) std::fill(bytes.begin() + 4160, bytes.end(), 0xEE);
    f.WriteStageBytes(bytes);
    SceneField& field = f.StartField();
    SCOPED_TRACE(c.length);
    EXPECT_EQ(f.game().stageSkinSet, c.skinSet);
    EXPECT_EQ(f.game().tileBrightness, c.brightness);
    EXPECT_EQ(field.stageHeader.music, c.music);
    EXPECT_EQ(f.game().stageBackgroundSet, c.backgroundSet);
    EXPECT_EQ(field.stageHeader.backgroundSet, c.backgroundSet);
    EXPECT_EQ(field.stageHeader.backdropMovie1, c.length >= 4149 ? 4 : 0);
    EXPECT_EQ(field.stageHeader.foregroundMovie, c.length >= 4149 ? 5 : 0);
    // Load adds the stage name after the weather.
    if (c.weatherParam < 0) {
      // Background set 2 and the zero header bring no weather, which leaves the stage name as the
      // only effect. Sets 1 and 6 put a type 15 effect before it, with param 1 and 0.
      ASSERT_EQ(field.frontEffects.size(), 1u);
      EXPECT_EQ(field.frontEffects.front()->type, 9);
    } else {
      ASSERT_EQ(field.frontEffects.size(), 2u);
      const FrontEffect* w = field.frontEffects.front();
      EXPECT_EQ(w->type, 15);
      EXPECT_EQ(w->x, 0.0f);
      EXPECT_EQ(w->y, 0.0f);
      EXPECT_EQ(w->param, c.weatherParam);
      EXPECT_EQ(w->data, nullptr);
    }
  }
}

}  // namespace
