// The map screen: a top-down grid map from the grid file, its tiles drawn
// over a floor picture, with the mansion walker stepping from cell to cell,
// blocked by solid tiles, and the view scrolling once the walker nears the
// right or lower part of the window. It reads only the four directions,
// plays no sound and has no way out of its own: it runs until the program
// ends.
#pragma once
#include <cstdint>

#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "field/blocks/map_chip.h"
#include "field/graveyard.h"
#include "field/object_list.h"
#include "platform/kit_types.h"
#include "scenes/mansion_walker.h"

class SceneMap : public SceneBase {
 public:
  using enum WalkerFacing;
  // The offsets still to apply, 4 pixels a frame.
  enum Pending { kPendingWalkerX, kPendingWalkerY, kPendingViewX, kPendingViewY, kPendingCount };

  explicit SceneMap(Nemesis* owner);
  ~SceneMap() override;

  void Load() override;
  int Update() override;
  void Release() override;

  // Each pending offset that is not 0 moves 4 pixels toward 0 and its
  // target 4 pixels the other way.
  void EaseOffset();
  // A chip for every tile cell of the game state's tile grid that is not 0.
  void BuildMapChips();

  int32_t walkerX = 0;
  int32_t walkerY = 0;
  uint8_t facing = kFacingDown;
  int16_t walkCounter = 0;
  uint8_t walking = 0;
  int16_t pending[kPendingCount] = {};
  int16_t blinkCycle = 0;
  int16_t cellX = 0;
  int16_t cellY = 0;
  int32_t viewX = 0;
  int32_t viewY = 0;
  // Keeps chips a reference outlives; declared before the list it serves.
  Graveyard graveyard;
  ObjectList<MapChip> chips{graveyard};

 private:
  enum Picture { kPictureFloor, kPictureWalker, kPictureFrame, kPictureCount };

  void DrawWalker();
  void ReadDirections();
  // Whether the map cell may be walked on: inside the grid and not blocked.
  static bool IsFree(int column, int row);

  SceneResources resources_;
  KitHandle pictures_[kPictureCount] = {};
};
