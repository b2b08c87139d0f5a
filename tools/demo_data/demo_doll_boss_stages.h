// The doll bosses in area 5's walled arena: the doll formation in stage 3
// and the doll-user in stage 4, both on the arena layout of the boss
// minions' room before them. Stage 3 also holds a record of the doll boss's
// minion type without a marker: it is never released and only makes the
// field load the doll sheets, which nothing else loads for the formation.
// Stage 4 holds a talk area at the entry whose event starts her fight.
#pragma once

#include <cstdint>
#include <vector>

bool IsDemoDollBossArena(int area, int stage);
// The 4149 bytes of the arena room with its boss.
std::vector<uint8_t> DemoDollBossArenaBytes(int area, int stage);

// The field event the doll-user's talk area starts, and the one her
// remains offer.
constexpr int kDemoDollUserEvent = 196;
constexpr int kDemoDollUserRemainsEvent = 194;
