// The field's heads-up display, drawn once a frame after the object lists
// from const views of what it shows. The scene's Draw* operations call these.
#pragma once
#include <cstdint>

#include "field/hud/field_hud_state.h"

class Player;

namespace field_hud {

// Hit and magic points, spells, portrait, ghost meter, stage progress,
// ailment and air bars, quick-use item, human/ghost balance.
void DrawStatusBar(const Player& player, int16_t drownCounter);
// The 700-pixel boss gauge while bossGaugeValue is 0 or more and
// bossGaugeMax above 0.
void DrawBossGauge(const FieldHudState& hud);
void DrawMoney();
// The run clock of a tower run at the top left.
void DrawPlayClock();
// Kind 4 hours, 5 minutes, 6 seconds of the run clock (any other kind a
// single 0), without leading zeros, from x at y 0.
void DrawClockDigits(int kind, int x);
// Shows a banner for 150 frames, replacing the one showing (kind is a
// BannerKind, core/banner_kind.h).
void PostMessageBanner(FieldHudState& hud, uint8_t kind, int16_t value);
// The banner posted last while its timer runs.
void DrawMessageBanner(const FieldHudState& hud);
// The banner's timer falls only while no overlay window is open.
void TickMessageBanner(FieldHudState& hud, uint8_t overlayMode);

}  // namespace field_hud
