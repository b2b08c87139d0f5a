// The story scene (scene 230): one event script played on its own, outside
// the field, on a black screen that fades in. It keeps the effects the
// script spawns and ends when the script asks for another scene.
#pragma once
#include <cstdint>
#include <list>
#include <memory>

#include "core/scene_base.h"
#include "event/event_script.h"
#include "field/effects/explosions/explosion.h"

class Nemesis;

class SceneEvent : public SceneBase {
 public:
  enum State : uint8_t { kFadingIn = 0, kRunning = 1 };

  // Sets the frame, then loads.
  explicit SceneEvent(Nemesis* owner);
  // Releases and deletes the engine, then the effects.
  ~SceneEvent() override;

  // Stops the music and starts the engine on GameState::pendingEventId.
  void Load() override;
  int Update() override;
  // A scene-owned effect appended to the list (it runs in this frame's walk
  // when the script spawns it).
  void SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param,
                   int32_t variant) override;

  int16_t fadeLevel = 0;
  uint8_t state = kFadingIn;
  std::unique_ptr<EventScript> script;
  std::list<std::unique_ptr<Explosion>> effects;
};
