/*
 * Runs two background pictures as pairs of copies. Init loads the pictures and resets the
 * positions; after that a scene calls Draw once per frame, which paints both layers and then calls
 * Scroll, so a frame shows the positions before its own move.
 */
#include "scenes/menu_backdrop.h"

#include "platform/kit_graphics.h"

namespace {

constexpr const char* kLayerFiles[2] = {"res/gsx/bg/common/bg_1.png",
                                        "res/gsx/bg/common/bg_3.png"};
constexpr int kLayerStrength[2] = {64, 16};
constexpr int32_t kStartX[4] = {0, 1024, 0, -1024};
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

}  // namespace

void MenuBackdrop::Init(SceneResources& resources) {
  resources.Release(pictures);
  for (int layer = 0; layer < 2; ++layer) pictures[layer] = resources.LoadPicture(kLayerFiles[layer]);
  for (int copy = 0; copy < 4; ++copy) {
    x[copy] = kStartX[copy];
    y[copy] = 0;
  }
}

void MenuBackdrop::Draw() {
  for (int layer = 0; layer < 2; ++layer) {
    KitSetBlendMode(KitBlendMode::Add, kLayerStrength[layer]);
    // Layer 0 owns copies 0 and 1, layer 1 copies 2 and 3.
    const int first = layer * 2;
    KitDrawImageRect(x[first], y[first], 0, 0, kWidth, kHeight, pictures[layer], 1, 0);
    KitDrawImageRect(x[first + 1], y[first + 1], 0, 0, kWidth, kHeight, pictures[layer], 1, 1);
  }
  // Later drawing in the frame would otherwise stay additive.
  KitSetBlendMode(KitBlendMode::None, 0);
  Scroll();
}

void MenuBackdrop::Scroll() {
  x[2] += 1;
  x[3] += 1;
  x[0] -= 1;
  x[1] -= 1;
  for (int copy = 0; copy < 2; ++copy) {
    if (x[copy] < -kWidth) x[copy] = kWidth;
  }
  for (int copy = 2; copy < 4; ++copy) {
    if (x[copy] > kWidth) x[copy] = -kWidth;
  }
}
