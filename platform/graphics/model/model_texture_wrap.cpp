#include "platform/graphics/model/model_texture_wrap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

float Coordinate(const ClipVertex& v, int axis) { return axis == 0 ? v.u : v.v; }

// The same order for an edge's two ends whichever is named first.
bool ComesFirst(const ClipVertex& a, const ClipVertex& b) {
  const float ka[] = {a.u, a.v, a.x, a.y, a.z}, kb[] = {b.u, b.v, b.x, b.y, b.z};
  return std::lexicographical_compare(std::begin(ka), std::end(ka), std::begin(kb), std::end(kb));
}

// Where the edge from `a` to `b` crosses the coordinate `at` on `axis`.
ClipVertex Crossing(const ClipVertex& a, const ClipVertex& b, int axis, float at) {
  const ClipVertex& p = ComesFirst(a, b) ? a : b;
  const ClipVertex& q = &p == &a ? b : a;
  const float t = (at - Coordinate(p, axis)) / (Coordinate(q, axis) - Coordinate(p, axis));
  const auto mix = [t](float from, float to) { return MixAlongEdge(from, to, t); };
  ClipVertex c{mix(p.x, q.x), mix(p.y, q.y), mix(p.z, q.z), mix(p.u, q.u), mix(p.v, q.v),
               mix(p.r, q.r), mix(p.g, q.g), mix(p.b, q.b), mix(p.a, q.a)};
  (axis == 0 ? c.u : c.v) = at;
  return c;
}

// The part of the polygon whose coordinate on `axis` lies from `low` to
// `high` (either may be infinite), cut in one pass: every corner it makes
// lies on one of the polygon's own edges, worked out from that edge's two
// ends. The pieces on either side of a bound therefore share their corners
// on it exactly (cutting one bound and then the other would make the second
// bound's corners on the first cut's shorter edges, a little apart from
// where the piece beyond it has them).
int CutToSlab(const ClipVertex* in, int count, int axis, float low, float high, ClipVertex* out) {
  const auto inside = [&](const ClipVertex& v) { return Coordinate(v, axis) >= low && Coordinate(v, axis) <= high; };
  // A convex polygon gains at most two corners; the bound holds whatever
  // rounding made of it.
  int n = 0;
  for (int i = 0; i < count && n + 3 <= kMaxTiledCorners; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % count];
    if (inside(a)) out[n++] = a;
    const float ca = Coordinate(a, axis), cb = Coordinate(b, axis);
    const bool crossesLow = (ca >= low) != (cb >= low), crossesHigh = (ca <= high) != (cb <= high);
    // The bounds in the order the edge meets them from `a`.
    const bool lowFirst = ca < cb;
    if (crossesLow && lowFirst) out[n++] = Crossing(a, b, axis, low);
    if (crossesHigh) out[n++] = Crossing(a, b, axis, high);
    if (crossesLow && !lowFirst) out[n++] = Crossing(a, b, axis, low);
  }
  return n >= 3 ? n : 0;
}

bool Clamped(ModelTextureWrap wrap) { return wrap == ModelTextureWrap::ClampToEdge; }

}  // namespace

ModelTileSpan TilesCovered(float low, float high, ModelTextureWrap wrap) {
  ModelTileSpan span{std::floor(low), std::max(std::floor(low), std::ceil(high) - 1.0f)};
  if (Clamped(wrap)) {
    span.first = std::clamp(span.first, -1.0f, 1.0f);
    span.last = std::clamp(span.last, -1.0f, 1.0f);
  }
  return span;
}

float CoordinateInTile(float value, float tile, ModelTextureWrap wrap) {
  float inTile = value - tile;
  switch (wrap) {
    case ModelTextureWrap::Repeat:
      break;
    case ModelTextureWrap::MirroredRepeat:
      // Odd tiles run backwards (every float past 2^24 is even).
      if (std::fmod(std::fabs(tile), 2.0f) == 1.0f) inTile = tile + 1.0f - value;
      break;
    case ModelTextureWrap::ClampToEdge:
      inTile = tile < 0.0f ? 0.0f : tile > 0.0f ? 1.0f : value;
      break;
  }
  return std::clamp(inTile, 0.0f, 1.0f);
}

int CutToTile(const ClipVertex* in, int count, int axis, float tile, ModelTextureWrap wrap,
              ClipVertex (&out)[kMaxTiledCorners]) {
  // Under ClampToEdge the first tile runs down and the last one up without
  // end.
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  const float low = Clamped(wrap) && tile < 0.0f ? -kEndless : tile;
  const float high = Clamped(wrap) && tile > 0.0f ? kEndless : tile + 1.0f;
  return CutToSlab(in, count, axis, low, high, out);
}

bool KeepTriangleInsideTexture(SDL_Vertex* corners, int width, int height) {
  const auto keep = [corners](float SDL_FPoint::*axis, int size) {
    const float side = float(size);
    const int texel = int(corners[0].tex_coord.*axis * side);
    if (int(corners[1].tex_coord.*axis * side) != texel || int(corners[2].tex_coord.*axis * side) != texel)
      return false;
    if (texel >= size)
      for (int k = 0; k < 3; ++k) corners[k].tex_coord.*axis = (side - 0.5f) / side;
    return true;
  };
  const bool alongColumn = keep(&SDL_FPoint::x, width);
  const bool alongRow = keep(&SDL_FPoint::y, height);
  return alongColumn || alongRow;
}
