// Blocks that leave a request for someone else: the stage doors (for the
// player's control), the altar, the invisible trigger areas of the enemy
// waves and the event spots scripts create.
#include "core/draw_helpers.h"
#include "field/blocks/block.h"
#include "field/blocks/block_draw.h"
#include "field/blocks/block_support.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

using namespace block_draw;
using namespace block_support;

void Block::UpdateDoor(FieldWorld* scene) {
  GameState& game = Game();
  const ScreenPos s = ScreenOf(*this);
  // The first stage's entry door is part of its scenery.
  if (!(type == BlockType::EntryDoor && game.stageId == 1)) {
    TintTiles();
    DrawCell(game.blockSkins[50], s.x, s.y, 0, 0, 120, 120);
  }
  if (type == BlockType::EntryDoor || !IsFieldRunning(scene)) return;
  if (!scene->towerStage) {
    if (++frame > 100) frame = 0;
    if (KitRandom(100) < 15) {
      const float vx = Drift3();
      Effect(scene, ExplosionType::PlasmaFleck, x - 5.0f + float(KitRandom(120)), y + 120.0f, vx);
    }
    if (KitRandom(100) < 8) {
      const float vx = Drift3();
      Effect(scene, ExplosionType::SpearSpark, x - 5.0f + float(KitRandom(120)), y + 120.0f, vx);
    }
    if (frame == 0) Effect(scene, ExplosionType::RingRise, x + 5.0f, y + 100.0f, Drift3());
  }
  if (!scene->player.standing || !PlayerTouches(*this, scene)) return;
  DrawPrompt(s.X(-8), s.Y(-40));
  game.pendingBlockAction = static_cast<uint8_t>(type - 90);
}

void Block::UpdateAltar(FieldWorld* scene) {
  // The altar's checks run under an open window too.
  const ScreenPos s = ScreenOf(*this);
  DrawCell(Game().blockSkins[96], s.X(-20), s.y, 0, 0, 80, 120);
  if (scene->altarState == 2) return;
  DrawChestGlow(s.X(-5), s.Y(25));
  if (!scene->player.standing || !PlayerTouches(*this, scene)) return;
  scene->altarState = 1;
  DrawPrompt(s.X(-48), s.Y(-40));
}

void Block::UpdateTriggerArea(FieldWorld* scene) {
  if (!IsFieldRunning(scene) || !PlayerTouches(*this, scene)) return;
  const int area = type - 100;
  if (scene->waveStates[area] == 0) scene->waveStates[area] = 1;
  scene->player.triggerArea = static_cast<uint8_t>(area);
}

void Block::UpdateEventSpot(FieldWorld* scene) {
  // Event spots answer under an open window too.
  const ScreenPos s = ScreenOf(*this);
  DrawColoredBox(1, s.x, s.y, s.X(40), s.Y(40), MakeColor(196, 196, 255));
  if (!PlayerTouches(*this, scene)) return;
  DrawColoredBox(1, s.x, s.Y(-60), s.X(40), s.Y(-20), MakeColor(196, 196, 196));
  Game().pendingEventId = static_cast<uint8_t>(type - 90);
}

std::span<const BlockKindEntry> Block::DoorKinds() {
  static constexpr auto kinds = JoinEntries(
      KindRun<BlockType::DoorFirst, BlockType::DoorLast>(&RoutedBlockUpdate<&Block::UpdateDoor>),
      KindRun<BlockType::Altar, BlockType::Altar>(&RoutedBlockUpdate<&Block::UpdateAltar>),
      KindRun<BlockType::TriggerAreaFirst, BlockType::TriggerAreaLast>(&RoutedBlockUpdate<&Block::UpdateTriggerArea>),
      KindRun<BlockType::EventSpotFirst, BlockType::EventSpotLast>(&RoutedBlockUpdate<&Block::UpdateEventSpot>));
  return kinds;
}
