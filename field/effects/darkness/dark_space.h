// A black box over a rectangle of stage cells that hides what lies behind
// it until the player steps in: then it fades away and, when the stage asks
// for it, darkens again once the player has left. The wave spawner makes one
// for each stage record of type 19. It runs the same under an open overlay
// window and never dies.
#pragma once
#include <cstdint>

#include "field/entity.h"

class FieldWorld;

class DarkSpace : public Entity {
 public:
  static constexpr int kCellSize = 40;
  static constexpr int16_t kFadeStep = 10;

  // (x, y): the box's top-left corner in world pixels; the size in 40-pixel
  // cells. Starts dark, not fading, at alpha 255.
  DarkSpace(FieldWorld* scene, int16_t kind, float x, float y, uint8_t widthCells,
            uint8_t heightCells, uint8_t refillOnLeave);
  void Init() override;

  // Draws the box, moves the fade one step, then starts a fade when the
  // player's hit rectangle enters a dark box or has left a refilling one.
  void Update(FieldWorld* scene);
  // 1 when the rectangle overlaps the box, strict on all four sides, so a
  // rectangle that only touches an edge does not.
  uint8_t Overlaps(int32_t left, int32_t top, int32_t right, int32_t bottom) const;

  // ---- Own members, in order ----
  FieldWorld* owner = nullptr;
  uint8_t widthCells = 0;
  uint8_t heightCells = 0;
  uint8_t refillOnLeave = 0;  // 1: darken again after the player has left
  uint8_t dark = 1;           // 1 while dark or fading out
  uint8_t fading = 0;         // 1 while the alpha moves
  int16_t alpha = 255;
};
