// How the small and medium fairies move while they patrol and while they
// are alerted, by the movement pattern their spawn bytes name, and the
// steps both fairies share around it: the patrol's entry step, noticing
// the player in a view cone, and facing a player once noticed.
//
// Spawn bytes: p2 the patrol pattern, p4 the leg unit in pixels, p5 the
// speed (and pattern 1's turning interval), p6 the leg multiplier n (0 and
// 1 count as 1; pattern 9's goal column), p7 pattern 9's goal row.
#pragma once
#include <cstdint>

class Enemy;
class FieldWorld;

namespace fairy {

// What a movement pattern does to the sub-state before it moves.
constexpr int kKeepSubState = -1;

struct PatrolPattern {
  int subState;  // 0 still, 1 moving, or kKeepSubState
  void (*move)(Enemy& enemy, FieldWorld& field);  // none: it stands
};

// The patterns by number, 0 to 12; any other number stands and keeps the
// sub-state.
PatrolPattern SmallFairyPattern(uint8_t pattern);
// Runs a pattern: its sub-state, then its move.
void RunPattern(Enemy& enemy, FieldWorld& field, const PatrolPattern& pattern);

// Pattern 2: to and fro along a leg, turning at each end.
void MoveHorizontalPatrol(Enemy& enemy, FieldWorld& field);
// Pattern 3: along a leg, fading out near its end, then back to its start
// invisible and into the pause state.
void MoveHorizontalRun(Enemy& enemy, FieldWorld& field);
// Patterns 4 and 6, 5 and 7: the same up or down (driftDir 2 up, 3 down).
void MoveVerticalPatrol(Enemy& enemy, FieldWorld& field);
void MoveVerticalRun(Enemy& enemy, FieldWorld& field);
void MoveWobble(Enemy& enemy, FieldWorld& field);
// Pattern 12: up 66 px in eleven growing steps eleven frames apart, then
// down the same.
void MoveBob(Enemy& enemy, FieldWorld& field);

// The patrol state's entry step: the vertical patterns' drift direction,
// and full opacity unless the pattern starts invisible (3, 5, 7).
void PatrolEntryStep(Enemy& enemy);
// The view cone test of the given range and half angle from the enemy's
// truncated position: true when it passes and the enemy is in `from`;
// then it enters `to` with a fresh attack cycle and remembers having
// noticed the player.
bool NoticePlayer(Enemy& enemy, FieldWorld& field, uint8_t from, uint8_t to, int range, int halfAngle);
// Once it has noticed the player, a fairy that does not patrol a line
// (p2 not 2-7) faces the player.
void FaceNoticedPlayer(Enemy& enemy, FieldWorld& field);

}  // namespace fairy
