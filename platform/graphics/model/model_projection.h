// The backdrop's camera: a left-handed view (x right, y up, z into the
// screen) from the eye towards the target with +y up, and a perspective
// projection onto the 1024x768 back buffer with a 45 degree vertical field
// of view and its 4:3 aspect. Triangles are clipped in view space at the
// near and far planes and at a guard band twice the screen's size around
// it (so no projected corner lies far enough out to trouble the
// rasteriser).
#pragma once

struct ModelCameraState {
  float eye[3] = {0.0f, 0.0f, -100.0f};
  float target[3] = {0.0f, 0.0f, 0.0f};
  float nearZ = 1.0f;
  float farZ = 10000.0f;
  bool lighting = false;
};

struct ModelView {
  float eye[3];
  float right[3];
  float up[3];
  float forward[3];  // the view direction, unit length
};

// False when the eye and the target coincide (no view direction).
bool MakeModelView(const ModelCameraState& camera, ModelView* out);

// A point in view space with what is interpolated across a triangle.
struct ClipVertex {
  float x, y, z;
  float u, v;
  float r, g, b, a;  // 0..255
};

// from + (to - from) * t for t in 0..1, as clipping and cutting make a
// corner on an edge: in floats, and where the difference of two ends near
// the float range's ends would overflow, in doubles, so that the corner of
// two finite ends is finite and lies between them.
float MixAlongEdge(float from, float to, float t);

// Each clip plane can add one corner to a triangle's polygon.
constexpr int kMaxClippedCorners = 3 + 6;

// The part of the triangle between the near and far planes and inside the
// guard band, as a convex polygon in `out`; returns its corner count (0, or
// 3 and more). Finite corners give finite corners, wherever they lie in the
// float range.
int ClipModelTriangle(const ClipVertex (&in)[3], float nearZ, float farZ, ClipVertex (&out)[kMaxClippedCorners]);

namespace model_screen {
inline constexpr float kHalfWidth = 512.0f;
inline constexpr float kHalfHeight = 384.0f;
// Pixels per unit of view-space height at depth 1.
extern const float kFocalPixels;
inline constexpr float kGuardBand = 2.0f;
// The guard band's planes in view space: |x| <= kBandX * z, |y| <= kBandY * z.
extern const float kBandX;
extern const float kBandY;
// A pixel beyond the screen's edge: a corner past it lies off the screen
// however the rasteriser rounds it.
inline constexpr float kMargin = 1.0f;
}  // namespace model_screen

// A bit for each clip plane the view-space point lies outside of (0 when
// inside them all): a triangle whose corners share a bit is wholly outside,
// one whose corners have none needs no clipping. Each test is written so
// that a NaN counts as outside.
inline unsigned ModelClipOutcode(float x, float y, float z, float nearZ, float farZ) {
  using namespace model_screen;
  return unsigned(!(z - nearZ >= 0.0f)) | unsigned(!(farZ - z >= 0.0f)) << 1 |
         unsigned(!(kBandX * z + x >= 0.0f)) << 2 | unsigned(!(kBandX * z - x >= 0.0f)) << 3 |
         unsigned(!(kBandY * z + y >= 0.0f)) << 4 | unsigned(!(kBandY * z - y >= 0.0f)) << 5;
}

// A bit for each edge of the screen a projected point lies a pixel or more
// beyond: a triangle whose corners share a bit covers no pixel.
inline unsigned ModelOffScreenCode(float screenX, float screenY) {
  using namespace model_screen;
  return unsigned(screenX < -kMargin) | unsigned(screenX > 2.0f * kHalfWidth + kMargin) << 1 |
         unsigned(screenY < -kMargin) << 2 | unsigned(screenY > 2.0f * kHalfHeight + kMargin) << 3;
}

// Screen position of a view-space point in front of the eye (z > 0).
inline void ProjectModelPoint(float x, float y, float z, float* screenX, float* screenY) {
  using namespace model_screen;
  *screenX = kHalfWidth + x / z * kFocalPixels;
  *screenY = kHalfHeight - y / z * kFocalPixels;
}
