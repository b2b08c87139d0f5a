// Operations events, blocks and enemies use on the field as a whole. Each
// ends objects only by marking them dead, except the barrier removal, which
// unlinks its blocks at once.
#include <vector>

#include "core/game_state.h"
#include "core/progress.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_type.h"
#include "event/event_script.h"
#include "field/overlays/field_overlay_window.h"
#include "field/pickups/drop_item_kind.h"
#include "field/scene_field.h"
#include "platform/kit_system.h"

namespace {

constexpr uint8_t kOverlayTalk = 3;
constexpr int16_t kBlockBarrier = 37;
constexpr int16_t kBlockBarrierTrigger = 38;
constexpr int16_t kBlockGate = 98;
constexpr SoundEffect kSoundGateOpens = SoundEffect::CutIn1;

}  // namespace

// maxCombo only follows the count upward; ResetCombo clears the count and leaves the maximum.
void SceneField::AddCombo() {
  GameState& game = Game();
  ++game.comboCount;
  if (game.comboCount > game.maxCombo) game.maxCombo = game.comboCount;
}

void ResetCombo() { Game().comboCount = 0; }

void StartFieldEvent(FieldWorld* world, float x, float y) { world->StartEvent(x, y); }

// Game().pendingEventId must be set before the call, since it selects the script. The origin is
// assigned after construction, so the script's constructor cannot use it.
void SceneField::StartEvent(float x, float y) {
  ResetOverlayWindow();
  SetOverlayMode(kOverlayTalk);
  // Destroys the old script before the new one is built; assignment alone would keep both alive
  // during construction.
  eventScript.reset();
  eventScript = std::make_unique<EventScript>(Game().pendingEventId, this);
  eventScript->originX = x;
  eventScript->originY = y;
}

void SceneField::ResetOverlayWindow() {
  // The window is made by Load, so the scene can exist without one.
  if (overlayWindow) overlayWindow->Reset();
}

// Replaces the strength and remaining frames of a shake in progress instead of adding to them.
void StartScreenShake(uint8_t strength, int16_t frames) {
  GameState& game = Game();
  game.shakeStrength = strength;
  game.shakeFrames = frames;
}

// Keeps the stage state in its own range, below 10 or from 10 up: 3 becomes 1 and 12 becomes 11.
// The snapshot comes last so that it includes the states written here.
void MarkRoomCleared() {
  GameState& game = Game();
  // A stage outside the state table (a mansion room, say) records no stage
  // state; the boss state and the checkpoint are still written.
  if (uint8_t* state = FindStageState(game, game.areaId, game.stageId)) {
    *state = *state < 10 ? 1 : 11;
  }
  // The array has no entry for areas past its end, and those skip the write.
  if (game.areaId < std::size(game.areaBossState)) game.areaBossState[game.areaId] = 1;
  TakeSnapshot(game, 1, game.currentSaveSlot);
}

void SceneField::RemoveAllNpcs() {
  for (Enemy* enemy : enemies)
    if (IsNpcType(enemy->type)) enemy->dead = 1;
}

void SceneField::RemoveBlocksOfType(int16_t blockType) {
  for (Block* block : blocks)
    if (block->type == blockType) block->dead = 1;
}

// Both the type and the event id must match, so areas belonging to other events stay.
void SceneField::RemoveEventAreas(uint8_t id) {
  for (Enemy* enemy : enemies)
    if (IsEnemyType(enemy->type, EnemyType::TalkArea) && enemy->eventId() == id) enemy->dead = 1;
}

void SceneField::SetEnemyState(int16_t enemyType, uint8_t value) {
  for (Enemy* enemy : enemies)
    if (enemy->type == enemyType && enemy->dead == 0) enemy->state = value;
}

// The sound is requested once per gate block, so two gates ask for it twice.
void SceneField::OpenGateBlocks() {
  for (Block* block : blocks) {
    if (block->type != kBlockGate) continue;
    PlaySound(kSoundGateOpens);
    block->state = 1;
  }
}

// Only type 37 is raised; the type 38 blocks that RemoveBarriers also clears are left as they are.
// Both flags are needed, one for solidity and one for shots. Each block throws 40 particles,
// scattered from 20 pixels left of and above its position.
void SceneField::RaiseBarriers() {
  for (Block* block : blocks) {
    if (block->type != kBlockBarrier) continue;
    block->solid = 1;
    block->stopsShots = 1;
    for (int i = 0; i < 40; ++i) {
      const float px = block->x - 20.0f + static_cast<float>(KitRandom(80));
      const float py = block->y - 20.0f + static_cast<float>(KitRandom(220));
      SpawnExplosion(ExplosionType::Particle, px, py, 0, 0, 0, 0, 0, 0);
    }
  }
}

void SceneField::RemoveBarriers() {
  std::vector<Block*> opened;
  for (Block* block : blocks) {
    if (block->type != kBlockBarrier && block->type != kBlockBarrierTrigger) continue;
    const float px = block->x;
    // The pickups appear 80 pixels, two cells, below the block's position.
    const float py = block->y + 80.0f;
    // The random amount has 2 added to it, and the last two arguments mean no attraction delay and
    // not persistent.
    SpawnDropItem(DropItemKind::HpOrb2, px, py, KitRandom(4) + 2, 0, 0);
    SpawnDropItem(DropItemKind::HpOrb1, px, py, KitRandom(4) + 2, 0, 0);
    SpawnDropItem(DropItemKind::HpOrb1, px, py, KitRandom(4) + 2, 0, 0);
    opened.push_back(block);
  }
  // Unlinked after the scan: the list keeps a walk in progress intact.
  for (Block* block : opened) blocks.Unlink(block);
}
