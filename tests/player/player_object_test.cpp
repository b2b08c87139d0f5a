// The player object: start values from the saved progress, the pose flag
// layout and the four state resets.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/field_fixture.h"
#include "core/float_to_int.h"

namespace {

// Checks the player object that a started field holds, and the number helpers for values that do
// not fit an int. The stage has to be written before StartField, which builds the field and fills
// the player from the game state, so saved values are set first. The later player tests then
// change that one player in place and compare all its flags or reset members, so that a change to
// a wrong one is noticed too.
TEST(PlayerObject, StartsFromTheSavedProgress) {
  FieldFixture f;
  GameState& game = f.game();
  game.hp = 3;
  game.maxHp = 10;
  game.mp = 2;
  game.maxMp = 5;
  game.selectedSpell = 101;
  game.skillStates[1][1] = 2;  // spell 101 learned, so Load keeps it
  f.WriteStage(StageSpec{});
  const Player& p = f.StartField().player;
  EXPECT_EQ(p.hp, 3);
  EXPECT_EQ(p.maxHp, 10);
  EXPECT_EQ(p.mp, 2);
  EXPECT_EQ(p.maxMp, 5);
  EXPECT_EQ(p.level, 1);
  EXPECT_EQ(p.selectedSpell, 101);
  EXPECT_EQ(p.flightGauge, 900);
  EXPECT_EQ(p.airLeft, 2000);
  EXPECT_EQ(p.airMax, 2000);
  EXPECT_EQ(p.hpRegenInterval, 400);
  EXPECT_EQ(p.mpRegenInterval, 200);
  const EntityRect hit = p.GetHitRectOffsets();
  EXPECT_EQ(std::vector<int>({hit.left, hit.top, hit.right, hit.bottom}),
            std::vector<int>({-15, -25, 15, 30}));
  // The body box is as wide as the hit box but begins at 0 instead of -25, so it covers only the
  // part below the player's position.
  EXPECT_EQ(std::vector<int>({p.bodyRect.left, p.bodyRect.top, p.bodyRect.right, p.bodyRect.bottom}),
            std::vector<int>({-15, 0, 15, 30}));
  EXPECT_EQ(p.radius, 10.0f);
  EXPECT_EQ(p.facing, 1);  // area 1's room 2 leads into stage 1: its start faces left
  // 0 and 18 have no flag of their own and must still read as 0.
  for (int i = 0; i <= 18; ++i) EXPECT_EQ(p.StateFlag(i), 0) << "flag " << i;
  EXPECT_EQ(f.field().GetPlayer(), &f.field().player);
}

TEST(PlayerObject, FlagBytesLieInTheirMemoryOrder) {
  FieldFixture f;
  f.WriteStage(StageSpec{});
  Player& p = f.StartField().player;
  // Byte k of stateFlags holds the flag of index order[k].
  const int order[17] = {1, 2, 3, 4, 5, 12, 13, 6, 7, 14, 8, 9, 10, 11, 15, 16, 17};
  for (int k = 0; k < 17; ++k) {
    std::memset(p.stateFlags, 0, sizeof p.stateFlags);
    // A frame other than 0 shows whether the call restarted the pose.
    p.frame = 9;
    p.SetStateFlag(1, static_cast<uint8_t>(order[k]), true);
    // All 17 bytes are compared, so a second byte set by mistake fails as well. Index 12, for
    // example, belongs in byte 5 and nowhere else.
    for (int b = 0; b < 17; ++b) EXPECT_EQ(p.stateFlags[b], b == k ? 1 : 0) << "index " << order[k];
    EXPECT_EQ(p.frame, 0);
  }
  // Indices without a flag store nothing, but still restart when asked.
  for (uint8_t index : {uint8_t{0}, uint8_t{18}, uint8_t{200}}) {
    // The indices lie just below, just above and far past the valid 1 to 17, and none may write
    // into the flag bytes.
    std::memset(p.stateFlags, 0, sizeof p.stateFlags);
    p.frame = 9;
    p.SetStateFlag(1, index, false);
    EXPECT_EQ(p.frame, 9);
    p.SetStateFlag(1, index, true);
    EXPECT_EQ(p.frame, 0);
    for (uint8_t b : p.stateFlags) EXPECT_EQ(b, 0);
  }
}

// Every member a reset may touch, as one comparable list.
std::vector<float> ResetMembers(const Player& p) {
  // The order here is the order of the numbers in each list of the next test, so a new member has
  // to be added in both places.
  return {p.fallSpeed,          p.jumpPower,          float(p.jumping),  float(p.jumpSpent),
          float(p.highJumpArmed), float(p.flying),    float(p.climbing), float(p.jumpFalling),
          float(p.jumpLatch),   float(p.standing),    p.x,               p.y};
}

TEST(PlayerObject, EachResetChangesExactlyItsMembers) {
  struct Case {
    const char* name;
    std::function<void(Player&)> reset;
    // Values after the reset of the members of ResetMembers, from a start of
    // fallSpeed 3, jumpPower 7 and every byte 1, x 11, y 22.
    std::vector<float> after;
  };
  // The first three resets go further step by step: the sixth value, flying, is kept by ResetJump
  // and cleared by ResetJumpAndFlight, and the seventh, climbing, is cleared by ResetMotion alone.
  // Land leaves the jump spent and falling.
  const std::vector<Case> cases = {
      {"ResetJump", [](Player& p) { p.ResetJump(); }, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 11, 22}},
      {"ResetJumpAndFlight", [](Player& p) { p.ResetJumpAndFlight(); }, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 11, 22}},
      {"ResetMotion", [](Player& p) { p.ResetMotion(); }, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 11, 22}},
      {"Land", [](Player& p) { p.Land(); }, {0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 11, 22}},
  };
  FieldFixture f;
  f.WriteStage(StageSpec{});
  Player& p = f.StartField().player;
  for (const Case& c : cases) {
    // All cases share one player, so the start values are set again before each reset.
    p.fallSpeed = 3;
    p.jumpPower = 7;
    p.jumping = p.jumpSpent = p.highJumpArmed = p.flying = p.climbing = 1;
    p.jumpLatch = p.standing = 1;
    // Land sets this member to 1, which would not show from a start of 1. The name is turned into
    // a string so that the text is compared and not the pointer.
    p.jumpFalling = c.name == std::string("Land") ? 0 : 1;
    p.x = 11;
    p.y = 22;
    c.reset(p);
    EXPECT_EQ(ResetMembers(p), c.after) << c.name;
  }
}

TEST(FloatToInt, SaturatesInsteadOfOverflowing) {
  EXPECT_EQ(TruncToInt(2.9f), 2);
  EXPECT_EQ(TruncToInt(-2.9f), -2);
  // A plain cast of a float outside the int range is undefined in C++, which is why both ends are
  // tested.
  EXPECT_EQ(TruncToInt(3e9f), INT32_MAX);
  EXPECT_EQ(TruncToInt(-3e9f), INT32_MIN);
  EXPECT_EQ(TruncToInt(__builtin_inff()), INT32_MAX);
  EXPECT_EQ(TruncToInt(-__builtin_inff()), INT32_MIN);
  EXPECT_EQ(TruncToInt(__builtin_nanf("")), 0);
  // The largest float below 2 to the 31st, 128 short of it, still fits and must come through
  // unchanged.
  EXPECT_EQ(TruncToInt(2147483520.0f), 2147483520);
}

TEST(FloatToInt, SumsSaturateAtTheEndsOfTheIntRange) {
  struct Case {
    int64_t a, b;
    int32_t sum;
  };
  // The terms are 64 bits wide because the negated INT32_MIN, 2147483648, does not fit 32. Only
  // the sum may be limited: cutting that term to INT32_MAX first would turn the expected 0 into
  // -1.
  for (const Case& c : {Case{3, -5, -2}, Case{INT32_MAX, 1, INT32_MAX}, Case{INT32_MAX, -1, INT32_MAX - 1},
                        Case{INT32_MIN, -1, INT32_MIN}, Case{INT32_MIN, 1, INT32_MIN + 1},
                        Case{INT32_MIN, -int64_t{INT32_MIN}, 0}, Case{INT32_MAX, -int64_t{INT32_MIN}, INT32_MAX},
                        Case{INT32_MIN, INT32_MIN, INT32_MIN}, Case{INT32_MAX, INT32_MIN, -1}}) {
    EXPECT_EQ(SaturatingSum(c.a, c.b), c.sum) << c.a << " + " << c.b;
  }
}

}  // namespace
