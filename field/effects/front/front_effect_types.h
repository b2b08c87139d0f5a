// The behaviour of each front-effect type: draw always, step only while the
// field runs. Shared by the dispatch in front_effect.cpp and the files that
// hold the types.
#pragma once
#include "field/effects/front/front_effect.h"

namespace front_effects {

// Full-screen size of the field view.
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

// HUD icons, the skill caption, portrait cut-ins, flashes and tints
// (front_effect.cpp).
void HpIconLost(FrontEffect& e, bool running);
void IconGain(FrontEffect& e, bool running);
void SkillCaption(FrontEffect& e, bool running);
void PortraitCutIn(FrontEffect& e, bool running);
void WhiteFlash(FrontEffect& e, bool running);
// Red tint (types 8 and 21): the fade starts once the frame passes holdFrames.
void RedTint(FrontEffect& e, bool running, int holdFrames);
void GhostOverlay(FrontEffect& e, bool running);

// The stage name, weather and the stage-clear banners
// (front_effect_banners.cpp).
void StageName(FrontEffect& e, FieldWorld* scene, bool running);
// The band of the stage-name picture the effect shows, by parameter or, in
// a tower run, by the stage.
int StageNameRow(int32_t param);
void WeatherEmitter(FrontEffect& e, FieldWorld* scene, bool running);
void WeatherParticle(FrontEffect& e, bool running);
void RisingBanner(FrontEffect& e, bool running);
void WaveBanner(FrontEffect& e, FieldWorld* scene, bool running);

}  // namespace front_effects
