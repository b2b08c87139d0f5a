// The degree-to-radian conversion every shot kind turns by, and that many
// shot tests compute their expected angles with: it uses the game's own
// value of pi, so whole degrees land exactly on the direction constants the
// axis movers compare for equality.
#include <gtest/gtest.h>

#include "player/shots/bullet.h"

namespace {

struct AngleCase {
  float degrees;
  float radians;
};

TEST(ShotAngles, WholeDegreesConvertWithTheGamesPi) {
  // Expected values are written out, not computed with the game's pi, so a
  // change to the conversion or to the constant shows here.
  const AngleCase cases[] = {
      {0.0f, 0.0f},         {180.0f, 3.141592f}, {90.0f, 1.570796f},  {270.0f, 4.712388f},
      {-90.0f, -1.570796f}, {360.0f, 6.283184f}, {45.0f, 0.785398f},
  };
  for (const AngleCase& c : cases) {
    EXPECT_EQ(ShotRadians(c.degrees), c.radians) << c.degrees << " degrees";
    EXPECT_EQ(ShotDegrees(c.radians), c.degrees) << c.radians << " radians";
  }
}

TEST(ShotAngles, TheDirectionConstantsAreWholeDegrees) {
  EXPECT_EQ(ShotRadians(180.0f), kShotLeft);
  EXPECT_EQ(ShotRadians(90.0f), kShotUp);
  EXPECT_EQ(ShotRadians(270.0f), kShotDown);
  EXPECT_EQ(kShotPi, 3.141592f);
}

}  // namespace
