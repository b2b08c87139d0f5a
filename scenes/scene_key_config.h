// Scene 110: the key configuration. Each of the first six actions is given
// to the pad button pressed while its row is selected; the buttons trade
// actions, so each action stays on one button. The edits go to a working
// copy of the button table that Apply takes over (and writes to the
// settings) and Cancel drops.
#pragma once

#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "platform/kit_types.h"
#include "scenes/menu_backdrop.h"
#include "scenes/option_screens_layout.h"

// Gives pad button (1..8) the action of the cursor row in
// GameState::pendingButtonActions: the first button that held the action
// takes the pressed button's old action, or, when none held it, the
// pressed button just takes it.
void RebindButton(int button);

class SceneKeyConfig : public SceneBase {
 public:
  explicit SceneKeyConfig(Nemesis* owner);

  void Load() override;
  int Update() override;

  MenuBackdrop backdrop;

 private:
  enum Picture { kBase, kWindow, kParts, kRows, kPictureCount };

  void DrawLabels(int row);
  void DrawButtonLabels(int row);
  void ReadInput();

  // Owns the scene's pictures (the backdrop's layers among them).
  SceneResources resources_;
  KitHandle pictures_[kPictureCount] = {};
};
