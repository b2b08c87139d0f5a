// Darkness areas: the box's drawing, the strict overlap, fading out on
// touch and the refill after the player leaves, also under an open window.
#include <memory>
#include <vector>

#include "field/effects/darkness/dark_space.h"
#include "pickups/pickup_trace.h"

namespace {

class DarkSpaceTest : public FieldObjectTest {
 public:
  DarkSpace& Add(float x, float y, uint8_t w, uint8_t h, uint8_t refill) {
    return *field().darkSpaces.Append(std::make_unique<DarkSpace>(&field(), 19, x, y, w, h, refill));
  }
  // Puts the player's hit rectangle's left edge at x and top at y.
  void PlacePlayerHit(float x, float y) {
    Player& p = field().player;
    p.x = x - static_cast<float>(p.hitRect.left);
    p.y = y - static_cast<float>(p.hitRect.top);
  }
  void PlayerInside(const DarkSpace& area) { PlacePlayerHit(area.x + 5.0f, area.y + 5.0f); }
  void PlayerAway() { PlacePlayerHit(5000.0f, 5000.0f); }
  void Run(DarkSpace& area, int n = 1) {
    for (int i = 0; i < n; ++i) area.Update(&field());
  }
};

TEST_F(DarkSpaceTest, TheBoxIsDrawnAtTheCameraWithoutTheShake) {
  DarkSpace& area = Add(200, 120, 3, 1, 0);
  EXPECT_EQ(std::vector<int>({area.dark, area.fading, area.alpha}), std::vector<int>({1, 0, 255}));
  PlayerAway();
  Game().cameraX = 40.0f;
  Game().cameraY = 10.0f;
  Game().shakeX = 7.0f;
  Game().shakeY = 5.0f;
  kit_harness::ClearTrace();
  Run(area);
  const std::vector<TracedDraw> draws = TracedDraws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y, draws[0].x2, draws[0].y2}),
            std::vector<int>({160, 130, 280, 170}));
  EXPECT_EQ(draws[0].blendMode, kAlpha);
  EXPECT_EQ(draws[0].blendParam, 255);
  EXPECT_EQ(LastBlendMode(), kNone);
}

TEST_F(DarkSpaceTest, OverlapIsStrictOnEverySide) {
  const DarkSpace& area = Add(200, 120, 3, 2, 0);  // 200..320 x 120..200
  struct Case {
    int left, top, right, bottom;
    int overlaps;
  } cases[] = {
      {150, 130, 200, 150, 0}, {150, 130, 201, 150, 1}, {320, 130, 350, 150, 0}, {319, 130, 350, 150, 1},
      {250, 100, 260, 120, 0}, {250, 100, 260, 121, 1}, {250, 200, 260, 230, 0}, {250, 199, 260, 230, 1},
      {100, 100, 400, 300, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(area.Overlaps(c.left, c.top, c.right, c.bottom), c.overlaps)
        << c.left << "," << c.top << "-" << c.right << "," << c.bottom;
  }
}

TEST_F(DarkSpaceTest, TouchingTheEdgeFromOutsideStartsNoFade) {
  DarkSpace& area = Add(200, 120, 3, 1, 0);
  const EntityRect offsets = field().player.hitRect;
  // The hit rectangle ends exactly at the box's left edge.
  PlacePlayerHit(static_cast<float>(200 - (offsets.right - offsets.left)), 120.0f);
  Run(area, 5);
  EXPECT_EQ(area.fading, 0);
  EXPECT_EQ(area.alpha, 255);
}

TEST_F(DarkSpaceTest, WithoutRefillAFadedBoxStaysGone) {
  DarkSpace& area = Add(200, 120, 3, 1, 0);
  PlayerInside(area);
  int frames = 0;
  while (area.dark != 0 && frames < 100) {
    Run(area);
    ++frames;
  }
  EXPECT_EQ(frames, 27);  // the touch, then 26 steps of 10
  EXPECT_EQ(std::vector<int>({area.dark, area.fading, area.alpha}), std::vector<int>({0, 0, 0}));
  PlayerAway();
  for (int i = 0; i < 1000; ++i) {
    Run(area);
    ASSERT_EQ(area.alpha, 0) << i;
  }
  EXPECT_EQ(area.dead, 0);
}

TEST_F(DarkSpaceTest, ARefillingBoxDarkensAgainAndAReturnDoesNotStopIt) {
  DarkSpace& area = Add(200, 120, 3, 1, 1);
  PlayerInside(area);
  Run(area, 27);
  ASSERT_EQ(area.alpha, 0);
  // Standing inside after the fade-out: nothing happens.
  Run(area, 10);
  EXPECT_EQ(std::vector<int>({area.dark, area.fading, area.alpha}), std::vector<int>({0, 0, 0}));
  PlayerAway();
  Run(area, 5);
  EXPECT_EQ(area.fading, 1);
  EXPECT_EQ(area.alpha, 40);
  // Back inside during the fade-in: it still comes back to full black.
  PlayerInside(area);
  std::vector<int> alphas;
  while (area.dark == 0 && alphas.size() < 100) {
    Run(area);
    alphas.push_back(area.alpha);
  }
  EXPECT_EQ(alphas.back(), 255);
  for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_GT(alphas[i], alphas[i - 1]);
  EXPECT_EQ(area.dark, 1);
  // Dark again with the player inside: it fades out once more.
  Run(area);
  EXPECT_EQ(area.alpha, 245);
}

TEST_F(DarkSpaceTest, ATouchedBoxFadesUnderAnOpenWindow) {
  DarkSpace& area = Add(200, 120, 3, 1, 0);
  field().SetOverlayMode(1);
  PlayerInside(area);
  Run(area, 27);
  EXPECT_EQ(area.alpha, 0);
  EXPECT_EQ(area.dark, 0);
}

}  // namespace
