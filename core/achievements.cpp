#include "core/achievements.h"

void UnlockAchievement(GameState& game, AchievementId id) {
  const int n = static_cast<int>(id);
  // Ids come from event scripts: one outside 1..32 does nothing, rather than
  // set a flag past the achievements and start a banner with no title (id 0
  // counts as unlocked).
  if (n < 1 || n > kAchievementCount) return;
  uint8_t& flag = game.gameFlags[n - 1];
  if (flag != 0) return;
  if (game.popupBusy != 0) {
    game.queuedAchievement = static_cast<uint8_t>(n);
    game.queuedAchievementDelay = kQueuedAchievementDelay;
    return;
  }
  game.popupBusy = 1;
  game.popupIndex = static_cast<uint8_t>(n - 1);
  game.popupReserved = 0;
  game.popupTrigger = static_cast<uint8_t>(n - 1);
  flag = 1;
}
