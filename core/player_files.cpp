#include "core/player_files.h"

#include "core/game_state.h"
#include "core/save_notice.h"

namespace {

uint8_t MarkOf(PlayerFile which) {
  return which == PlayerFile::Slot ? 0 : static_cast<uint8_t>(1u << static_cast<unsigned>(which));
}

}  // namespace

KitGameFileRead ReadPlayerFile(GameState& game, PlayerFile which, const char* path, void* buffer, size_t size,
                               size_t* count) {
  const KitGameFileRead read = KitReadGameFile(path, buffer, size, count);
  if (read == KitGameFileRead::Unreadable) game.unreadPlayerFiles |= MarkOf(which);
  return read;
}

bool WritePlayerFile(GameState& game, PlayerFile which, const char* path, const void* data, size_t size) {
  // A file that would not read holds what the player had (the settings'
  // achievements, the records); writing what this run knows over it would
  // lose that for good.
  if ((game.unreadPlayerFiles & MarkOf(which)) != 0) {
    KitReportFileProblem("saving", path, "it could not be read, so it is left as it is");
    NoteSaveFailure(game);
    return false;
  }
  if (KitWriteGameFileAtomic(path, data, size) == 0) return true;
  NoteSaveFailure(game);
  return false;
}
