#include "scenes/trial_record.h"

#include <cstring>

#include "core/game_state.h"
#include "core/player_files.h"
#include "platform/kit_system.h"

static_assert(kTrialRecordSize == kTrialRecordImageSize);

namespace {

constexpr int kWriteWaitMs = 500;
// The bytes a new record clears: the marks and the grades.
constexpr int kRecordHeadSize = 100;
constexpr int kReadGradeEntries = 10;

int GradeOffset(int entry) { return kTrialGradeStride * (entry + 1); }

// A failed write keeps the old file, the player is told and the game carries
// on; the grades then live in memory only. The file is replaced whole, so an
// interrupted write never leaves it short.
void WriteImage(GameState& game) {
  WritePlayerFile(game, PlayerFile::TrialRecord, kTrialRecordPath, game.trialRecordImage, kTrialRecordSize);
  KitWaitMs(kWriteWaitMs);
}

void ClearRecordHead(GameState& game) { std::memset(game.trialRecordImage, 0, kRecordHeadSize); }

}  // namespace

void CreateTrialRecord() {
  GameState& game = Game();
  ClearRecordHead(game);
  WriteImage(game);
}

void ReadTrialRecord() {
  GameState& game = Game();
  uint8_t bytes[kTrialRecordSize];
  size_t count = 0;
  switch (ReadPlayerFile(game, PlayerFile::TrialRecord, kTrialRecordPath, bytes, sizeof bytes, &count)) {
    case KitGameFileRead::Missing:
      CreateTrialRecord();
      return;
    case KitGameFileRead::Unreadable:
      // As a new record, in memory only: the file is never written this run.
      ClearRecordHead(game);
      return;
    case KitGameFileRead::Read:
      break;
  }
  std::memcpy(game.trialRecordImage, bytes, count);
  for (int i = 0; i < kReadGradeEntries; ++i) game.trialResults[i] = game.trialRecordImage[GradeOffset(i)];
}

void SaveTrialRecord(int grade) {
  GameState& game = Game();
  uint8_t* image = game.trialRecordImage;
  // The result screen can be reached with any stage; only a trial stage has
  // an entry, and any other leaves every grade as it is.
  const int entry = game.stageId - kTrialStageBase;
  if (entry >= 0 && entry < kTrialStageCount) {
    const int stored = grade + 1;
    uint8_t& recorded = image[GradeOffset(entry)];
    if (recorded == 0 || recorded > stored) recorded = static_cast<uint8_t>(stored);
  }
  bool allGraded = true;
  bool allBest = true;
  for (int i = 0; i < kTrialStageCount; ++i) {
    const uint8_t g = image[GradeOffset(i)];
    allGraded = allGraded && g != 0;
    allBest = allBest && g == 1;
  }
  if (allGraded) image[kTrialCompletionMarkOffset] = kTrialCompletionMark;
  if (allBest) image[kTrialPerfectionMarkOffset] = kTrialPerfectionMark;
  WriteImage(game);
}
