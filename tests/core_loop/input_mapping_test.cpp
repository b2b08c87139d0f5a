/*
 * Sets up a button table in the shared game state, passes a pad mask to MapButtonsToActions and
 * reads back the eight action flags. In the mask the low four bits are directions and button k is
 * bit k + 3, so button 1 is 0x10 and button 8 is 0x800. Table entries are action numbers from 1,
 * while flags are indexed from 0.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/game_state.h"
#include "core/input_action.h"
#include "core/input_mapping.h"

namespace {

struct MappingCase {
  const char* name;
  std::array<int, 8> table;  // buttons 1..8
  int mask;
  std::array<int, 8> flags;  // actions 1..8
};

// For example, 0x210 is 0x10 plus 0x200, buttons 1 and 6. Both entries hold 6, so only the sixth
// flag is raised.
const MappingCase kCases[] = {
    {"identity, button 1", {1, 2, 3, 4, 5, 6, 7, 8}, 0x10, {1, 0, 0, 0, 0, 0, 0, 0}},
    {"identity, all buttons", {1, 2, 3, 4, 5, 6, 7, 8}, 0xFF0, {1, 1, 1, 1, 1, 1, 1, 1}},
    {"all to Decide, button 8", {1, 1, 1, 1, 1, 1, 1, 1}, 0x800, {1, 0, 0, 0, 0, 0, 0, 0}},
    {"directions only", {1, 2, 3, 4, 5, 6, 7, 8}, 0xF, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"entries 0 and 9 carry nothing", {0, 9, 3, 4, 5, 6, 7, 8}, 0x30, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"negative entry carries nothing", {-1, 2, 3, 4, 5, 6, 7, 8}, 0x10, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"two buttons, one action", {6, 2, 3, 4, 5, 6, 7, 8}, 0x210, {0, 0, 0, 0, 0, 1, 0, 0}},
    {"swapped buttons", {2, 1, 3, 4, 5, 6, 7, 8}, 0x10, {0, 1, 0, 0, 0, 0, 0, 0}},
};

TEST(MapButtonsToActions, FollowsTheButtonTable) {
  for (const MappingCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ResetGame();
    // Entry 0 belongs to no button, hence the shift by one.
    for (int k = 1; k <= 8; ++k) Game().buttonActions[k] = c.table[k - 1];
    for (uint8_t& flag : Game().actionFlags) flag = 1;  // stale flags from last frame
    MapButtonsToActions(c.mask);
    for (int a = 0; a < 8; ++a) EXPECT_EQ(Game().actionFlags[a], c.flags[a]) << "action " << a + 1;
  }
}

TEST(MapButtonsToActions, AllButtonsOnDecideRaiseOnlyDecide) {
  ResetGame();
  for (int k = 1; k <= 8; ++k) Game().buttonActions[k] = 1;
  MapButtonsToActions(0x800);
  EXPECT_EQ(Game().actionFlags[ActionIndex(InputAction::Decide)], 1);
  for (int a = 1; a < 8; ++a) EXPECT_EQ(Game().actionFlags[a], 0);
}

}  // namespace
