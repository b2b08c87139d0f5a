#include "platform/graphics/model/model_projection.h"

#include <algorithm>
#include <cmath>

// Half the vertical field of view is 22.5 degrees: the screen's half height
// over tan(22.5 degrees). Square pixels, so the horizontal scale is the same.
const float model_screen::kFocalPixels = kHalfHeight / std::tan(22.5f * 3.14159265358979f / 180.0f);
const float model_screen::kBandX = kGuardBand * kHalfWidth / kFocalPixels;
const float model_screen::kBandY = kGuardBand * kHalfHeight / kFocalPixels;

namespace {

using namespace model_screen;

float Dot(const float (&a)[3], const float (&b)[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void Cross(const float (&a)[3], const float (&b)[3], float (&out)[3]) {
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

bool Normalise(float (&v)[3]) {
  const float length = std::sqrt(Dot(v, v));
  if (!(length > 1e-20f) || !std::isfinite(length)) return false;
  for (float& c : v) c /= length;
  return true;
}

// Signed distance of a view-space point from clip plane `plane` (inside
// when >= 0): in floats as the drawing has always worked it out, or in
// doubles, which hold it for any corner of floats.
template <class Number>
Number PlaneDistance(int plane, const ClipVertex& p, float nearZ, float farZ) {
  const Number x = p.x, y = p.y, z = p.z;
  switch (plane) {
    case 0:
      return z - Number(nearZ);
    case 1:
      return Number(farZ) - z;
    case 2:
      return Number(kBandX) * z + x;
    case 3:
      return Number(kBandX) * z - x;
    case 4:
      return Number(kBandY) * z + y;
    default:
      return Number(kBandY) * z - y;
  }
}

// Where a corner of the polygon lies from the plane: the float distance,
// and where that leaves the float range (a corner near its end) the double
// one, so that every decision about a corner is taken from one number.
struct CornerDistance {
  float narrow;
  double wide;
  bool inside() const { return wide >= 0.0; }
};

CornerDistance DistanceOf(int plane, const ClipVertex& p, float nearZ, float farZ) {
  const float narrow = PlaneDistance<float>(plane, p, nearZ, farZ);
  return CornerDistance{narrow, std::isfinite(narrow) ? double(narrow) : PlaneDistance<double>(plane, p, nearZ, farZ)};
}

// How far along the edge from a to b it crosses the plane, 0..1.
float CrossingAt(const CornerDistance& a, const CornerDistance& b) {
  const float span = a.narrow - b.narrow;
  if (std::isfinite(a.narrow) && std::isfinite(b.narrow) && std::isfinite(span)) return a.narrow / span;
  return float(std::clamp(a.wide / (a.wide - b.wide), 0.0, 1.0));
}

ClipVertex Between(const ClipVertex& a, const ClipVertex& b, float t) {
  const auto mix = [t](float x, float y) { return MixAlongEdge(x, y, t); };
  return ClipVertex{mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.u, b.u), mix(a.v, b.v),
                    mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

float MixAlongEdge(float from, float to, float t) {
  const float mixed = from + (to - from) * t;
  if (std::isfinite(mixed) || !std::isfinite(from) || !std::isfinite(to)) return mixed;
  const double wide = double(from) + (double(to) - double(from)) * double(t);
  return float(std::clamp(wide, double(std::min(from, to)), double(std::max(from, to))));
}

bool MakeModelView(const ModelCameraState& camera, ModelView* out) {
  float forward[3] = {camera.target[0] - camera.eye[0], camera.target[1] - camera.eye[1],
                      camera.target[2] - camera.eye[2]};
  if (!Normalise(forward)) return false;
  const float worldUp[3] = {0.0f, 1.0f, 0.0f};
  float right[3];
  Cross(worldUp, forward, right);
  if (!Normalise(right)) {
    // Looking straight up or down: +y gives no right, so +x is taken.
    right[0] = 1.0f;
    right[1] = right[2] = 0.0f;
  }
  float up[3];
  Cross(forward, right, up);
  for (int i = 0; i < 3; ++i) {
    out->eye[i] = camera.eye[i];
    out->right[i] = right[i];
    out->up[i] = up[i];
    out->forward[i] = forward[i];
  }
  return true;
}

int ClipModelTriangle(const ClipVertex (&in)[3], float nearZ, float farZ, ClipVertex (&out)[kMaxClippedCorners]) {
  ClipVertex scratch[kMaxClippedCorners];
  ClipVertex* from = out;
  ClipVertex* to = scratch;
  for (int i = 0; i < 3; ++i) from[i] = in[i];
  int count = 3;
  for (int plane = 0; plane < 6 && count > 0; ++plane) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      const ClipVertex& a = from[i];
      const ClipVertex& b = from[(i + 1) % count];
      const CornerDistance da = DistanceOf(plane, a, nearZ, farZ);
      const CornerDistance db = DistanceOf(plane, b, nearZ, farZ);
      // A convex polygon gains at most one corner a plane; the bound only
      // matters for rounding at a corner that lies on the plane.
      if (da.inside() && kept < kMaxClippedCorners) to[kept++] = a;
      if (da.inside() != db.inside() && kept < kMaxClippedCorners) to[kept++] = Between(a, b, CrossingAt(da, db));
    }
    count = kept < 3 ? 0 : kept;
    ClipVertex* swap = from;
    from = to;
    to = swap;
  }
  if (from != out)
    for (int i = 0; i < count; ++i) out[i] = from[i];
  return count;
}
