// The achievement banner (type 230) and its sparkles (type 231): frame
// effects drawn above every scene at screen coordinates, never looking at a
// scene.
#include <cstdio>
#include <cstring>

#include "core/content_tables.h"
#include "core/draw_helpers.h"
#include "core/game_frame.h"
#include "core/game_state.h"
#include "core/settings_file.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion.h"
#include "field/effects/explosions/explosion_calls.h"
#include "field/effects/explosions/explosion_cases.h"
#include "field/effects/explosions/explosion_draw.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

using namespace explosion_grids;

// "実績のロックを解除しました"
constexpr char kCaption[] =
    "\x8e\xc0\x90\xd1\x82\xcc\x83\x8d\x83\x62\x83\x4e\x82\xf0\x89\xf0\x8f\x9c\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
constexpr int kCaptionBytes = sizeof(kCaption) - 1;
// The text is centred on this screen column, wherever the banner lies.
constexpr int kTextColumn = 543;
constexpr int kDelayCalls = 50;
constexpr int kIconFrames = 50;

using explosion_calls::Trunc;

// "title  (medal)" of the banner's achievement; empty for an index outside
// the tables (a banner only starts once a real index is stored).
void TitleLine(char (&line)[128]) {
  line[0] = '\0';
  const int index = Game().popupIndex;
  if (index < 0 || index >= 32) return;
  const int medal = AchievementMedals[index];
  const char* medalName = medal >= 0 && medal < 5 ? MedalNames[medal] : "";
  std::snprintf(line, sizeof line, "%s  (%s)", AchievementTitles[index], medalName);
}

void DrawPanel(Explosion& e) {
  const int fadeIn = e.timer;
  const int fadeOut = e.fade();
  const int sx = Trunc(e.x);
  const int sy = Trunc(e.y);
  const CellRect panel = CellOf(kBannerPanel, 0);
  SetAlphaBlend(255 - fadeOut);
  DrawEffectCellCentred(kBannerPanel, panel, sx, sy, 1.0);
  SetAddBlend(255 - fadeIn - fadeOut);
  DrawEffectCellCentred(kBannerPanel, panel, sx, sy, 1.0);
  // A blue wash over the whole screen that is gone after the first frames.
  SetAddBlend(168 - fadeIn - fadeOut);
  KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(0, 0, 255), 1);
  SetAlphaBlend(255 - fadeOut);
  KitSetDefaultFontSize(12);
  const int w = KitGetTextWidth(kCaption, kCaptionBytes);
  KitDrawFormattedText(kTextColumn - w / 2, sy, KitMakeColor(255, 255, 255), "%s", kCaption);
  char line[128];
  TitleLine(line);
  const int w2 = KitGetTextWidth(line, static_cast<int>(std::strlen(line)));
  KitDrawFormattedText(kTextColumn - w2 / 2, Trunc(e.y + 16.0f), KitMakeColor(0, 0, 255), "%s", line);
  KitDrawFormattedText(kTextColumn - 1 - w2 / 2, Trunc(e.y + 15.0f), KitMakeColor(96, 196, 255), "%s", line);
  KitSetDefaultFontSize(14);
  ResetBlend();
  if (e.timer < 255) e.timer = static_cast<int16_t>(e.timer + 7);
}

// 50 calls of delay, then banner frames 0 to 375: the medal icon fading in
// for 50 frames, then the panel; the jingle and the settings write at frame
// 50, a sparkle on each even frame below 16, the fade-out after frame 350;
// at its end the banner slot is free again.
void Banner(Explosion& e) {
  AddTo(e.phase, 1);
  if (e.phase <= kDelayCalls) return;
  GameState& game = Game();
  if (e.frame < kIconFrames) {
    e.timer = 0;
    e.fade() = 0;
    SetAlphaBlend(128 + 2 * e.frame);
    DrawEffectCellCentred(kBannerIcon, CellOf(kBannerIcon, 0), Trunc(e.x) - 130, Trunc(e.y), 1.0);
    ResetBlend();
  } else {
    DrawPanel(e);
  }
  if (e.frame == kIconFrames) {
    PlaySound(SoundEffect::Execute);
    // Written even when the scene changed meanwhile: the file holds the
    // achievement flags.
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

// A sparkle of the banner: one large faint copy, then three to five
// copies, fading over eleven calls while drifting one pixel right per call.
void Sparkle(Explosion& e) {
  const int p = e.param;
  const CellRect cell = p < 4 ? CellAt(kBannerSparkle, 0, p) : CellAt(kBannerSparkle, 1, p - 4);
  const int sx = Trunc(e.x);
  const int sy = Trunc(e.y);
  SetAddBlend(84);
  DrawEffectCellCentred(kBannerSparkle, cell, sx, sy, 1.3);
  ResetBlend();
  // A new random number at every test of the loop.
  for (int i = 0;; ++i) {
    if (i > 0) SetAddBlend(64 - 6 * e.phase);
    DrawEffectCellCentred(kBannerSparkle, cell, sx, sy, 1.0);
    ResetBlend();
    if (!(i + 1 < KitRandom(2) + 3)) break;
  }
  AddTo(e.phase, 1);
  e.x += 1.0f;
  if (e.phase > 10) e.dead = 1;
}

constexpr EffectCaseEntry kBannerCases[] = {
    {ExplosionType::AchievementBanner, &RoutedCase<Banner>},
    {ExplosionType::BannerSparkle, &RoutedCase<Sparkle>},
};

}  // namespace

std::span<const EffectCaseEntry> BannerCases() { return kBannerCases; }
