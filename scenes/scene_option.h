// Scene 100: the options. Music and sound volumes in steps of ten, the window
// mode for the next start, the way to the key configuration and back to the
// title. Leaving writes the settings and gives every sound the new volume.
#pragma once
#include <cstdint>

#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "platform/kit_types.h"
#include "scenes/menu_backdrop.h"
#include "scenes/option_screens_layout.h"

// A volume one step down or up, wrapping at both ends (0 down gives 100,
// 100 up gives 0); a value off the steps wraps as its end would.
int32_t VolumeStepDown(int32_t volume);
int32_t VolumeStepUp(int32_t volume);
// The kit's volume of the sound effects for a sound setting of 0..100.
int SoundHandleVolume(int32_t soundVolume);

class SceneOption : public SceneBase {
 public:
  explicit SceneOption(Nemesis* owner);

  void Load() override;
  int Update() override;

  MenuBackdrop backdrop;

 private:
  enum Picture { kBase, kWindow, kParts, kRows, kPictureCount };

  void DrawRows(int row);
  void DrawBar(int32_t volume, int y, bool arrows);
  void DrawWindowMode(int row);
  void ReadInput();
  void ChangeVolume(OptionRow row, bool up);
  void LeaveForKeyConfig();
  void LeaveForTitle();

  // Owns the scene's pictures (the backdrop's layers among them).
  SceneResources resources_;
  KitHandle pictures_[kPictureCount] = {};
};
