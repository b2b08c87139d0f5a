// PLACEHOLDER: the achievement banner (type 230) and its sparkles (type
// 231) keep only their lifetimes and their effects on the game state until
// the banner's drawing is built: they draw nothing yet.
#include "core/game_frame.h"
#include "core/game_state.h"
#include "core/settings_file.h"
#include "core/sound.h"
#include "field/explosion.h"
#include "field/explosion_cases.h"
#include "field/explosion_draw.h"

namespace {

// 50 calls of delay, then banner frames 0..375: the jingle and the settings
// write at frame 50, a sparkle on each even frame below 16, the fade-out
// after frame 350; at its end the banner slot is free again.
void Banner(Explosion& e) {
  AddTo(e.phase, 1);
  if (e.phase <= 50) return;
  GameState& game = Game();
  if (e.frame == 50) {
    PlaySoundHandle(game.soundEffects[static_cast<int>(SoundEffect::Execute)]);
    WriteSettings(game, 0);
  }
  if (e.frame % 2 == 0) {
    if (e.frame < 16 && e.frameOwner != nullptr) e.frameOwner->AddFrameEffect(e.x, e.y, 0.0f, 0.0f, e.count);
    AddTo(e.count, 1);
  }
  AddTo(e.frame, 1);
  if (e.frame > 350) {
    AddTo(e.fade(), 10);
    if (e.fade() > 250) {
      e.dead = 1;
      game.popupBusy = 0;
      game.popupIndex = kNoAchievement;
    }
  }
}

// Eleven calls, drifting one pixel right per call.
void Sparkle(Explosion& e) {
  AddTo(e.phase, 1);
  e.x += 1.0f;
  if (e.phase > 10) e.dead = 1;
}

}  // namespace

bool RunBannerCase(Explosion& e) {
  if (e.type == ToInt(ExplosionType::AchievementBanner)) {
    Banner(e);
    return true;
  }
  if (e.type == ToInt(ExplosionType::BannerSparkle)) {
    Sparkle(e);
    return true;
  }
  return false;
}
