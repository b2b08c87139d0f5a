// What the frame (and a scene that keeps a list of its own) asks of an
// effect it runs: one frame at a time until it reports itself dead. The
// field's effects implement it; core names no field class.
#pragma once
#include <cstdint>
#include <memory>

class GameFrame;
class SceneBase;

// The two effect types the frame itself makes.
constexpr int16_t kExplosionAchievementBanner = 230;
constexpr int16_t kExplosionBannerSparkle = 231;

class FrameEffect {
 public:
  FrameEffect() = default;
  FrameEffect(const FrameEffect&) = delete;
  FrameEffect& operator=(const FrameEffect&) = delete;
  virtual ~FrameEffect() = default;

  // One frame of the effect: updates and draws; scene is none for the
  // frame's own effects.
  virtual void Update(SceneBase* scene) = 0;
  virtual bool IsDead() const = 0;
};

// Makes the frame's effect of a type (the achievement banner and its
// sparkles), owned by that frame; none when the type is not made.
using FrameEffectMaker = std::unique_ptr<FrameEffect> (*)(GameFrame* frame, int16_t type, float x,
                                                          float y, float vx, float vy,
                                                          int32_t param);
