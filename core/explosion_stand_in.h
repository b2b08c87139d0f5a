// PLACEHOLDER: a minimal frame effect standing in for the explosion module's
// Explosion class until that lands. It keeps the two frame-level types, the
// achievement banner and its sparkles, with their lifetimes and their effects
// on the game state, but draws nothing. The explosion module replaces it.
#pragma once
#include <cstdint>

class GameFrame;
class SceneBase;

constexpr int16_t kExplosionAchievementBanner = 230;
constexpr int16_t kExplosionBannerSparkle = 231;

class Explosion {
 public:
  Explosion(int16_t type, float x, float y, float vx, float vy, int32_t param);
  // The scene-owned form: an effect in a scene's own list.
  Explosion(SceneBase* owner, int16_t type, float x, float y, float vx, float vy, int32_t param,
            int32_t variant, int32_t param2, int32_t param3);
  virtual ~Explosion() = default;
  Explosion(const Explosion&) = delete;
  Explosion& operator=(const Explosion&) = delete;

  // One frame of the effect; scene is none for frame effects.
  void Update(SceneBase* scene);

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
