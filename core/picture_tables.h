// The shared picture tables: which file goes into which entry, and the
// loaders that fill each table. Every load goes through KitLoadImage with the
// path as written (through the data archives); a failed load leaves -1, which
// draws as nothing. An entry holding 0 or -1 counts as empty.
//
// The file lists are exposed so that the demo data generator writes exactly
// the files the game asks for.
#pragma once
#include <cstdint>
#include <span>

#include "platform/kit_types.h"

struct GameState;

// One file of a table and the entry it goes into.
struct PictureFile {
  int entry;
  const char* path;
};

// A table LoadCommonGraphics fills: its name (for listings), the table in
// the game state and the files by entry.
struct CommonPictureTable {
  const char* name;
  std::span<KitHandle> (*entries)(GameState& game);
  std::span<const PictureFile> files;
};

// ---- Common tables ----

constexpr int kLoadingPictureEntry = 25;  // GameState::uiSheets
constexpr int kHpBarEntry = 30;           // GameState::uiSheets
constexpr const char kLoadingPicture[] = "./data/gsx/system/loading.png";
constexpr const char kLoadingPictureH[] = "./patch2/gsx/system/loading_h.png";
constexpr const char kLoadingPictureX[] = "./patch2/gsx/system/loading_x.png";
// Where DrawLoadingScreen puts the loading picture's top-left corner.
constexpr int kLoadingPictureX0 = 724;
constexpr int kLoadingPictureY0 = 538;

// The six tables in load order (bullets, explosions, interface, effects,
// particles, movie pictures). The interface table lists the plain loading
// picture in entry 25; the variants replace it when chosen.
std::span<const CommonPictureTable> CommonPictureTables();

// Loads the first shot sheet, the one common picture tested: false, with
// GameState::assetLoadFailed set and a line on stderr, when it fails.
bool LoadFirstShotSheet(GameState& game);
// Loads the six common tables, the first shot sheet first; when that fails
// (see LoadFirstShotSheet) no other picture is loaded, since the error
// screen that follows shows none of them.
void LoadCommonGraphics(GameState& game);
// Releases the loading picture and loads it again (the "x" variant when
// GameState::loadingVariantX is set, else the plain one).
void ReloadLoadingPicture();
// A black screen with the loading picture at (724, 538).
void DrawLoadingScreen();

// ---- Player sheets ----

// The sheets of character 1, 2 or 3 by GameState::playerSprites entry (entries
// 50 and above are character 1's ghost-state variants); empty for any other.
std::span<const PictureFile> PlayerPictureFiles(int character);
// The HP bar of the character (GameState::uiSheets entry 30); nullptr for
// character 3, which has none, and for any other number.
const char* HpBarPicture(int character);
// Releases every player sheet and the HP bar, then loads those of
// GameState::character. Sets GameState::assetLoadFailed when entry 0 failed.
void LoadPlayerGraphics(GameState& game);

// ---- Enemy sheets ----

constexpr int kLastEnemyType = 95;
// The sheets of an enemy type by GameState::enemySprites entry; empty for the
// types that name none and for any type outside 1..95.
std::span<const PictureFile> EnemyPictureFiles(int enemyType);
// Makes sure the large-fairy sheets of type 4 are in, then loads the sheets
// of the type, each only into an empty entry; types 87 and 95 then load
// their boss voices.
void LoadEnemyGraphics(int16_t enemyType);
// Loads the file into GameState::enemySprites entry `entry` when that entry
// is empty; otherwise keeps what it holds. Returns the entry's handle.
KitHandle LoadEnemySheet(int entry, const char* path);

// ---- Field pictures ----

// Block skins: per entry a format with %d for the skin set (entry 26 is one
// file for every set), formatted into a 64-character buffer.
std::span<const PictureFile> BlockSkinFormats();
// Skin set 9 becomes 19 for character 2 and on the ghost route.
constexpr int kGhostSkinSetFrom = 9;
constexpr int kGhostSkinSetTo = 19;
// Far backgrounds 0..4: background set and 1..5.
constexpr const char kFarBackgroundFormat[] = "./res/gsx/bg_0/%d/back_bg_1_%d.png";
// Background chips 1..9: background set and 0..8 (files 150..158).
constexpr const char kBgChipFormat[] = "./res/gsx/bg/bg_%d/15%d.png";
constexpr int kFarBackgroundFiles = 5;
constexpr int kBgChipFiles = 9;

// Releases all block skins, applies the set-9 rule to
// GameState::stageSkinSet (the change stays), then loads the skins.
void LoadBlockSkin();
// Release their whole table, then load the files of
// GameState::stageBackgroundSet.
void LoadFarBackgrounds();
void LoadBGChipPictures();
