// Texture coordinates past the picture, as a material's wrap says. SDL's
// geometry renderer neither repeats nor mirrors a texture, so a polygon is
// cut where it crosses from one tile of the picture into the next, and each
// piece drawn with its coordinates brought into the picture's own tile.
#pragma once
#include <SDL.h>

#include "platform/graphics/model/model_mesh.h"
#include "platform/graphics/model/model_projection.h"

// Two cuts on each axis add at most four corners to a clipped polygon.
constexpr int kMaxTiledCorners = kMaxClippedCorners + 4;

// The tiles of one axis a polygon covers, first to last (whole numbers).
// Under ClampToEdge there are three: -1 (below 0), 0, and 1 (past 1).
struct ModelTileSpan {
  float first, last;
  float count() const { return last - first + 1.0f; }
};
ModelTileSpan TilesCovered(float low, float high, ModelTextureWrap wrap);

// A coordinate of tile `tile` as the picture's own (0..1).
float CoordinateInTile(float value, float tile, ModelTextureWrap wrap);

// The part of a convex polygon whose coordinate on `axis` (0 for u, 1 for
// v) lies in tile `tile`, into `out`; returns its corner count (0, or 3 and
// more). A corner made on an edge depends only on the edge's two ends,
// whichever way round a triangle names them, so the pieces of triangles
// sharing an edge meet without a gap.
int CutToTile(const ClipVertex* in, int count, int axis, float tile, ModelTextureWrap wrap,
              ClipVertex (&out)[kMaxTiledCorners]);

// SDL's software renderer takes a texture coordinate c as texel c * size
// (held below size where a triangle spans several texels), so a triangle
// whose three corners land on one row or column past the picture (c = 1 on
// every corner) would read outside it: such a triangle is moved onto the
// last texel. True when the triangle, moved or not, lies along one row or
// column of texels: that renderer then draws it right only on its own (two
// of them making a screen-aligned rectangle it would fill untextured).
bool KeepTriangleInsideTexture(SDL_Vertex* corners, int width, int height);
