// The field's message banner: posting and drawing.
#include "field/scene_field.h"

namespace {
constexpr int16_t kBannerFrames = 150;
}  // namespace

void SceneField::PostMessageBanner(uint8_t kind, int16_t value) {
  bannerTimer = kBannerFrames;
  bannerKind = kind;
  bannerValue = value;
}

void SceneField::DrawMessageBanner() {}
