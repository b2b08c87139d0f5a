// The frame object: runs one frame of the game per call (clear, input, scene
// switch, the scene's update, achievement banners, frame effects, debug help,
// present). Nemesis, its subclass (app/nemesis.h), holds the scene factory.
#pragma once
#include <cstdint>
#include <list>
#include <memory>

#include "core/frame_effect.h"
#include "core/scene_base.h"

class GameFrame {
 public:
  GameFrame();
  GameFrame(const GameFrame&) = delete;
  GameFrame& operator=(const GameFrame&) = delete;

  // The virtual operations in their fixed order.
  virtual void Reserved0() {}
  // A new, fully loaded scene for the number, or none for a number the
  // factory does not know. The base knows none.
  virtual std::unique_ptr<SceneBase> CreateScene(int sceneId);
  virtual void Reserved2() {}
  // Version check, shared pictures and the first scene. Returns 0.
  virtual int Init();
  // One frame.
  virtual void RunFrame();
  // Destroys the running scene, then every remaining frame effect.
  virtual ~GameFrame();

  // Appends a banner sparkle (type 231) at (x, y) with the velocity and the
  // value as its data parameter; the achievement banner calls it.
  void AddFrameEffect(float x, float y, float vx, float vy, int value);

  std::unique_ptr<SceneBase> scene;  // none before Init, or after an unknown number
  int frameStartTime = 0;
  // Frame-level effects drawn above every scene; appending while the list is
  // walked is safe, so an effect added during the walk runs the same frame.
  std::list<std::unique_ptr<FrameEffect>> effects;
  // Makes the banner and sparkle effects; none makes nothing (Nemesis sets
  // the field's).
  FrameEffectMaker effectMaker = nullptr;

 private:
  void SwitchScene();
  void ToggleHitBoxes();
  void StartBanner();
  void RetryQueuedAchievement();
};
