// Control, last steps: ladders, talk, exits, the altar, the next spell,
// pause and the quick item, each taking a new press.
#include "core/content_tables.h"
#include "core/game_state.h"
#include "core/input_action.h"
#include "core/progress_rules.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_traits.h"
#include "field/effects/front/front_effect_type.h"
#include "field/overlays/field_overlay_window.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/player_support.h"

using player_support::Action;
using player_support::Effect;
using player_support::IsSpell;

namespace {

// The caption that names the selected spell.

}  // namespace

// The steps are tried from top to bottom and the first that matches returns, so one call handles
// at most one of them. The last line is reached only when none matched, and only there is the
// latch released.
void Player::ControlInteractions(FieldWorld* scene, bool up, bool down) {
  GameState& game = Game();
  // The later steps test less than this: the spell and the item ignore busyTimer, and pause
  // ignores all three.
  const bool free = hurt == 0 && !locked && busyTimer == 0;
  if (down && onLadderTop && free) {
    onLadderTop = 0;
    x = ladderX;
    climbing = 1;
    y += 3.0f;
    return;
  }
  if (up) {
    // No latch here, so a held up also takes hold of a ladder, and a ladder wins over an event,
    // exit or altar at the same place.
    if (atLadder && free) {
      climbing = 1;
      atLadder = 0;
      x = ladderX;
      return;
    }
    // Each of these takes a new press; held, it does nothing and ends the step.
    auto newPress = [&] {
      // The latch is shared by all the press steps, so holding one input also blocks the others
      // until a call in which nothing matches.
      if (game.menuInputLatch) return false;
      game.menuInputLatch = 1;
      return true;
    };
    if (game.pendingEventId != 0 && free) {
      if (newPress()) {
        for (Enemy* enemy : scene->enemies) {
          if (!enemy->dead && EnemyTraitsOf(enemy->type).remains) enemy->flagC = 1;
        }
        StartFieldEvent(scene, 0.0f, 0.0f);
      }
      return;
    }
    // An exit outside the linked areas and stages leads nowhere: the door
    // is not taken rather than reading past the table.
    const ExitLink* link = FindExitLink(game.areaId, game.stageId, game.pendingBlockAction);
    // 99 stands for no exit; it is put back below once the exit is taken, so the same exit is not
    // requested twice.
    if (game.pendingBlockAction != 99 && free && link != nullptr) {
      if (newPress()) {
        game.exitRequested = 1;
        scene->exitArea = game.areaId;
        scene->exitStage = link->stage;
        scene->exitDoor = link->door;
        scene->ResetOverlayWindow();
        scene->SetOverlayMode(4);
        game.pendingBlockAction = 99;
        PlaySound(SoundEffect::DoorOpen2);
      }
      return;
    }
    if (scene->altarState == 1 && free) {
      if (newPress()) {
        // Leaving state 1 makes the altar work once, until something sets it to 1 again.
        scene->altarState = 2;
        game.ghostMeter = 0;
        game.ghostActive = 0;
        Effect(scene, ExplosionType::ScreenFlash, x, y);
        for (int i = 0; i < 18; ++i) {
          const float px = x - 30.0f + static_cast<float>(KitRandom(60));
          const float py = y + 40.0f - static_cast<float>(KitRandom(25));
          Effect(scene, ExplosionType::Particle, px, py);
        }
        PlaySound(SoundEffect::Recovery1);
      }
      return;
    }
  }

  if (Action(game, InputAction::NextSpell) && hurt == 0 && !locked && IsSpell(selectedSpell)) {
    if (!game.menuInputLatch) {
      game.menuInputLatch = 1;
      PlaySound(static_cast<SoundEffect>(20));
      // Spells are stored as 100 plus an index of 0 to 15, and the search wraps: from 115, index
      // 15 becomes 0 and gives 100 if that skill is learned. The sixteenth try is back at the
      // starting index, so with no other spell learned the selection stays.
      int index = selectedSpell - 100;
      for (int tries = 0; tries < 16; ++tries) {
        index = (index + 1) % 16;
        if (IsSkillLearned(2, static_cast<uint8_t>(index))) break;
      }
      selectedSpell = static_cast<uint8_t>(100 + index);
      // The Player constructor reads the spell from the game state, so both copies must change
      // together.
      game.selectedSpell = selectedSpell;
      scene->frontEffects.Visit([](FrontEffect& e) { return e.type == ToInt(FrontEffectType::SkillCaption); });
      scene->SpawnFrontEffect(FrontEffectType::SkillCaption, 80.0f, 670.0f, 0.0f, 0.0f, index, nullptr);
    }
    return;
  }
  if (Action(game, InputAction::Pause)) {
    if (!game.menuInputLatch) {
      game.menuInputLatch = 1;
      scene->ResetOverlayWindow();
      scene->SetOverlayMode(1);
    }
    return;
  }
  if (Action(game, InputAction::QuickItem) && hurt == 0 && !locked) {
    if (!game.menuInputLatch) {
      game.menuInputLatch = 1;
      UseSelectedItem(scene);
    }
    return;
  }
  game.menuInputLatch = 0;
}
