// PLACEHOLDER: a minimal frame effect standing in for the explosion module's
// Explosion class until that lands. It keeps the two frame-level types, the
// achievement banner and its sparkles, with their lifetimes and their effects
// on the game state, but draws nothing. The explosion module replaces it.
#pragma once
#include <cstdint>
#include <memory>

#include "core/frame_effect.h"

class Explosion : public FrameEffect {
 public:
  Explosion(int16_t type, float x, float y, float vx, float vy, int32_t param);
  // The scene-owned form: an effect in a scene's own list.
  Explosion(SceneBase* owner, int16_t type, float x, float y, float vx, float vy, int32_t param,
            int32_t variant, int32_t param2, int32_t param3);

  // One frame of the effect; scene is none for frame effects.
  void Update(SceneBase* scene) override;
  bool IsDead() const override { return dead; }

  int16_t type = 0;
  float x = 0.0f;
  float y = 0.0f;
  float vx = 0.0f;
  float vy = 0.0f;
  int32_t param = 0;
  int32_t variant = 0;
  int32_t param2 = 0;
  int32_t param3 = 0;
  int16_t frame = 0;
  int16_t phase = 0;
  int16_t count = 0;
  int16_t fade = 0;
  bool dead = false;
  SceneBase* owner = nullptr;
  GameFrame* frameOwner = nullptr;

 private:
  void UpdateBanner();
  void UpdateSparkle();
};

// The frame's effects made from the stand-in, owned by the frame.
std::unique_ptr<FrameEffect> MakeStandInFrameEffect(GameFrame* frame, int16_t type, float x,
                                                    float y, float vx, float vy, int32_t param);
