// The types of the field's front effects, by their own numbers.
#pragma once
#include <cstdint>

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
