// What the pickup's movement and drawing share: the kind's family and the
// drawing of each family.
#pragma once
#include <cstdint>

#include "field/pickups/drop_item.h"

enum class DropItemFamily : uint8_t {
  Orb,       // 1-4, 11-14, 31-34, 41-44
  GhostOrb,  // 46-48
  BurstOrb,  // 51
  Crystal,   // 80
  Rising,    // 101-118, 120-124, 131-134, 200
  Other,     // draws nothing, never moves
};
DropItemFamily FamilyOf(int16_t kind);

// The whole-pixel homing step of this frame.
struct TrailStep {
  float x = 0.0f;
  float y = 0.0f;
};

// Orbs and ghost orbs: the trail shifted by the step, then the orb.
void DrawOrb(const DropItem& item, TrailStep step);
void DrawBurstOrb(const DropItem& item);
void DrawCrystal(const DropItem& item);
void DrawRisingPicture(const DropItem& item);
