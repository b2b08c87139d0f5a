// The two slowly scrolling, additively blended background layers behind
// most menu screens. Each layer is drawn twice, 1024 pixels apart, the
// second copy mirrored, so it tiles seamlessly while it moves.
#pragma once
#include <cstdint>

#include "core/scene_resources.h"
#include "platform/kit_types.h"

// The layers belong to the scene's resource set: they go with the scene.
struct MenuBackdrop {
  // Loads both layers into the scene's set (in place of layers loaded
  // before) and puts the copies at their start.
  void Init(SceneResources& resources);
  // Draws both layers, then moves them a pixel on.
  void Draw();
  // Moves the layers a pixel on: layer A left, layer B right, wrapping a copy
  // that left the screen by more than its width to the other side.
  void Scroll();
  KitHandle pictures[2] = {-1, -1};  // layer A, layer B
  // Layer A copy 1, layer A copy 2 (mirrored), layer B copy 1, layer B copy 2
  // (mirrored).
  int32_t x[4] = {0, 1024, 0, -1024};
  int32_t y[4] = {};
};
