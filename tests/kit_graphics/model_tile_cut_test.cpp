// Cutting a polygon into the tiles of a repeated picture: the pieces on
// either side of a tile boundary have the same corners on it, to the bit,
// so their edges along it land on the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "platform/graphics/model/model_projection.h"
#include "platform/graphics/model/model_texture_wrap.h"

namespace {

using Place = std::array<float, 3>;

// The places of the piece's corners whose coordinate on `axis` is `at`,
// sorted.
std::vector<Place> CornersOn(const ClipVertex* piece, int count, int axis, float at) {
  std::vector<Place> on;
  for (int k = 0; k < count; ++k)
    if ((axis == 0 ? piece[k].u : piece[k].v) == at) on.push_back(Place{piece[k].x, piece[k].y, piece[k].z});
  std::sort(on.begin(), on.end());
  return on;
}

// Random triangles a few tiles across, cut into columns and each column
// into tiles as a draw cuts them: the corners each piece has on a boundary
// are those its neighbour across it has there, on both axes.
TEST(ModelTileCut, PiecesOnEitherSideOfABoundaryShareTheirCornersOnIt) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> place(-50.0f, 50.0f), coordinate(-4.0f, 9.0f);
  for (const ModelTextureWrap wrap : {ModelTextureWrap::Repeat, ModelTextureWrap::MirroredRepeat}) {
    int boundaries = 0, apart = 0;
    for (int i = 0; i < 2000; ++i) {
      ClipVertex triangle[3];
      for (ClipVertex& v : triangle)
        v = ClipVertex{place(random), place(random), 100.0f + place(random), coordinate(random), coordinate(random),
                       255, 255, 255, 255};
      float low[2] = {triangle[0].u, triangle[0].v}, high[2] = {low[0], low[1]};
      for (const ClipVertex& v : triangle) {
        low[0] = std::min(low[0], v.u), high[0] = std::max(high[0], v.u);
        low[1] = std::min(low[1], v.v), high[1] = std::max(high[1], v.v);
      }
      const ModelTileSpan spanU = TilesCovered(low[0], high[0], wrap), spanV = TilesCovered(low[1], high[1], wrap);
      // columns[c] is tile spanU.first + c; pieces[c][r] its row tile spanV.first + r.
      std::vector<std::array<ClipVertex, kMaxTiledCorners>> columns(size_t(spanU.count()));
      std::vector<int> columnCorners(columns.size());
      std::vector<std::vector<std::array<ClipVertex, kMaxTiledCorners>>> pieces(columns.size());
      std::vector<std::vector<int>> pieceCorners(columns.size());
      for (size_t c = 0; c < columns.size(); ++c) {
        ClipVertex column[kMaxTiledCorners] = {};
        columnCorners[c] = CutToTile(triangle, 3, 0, spanU.first + float(c), wrap, column);
        std::copy(std::begin(column), std::end(column), columns[c].begin());
        for (int r = 0; r < int(spanV.count()); ++r) {
          ClipVertex piece[kMaxTiledCorners] = {};
          const int corners =
              columnCorners[c] >= 3 ? CutToTile(column, columnCorners[c], 1, spanV.first + float(r), wrap, piece) : 0;
          pieces[c].emplace_back();
          std::copy(std::begin(piece), std::end(piece), pieces[c].back().begin());
          pieceCorners[c].push_back(corners);
        }
      }
      for (size_t c = 0; c + 1 < columns.size(); ++c) {
        const float at = spanU.first + float(c) + 1.0f;
        ++boundaries;
        apart += int(CornersOn(columns[c].data(), columnCorners[c], 0, at) !=
                     CornersOn(columns[c + 1].data(), columnCorners[c + 1], 0, at));
      }
      for (size_t c = 0; c < columns.size(); ++c)
        for (size_t r = 0; r + 1 < pieces[c].size(); ++r) {
          const float at = spanV.first + float(r) + 1.0f;
          ++boundaries;
          apart += int(CornersOn(pieces[c][r].data(), pieceCorners[c][r], 1, at) !=
                       CornersOn(pieces[c][r + 1].data(), pieceCorners[c][r + 1], 1, at));
        }
    }
    EXPECT_GT(boundaries, 20000);
    EXPECT_EQ(apart, 0) << "of " << boundaries << " boundaries";
  }
}

}  // namespace
