// A short-lived visual effect: a burst, spark, glow, debris piece, slash,
// flash or banner, chosen by its ExplosionType. It lives in exactly one
// list: the field's effect list, the frame's own effects, or the effect list
// of a menu or story scene. Update draws it and, while it runs, advances it;
// it ends by setting its dead flag and its list then drops it.
//
// Running: a type that consults its scene advances only while the scene's
// overlay mode is 0 (no window open) and otherwise keeps drawing its current
// state. Run without a scene (the frame's list, another scene's list) such a
// type never advances. The scene-free types (ExplosionIsSceneFree) advance
// on every call.
#pragma once
#include <cstdint>
#include <memory>

#include "core/frame_effect.h"
#include "core/position_trail.h"
#include "field/entity.h"
#include "field/effects/explosions/explosion_cases.h"
#include "field/effects/explosions/explosion_type.h"

class GameFrame;
class SceneBase;

class Explosion : public Entity, public FrameEffect {
 public:
  // Scene-owned: an effect in a scene's list (the field's, or another
  // scene's with param2 and param3 0).
  Explosion(SceneBase* owner, int16_t type, float x, float y, float vx, float vy, int32_t param,
            int32_t variant, int32_t param2, int32_t param3);
  // Frame-owned: an effect of the frame's own list, without an owner scene.
  Explosion(GameFrame* frame, int16_t type, float x, float y, float vx, float vy, int32_t param);
  ~Explosion() override;

  void Init() override;
  // One frame: the type's drawing and, while it runs, its step; then the
  // trails take the current position. scene is none outside the field.
  void Update(SceneBase* scene) override;
  bool IsDead() const override { return dead != 0; }

  // A random sine drift of about a pixel: spin advances by 0, 1 or 2
  // degrees (restarting at 0 when it reaches 1440), then x and y move by
  // sin(n c) and sin((n + 1) c) for the angle c of spin.
  void Wobble(int n);
  // The drift of the drifting glows: spin advances as in Wobble, the
  // velocity becomes 2 sin(4c), 2 sin(5c), and the position moves by it
  // (by half of it with half set).
  void Drift(bool half);

  // The banner's fade-out and a counter of a few types: the first word of
  // the object's own header bytes.
  int16_t& fade() { return auxTimer; }

  // First-call marks: the drawing's random choices are taken on the first
  // call, the step's on the first running call, each once.
  bool TakeFirstDraw();
  bool TakeFirstStep();

  // ---- Own members, in order ----
  int16_t reserved = 0;  // read by nothing
  SceneBase* owner = nullptr;
  GameFrame* frameOwner = nullptr;
  int16_t phase = 0;
  int16_t count = 0;
  float vx = 0.0f;  // velocity, or a target, an angle or a distance per type
  float vy = 0.0f;
  float speed = 0.0f;
  float targetX = 0.0f;
  float targetY = 0.0f;
  PositionTrail<5> trail;  // the last five positions, newest first
  int32_t spin = 0;  // degrees
  uint8_t landed = 0;
  float rise = 0.0f;
  float fall = 0.0f;
  int32_t param = 0;
  int32_t variant = 0;
  int32_t param2 = 0;
  int32_t param3 = 0;
  float scale = 0.0f;

 private:
  void ShiftTrails();

  EffectCaseFn caseRun_ = nullptr;  // the type's case, taken at Init
};

// The angle in radians from the object's position to (px, py), as atan2f
// gives it.
float EntityAngleTo(const Entity& entity, float px, float py);

// The frame's effect maker: a frame-owned Explosion of the type.
std::unique_ptr<FrameEffect> MakeFrameExplosion(GameFrame* frame, int16_t type, float x, float y,
                                                float vx, float vy, int32_t param);
