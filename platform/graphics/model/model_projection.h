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

// Each clip plane can add one corner to a triangle's polygon.
constexpr int kMaxClippedCorners = 3 + 6;

// The part of the triangle between the near and far planes and inside the
// guard band, as a convex polygon in `out`; returns its corner count (0, or
// 3 and more).
int ClipModelTriangle(const ClipVertex (&in)[3], float nearZ, float farZ, ClipVertex (&out)[kMaxClippedCorners]);

// A bit for each clip plane the view-space point lies outside of (0 when
// inside them all): a triangle whose corners share a bit is wholly outside,
// one whose corners have none needs no clipping.
unsigned ModelClipOutcode(float x, float y, float z, float nearZ, float farZ);

// Screen position of a view-space point in front of the eye (z > 0).
void ProjectModelPoint(const ClipVertex& point, float* screenX, float* screenY);
