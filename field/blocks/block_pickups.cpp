// Blocks the player takes or opens: the treasure chest, the stage key and
// its door, recovery pickups, equipment and consumables.
#include "core/banner_kind.h"
#include "core/content_tables.h"
#include "core/draw_helpers.h"
#include "core/game_math.h"
#include "field/blocks/block.h"
#include "field/blocks/block_draw.h"
#include "field/blocks/block_support.h"
#include "field/field_world.h"
#include "field/pickups/drop_item_kind.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

using namespace block_draw;
using namespace block_support;

namespace {

constexpr int16_t kKeyDoorOpen = 40;  // the frame at which the door lets everything through

KitHandle Skin(int entry) { return Game().blockSkins[entry]; }

// Coins thrown out of an opened chest, each at its own place (y drawn first).
void ChestCoins(FieldWorld* scene, const Block& b, int16_t value, int count, int32_t attractDelay) {
  for (int i = 0; i < count; ++i) {
    const float dy = float(KitRandom(80));
    const float dx = float(KitRandom(80));
    scene->DropCoins(value, b.x - 20.0f + dx, b.y - 100.0f + dy, 0, attractDelay);
  }
}

// Turns the chest's roll of 0 to 100 into one outcome: below 60 a single orb, from 60 on a shower
// of coins. A roll of 35 passes the limits 19 and 29 and stops at 49, giving MpOrb2.
void ChestLoot(FieldWorld* scene, const Block& b, int r) {
  struct Orb {
    int last;
    DropItemKind kind;
  };
  constexpr Orb kOrbs[4] = {{19, DropItemKind::HpOrb1}, {29, DropItemKind::HpOrb2}, {49, DropItemKind::MpOrb2},
                            {59, DropItemKind::MpOrb4}};
  for (const Orb& orb : kOrbs) {
    if (r > orb.last) continue;
    scene->SpawnDropItem(orb.kind, b.x + 20.0f, b.y - 60.0f, KitRandom(4) + 2, 0, 0);
    return;
  }
  // The coin values add up to 199 for rolls of 60 to 79, 549 for 80 to 89, 1049 for 90 to 96 and
  // 2249 for 97 to 100; the top tier also passes a longer attractDelay.
  if (r < 80) {
    ChestCoins(scene, b, 100, 1, 60);
    ChestCoins(scene, b, 50, 1, 60);
    ChestCoins(scene, b, 49, 1, 60);
  } else if (r < 90) {
    ChestCoins(scene, b, 100, 5, 60);
    ChestCoins(scene, b, 49, 1, 60);
  } else if (r < 97) {
    ChestCoins(scene, b, 500, 1, 60);
    ChestCoins(scene, b, 100, 5, 60);
    ChestCoins(scene, b, 49, 1, 60);
  } else {
    ChestCoins(scene, b, 500, 3, 90);
    ChestCoins(scene, b, 100, 7, 90);
    ChestCoins(scene, b, 49, 1, 90);
  }
}

// One step of the recovery pickups' bob: a pixel every 11 frames, 11 up,
// 11 down.
void Bob(Block& b) {
  if (++b.tick <= 10) return;
  b.tick = 0;
  b.travelY += 1.0f;
  b.y += b.subState == 0 ? -1.0f : 1.0f;
  // travelY counts the pixels since the last turn, and subState 0 means up. Turning after 11 each
  // way brings the pickup back to its starting height, so it doesn't creep.
  if (b.travelY > 10.0f) {
    b.travelY = 0.0f;
    b.subState = b.subState == 0 ? 1 : 0;
  }
}

// The stack limit of a consumable (1..7) for the current character; an
// entry outside the table counts as no room at all.
int16_t ConsumableLimit(int k) {
  const GameState& game = Game();
  if (game.towerMode) return 9;
  // Seven entries a character, both numbers counted from 1: character 2 with k 3 gives 2 + 7 =
  // index 9.
  const int index = (k - 1) + 7 * (game.character - 1);
  if (index < 0 || index >= 72) return 0;
  return ItemValueTable[index];
}

}  // namespace

// progress is 0 while the chest is closed and 1 once opened, so the loot is rolled a single time
// even if up stays held. Later frames just draw the opened picture.
void Block::UpdateChest(FieldWorld* scene) {
  // The chest's checks run under an open window too.
  const ScreenPos s = ScreenOf(*this);
  DrawCell(Skin(98), s.X(-20), s.y, progress == 0 ? 0 : 80, 0, 80, 120);
  if (progress != 0) return;
  // The glow leaves the draw brightness tinted, so it comes after the chest's own picture. The
  // prompt below is drawn under that tint.
  DrawChestGlow(s.X(-5), s.Y(15));
  const Player& p = scene->player;
  if (!p.standing || p.hurt != 0 || p.locked || p.busyTimer != 0 || !PlayerTouches(*this, scene)) return;
  DrawPrompt(s.X(-48), s.Y(-40));
  if ((Game().inputMask & kUpBit) == 0) return;
  progress = 1;
  RecoveryEffect(scene);
  const int r = KitRandom(100);
  Effect(scene, ExplosionType::Destroy, x + 20.0f, y - 60.0f);
  ChestLoot(scene, *this, r);
}

// stageKeyHeld is what UpdateKeyDoor looks for. The door doesn't clear it, so one key can open
// several doors.
void Block::UpdateStageKey(FieldWorld* scene) {
  const ScreenPos s = ScreenOf(*this);
  DrawPickupGlow(s.X(-42), s.Y(-42));
  if (!Culled(s, 40, 40)) {
    TintTiles();
    DrawCell(Skin(29), s.x, s.y, 80, 0, 40, 40);
  }
  if (!IsFieldRunning(scene) || !PlayerTouches(*this, scene)) return;
  PlaySound(SoundEffect::TBox1);
  dead = 1;
  scene->stageKeyHeld = 1;
}

// state 0 is shut, 1 is opening or open. Once started, the opening goes on without the player
// near: frame rises by 2 on each running frame, so from 0 the leaf needs 20 of them.
void Block::UpdateKeyDoor(FieldWorld* scene) {
  const ScreenPos s = ScreenOf(*this);
  if (!Culled(s, 40, 40)) {
    TintTiles();
    // The leaf loses its left part as frame grows, so it seems to slide left: at frame 10, columns
    // 50 to 79 of the picture are drawn at s.x.
    if (frame < kKeyDoorOpen) DrawCell(Skin(29), s.x, s.y, 40 + frame, 0, 40 - frame, 120);
    DrawCell(Skin(29), s.x, s.y, 0, 0, 40, 120);
  }
  if (!IsFieldRunning(scene)) return;
  const EntityRect p = scene->player.GetHitRect();
  // A solid door keeps the player outside its hit rectangle, so the test reaches 40 pixels further
  // on each side and 20 above and below.
  const float left = x + float(hitRect.left) - 40.0f;
  const float right = x + float(hitRect.right) + 40.0f;
  const float top = y + float(hitRect.top) - 20.0f;
  const float bottom = y + float(hitRect.bottom) + 20.0f;
  const bool near = float(p.right) > left && float(p.left) < right && float(p.bottom) > top && float(p.top) < bottom;
  if (near && scene->stageKeyHeld && state == 0) {
    state = 1;
    PlaySound(SoundEffect::DoorOpen2);
  }
  if (state != 1) return;
  // The opening stops once open: counting on would wrap the 16-bit frame
  // and bring the leaf back.
  if (frame < kKeyDoorOpen) frame = static_cast<int16_t>(frame + 2);
  if (frame >= kKeyDoorOpen) {
    solid = 0;
    stopsShots = 0;
  }
}

void Block::UpdateRecoveryPickup(FieldWorld* scene) {
  const ScreenPos s = ScreenOf(*this);
  DrawPickupGlow(s.X(-43), s.Y(-40));
  if (type == BlockType::AirPickup) {
    const GameState& game = Game();
    const int u = 60 * KitRandom(1);
    const int v = 60 * KitRandom(1);
    const double angle = double(float(KitRandom(359)) * kRadiansPerDegree);
    KitDrawImageRectRotated(TruncToInt(float(s.x) + 20.0f + game.shakeX), TruncToInt(float(s.y) + 20.0f + game.shakeY), u, v, 60,
                            60, 1.0, angle, game.effectSheets[100], 1, 0);
    // Only a running frame breathes out air: under a paused frame 0 one
    // would come every frame.
    if (frame == 0 && IsFieldRunning(scene)) {
      Effect(scene, ExplosionType::Air, x + 20.0f, y + 20.0f, 0.0f, 0.0f, 160);
    }
  } else {
    const bool secondMp = type >= BlockType::SecondMpPickupFirst && type <= BlockType::SecondMpPickupLast;
    const int u = (type == BlockType::MpPickup || secondMp) ? 40 : 0;
    const int v = type == BlockType::CurePickup ? 40 : 0;
    DrawCell(Skin(28), s.x, s.y, u, v, 40, 40);
  }
  if (!IsFieldRunning(scene)) return;
  // frame runs from 0 to 40, so the Air effect comes every 41 running frames.
  if (type == BlockType::AirPickup && ++frame > 40) frame = 0;
  Bob(*this);
  // The index finds blocks by the cells of their rectangles; without this after a move, searches
  // could miss the pickup at its new height. Refile returns early when the cells haven't changed,
  // so calling it on frames without a move costs little.
  scene->blockIndex.Refile(*this);
  if (!PlayerTouches(*this, scene)) return;
  dead = 1;
  Player& p = scene->player;
  if (type == BlockType::HpPickup || type == BlockType::SecondHpPickup) {
    AddCappedPairA(&p, static_cast<int16_t>(p.maxHp / 2));
  } else if (type == BlockType::AirPickup) {
    p.airLeft = 2000;
  } else if (type == BlockType::CurePickup) {
    Game().ailmentActive = 0;
    Game().ailmentTimer = 0;
  } else {
    // Every routed type not named above ends here, so a new recovery kind needs its own branch or
    // it restores MP.
    AddCappedPairB(&p, static_cast<int16_t>(p.maxMp / 2));
  }
  RecoveryEffect(scene);
}

bool Block::UpdateEquipmentPickup(FieldWorld* scene) {
  GameState& game = Game();
  // One type number gives three positions: type 173 uses flag 33, the picture 160 pixels into the
  // sheet row and banner 23.
  const int flag = type - 140;
  // A pickup whose flag is already set removes itself before drawing. The false return is for
  // Block::Update, which then leaves without resetting the brightness.
  if (game.doorKeys[flag] != 0) {
    dead = 1;
    return false;
  }
  const ScreenPos s = ScreenOf(*this);
  DrawPickupGlow(s.X(-42), s.Y(-45));
  DrawCell(game.uiSheets[6], s.X(-20), s.Y(-20), (type - 171) * 80, 432, 80, 80);
  if (!IsFieldRunning(scene) || !PlayerTouches(*this, scene)) return true;
  PlaySound(SoundEffect::TBox1);
  dead = 1;
  scene->PostMessageBanner(static_cast<BannerKind>(type - 150), 0);
  game.doorKeys[flag] = 1;
  return true;
}

void Block::UpdateConsumablePickup(FieldWorld* scene) {
  GameState& game = Game();
  const int k = type - 180;
  const ScreenPos s = ScreenOf(*this);
  DrawPickupGlow(s.X(-45), s.Y(-45));
  DrawCell(game.uiSheets[6], s.x, s.y, (type - 181) * 30, 90, 30, 30);
  if (!IsFieldRunning(scene)) return;
  // A smaller bob than that of the recovery pickups: a pixel every 11 running frames, turning
  // after 5. The block is refiled just on the frames that move it.
  if (++frame > 10) {
    frame = 0;
    ++tick;
    y += subState == 0 ? -1.0f : 1.0f;
    scene->blockIndex.Refile(*this);
    if (tick >= 5) {
      tick = 0;
      subState = subState == 0 ? 1 : 0;
    }
  }
  if (!PlayerTouches(*this, scene)) return;
  // Taken even when full: the pickup goes, only the count stays.
  int16_t& count = game.itemCounts[k];
  // A negative count is treated as an empty stack, so if there is room this pickup makes it 1.
  if (count < 0) count = 0;
  if (count < ConsumableLimit(k)) ++count;
  dead = 1;
  PlaySound(SoundEffect::Stone1);
  scene->PostMessageBanner(BannerKind::ConsumableGot, static_cast<int16_t>(k));
}

std::span<const BlockKindEntry> Block::PickupKinds() {
  // The array must be static, as the returned span only points into it.
  static constexpr auto kinds = JoinEntries(
      KindRun<BlockType::Chest, BlockType::Chest>(&RoutedBlockUpdate<&Block::UpdateChest>),
      KindRun<BlockType::StageKey, BlockType::StageKey>(&RoutedBlockUpdate<&Block::UpdateStageKey>),
      KindRun<BlockType::KeyDoor, BlockType::KeyDoor>(&RoutedBlockUpdate<&Block::UpdateKeyDoor>),
      KindRun<BlockType::HpPickup, BlockType::MpPickup>(&RoutedBlockUpdate<&Block::UpdateRecoveryPickup>),
      KindRun<BlockType::SecondHpPickup, BlockType::AirPickup>(&RoutedBlockUpdate<&Block::UpdateRecoveryPickup>),
      KindRun<BlockType::CurePickup, BlockType::CurePickup>(&RoutedBlockUpdate<&Block::UpdateRecoveryPickup>),
      KindRun<BlockType::EquipmentPickupFirst, BlockType::EquipmentPickupLast>(&RoutedBlockUpdate<&Block::UpdateEquipmentPickup>),
      KindRun<BlockType::ConsumablePickupFirst, BlockType::ConsumablePickupLast>(&RoutedBlockUpdate<&Block::UpdateConsumablePickup>));
  return kinds;
}
