// The achievements list: the 32 titles in two columns of sixteen with their
// medal marks, locked ones greyed and secret ones hidden until unlocked, and
// the description and medal of the entry under the cursor at the bottom.
#pragma once
#include <cstdint>
#include <list>
#include <memory>

#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "field/effects/explosions/explosion.h"
#include "platform/kit_types.h"

// Entries per column.
constexpr int kAchievementRows = 16;

class SceneExecute : public SceneBase {
 public:
  enum State : uint8_t { kFadeIn = 0, kList = 1, kFadeOut = 2 };

  explicit SceneExecute(Nemesis* owner);
  ~SceneExecute() override;

  void Load() override;
  int Update() override;
  // A scene-owned effect appended to the list, with param2 and param3 0.
  void SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param,
                   int32_t variant) override;

  // The achievement (1..32) at a column and row of the list.
  static int AchievementAt(int column, int row) { return row + 1 + kAchievementRows * column; }

  int16_t column = 0;
  int16_t row = 0;
  int16_t fade = 0;
  uint8_t state = kFadeIn;
  std::list<std::unique_ptr<Explosion>> effects;

 private:
  enum Picture { kBackground, kCursor, kMarks, kPictureCount };

  void DrawTitles();
  void DrawDetail();
  void DrawMedals();
  void ReadInput();

  // Owns the scene's pictures; pictures_ names them.
  SceneResources resources_;
  KitHandle pictures_[kPictureCount] = {};
};
