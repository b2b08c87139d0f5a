// Where the player starts a stage, the spell it starts with, and the debug
// overlay.
#include <algorithm>

#include "core/game_state.h"
#include "core/mansion_map_tables.h"
#include "core/progress.h"
#include "core/progress_rules.h"
#include "field/scene_field.h"
#include "platform/kit_graphics.h"

namespace {

constexpr uint8_t kSpellGroup = 2;
constexpr uint8_t kFirstSpell = 100;
constexpr uint8_t kNoSpell = 255;

bool SpellLearned(uint8_t selection) {
  if (selection < kFirstSpell || selection >= kFirstSpell + 16) return false;
  return IsSkillLearned(kSpellGroup, static_cast<uint8_t>(selection - kFirstSpell));
}

// The facing a stage start gives the player: left when the first value of
// the room's record is 1, else right; a floor or room without a record faces
// right.
uint8_t RoomStartFacing(const GameState& game) {
  return MansionRoom(game.areaId, game.roomId).stage == 1 ? 1 : 0;
}

}  // namespace

bool SceneField::SelectLearnedSpell() {
  GameState& game = Game();
  if (SpellLearned(player.selectedSpell)) return true;
  player.selectedSpell = kNoSpell;
  game.selectedSpell = kNoSpell;
  // Index 0 is tried last.
  for (int step = 1; step <= 16; ++step) {
    const uint8_t index = static_cast<uint8_t>(step % 16);
    if (IsSkillLearned(kSpellGroup, index)) {
      player.selectedSpell = static_cast<uint8_t>(kFirstSpell + index);
      game.selectedSpell = player.selectedSpell;
      return true;
    }
  }
  return false;
}

void SceneField::PlacePlayerAtStart() {
  GameState& game = Game();
  if (game.stageId == 50 || game.stageId == 51) {
    player.x = 1160.0f;
    player.y = 1200.0f;
  } else {
    player.x = static_cast<float>(game.startColumn * 40 + 40);
    player.y = static_cast<float>(game.startRow * 40 + 40);
  }
  if (placeCamera != 0) {
    game.cameraX = player.x - 512.0f;
    game.cameraY = 384.0f - player.y + 100.0f;
  }
  game.cameraX = std::clamp(game.cameraX, 0.0f, 2160.0f);
  player.facing = RoomStartFacing(game);
}

void SceneField::DrawDebug() {
  const GameState& game = Game();
  const KitColor white = KitMakeColor(255, 255, 255);
  KitDrawFormattedText(5, 475, white, "Charge: %d", player.chargeCounter);
  KitDrawFormattedText(5, 460, white, "Bomb  : %d", game.bombGauge);
  KitDrawFormattedText(5, 445, white, "Target : %d / %d", targetsHit, targetTotal);
}
