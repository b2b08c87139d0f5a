// The settings file "pre.dat" beside the program: the button table, the two
// volumes, the effect level, auto-save and full-screen switches, and the
// achievement and unlock flags. 100 bytes, packed through
// GameState::settingsImage.
#pragma once
#include <cstdint>

struct GameState;

constexpr const char* kSettingsFileName = "pre.dat";

// Byte offsets of the settings image.
constexpr int kSettingsButtonsOffset = 1;        // 8 bytes: buttons 1..8
constexpr int kSettingsMusicVolumeOffset = 9;
constexpr int kSettingsSoundVolumeOffset = 10;
constexpr int kSettingsGraphicsLevelOffset = 11;
constexpr int kSettingsAutoSaveOffOffset = 12;   // auto-save, stored inverted
constexpr int kSettingsFullScreenOffset = 13;
constexpr int kSettingsAchievementsOffset = 15;  // 32 bytes: gameFlags 0..31
constexpr int kSettingsAchievementCount = 32;
constexpr int kSettingsUnlocksOffset = 80;       // 11 bytes: gameFlags 49..59
constexpr int kSettingsFirstUnlockFlag = 49;
constexpr int kSettingsUnlockCount = 11;

// Packs the members into GameState::settingsImage. Reserved bytes keep what
// the image held.
void PackSettings(GameState& game);
// Unpacks GameState::settingsImage into the members. No value is
// range-checked.
void UnpackSettings(GameState& game);

// The default button table: button k carries action k.
void SetDefaultButtonTable(GameState& game);

// Reads "pre.dat" into the game state over the current values: bytes a
// short file lacks keep them. When the file does not exist, it is written
// from the current values instead; when it exists but cannot be read (or is
// no plain file), the current values stay and the file is never written
// this run. A button table that gives no button the Decide action is
// replaced by the default one.
void ReadSettings(GameState& game);
// Packs the image and writes the file; with wait non-zero then waits 500 ms.
// Returns false when the file could not be written (or could not be read
// this run): the old file is then left as it was and the could-not-save
// notice started.
bool WriteSettings(GameState& game, int wait);
