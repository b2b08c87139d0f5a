#include "field/entity.h"

#include "core/float_to_int.h"
#include "core/scene_base.h"
#include "core/wrapped_sum.h"

namespace {

// Float to int32 rounding toward zero, as the C conversion does, but
// saturating where that conversion is undefined.
int32_t Trunc(float value) { return TruncToInt(value); }

// The offsets add as 32-bit sums wrap: a script may place an entity at the
// end of the int range, where the plain sum would be undefined. They wrap
// rather than saturate as screen positions do (core/screen_position.h): a
// rectangle's wrapped sides keep its width and height, where saturated
// sides would meet at the end.
EntityRect Place(const EntityRect& offsets, float x, float y) {
  const int32_t ix = Trunc(x);
  const int32_t iy = Trunc(y);
  return {WrappedSum(ix, offsets.left), WrappedSum(iy, offsets.top), WrappedSum(ix, offsets.right),
          WrappedSum(iy, offsets.bottom)};
}

}  // namespace

EntityRect Entity::GetHitRect() const { return Place(hitRect, x, y); }

EntityRect Entity::GetBodyRect() const { return Place(bodyRect, x, y); }

void Entity::SetHitRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  hitRect = {left, top, right, bottom};
}

bool Entity::HitRectOverlaps(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  // In float with the untruncated position; && stops at the first failure.
  return static_cast<float>(right) > x + static_cast<float>(hitRect.left) &&
         static_cast<float>(left) < x + static_cast<float>(hitRect.right) &&
         static_cast<float>(bottom) > y + static_cast<float>(hitRect.top) &&
         static_cast<float>(top) < y + static_cast<float>(hitRect.bottom);
}

bool Entity::CircleHits(float cx, float cy, float otherRadius, float dx, float dy) const {
  const float r = radius + otherRadius;
  const float ddx = x - cx - dx;
  const float ddy = y - cy - dy;
  return r * r >= ddx * ddx + ddy * ddy;
}

bool IsFieldRunning(SceneBase* scene) { return scene != nullptr && scene->GetOverlayMode() == 0; }
