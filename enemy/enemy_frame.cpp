// The one per-frame operation of every enemy: its type's behaviour, then the
// tail all types share (contact with the player, the position history, the
// HP bar).
#include "core/game_state.h"
#include "enemy/enemy.h"


void Enemy::Update(SceneBase* scene) {
  if (EnemyBehaviour behaviour = FindEnemyBehaviour(type)) {
    if (!behaviour(*this, scene)) return;
  }

  for (int i = 4; i > 0; --i) {
    historyX[i] = historyX[i - 1];
    historyY[i] = historyY[i - 1];
  }
  historyX[0] = x;
  historyY[0] = y;

  if (showHpBar) DrawHpBar();
}
