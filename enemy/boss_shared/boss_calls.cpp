/*
 * Supplies shared arguments and turns facing into geometry: from x 100 at distance 30, Ahead gives
 * 70 when facing is nonzero and 130 when it is 0.
 */
#include "enemy/boss_shared/boss_calls.h"

#include "core/game_math.h"
#include "core/game_state.h"
#include "enemy/enemy.h"

namespace boss_calls {

void Voice(VoiceTableKind table, int index, int percent) { PlayVoiceByChance(index, table, Game(), false, percent); }

float Ahead(const Enemy& boss, float distance) { return boss.facing != 0 ? boss.x - distance : boss.x + distance; }

float Forward(const Enemy& boss) { return boss.facing != 0 ? kPi : 0.0f; }

void EndAttack(Enemy& boss, uint8_t nextState) {
  boss.timerA = boss.timerB = boss.timerC = 0;
  boss.state = nextState;
}

}  // namespace boss_calls
