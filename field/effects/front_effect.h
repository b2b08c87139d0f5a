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

#include "field/entity.h"

class FieldWorld;

// Types 12, 13, 14, 20 and any number not named here draw nothing and never
// end.
enum class FrontEffectType : int16_t {
  HpIconLost = 1,
  IconGain = 2,
  SkillCaption = 3,
  PortraitCutIn = 4,
  PortraitCutIn2 = 5,
  PortraitCutIn3 = 6,
  WhiteFlash = 7,
  RedFade = 8,
  StageName = 9,
  PortraitCutIn4 = 10,
  FadeOnly = 11,
  WeatherEmitter = 15,
  WeatherParticle = 16,
  GhostOverlay = 17,
  RisingBanner = 18,
  WaveBanner = 19,
  DamageTint = 21,
};

constexpr int16_t ToInt(FrontEffectType type) { return static_cast<int16_t>(type); }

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
