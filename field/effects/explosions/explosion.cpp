#include "field/effects/explosions/explosion.h"

#include <cmath>
#include <new>

#include "core/game_math.h"
#include "core/game_state.h"
#include "field/effects/explosions/explosion_cases.h"
#include "platform/kit_system.h"

namespace {

// Where the first-call marks live in the object's state flags.
constexpr int kFirstDrawTaken = 0;
constexpr int kFirstStepTaken = 1;
constexpr int32_t kWobbleTurn = 1440;

}  // namespace

Explosion::Explosion(SceneBase* owner_, int16_t type_, float x_, float y_, float vx_, float vy_,
                     int32_t param_, int32_t variant_, int32_t param2_, int32_t param3_)
    : owner(owner_), vx(vx_), vy(vy_), param(param_), variant(variant_), param2(param2_), param3(param3_) {
  type = type_;
  x = x_;
  y = y_;
  Init();
}

Explosion::Explosion(GameFrame* frame_, int16_t type_, float x_, float y_, float vx_, float vy_, int32_t param_)
    : Explosion(static_cast<SceneBase*>(nullptr), type_, x_, y_, vx_, vy_, param_, 0, 0, 0) {
  frameOwner = frame_;
}

Explosion::~Explosion() {
  owner = nullptr;
  frameOwner = nullptr;
}

void Explosion::Init() {
  caseRun_ = EffectCaseRoute(type);
  speed = 0.0f;
  targetX = 0.0f;
  targetY = 0.0f;
  scale = 0.0f;
  frame = 0;
  spin = 0;
  phase = 0;
  count = 0;
  for (int i = 0; i < 5; ++i) {
    trail.x[i] = 0.0f;
    trail.y[i] = 0.0f;
  }
}

void Explosion::Update(SceneBase* scene) {
  if (caseRun_ != nullptr) {
    // The scene-free types never look at the scene; the others run only in
    // a field with no window open. Without a scene they count as not
    // running: they draw and never advance (reading through the missing
    // scene would crash).
    const bool running = ExplosionIsSceneFree(type, Game().nextSceneId) || IsFieldRunning(scene);
    caseRun_(*this, running, scene);
  }
  ShiftTrails();
}

void Explosion::ShiftTrails() {
  trail.Push(x, y);
}

bool Explosion::TakeFirstDraw() {
  if (flags[kFirstDrawTaken] != 0) return false;
  flags[kFirstDrawTaken] = 1;
  return true;
}

bool Explosion::TakeFirstStep() {
  if (flags[kFirstStepTaken] != 0) return false;
  flags[kFirstStepTaken] = 1;
  return true;
}

namespace {

// spin += 0, 1 or 2; at a full four turns it starts again at 0. Returns
// the angle in radians.
float AdvanceSpin(int32_t& spin) {
  spin += (KitRandom(20) + 1) / 10;
  if (spin >= kWobbleTurn) spin = 0;
  return Radians(static_cast<float>(spin));
}

}  // namespace

void Explosion::Wobble(int n) {
  const float c = AdvanceSpin(spin);
  x += std::sin(static_cast<float>(n) * c);
  y += std::sin(static_cast<float>(n + 1) * c);
}

void Explosion::Drift(bool half) {
  const float c = AdvanceSpin(spin);
  vx = 2.0f * std::sin(4.0f * c);
  vy = 2.0f * std::sin(5.0f * c);
  if (half) {
    x += vx * 0.5f;
    y += vy * 0.5f;
  } else {
    x += vx;
    y += vy;
  }
}

float EntityAngleTo(const Entity& entity, float px, float py) {
  return std::atan2(py - entity.y, px - entity.x);
}

std::unique_ptr<FrameEffect> MakeFrameExplosion(GameFrame* frame, int16_t type, float x, float y, float vx,
                                                float vy, int32_t param) {
  return std::unique_ptr<FrameEffect>(new (std::nothrow) Explosion(frame, type, x, y, vx, vy, param));
}
