// The covered area the drawing benchmarks hold their time against: a cell's
// destination, turned with it, clipped to the 1024x768 back buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/graphics/cell_corners.h"

namespace {

struct AreaCase {
  const char* name;
  SDL_FRect dest;
  double angleDegrees;
  uint64_t area;
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class CoveredArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(CoveredArea, IsTheClippedTurnedDestination) {
  const AreaCase c = GetParam();
  const SDL_FPoint centre{c.dest.x + c.dest.w / 2, c.dest.y + c.dest.h / 2};
  const KitCellCorners corners =
      c.angleDegrees == 0 ? KitPlainCorners(c.dest) : KitTurnCorners(c.dest, centre, c.angleDegrees);
  EXPECT_EQ(KitClippedArea(corners), c.area) << c.name;
}

const float kNaN = std::nanf("");

INSTANTIATE_TEST_SUITE_P(
    Cases, CoveredArea,
    ::testing::Values(AreaCase{"inside", {10, 20, 30, 40}, 0, 1200},
                      AreaCase{"over the left and top edges", {-10, -20, 30, 40}, 0, 400},
                      AreaCase{"over the right and bottom edges", {1014, 748, 30, 40}, 0, 200},
                      AreaCase{"the whole screen and more", {-100, -100, 2000, 2000}, 0, 1024 * 768},
                      AreaCase{"wholly off screen", {2000, 10, 30, 40}, 0, 0},
                      // A turn keeps the area (to rounding) but not the box.
                      AreaCase{"turned inside", {100, 100, 40, 40}, 45, 1599},
                      // A square on the left edge turned 45 degrees: half of it
                      // beyond.
                      AreaCase{"turned, half off the left edge", {-20, 100, 40, 40}, 45, 799},
                      AreaCase{"broken corners", {kNaN, 0, 10, 10}, 0, 0}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
