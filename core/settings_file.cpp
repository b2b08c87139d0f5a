#include "core/settings_file.h"

#include <cstdio>

#include "core/game_state.h"
#include "platform/kit_files.h"
#include "platform/kit_system.h"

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
  const bool written =
      KitWriteGameFileAtomic(kSettingsFileName, game.settingsImage, kSettingsImageSize) == 0;
  if (wait != 0) KitWaitMs(500);
  return written;
}

void ReadSettings(GameState& game) {
  FILE* file = KitOpenGameFile(kSettingsFileName, "rb");
  if (file == nullptr) {
    WriteSettings(game, 0);
    return;
  }
  // A short file leaves the rest of the image as it was.
  const size_t got = std::fread(game.settingsImage, 1, kSettingsImageSize, file);
  (void)got;
  std::fclose(file);
  UnpackSettings(game);
}
