// The scene numbers. Code asks for a scene by storing its number in
// GameState::nextSceneId; the frame switches at the start of the next frame.
#pragma once

enum class SceneId : int {
  LogoAlt = 0,
  Logo = 5,
  Title = 10,
  DataLoad = 12,
  Map = 15,
  Field = 20,
  Restart = 30,
  TrialSelect = 40,
  TrialResult = 50,
  TrialInfo = 60,
  TrialEnding = 65,
  StageSelect = 70,
  AreaSelect = 80,
  Customize = 85,
  Option = 100,
  KeyConfig = 110,
  Error = 120,
  EndRoll = 200,
  Execute = 210,
  SpecialModeMenu = 220,
  Event = 230,
  TrialEnd = 235,
};

constexpr int ToInt(SceneId id) { return static_cast<int>(id); }
