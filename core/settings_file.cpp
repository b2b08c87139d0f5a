#include "core/settings_file.h"

#include <cstring>

#include "core/game_state.h"
#include "core/input_action.h"
#include "core/player_files.h"
#include "platform/kit_system.h"

void SetDefaultButtonTable(GameState& game) {
  for (int k = 1; k <= 8; ++k) game.buttonActions[k] = k;
}

void PackSettings(GameState& game) {
  uint8_t* image = game.settingsImage;
  for (int k = 1; k <= 8; ++k)
    image[kSettingsButtonsOffset + k - 1] = static_cast<uint8_t>(game.buttonActions[k]);
  image[kSettingsMusicVolumeOffset] = static_cast<uint8_t>(game.musicVolume);
  image[kSettingsSoundVolumeOffset] = static_cast<uint8_t>(game.soundVolume);
  image[kSettingsGraphicsLevelOffset] = game.graphicsLevel;
  image[kSettingsAutoSaveOffOffset] = game.autoSave == 0 ? 1 : 0;
  image[kSettingsFullScreenOffset] = game.fullScreen != 0 ? 1 : 0;
  for (int i = 0; i < kSettingsAchievementCount; ++i)
    image[kSettingsAchievementsOffset + i] = game.gameFlags[i];
  for (int i = 0; i < kSettingsUnlockCount; ++i)
    image[kSettingsUnlocksOffset + i] = game.gameFlags[kSettingsFirstUnlockFlag + i];
}

void UnpackSettings(GameState& game) {
  const uint8_t* image = game.settingsImage;
  for (int k = 1; k <= 8; ++k) game.buttonActions[k] = image[kSettingsButtonsOffset + k - 1];
  game.musicVolume = image[kSettingsMusicVolumeOffset];
  game.soundVolume = image[kSettingsSoundVolumeOffset];
  game.graphicsLevel = image[kSettingsGraphicsLevelOffset];
  game.autoSave = image[kSettingsAutoSaveOffOffset] == 0 ? 1 : 0;
  game.fullScreen = image[kSettingsFullScreenOffset] != 0 ? 1 : 0;
  for (int i = 0; i < kSettingsAchievementCount; ++i)
    game.gameFlags[i] = image[kSettingsAchievementsOffset + i];
  for (int i = 0; i < kSettingsUnlockCount; ++i)
    game.gameFlags[kSettingsFirstUnlockFlag + i] = image[kSettingsUnlocksOffset + i];
}

bool WriteSettings(GameState& game, int wait) {
  PackSettings(game);
  // Written whole through a temporary file renamed over the old one, and the
  // result checked: a failed or interrupted write must never leave a short or
  // empty "pre.dat" behind, which would lose every setting at the next start.
  // A failure is told to the player wherever it happens (the screen that
  // saved, an achievement's unlock, the start-up), so no caller need check.
  const bool written =
      WritePlayerFile(game, PlayerFile::Settings, kSettingsFileName, game.settingsImage, kSettingsImageSize);
  if (wait != 0) KitWaitMs(500);
  return written;
}

namespace {

// True when some button carries the Decide action.
bool SomeButtonDecides(const GameState& game) {
  for (int k = 1; k <= 8; ++k) {
    if (game.buttonActions[k] == static_cast<int>(InputAction::Decide)) return true;
  }
  return false;
}

}  // namespace

void ReadSettings(GameState& game) {
  // The image starts as the current values (the defaults at start-up), so a
  // short file keeps them for the bytes it lacks.
  PackSettings(game);
  uint8_t bytes[kSettingsImageSize];
  size_t count = 0;
  switch (ReadPlayerFile(game, PlayerFile::Settings, kSettingsFileName, bytes, sizeof bytes, &count)) {
    case KitGameFileRead::Missing:
      WriteSettings(game, 0);
      return;
    case KitGameFileRead::Unreadable:
      // The game runs on the current values; the file, which may hold
      // achievements and unlocks, is never written over this run.
      return;
    case KitGameFileRead::Read:
      break;
  }
  std::memcpy(game.settingsImage, bytes, count);
  UnpackSettings(game);
  // Without a button that decides, no menu can be left and no screen that
  // rewrites the file can be reached: the table read is replaced by the
  // default one, which the next write stores.
  if (!SomeButtonDecides(game)) SetDefaultButtonTable(game);
}
