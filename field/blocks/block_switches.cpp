// The musical switch puzzle: switches 161 onward must be stepped on in
// order, each playing its note; a wrong one resets the puzzle and darkens
// every switch; the last one opens every switch gate of the stage.
#include "field/blocks/block.h"
#include "field/blocks/block_draw.h"
#include "field/blocks/block_support.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

using namespace block_draw;
using namespace block_support;

namespace {

constexpr int kSwitchSkin = 49;
constexpr int kGateSkin = 48;
constexpr int kGateOpen = 80;  // the frame at which the gate lets everything through

}  // namespace

void Block::PressSwitch(FieldWorld* scene) {
  if (type < BlockType::SwitchFirst || type > BlockType::SwitchLast) return;
  const int16_t k = static_cast<int16_t>(type - BlockType::SwitchFirst);
  const int16_t n = scene->switchNext;
  if (n == k) {
    scene->switchNext = static_cast<int16_t>(k + 1);
    state = 1;
    // Do, Re, Mi ... up to the high Do; the two switches without a picture
    // play the next two sounds of the table.
    PlaySound(static_cast<SoundEffect>(type - 121));
    if (scene->switchNext == scene->switchTotal) {
      scene->switchSolved = 1;
      PlaySound(SoundEffect::Shutter1);
    }
  } else if (n < k && n != 0) {
    scene->switchFailed = 1;
    scene->switchNext = 0;
  }
}

void Block::UpdateSwitch(FieldWorld* scene) {
  const ScreenPos s = ScreenOf(*this);
  if (!Culled(s, 40, 40)) {
    const KitHandle picture = Game().blockSkins[kSwitchSkin];
    const int k = type - BlockType::SwitchFirst;
    const int u = (k % 4) * 40;
    const int v = k < 4 ? 0 : 40;
    if (state == 0) {
      TintTiles();
      DrawCell(picture, s.x, s.y, u, v, 40, 40);
      // The flicker of a switch still waiting: none, one or two passes.
      for (int passes = 0; KitRandom(2) > passes; ++passes) DrawCellAdd(picture, 128, s.x, s.y, u, v, 40, 40);
    } else {
      KitSetDrawBrightness(64, 64, 64);
      DrawCell(picture, s.x, s.y, u, v, 40, 40);
      KitSetDrawBrightness(255, 255, 255);
    }
  }
  if (!IsFieldRunning(scene)) return;
  if (state == 1) {
    state = 2;
    Effect(scene, ExplosionType::Destroy, x + 20.0f, y + 20.0f);
  }
  if (scene->switchFailed) {
    state = 0;
    Effect(scene, ExplosionType::Destroy, x + 20.0f, y + 20.0f);
    for (int i = 0; i < 18; ++i) {
      const float dy = float(KitRandom(25));
      const float dx = float(KitRandom(60));
      Effect(scene, ExplosionType::Particle, x - 10.0f + dx, y + 60.0f - dy);
    }
  }
}

void Block::UpdateSwitchGate(FieldWorld* scene) {
  const ScreenPos s = ScreenOf(*this);
  if (!Culled(s, 40, 40)) {
    const KitHandle picture = Game().blockSkins[kGateSkin];
    TintTiles();
    // The leaf slides into the frame; from frame 40 on nothing of it shows.
    if (frame < 40) DrawCell(picture, s.x, s.y, 40 + frame, 0, 40 - frame, 120);
    DrawCell(picture, s.x, s.y, 0, 0, 40, 120);
  }
  if (!IsFieldRunning(scene)) return;
  if (scene->switchSolved) state = 1;
  if (state != 1) return;
  // The opening stops once open: counting on would wrap the 16-bit frame
  // and bring the leaf back.
  if (frame < kGateOpen) frame = static_cast<int16_t>(frame + 4);
  if (frame >= kGateOpen) {
    solid = 0;
    stopsShots = 0;
  }
}

std::span<const BlockKindEntry> Block::SwitchKinds() {
  static constexpr auto kinds = JoinEntries(
      KindRun<BlockType::SwitchFirst, BlockType::DrawnSwitchLast>(&RoutedBlockUpdate<&Block::UpdateSwitch>),
      KindRun<BlockType::SwitchGate, BlockType::SwitchGate>(&RoutedBlockUpdate<&Block::UpdateSwitchGate>));
  return kinds;
}
