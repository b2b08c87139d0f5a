// PLACEHOLDER until the explosion module lands (see the header).
#include "core/explosion_stand_in.h"

#include "core/game_frame.h"
#include "core/game_state.h"
#include "core/settings_file.h"
#include "core/sound.h"

Explosion::Explosion(int16_t type_, float x_, float y_, float vx_, float vy_, int32_t param_)
    : type(type_), x(x_), y(y_), vx(vx_), vy(vy_), param(param_) {}

Explosion::Explosion(SceneBase* owner_, int16_t type_, float x_, float y_, float vx_, float vy_,
                     int32_t param_, int32_t variant_, int32_t param2_, int32_t param3_)
    : type(type_), x(x_), y(y_), vx(vx_), vy(vy_), param(param_), variant(variant_),
      param2(param2_), param3(param3_), owner(owner_) {}

void Explosion::Update(SceneBase*) {
  if (type == kExplosionAchievementBanner) {
    UpdateBanner();
  } else if (type == kExplosionBannerSparkle) {
    UpdateSparkle();
  } else {
    dead = true;
  }
}

// 50 calls of delay, then banner frames 0..375: the jingle and the settings
// write at frame 50, a sparkle on each even frame below 16, the fade-out
// after frame 350; at its end the banner slot is free again.
void Explosion::UpdateBanner() {
  phase = static_cast<int16_t>(phase + 1);
  if (phase <= 50) return;
  GameState& game = Game();
  if (frame == 50) {
    PlaySoundHandle(game.soundEffects[static_cast<int>(SoundEffect::Execute)]);
    WriteSettings(game, 0);
  }
  if (frame % 2 == 0) {
    if (frame < 16 && frameOwner != nullptr) frameOwner->AddFrameEffect(x, y, 0.0f, 0.0f, count);
    count = static_cast<int16_t>(count + 1);
  }
  frame = static_cast<int16_t>(frame + 1);
  if (frame > 350) {
    fade = static_cast<int16_t>(fade + 10);
    if (fade > 250) {
      dead = true;
      game.popupBusy = 0;
      game.popupIndex = kNoAchievement;
    }
  }
}

// Eleven calls, drifting one pixel right per call.
void Explosion::UpdateSparkle() {
  phase = static_cast<int16_t>(phase + 1);
  x += 1.0f;
  if (phase > 10) dead = true;
}

std::unique_ptr<FrameEffect> MakeStandInFrameEffect(GameFrame* frame, int16_t type, float x,
                                                    float y, float vx, float vy, int32_t param) {
  auto effect = std::make_unique<Explosion>(type, x, y, vx, vy, param);
  effect->frameOwner = frame;
  return effect;
}
