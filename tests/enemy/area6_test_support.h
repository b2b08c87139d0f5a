// Shared by the tests of Akari, the last doll boss and the last dolls: the
// area boss fixture with their sheets and the boss voices given handles the
// trace names, and a few readers of what a frame did.
#pragma once
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "boss_test_support.h"
#include "field/effects/explosions/explosion_type.h"

namespace area6_test {

using namespace boss_test;

constexpr KitHandle kVoiceBase = 0x50000000;
constexpr KitHandle Sheet(int slot) { return 0x71000000 + KitHandle(slot); }

class LateBossTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    GameState& game = Game();
    for (int slot : {136, 137, 138, 139, 140, 141, 142, 143, 144}) game.enemySprites[slot] = Sheet(slot);
    for (int i = 0; i < kBossVoiceCount; ++i) game.bossVoices[i] = kVoiceBase + KitHandle(i);
  }
  std::vector<ShotCall> TakeShots() { return std::exchange(field().shots, {}); }
  static bool Has(const std::vector<SoundEffect>& sounds, SoundEffect s) {
    return std::find(sounds.begin(), sounds.end(), s) != sounds.end();
  }
  static int Count(const std::vector<SoundEffect>& sounds, SoundEffect s) {
    return int(std::count(sounds.begin(), sounds.end(), s));
  }
  // The boss voices the last frame played.
  static std::vector<int> Voices() {
    std::vector<int> played;
    for (const KitTraceEvent& t : kit_harness::TraceOf("KitPlaySound")) {
      const auto handle = static_cast<KitHandle>(t.args[0]);
      if (handle >= kVoiceBase && handle < kVoiceBase + kBossVoiceCount) played.push_back(int(handle - kVoiceBase));
    }
    return played;
  }
  size_t Explosions(ExplosionType type) { return CountExplosions(ToInt(type)); }
  // The explosions of a type, in order.
  std::vector<const Explosion*> ExplosionsOf(ExplosionType type) {
    std::vector<const Explosion*> found;
    for (Explosion* x : field().explosions)
      if (x->type == ToInt(type)) found.push_back(x);
    return found;
  }
  // The last frame's rotated draws of a sheet: (cx, cy, srcX, srcY, w, h,
  // scale, angle).
  static std::vector<std::vector<double>> RotatedOf(KitHandle sheet) {
    std::vector<std::vector<double>> draws;
    for (const KitTraceEvent& t : kit_harness::TraceOf("KitDrawImageRectRotated")) {
      if (t.args[8] == double(sheet)) {
        draws.push_back({t.args[0], t.args[1], t.args[2], t.args[3], t.args[4], t.args[5], t.args[6], t.args[7]});
      }
    }
    return draws;
  }
  // The additive blend values the last frame set, in order.
  static std::vector<double> AddBlends() {
    std::vector<double> values;
    for (const KitTraceEvent& t : kit_harness::TraceOf("KitSetBlendMode")) {
      if (t.args[0] == double(KitBlendMode::Add)) values.push_back(t.args[1]);
    }
    return values;
  }
};

}  // namespace area6_test
