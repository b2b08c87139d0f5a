// The treasure box (13): appears, waits closed, and on the player's touch
// opens with a beam of light, hands out its content once per save and fades.
#include "core/banner_kind.h"
#include "core/draw_helpers.h"
#include "core/sound.h"
#include "enemy/gimmicks/gimmick_behaviours.h"
#include "enemy/gimmicks/gimmick_support.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace {

// Runs a box through three states: Appearing counts 50 frames, Closed waits for the player's
// overlap, and Opening plays the cells, the beam and the fade until the box is dead. Open is the
// step between the last two and the one place that gives the content, so it is given once per
// opening. Each state draws before it checks the field, so an open window freezes the counters but
// not the picture.
constexpr int kSheet = 48;  // enemySprites: t_box_1.png, 100 x 100 cells
constexpr int kCellSize = 100;
constexpr int kAppearFrames = 50;
constexpr int kClosedCycle = 23;
constexpr int kBeamFrom = 24;
constexpr int kFadeFrom = 30;
constexpr int kFadeStep = 20;
constexpr int kFadeEnd = 1000;
constexpr uint8_t kClosed = 0;
constexpr uint8_t kOpening = EnemyState::Dying;

// Content codes are 100 + an index into the owned flags.
constexpr int kContentBase = 100;
constexpr int kAccessoryCodes = int(sizeof(GameState::purchaseFlags) / sizeof(GameState::purchaseFlags[0]));
// A size in bytes, which equals the number of keys only while doorKeys has one-byte elements.
constexpr int kKeyItemCodes = int(sizeof(GameState::doorKeys));

struct Cell {
  int column, row;
};

// Six frames per cell, so frame 13 shows {2, 0}. The last cell starts at 24, the same frame as the
// beam (kBeamFrom); change the two together.
Cell OpeningCell(int frame) {
  if (frame < 6) return {0, 0};
  if (frame < 12) return {1, 0};
  if (frame < 18) return {2, 0};
  if (frame < 24) return {0, 1};
  return {1, 1};
}

void DrawCell(const Enemy& box, Cell cell) {
  DrawImageRectShaken(float(gimmicks::ScreenX(box.x) - 29), float(gimmicks::ScreenY(box.y) - 50),
                      Game().enemySprites[kSheet], cell.column * kCellSize, cell.row * kCellSize, kCellSize,
                      kCellSize, 1, 0, 1);
}

void DrawBeam(const Enemy& box) {
  DrawImageRectShaken(float(gimmicks::ScreenX(box.x) - 54), float(gimmicks::ScreenY(box.y) - 120),
                      Game().enemySprites[kSheet], 78, 329, 150, 166, 1, 0, 1);
}

// A content already owned offers coins instead.
void OfferCoins(FieldWorld& field, const Enemy& box) {
  const int value = 80 + KitRandom(40);
  field.RequestCoinDrop(int16_t(value), box.x, box.y);
}

// A code outside the owned-flag tables gives nothing: the chest still opens
// and fades, but no flag is written past the tables and no banner comes.
void GiveContent(Enemy& box, FieldWorld& field) {
  GameState& game = Game();
  const int accessory = box.spawnParams[5];
  const int keyItem = box.spawnParams[4];
  // The accessory in p5 comes first, and p4 is looked at only when p5 is 0. Code 103, for example,
  // stands for index 3.
  if (accessory != 0) {
    const int n = accessory - kContentBase;
    if (n < 0 || n >= kAccessoryCodes) return;
    if (game.purchaseFlags[n] == 1) {
      OfferCoins(field, box);
      return;
    }
    field.RequestItemDrop(200, box.x + 20.0f, box.y, accessory, 0);
    // The flag is set along with the drop request, not on pickup, so a later box with the same
    // content already pays coins.
    game.purchaseFlags[n] = 1;
    field.PostMessageBanner(BannerKind::AccessoryGot, int16_t(n));
    return;
  }
  if (keyItem < kContentBase) return;
  const int k = keyItem - kContentBase;
  if (k >= kKeyItemCodes) return;
  if (game.doorKeys[k] == 1) {
    OfferCoins(field, box);
    return;
  }
  field.RequestItemDrop(int16_t(keyItem), box.x + 20.0f, box.y, 0, 0);
  game.doorKeys[k] = 1;
  field.PostMessageBanner(BannerKind::KeyItemGot, int16_t(k));
}

void Open(Enemy& box, FieldWorld& field) {
  gimmicks::TreasureBoxSlots slots(box);
  box.state = kOpening;
  // Closed leaves its own count here, anywhere from 0 to 23; without the reset the opening could
  // start in the middle of its cells.
  box.frame = 0;
  slots.fade = 0;
  PlaySound(SoundEffect::TBox1);
  GiveContent(box, field);
}

void Appearing(Enemy& box, FieldWorld& field) {
  DrawCell(box, {0, 0});
  if (!IsFieldRunning(field)) return;
  if (++box.frame >= kAppearFrames) {
    box.frame = 0;
    box.state = kClosed;
  }
}

void Closed(Enemy& box, FieldWorld& field) {
  DrawCell(box, {0, 0});
  if (!IsFieldRunning(field)) return;
  if (++box.frame > kClosedCycle) box.frame = 0;
  const Player* player = field.GetPlayer();
  if (player != nullptr && gimmicks::PlayerOverlaps(box, *player)) Open(box, field);
}

void Opening(Enemy& box, FieldWorld& field) {
  gimmicks::TreasureBoxSlots slots(box);
  // Alpha starts at 1000, far above 255, which delays the visible fade: it first falls below 255
  // when the fade counter reaches 760, giving 240.
  const int alpha = kFadeEnd - slots.fade;
  SetAlphaBlend(alpha);
  DrawCell(box, OpeningCell(box.frame));
  if (box.frame >= kBeamFrom) {
    DrawBeam(box);
    DrawBeam(box);
    const int extra = KitRandom(3);
    // Replaces the fading blend with a fixed strength of 64, so these extra passes do not follow
    // alpha. Their number is drawn anew in each call, which makes the beam flicker even under a
    // window.
    SetAddBlend(64);
    for (int i = 0; i < extra; ++i) DrawBeam(box);
  }
  ResetBlend();
  if (!IsFieldRunning(field)) return;
  ++box.frame;
  if (box.frame > kFadeFrom) slots.fade = int16_t(slots.fade + kFadeStep);
  // The fade first grows at frame 31 and needs 51 steps of 20 to pass 1000, so the box dies at
  // frame 81.
  if (slots.fade > kFadeEnd) box.dead = 1;
}

}  // namespace

bool UpdateTreasureBox(Enemy& box, FieldWorld& field) {
  switch (box.state) {
    case EnemyState::New: Appearing(box, field); break;
    case kClosed: Closed(box, field); break;
    case kOpening: Opening(box, field); break;
    default: break;
  }
  return true;
}
