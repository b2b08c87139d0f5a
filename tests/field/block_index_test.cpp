// The block index against the walk of the whole block list it replaces: on
// every demo stage, while its platforms move and its pickups bob, with
// blocks outside the stage and of unbounded areas, the index gives exactly
// the blocks the full walk finds, in the same order; and a walk keeps the
// full walk's order when blocks are broken, unlinked, appended and moved
// while it runs, or when its area moves between blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/field_fixture.h"
#include "core/content_tables.h"
#include "field/blocks/index/block_index.h"
#include "field/blocks/sight_line.h"
#include "tools/demo_data/demo_stages.h"

namespace {

// ---- The oracle: the whole list, tested block by block ----

struct FloatRect {
  float left, top, right, bottom;
};

bool MeetsHitRect(const Block& b, const FloatRect& q) {
  return q.right > b.x + static_cast<float>(b.hitRect.left) && q.left < b.x + static_cast<float>(b.hitRect.right) &&
         q.bottom > b.y + static_cast<float>(b.hitRect.top) && q.top < b.y + static_cast<float>(b.hitRect.bottom);
}

bool MeetsBodyStrip(const Block& b, const FloatRect& q) {
  return q.right > b.x + static_cast<float>(b.bodyRect.left) && q.left < b.x + static_cast<float>(b.bodyRect.right) &&
         q.bottom > b.y + static_cast<float>(b.bodyRect.top) && q.top < b.y + static_cast<float>(b.bodyRect.bottom);
}

using sight_line::Point;

using BlockTest = std::function<bool(const Block&)>;

std::vector<const Block*> FullWalk(SceneField& field, const BlockTest& test) {
  std::vector<const Block*> found;
  for (const Block* b : field.blocks)
    if (test(*b)) found.push_back(b);
  return found;
}

std::vector<const Block*> IndexWalk(SceneField& field, const BlockArea& area, const BlockTest& test) {
  std::vector<const Block*> found;
  for (const Block* b : field.blockIndex.Meeting(area))
    if (test(*b)) found.push_back(b);
  return found;
}

// ---- Random queries ----

class Queries {
 public:
  explicit Queries(uint32_t seed) : random_(seed) {}

  float Coordinate(float low, float high) {
    // Whole pixels, half pixels, and any float, about a third each.
    const float v = std::uniform_real_distribution<float>(low, high)(random_);
    switch (Pick(3)) {
      case 0: return std::floor(v);
      case 1: return std::floor(v * 2.0f) / 2.0f;
      default: return v;
    }
  }
  float Extent() {
    switch (Pick(8)) {
      case 0: return 0.0f;                                 // no inside
      case 1: return -Coordinate(0.0f, 60.0f);             // reversed
      case 2: return Coordinate(1000.0f, 5000.0f);         // wider than the grid
      default: return Coordinate(0.0f, 240.0f);
    }
  }
  FloatRect Rect() {
    if (Pick(200) == 0) {
      const float nan = std::numeric_limits<float>::quiet_NaN();
      return {nan, 0.0f, 100.0f, 100.0f};
    }
    const float left = Coordinate(-800.0f, 4000.0f);
    const float top = Coordinate(-800.0f, 2600.0f);
    return {left, top, left + Extent(), top + Extent()};
  }
  // A rectangle of whole pixels, as the entities' hit rectangles are.
  EntityRect WholeRect() {
    const FloatRect r = Rect();
    if (std::isnan(r.left)) return {0, 0, 40, 40};
    return {static_cast<int32_t>(std::floor(r.left)), static_cast<int32_t>(std::floor(r.top)),
            static_cast<int32_t>(std::floor(r.right)), static_cast<int32_t>(std::floor(r.bottom))};
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

 private:
  std::mt19937 random_;
};

// Checks one random query of each kind against the full walk.
void CompareQueries(SceneField& field, Queries& q, int count) {
  for (int i = 0; i < count; ++i) {
    const EntityRect whole = q.WholeRect();
    const FloatRect wholeF{static_cast<float>(whole.left), static_cast<float>(whole.top),
                           static_cast<float>(whole.right), static_cast<float>(whole.bottom)};
    const FloatRect any = q.Rect();
    const Point from{q.Coordinate(-400.0f, 3600.0f), q.Coordinate(-400.0f, 2200.0f)};
    const Point to{from.x + q.Coordinate(-600.0f, 600.0f), from.y + q.Coordinate(-300.0f, 300.0f)};
    const struct {
      const char* name;
      BlockArea area;
      BlockTest test;
    } kinds[] = {
        {"hit rectangle, whole pixels", BlockArea::Of(whole),
         [&](const Block& b) { return MeetsHitRect(b, wholeF); }},
        {"body strip, whole pixels", BlockArea::Of(whole),
         [&](const Block& b) { return MeetsBodyStrip(b, wholeF); }},
        {"hit rectangle, float edges", BlockArea::OfRect(any.left, any.top, any.right, any.bottom),
         [&](const Block& b) { return MeetsHitRect(b, any); }},
        {"sight line", BlockArea::AroundSegment(from.x, from.y, to.x, to.y),
         [&](const Block& b) { return sight_line::CrossesHitRect(b, from, to); }},
    };
    for (const auto& kind : kinds) {
      const std::vector<const Block*> expected = FullWalk(field, kind.test);
      ASSERT_EQ(IndexWalk(field, kind.area, kind.test), expected)
          << kind.name << ", query " << i << ": " << whole.left << "," << whole.top << " " << whole.right << ","
          << whole.bottom << " / " << any.left << "," << any.top << " " << any.right << "," << any.bottom << " / "
          << from.x << "," << from.y << " - " << to.x << "," << to.y;
    }
  }
}

int DemoStageCount() {
  int stages = 0;
  for (int area = 1; area <= kDemoStageAreas; ++area) stages += StagesPerArea[area - 1];
  return stages;
}

// Blocks no stage file places: outside the stage on every side, far away,
// wider than the grid, and of a position that is no number.
void AddStrayBlocks(SceneField& field) {
  constexpr int16_t kStill = 200;  // a code without a branch: it neither moves nor draws
  const struct {
    int16_t type;
    float x, y;
    EntityRect hit;
  } strays[] = {
      {kStill, -120.0f, 300.0f, {0, 0, 40, 40}},       {kStill, 3240.0f, -90.5f, {0, 0, 40, 40}},
      {kStill, 5000.0f, 4000.0f, {0, 0, 120, 40}},     {kStill, -4000.0f, -4000.0f, {0, 0, 40, 40}},
      {kStill, 100.0f, 100.0f, {-200, -50, 4000, 60}}, {kStill, 3e9f, 100.0f, {0, 0, 40, 40}},
      {kStill, std::numeric_limits<float>::quiet_NaN(), 200.0f, {0, 0, 40, 40}},
      {140, 1200.25f, 1799.0f, {0, 0, 320, 40}},
  };
  for (const auto& s : strays) {
    Block* b = field.blocks.Append(std::make_unique<Block>(&field, s.type, s.x, s.y, 0.0f));
    b->hitRect = s.hit;
    field.blockIndex.Refile(*b);
  }
}

SceneField& StartDemoStage(FieldFixture& f, int area, int stage) {
  f.game().areaId = static_cast<uint8_t>(area);
  f.game().stageId = static_cast<uint8_t>(stage);
  f.WriteStageBytes(DemoStageBytes(area, stage));
  return f.StartField();
}

TEST(BlockIndex, EveryDemoStageAnswersRandomQueriesAsTheFullWalkWhileItsBlocksMove) {
  FieldFixture f;
  Queries q(20261216);
  const int perStage = (10000 + DemoStageCount() - 1) / DemoStageCount();
  int queries = 0;
  for (int area = 1; area <= kDemoStageAreas; ++area) {
    for (int stage = 1; stage <= StagesPerArea[area - 1]; ++stage) {
      SCOPED_TRACE(std::to_string(area) + "-" + std::to_string(stage));
      SceneField& field = StartDemoStage(f, area, stage);
      ASSERT_EQ(field.blockIndex.size(), field.blocks.size());
      AddStrayBlocks(field);
      // Some sittings a few frames apart: platforms travel, sinking ones
      // are stood on, pickups bob, and breakables break.
      for (int sitting = 0; sitting < 4; ++sitting) {
        f.RunFrames(sitting == 0 ? 1 : 20, [&](int, SceneField& s) {
          for (Block* b : s.blocks)
            if (b->type >= 140 && b->type <= 142) b->subState = 1;
        });
        const int n = sitting < 3 ? perStage / 4 : perStage - 3 * (perStage / 4);
        CompareQueries(field, q, n);
        queries += n;
        if (HasFatalFailure()) return;
        // Half the breakables break; the next frame's walk unlinks them.
        int i = 0;
        for (Block* b : field.blocks)
          if (b->type == BlockType::Breakable && i++ % 2 == 0) b->dead = 1;
      }
      ASSERT_EQ(field.blockIndex.size(), field.blocks.size());
    }
  }
  EXPECT_GE(queries, 10000);
}

// The solid-block queries give the first block of the full walk that is
// solid where the rectangle meets its hit rectangle or, when platforms
// count, a platform where it meets its body strip; none when no block is.
TEST(BlockIndex, FirstSolidIsTheFirstSolidBlockOrPlatformOfTheFullWalk) {
  FieldFixture f;
  Queries q(20261217);
  int queries = 0;
  int solids = 0;
  int platformsOnly = 0;
  for (int area = 1; area <= kDemoStageAreas; ++area) {
    for (int stage = 1; stage <= StagesPerArea[area - 1]; ++stage) {
      SCOPED_TRACE(std::to_string(area) + "-" + std::to_string(stage));
      SceneField& field = StartDemoStage(f, area, stage);
      AddStrayBlocks(field);
      for (int i = 0; i < 300; ++i, ++queries) {
        const EntityRect r = q.WholeRect();
        const Block* first[2] = {nullptr, nullptr};
        for (bool platformsToo : {false, true}) {
          for (Block* b : field.blocks) {
            if (b->HitsSolidRect(r.left, r.top, r.right, r.bottom, 0) ||
                (platformsToo && b->PlatformOverlaps(r.left, r.top, r.right, r.bottom))) {
              first[platformsToo] = b;
              break;
            }
          }
          ASSERT_EQ(field.blockIndex.FirstSolid(r, platformsToo), first[platformsToo])
              << platformsToo << " " << r.left << "," << r.top << " " << r.right << "," << r.bottom;
        }
        EXPECT_EQ(field.blockIndex.TouchesSolid(r), first[0] != nullptr);
        solids += first[0] != nullptr;
        platformsOnly += first[0] == nullptr && first[1] != nullptr;
      }
    }
  }
  // The queries meet solid blocks and platforms often, not only empty space.
  EXPECT_GT(solids, queries / 10);
  EXPECT_GT(platformsOnly, 0);
}

TEST(BlockIndex, AreasMeetExactlyWhereTheStrictTestsDo) {
  // Edges on and beside cell boundaries, for blocks and queries alike.
  const float edges[] = {-40.0f, -0.5f, 0.0f, 39.0f, 39.99f, 40.0f, 40.01f, 79.5f, 80.0f, 119.0f, 120.0f};
  FieldFixture f;
  f.WriteStage(StageSpec{});
  SceneField& field = f.StartField();
  field.blocks.Clear();
  for (float x : edges)
    for (float w : {0.0f, 1.0f, 40.0f, -20.0f}) {
      Block* b = field.blocks.Append(std::make_unique<Block>(&field, 10, x, 40.0f, 0.0f));
      b->hitRect = {0, 0, static_cast<int32_t>(w), 40};
      field.blockIndex.Refile(*b);
    }
  for (float left : edges)
    for (float right : edges) {
      const FloatRect query{left, 50.0f, right, 60.0f};
      const BlockTest test = [&](const Block& b) { return MeetsHitRect(b, query); };
      EXPECT_EQ(IndexWalk(field, BlockArea::OfRect(left, 50.0f, right, 60.0f), test), FullWalk(field, test))
          << left << ".." << right;
    }
}

TEST(BlockIndex, AnEmptiedListLeavesAnIndexOfOnlyTheBlocksMadeAfterIt) {
  FieldFixture f;
  f.WriteStage(StageSpec{});
  SceneField& field = f.StartField();
  auto fill = [&](float y) {
    for (int i = 0; i < 200; ++i) field.blocks.Make(&field, int16_t{10}, float((i % 40) * 40), y + float(i / 40) * 40, 0.0f);
  };
  // Every cell of the blocks' rows, old and new, gives exactly the blocks
  // filed there: none left over from before the list was emptied.
  auto sameAsFullWalk = [&] {
    Queries q(7);
    CompareQueries(field, q, 200);
    for (int32_t row = 0; row < 45; ++row)
      for (int32_t column = 0; column < 40; ++column) {
        const BlockArea cell{column, column, row, row};
        std::vector<const Block*> filed;
        for (const Block* b : field.blocks) {
          const BlockArea a = BlockIndex::AreaOf(*b);
          if (a.column0 <= column && column <= a.column1 && a.row0 <= row && row <= a.row1) filed.push_back(b);
        }
        ASSERT_EQ(IndexWalk(field, cell, [](const Block&) { return true; }), filed) << column << "," << row;
      }
  };
  fill(400.0f);
  // Emptied outside a walk, then filled again at other places: the old
  // blocks' memory is reused by the new ones.
  field.blocks.Clear();
  EXPECT_EQ(field.blockIndex.size(), 0u);
  fill(1200.0f);
  EXPECT_EQ(field.blockIndex.size(), field.blocks.size());
  sameAsFullWalk();
  // Emptied while a walk runs: the walk gives none of them after that, and
  // the index is empty once it ends.
  {
    BlockIndex::Walk walk(field.blockIndex, BlockArea::OfRect(0.0f, 0.0f, 3200.0f, 1800.0f));
    ASSERT_NE(walk.Next(), nullptr);
    field.blocks.Clear();
    EXPECT_EQ(walk.Next(), nullptr);
  }
  EXPECT_EQ(field.blockIndex.size(), 0u);
  fill(200.0f);
  Block* moved = field.blocks.back();
  moved->x += 400.0f;
  field.blockIndex.Refile(*moved);
  EXPECT_EQ(field.blockIndex.size(), field.blocks.size());
  sameAsFullWalk();
}

// ---- Walks while the list changes ----

// The blocks of a field, named by their place in the list at the start;
// appended ones are named on.
struct Names {
  std::map<const Block*, int> of;
  int next = 0;
  explicit Names(SceneField& field) {
    for (const Block* b : field.blocks) of[b] = next++;
  }
  int operator()(const Block* b) {
    const auto [at, added] = of.emplace(b, next);
    if (added) ++next;
    return at->second;
  }
};

// What the walk does at the n-th block it finds meeting the rectangle, the
// same for the full walk and the index's, so both lists change alike.
void ChangeTheList(SceneField& field, int n, const FloatRect& area) {
  auto after = [&](int skip) -> Block* {
    int seen = 0;
    Block* last = nullptr;
    for (Block* b : field.blocks) {
      if (seen++ == skip) return b;
      last = b;
    }
    return last;
  };
  switch (n % 5) {
    case 0: {  // unlink a block further on
      if (Block* b = after(n * 7 % static_cast<int>(field.blocks.size()))) field.blocks.Unlink(b);
      break;
    }
    case 1: {  // append one inside the area
      Block* b = field.blocks.Append(std::make_unique<Block>(&field, 10, area.left, area.top, 0.0f));
      (void)b;
      break;
    }
    case 2: {  // move one into the area
      if (Block* b = after(n * 13 % static_cast<int>(field.blocks.size()))) {
        b->x = area.left + 5.0f;
        b->y = area.top + 5.0f;
        field.blockIndex.Refile(*b);
      }
      break;
    }
    case 3: {  // move one out of it
      if (Block* b = after(n * 11 % static_cast<int>(field.blocks.size()))) {
        b->x = -3000.0f;
        field.blockIndex.Refile(*b);
      }
      break;
    }
    default: {  // break one: it stays in the list
      if (Block* b = after(n * 3 % static_cast<int>(field.blocks.size()))) b->dead = 1;
      break;
    }
  }
}

// One walk over a freshly loaded room: the names of the blocks meeting the
// area, in the order met. Each one met changes the list, and with `drift`
// moves the area on.
std::vector<int> WalkWhileChanging(bool throughIndex, bool drift, uint32_t seed) {
  FieldFixture f;
  f.game().areaId = 1;
  f.game().stageId = 3;
  f.WriteStageBytes(DemoStageBytes(1, 3));
  SceneField& field = f.StartField();
  Names names(field);
  std::mt19937 random(seed);
  FloatRect area{static_cast<float>(random() % 3000), static_cast<float>(random() % 1600), 0.0f, 0.0f};
  area.right = area.left + 400.0f;
  area.bottom = area.top + 300.0f;
  std::vector<int> met;
  auto step = [&](Block& b) {
    if (!MeetsHitRect(b, area)) return;
    met.push_back(names(&b));
    ChangeTheList(field, static_cast<int>(met.size()), area);
    if (drift) {
      area.left += 37.0f;
      area.right += 37.0f;
      area.top -= 11.0f;
      area.bottom -= 11.0f;
    }
  };
  if (throughIndex) {
    auto areaNow = [&] { return BlockArea::OfRect(area.left, area.top, area.right, area.bottom); };
    BlockIndex::Walk walk(field.blockIndex, areaNow());
    while (Block* b = walk.Next(areaNow())) step(*b);
  } else {
    for (Block* b : field.blocks) step(*b);
  }
  return met;
}

TEST(BlockIndex, AWalkMeetsWhatTheFullWalkMeetsWhileBlocksBreakUnlinkAppendAndMove) {
  size_t met = 0;
  for (bool drift : {false, true}) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(std::string(drift ? "drifting" : "still") + " area, seed " + std::to_string(seed));
      const std::vector<int> expected = WalkWhileChanging(false, drift, seed);
      EXPECT_EQ(WalkWhileChanging(true, drift, seed), expected);
      met += expected.size();
    }
  }
  EXPECT_GT(met, 200u) << "the areas meet blocks";
}

}  // namespace
