// The field's block skins, far backgrounds and background chips: one file
// pattern per entry, formatted with the stage's skin or background set.
#include <cstdio>

#include "core/game_state.h"
#include "core/picture_tables.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

// Entry 26 is the same file for every set.
constexpr PictureFile kBlockSkinFormats[] = {
    {1, "./res/gsx/block_skin_1/%d/10.png"},
    {2, "./res/gsx/block_skin_1/%d/16.png"},
    {3, "./res/gsx/block_skin_1/%d/19.png"},
    {4, "./res/gsx/block_skin_1/%d/22.png"},
    {5, "./res/gsx/block_skin_1/%d/25.png"},
    {6, "./res/gsx/block_skin_1/%d/32.png"},
    {7, "./res/gsx/block_skin_1/%d/35.png"},
    {8, "./res/gsx/block_skin_1/%d/36.png"},
    {9, "./res/gsx/block_skin_1/%d/37.png"},
    {10, "./res/gsx/block_skin_1/%d/38.png"},
    {11, "./res/gsx/block_skin_1/%d/40.png"},
    {12, "./res/gsx/block_skin_1/%d/43.png"},
    {13, "./res/gsx/block_skin_1/%d/46.png"},
    {14, "./res/gsx/block_skin_1/%d/51.png"},
    {15, "./res/gsx/block_skin_1/%d/55.png"},
    {16, "./res/gsx/block_skin_1/%d/58.png"},
    {17, "./res/gsx/block_skin_1/%d/59.png"},
    {18, "./res/gsx/block_skin_1/%d/60.png"},
    {19, "./res/gsx/block_skin_1/%d/61.png"},
    {20, "./res/gsx/block_skin_1/%d/62.png"},
    {21, "./res/gsx/block_skin_1/%d/63.png"},
    {22, "./res/gsx/block_skin_1/%d/64.png"},
    {23, "./res/gsx/block_skin_1/%d/67.png"},
    {24, "./res/gsx/block_skin_1/%d/70.png"},
    {25, "./res/gsx/block_skin_1/%d/73.png"},
    {26, "./res/gsx/block_skin_1/common/torii.png"},
    {27, "./res/gsx/block_skin_1/%d/77.png"},
    {29, "./res/gsx/block_skin_1/%d/79.png"},
    {28, "./res/gsx/block_skin_1/%d/88.png"},
    {48, "./res/gsx/block_skin_1/%d/110.png"},
    {49, "./res/gsx/block_skin_1/%d/101.png"},
    {84, "./res/gsx/block_skin_1/%d/98.png"},
    {85, "./res/gsx/block_skin_1/%d/98_2.png"},
    {51, "./res/gsx/block_skin_1/%d/90.png"},
    {50, "./res/gsx/block_skin_1/%d/91.png"},
    {53, "./res/gsx/block_skin_1/%d/47.png"},
    {55, "./res/gsx/block_skin_1/%d/190.png"},
    {56, "./res/gsx/block_skin_1/%d/191.png"},
    {57, "./res/gsx/block_skin_1/%d/192.png"},
    {58, "./res/gsx/block_skin_1/%d/193.png"},
    {59, "./res/gsx/block_skin_1/%d/194.png"},
    {60, "./res/gsx/block_skin_1/%d/197.png"},
    {80, "./res/gsx/block_skin_1/%d/80.png"},
    {81, "./res/gsx/block_skin_1/%d/81.png"},
    {82, "./res/gsx/block_skin_1/%d/82.png"},
    {96, "./res/gsx/block_skin_1/%d/96.png"},
    {97, "./res/gsx/block_skin_1/%d/97.png"},
    {98, "./res/gsx/block_skin_1/%d/01.png"},
    {99, "./res/gsx/block_skin_1/%d/140.png"},
};

// The longest block skin pattern, the 98_2 one, takes 32 characters beside its number, and an int
// prints as at most 11, so each of those paths fits with its terminator. A longer pattern would be
// cut short by snprintf, not run past the buffer.
constexpr int kPathBufferSize = 64;

// Taking the array by reference lets the compiler supply N, so the loop covers the whole array,
// whatever its size.
template <size_t N>
void ReleaseTable(KitHandle (&table)[N]) {
  for (KitHandle& handle : table) {
    KitDeleteHandle(handle);
    // A cleared slot keeps a deleted handle from being used again or deleted twice on the next
    // load.
    handle = 0;
  }
}

}  // namespace

std::span<const PictureFile> BlockSkinFormats() { return kBlockSkinFormats; }

// The old pictures go first, because the new handles overwrite the slots. The set number has to be
// settled before the loop, since each path is built from it.
void LoadBlockSkin() {
  GameState& game = Game();
  ReleaseTable(game.blockSkins);
  // Character 2 and the ghost route see the other face of set 9; the change
  // stays in the game state.
  if (game.stageSkinSet == kGhostSkinSetFrom && (game.humanGhostRoute == 2 || game.character == 2))
    game.stageSkinSet = kGhostSkinSetTo;
  for (const PictureFile& file : kBlockSkinFormats) {
    char path[kPathBufferSize];
    // With set 4, entry 85 becomes ./res/gsx/block_skin_1/4/98_2.png. The pattern of entry 26 has
    // no %d, and printf rules let the spare argument be ignored.
    std::snprintf(path, sizeof path, file.path, game.stageSkinSet);
    // The entry number picks the slot, not the row's place in the table: 29 stands before 28, and
    // numbers such as 30 to 47 have no row. Slots without a row stay 0 from the release.
    game.blockSkins[file.entry] = KitLoadImage(path);
  }
}

void LoadFarBackgrounds() {
  GameState& game = Game();
  ReleaseTable(game.farBackgrounds);
  for (int i = 0; i < kFarBackgroundFiles; ++i) {
    char path[kPathBufferSize];
    // The pattern receives the set first and the file number second. Files count from 1 and slots
    // from 0, so slot 0 gets file 1.
    std::snprintf(path, sizeof path, kFarBackgroundFormat, game.stageBackgroundSet, i + 1);
    game.farBackgrounds[i] = KitLoadImage(path);
  }
}

void LoadBGChipPictures() {
  GameState& game = Game();
  ReleaseTable(game.bgChipPictures);
  for (int i = 0; i < kBgChipFiles; ++i) {
    char path[kPathBufferSize];
    std::snprintf(path, sizeof path, kBgChipFormat, game.stageBackgroundSet, i);
    // Here the shift runs the other way: file 0 goes to slot 1, and slot 0 stays 0. The array
    // therefore needs at least kBgChipFiles + 1 slots.
    game.bgChipPictures[i + 1] = KitLoadImage(path);
  }
}
