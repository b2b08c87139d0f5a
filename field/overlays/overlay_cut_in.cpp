// The two cut-ins (overlay modes 6 and 7): layered strips sliding across the
// top of the screen, a white flash, and for mode 6 the player's spell cast
// when the cut-in ends.
#include "core/draw_helpers.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "field/overlays/field_overlay_window.h"
#include "field/overlays/overlay_window_support.h"
#include "field/field_world.h"
#include "player/shots/bullet_kind.h"

namespace {

// GameState::uiSheets: the backing and front strips of each mode, and the
// layer strips both share.
constexpr int kSpellCastSheet = 20;
constexpr int kLayerSheet = 21;
constexpr int kFlashSheet = 22;

constexpr int kStripsEnd = 80;
constexpr int kFlashStart = 70;
constexpr int kFlashStep = 40;
constexpr int kAuraFrame = 78;
constexpr int kCutInEnd = 151;
constexpr int kStripWidth = 800;
constexpr int kStripHeight = 150;

// Layer strips 1-2, 3-4 and 5-6: cell row and speed.
constexpr int kLayerCellY[6] = {0, 0, 150, 150, 300, 300};
constexpr int kLayerSpeed[6] = {20, 20, 10, 10, 5, 5};

constexpr float kCastSpeed = 20.0f;

// Spells 101 to 103 fire their shot and take the pose of state flag 8 to 10;
// spell 104 only takes the pose of flag 11.
struct SpellCast {
  uint8_t spell;
  BulletKind shot;
  uint8_t poseFlag;
};
constexpr SpellCast kCasts[] = {
    {101, BulletKind::SpellBarrage, 8},
    {102, BulletKind::SpellLance, 9},
    {103, BulletKind::SpellScatter, 10},
};
constexpr uint8_t kPoseOnlySpell = 104;
constexpr uint8_t kPoseOnlyFlag = 11;

void Spawn(FieldWorld& field, BulletKind kind, float angle, float speed) {
  field.SpawnBullet(kind, field.player.x, field.player.y, angle, speed, 0,
                    1.0f, 0, 0.0f, 0.0f);
}

}  // namespace

void FieldOverlayWindow::UpdateCutIn(OverlayMode mode) {
  const GameState& game = Game();
  const bool spellCast = mode == OverlayMode::SpellCast;
  if (cutInCounter == 0) {
    PlaySound(SoundEffect::CutIn1);
    if (!spellCast) frontStripX = -600;
  }

  if (cutInCounter < kStripsEnd) {
    const KitHandle sheet = game.uiSheets[spellCast ? kSpellCastSheet : kFlashSheet];
    const KitHandle layers = game.uiSheets[kLayerSheet];
    SetAlphaBlend(255);
    overlay::DrawCell(sheet, 0, 149, kStripWidth, 167, 0, 50);
    for (int i = 0; i < 6; ++i) {
      overlay::DrawCell(layers, 0, kLayerCellY[i], kStripWidth, kStripHeight, stripX[i], 55);
      stripX[i] -= kLayerSpeed[i];
      if (stripX[i] < -799) stripX[i] = kStripWidth;
    }
    overlay::DrawCell(sheet, 0, 0, kStripWidth, kStripHeight, frontStripX, 59);
    if (spellCast) {
      if (frontStripX > 150) frontStripX -= frontStripSpeed;
    } else {
      if (frontStripX < -10) frontStripX += frontStripSpeed;
    }
    if (frontStripSpeed >= 8 && cutInCounter % 3 == 0) --frontStripSpeed;
  }

  if (cutInCounter > kFlashStart && cutInCounter < kStripsEnd) {
    flashAlpha = static_cast<int16_t>(flashAlpha + kFlashStep);
    overlay::FullScreenBox(flashAlpha, 255, 255, 255);
  }
  ResetBlend();

  FieldWorld& field = *owner;
  Player& player = field.player;
  if (spellCast && cutInCounter == kAuraFrame) player.auraTimer = 1;

  cutInCounter = static_cast<int16_t>(cutInCounter + 1);
  if (cutInCounter < kCutInEnd) return;
  field.SetOverlayMode(ToByte(OverlayMode::None));
  if (!spellCast) return;

  const float angle = player.facing != 0 ? kPi : 0.0f;
  for (const SpellCast& cast : kCasts) {
    if (player.selectedSpell != cast.spell) continue;
    Spawn(field, cast.shot, angle, kCastSpeed);
    player.locked = 1;
    player.SetStateFlag(1, cast.poseFlag, true);
  }
  if (player.selectedSpell == kPoseOnlySpell) player.SetStateFlag(1, kPoseOnlyFlag, true);
  Spawn(field, BulletKind::Decoy, 0.0f, 0.0f);
}
