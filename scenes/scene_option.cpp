/*
 * Runs the option menu: the two volumes, the window mode, and the ways on to the key configuration
 * and back to the title. Changes go straight into the game state with no working copy, so there is
 * nothing to cancel. Either way out writes the settings and gives the final sound volume to every
 * sound handle. Each frame draws first and reads input last, so a change shows on the next frame.
 */
#include "scenes/scene_option.h"

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/scene_id.h"
#include "core/settings_file.h"
#include "core/sound.h"
#include "platform/kit_audio.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"

namespace {

constexpr const char* kPictureFiles[] = {
    "data/gsx/system/option.png",
    "res/gsx/system/option_window.png",
    "patch2/gsx/system/option02.png",
    // Loaded with the others; this screen draws nothing of it.
    "patch2/gsx/system/option03.png",
};

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kVolumeStep = 10;
constexpr int kVolumeTop = 100;

namespace layout = option_screens_layout::option;
using option_screens_layout::Cell;
using option_screens_layout::kDimmed;

// The menu sounds that take a new sound volume at once; the others take it
// when the screen is left.
constexpr SoundEffect kMenuSounds[] = {SoundEffect::Select1, SoundEffect::Select2, SoundEffect::Select3};

constexpr int Row(OptionRow row) { return static_cast<int>(row); }

// Needed on leaving because ChangeVolume updates only the handles in kMenuSounds; without it the
// other effects would keep their old volume.
void ApplySoundVolumeToAll(const GameState& game) {
  const int volume = SoundHandleVolume(game.soundVolume);
  for (KitHandle sound : game.soundEffects) KitSetSoundVolume(volume, sound);
}

}  // namespace

// Steps by 10 and wraps at the bottom: 30 gives 20, 10 gives 0, and 0 gives 100. The result stays
// within 0 to 100 for multiples of 10.
int32_t VolumeStepDown(int32_t volume) { return volume <= 0 ? kVolumeTop : volume - kVolumeStep; }
// The mirror of VolumeStepDown: 90 gives 100, and 100 wraps to 0.
int32_t VolumeStepUp(int32_t volume) { return volume >= kVolumeTop ? 0 : volume + kVolumeStep; }
// Turns the menu's 0 to 100 into a handle volume of 0 to 250, dropping any fraction: 10 gives 25
// and 50 gives 125.
int SoundHandleVolume(int32_t soundVolume) { return static_cast<int>(soundVolume * 2.5); }

SceneOption::SceneOption(Nemesis* owner) {
  frame = owner;
  backdrop.Init(resources_);
  Load();
}

void SceneOption::Load() {
  // A second load replaces the pictures of the first.
  resources_.Release(pictures_);
  // The unused fourth picture still needs its place in the list, as the Picture values index
  // kPictureFiles.
  for (int p = 0; p < kPictureCount; ++p) pictures_[p] = resources_.LoadPicture(kPictureFiles[p]);
}

int SceneOption::Update() {
  GameState& game = Game();
  // The cursor goes to the top only while the flag is clear. If the flag is already set, the
  // screen opens on whatever row the previous scene left in the shared cursor.
  if (game.sceneFirstFrameDone == 0) {
    game.sceneFirstFrameDone = 1;
    game.menuCursor = 0;
  }
  const int row = game.menuCursor;
  DrawMenuCell(pictures_[kBase], 0, 0, kScreenWidth, kScreenHeight, 0, 0);
  DrawMenuCell(pictures_[kWindow], 0, 0, kScreenWidth, kScreenHeight, 0, 0);
  DrawMenuCell(pictures_[kParts], layout::kTitle);
  DrawRows(row);
  DrawBar(game.musicVolume, layout::kMusicBarY, row == Row(OptionRow::MusicVolume));
  DrawBar(game.soundVolume, layout::kSoundBarY, row == Row(OptionRow::SoundVolume));
  DrawWindowMode(row);
  backdrop.Draw();
  ReadInput();
  return 0;
}

void SceneOption::DrawRows(int row) {
  SetAlphaBlend(kDimmed);
  DrawMenuCell(pictures_[kParts], layout::kAllLabels);
  ResetBlend();
  // The check guards the index into kBrightLabels, since the cursor is a plain number that other
  // scenes also write.
  if (row >= 0 && row < kOptionRowCount) DrawMenuCell(pictures_[kParts], layout::kBrightLabels[row]);
}

void SceneOption::DrawBar(int32_t volume, int y, bool arrows) {
  const KitHandle parts = pictures_[kParts];
  // One cell per 10 points: volume 70 draws seven cells side by side, and volume 0 draws none.
  for (int k = 0; k < volume / kVolumeStep; ++k) {
    DrawMenuCell(parts, layout::kBarCellX, layout::kBarCellY, layout::kBarCellWidth, layout::kBarCellHeight,
                 layout::kBarX + layout::kBarPitch * k, y);
  }
  if (!arrows) return;
  DrawMenuCell(parts, layout::kLeftArrowCellX, layout::kArrowCellY, layout::kArrowWidth, layout::kArrowHeight,
               layout::kLeftArrowX, y + layout::kArrowDropY);
  DrawMenuCell(parts, layout::kRightArrowCellX, layout::kArrowCellY, layout::kArrowWidth, layout::kArrowHeight,
               layout::kRightArrowX, y + layout::kArrowDropY);
}

void SceneOption::DrawWindowMode(int row) {
  const KitHandle parts = pictures_[kParts];
  SetAlphaBlend(kDimmed);
  DrawMenuCell(parts, layout::kFullScreenLabel);
  DrawMenuCell(parts, layout::kWindowLabel);
  ResetBlend();
  // Draws the chosen mode at full strength over its dimmed label. Any value other than 1 counts as
  // the window.
  DrawMenuCell(parts, Game().fullScreen == 1 ? layout::kFullScreenLabel : layout::kWindowLabel);
  if (row == Row(OptionRow::WindowMode)) DrawMenuCell(parts, layout::kWindowHint);
}

void SceneOption::ReadInput() {
  GameState& game = Game();
  int& row = game.menuCursor;
  const MenuInput input = ReadLatchedInput(
      game, {MenuInput::Up, MenuInput::Down, MenuInput::Left, MenuInput::Right, MenuInput::Decide});
  switch (input) {
    case MenuInput::Up:
      PlayMoveSound(game);
      row = row == 0 ? kOptionRowCount - 1 : row - 1;
      break;
    case MenuInput::Down:
      PlayMoveSound(game);
      row = row == kOptionRowCount - 1 ? 0 : row + 1;
      break;
    case MenuInput::Left:
    case MenuInput::Right: {
      const bool right = input == MenuInput::Right;
      // Left and right act only on the volume and window mode rows; on the others the press is
      // used up without effect.
      if (row == Row(OptionRow::MusicVolume) || row == Row(OptionRow::SoundVolume)) {
        ChangeVolume(static_cast<OptionRow>(row), right);
      } else if (row == Row(OptionRow::WindowMode)) {
        // Left picks full screen, right the window; the other way does
        // nothing. The mode changes at the next start.
        const int32_t wanted = right ? 0 : 1;
        // Comparing first keeps the move sound for a real change; picking the mode already set is
        // silent.
        if (game.fullScreen != wanted) {
          game.fullScreen = wanted;
          PlayMoveSound(game);
        }
      }
      break;
    }
    case MenuInput::Decide:
      // Decide does nothing on the volume and window mode rows, whose changes have already been
      // made with left and right.
      if (row == Row(OptionRow::KeyConfig)) {
        LeaveForKeyConfig();
      } else if (row == Row(OptionRow::Back)) {
        LeaveForTitle();
      }
      break;
    default:
      break;
  }
}

void SceneOption::ChangeVolume(OptionRow row, bool up) {
  GameState& game = Game();
  if (row == OptionRow::MusicVolume) {
    game.musicVolume = up ? VolumeStepUp(game.musicVolume) : VolumeStepDown(game.musicVolume);
    // Music uses a factor of 2 where the sounds use 2.5, so 60 becomes 120 here but 150 for a
    // sound handle. The music branch then returns without playing a move sound.
    KitSetMusicVolume(game.musicVolume * 2);
    return;
  }
  game.soundVolume = up ? VolumeStepUp(game.soundVolume) : VolumeStepDown(game.soundVolume);
  const int volume = SoundHandleVolume(game.soundVolume);
  // Done before the move sound is played, so the new volume is already set on the menu sounds by
  // then.
  for (SoundEffect sound : kMenuSounds) KitSetSoundVolume(volume, game.soundEffects[static_cast<int>(sound)]);
  PlayMoveSound(game);
}

void SceneOption::LeaveForKeyConfig() {
  GameState& game = Game();
  PlayDecideSound(game);
  LeaveTo(game, SceneId::KeyConfig);
  // The key configuration takes its working copy on its first frame.
  game.sceneFirstFrameDone = 0;
  // Opens the key configuration on its first action; it reads this same cursor and does not reset
  // it on its first frame.
  game.menuCursor = 0;
  // Saves the volumes and window mode now, so cancelling the key configuration afterwards does not
  // lose them.
  WriteSettings(game, 1);
  ApplySoundVolumeToAll(game);
}

void SceneOption::LeaveForTitle() {
  GameState& game = Game();
  PlayBackSound(game);
  game.loadingVariantH = 0;
  game.loadingVariantX = 0;
  ReloadLoadingPicture();
  // Nothing is written while the player changes values; a visit's changes reach the settings here
  // or in LeaveForKeyConfig.
  WriteSettings(game, 1);
  ApplySoundVolumeToAll(game);
  game.cameraX = 0.0f;
  game.cameraY = 0.0f;
  game.firstFrameCounters[0] = 0;
  game.firstFrameCounters[1] = 0;
  // The title music goes on. The first-frame flag stays set, so a later
  // visit that skips its set-up opens on the key configuration's row.
  LeaveKeepingMusic(game, SceneId::Title);
  game.menuCursor = Row(OptionRow::KeyConfig);
}
