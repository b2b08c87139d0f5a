// The fairies drawn with their place or the camera at the ends of the int
// range (a script may set either there): every cell stays at the end of the
// screen the fairy lies past, as the screen sums saturate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fairy_test_support.h"

namespace {

TEST(FairyScreenEnds, CellsOfAFairyPastTheCameraStayAtTheEndItLiesPast) {
  struct Case {
    std::string name;
    int16_t type;
    float x, y, cameraX, cameraY;
    bool right, below;  // the end of the range the cells stay at
  };
  const float kMin = -2147483648.0f;
  const float kMax = 2147483647.0f;  // 2^31 as a float
  for (const Case& c : {Case{"small, camera at x min and y max", 2, 100, 100, kMin, kMax, true, true},
                        Case{"small, camera at x max and y min", 2, -100, -100, kMax, kMin, false, false},
                        Case{"medium, camera at x min and y min", 3, 100, -100, kMin, kMin, true, false},
                        Case{"large, camera at x max and y max", 4, -100, 100, kMax, kMax, false, true}}) {
    SCOPED_TRACE(c.name);
    FieldFixture f;
    SceneField& field = FieldWithPlayer(f, 3000.0f, 300.0f);
    NameSheets(f.game());
    f.game().cameraX = c.cameraX;
    f.game().cameraY = c.cameraY;
    Enemy& e = Spawn(field, c.type, 1, c.x, c.y, 0, {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0});
    e.state = 0;
    const std::vector<KitTraceEvent> draws = UpdateAndDraws(e, field, "KitDrawImageRect");
    ASSERT_FALSE(draws.empty());
    for (const KitTraceEvent& d : draws) {
      EXPECT_EQ(d.args[0] > 2.0e9, c.right) << d.args[0];
      EXPECT_EQ(d.args[0] < -2.0e9, !c.right) << d.args[0];
      EXPECT_EQ(d.args[1] > 2.0e9, c.below) << d.args[1];
      EXPECT_EQ(d.args[1] < -2.0e9, !c.below) << d.args[1];
    }
  }
}

}  // namespace
