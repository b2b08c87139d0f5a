// Short-lived overlays drawn late in the field frame, above the objects and
// the HUD: HUD icon animations, the skill caption, portrait cut-ins, screen
// flashes and tints, the stage name, weather and the wave banners. Created
// only through FieldWorld::SpawnFrontEffect; most draw at screen
// coordinates.
//
// Every type draws on each update; it advances only while the scene's
// overlay mode is 0, so an open window freezes them all.
#pragma once
#include <cstdint>

#include "field/effects/front/front_effect_type.h"
#include "field/entity.h"

class FieldWorld;

class FrontEffect : public Entity {
 public:
  // data is kept but read by no type.
  FrontEffect(FieldWorld* scene, int16_t type, float x, float y, float a, float b, int32_t param,
              void* data);
  ~FrontEffect() override;
  void Init() override;

  // Draws, and advances while the scene's overlay mode is 0.
  void Update(FieldWorld* scene);

  // ---- Own members, in order ----
  FieldWorld* owner = nullptr;
  int16_t mode = 0;           // 2 after Init; read by nothing
  int16_t fade = 0;           // alpha offset or phase, per type
  int16_t aux1 = 0;           // per-type values
  int16_t aux2 = 0;
  int16_t aux3 = 0;
  float a = 0.0f;             // velocities or a delay counter, per type
  float b = 0.0f;
  float fallRate = 0.0f;      // the weather particle's fall per frame
  float work[12] = {};        // read by nothing
  int32_t angle = 0;          // degrees
  uint8_t started = 0;        // the weather particle has taken its draws
  int16_t period = 0;         // the weather particle's animation period
  int32_t spin = 0;           // the weather particle's turn, degrees
  float scale = 0.0f;         // the weather particle's scale
  int16_t alpha = 255;
  int32_t param = 0;
  void* data = nullptr;
};
