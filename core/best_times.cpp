#include "core/best_times.h"

#include <cstring>

#include "core/game_state.h"
#include "core/player_files.h"
#include "platform/kit_system.h"

const uint8_t kBestTimesCheckFactors[27] = {
    3, 1, 4, 2, 4, 3, 1, 3, 2,  // row 0
    4, 2, 1, 3, 1, 4, 2, 4, 3,  // row 1
    2, 3, 2, 4, 3, 1, 4, 1, 2,  // row 2
};

namespace {

constexpr const char* kBestTimesPath = "cdata.dat";
constexpr int kWriteWaitMs = 500;

// Offset of value k (0..26) in the file.
int ValueOffset(int k) { return BestTimesValueOffset(k / 9) + k % 9; }

uint8_t& Value(GameState& game, int k) { return game.bestTimes[k / 9][(k % 9) / 3][k % 3]; }

}  // namespace

void ResetBestTimes() {
  GameState& game = Game();
  for (int k = 0; k < 27; ++k) Value(game, k) = 59;
}

bool WriteBestTimes() {
  GameState& game = Game();
  uint8_t* image = game.bestTimesImage;
  for (int k = 0; k < 27; ++k) {
    const int at = ValueOffset(k);
    image[at] = Value(game, k);
    image[at + kBestTimesCheckDistance] = static_cast<uint8_t>(Value(game, k) * kBestTimesCheckFactors[k]);
  }
  // The file is replaced atomically, so an interrupted write never leaves a
  // short or empty record file; a failed write keeps the old file, and the
  // player is told.
  const bool written = WritePlayerFile(game, PlayerFile::BestTimes, kBestTimesPath, image, kBestTimesFileSize);
  KitWaitMs(kWriteWaitMs);
  return written;
}

void ReadBestTimes() {
  GameState& game = Game();
  uint8_t bytes[kBestTimesFileSize];
  size_t count = 0;
  switch (ReadPlayerFile(game, PlayerFile::BestTimes, kBestTimesPath, bytes, sizeof bytes, &count)) {
    case KitGameFileRead::Missing:
      ResetBestTimes();
      WriteBestTimes();
      return;
    case KitGameFileRead::Unreadable:
      // The run starts from the reset times and never writes the file.
      ResetBestTimes();
      return;
    case KitGameFileRead::Read:
      break;
  }
  uint8_t* image = game.bestTimesImage;
  // A short file leaves the rest of the image as it was.
  std::memcpy(image, bytes, count);

  bool valid = true;
  for (int k = 0; k < 27; ++k) {
    const int at = ValueOffset(k);
    Value(game, k) = image[at];
    // The full product is compared, so a value whose product passes 255
    // never matches its (one-byte) check.
    if (image[at] * kBestTimesCheckFactors[k] != image[at + kBestTimesCheckDistance]) valid = false;
  }
  if (!valid) {
    ResetBestTimes();
    WriteBestTimes();
  }
}
