// Shared by the tests of Sorane and Chiaki: their sheets and both voice
// tables given handles the trace names, a floor of tiles under the arena,
// and the voices a frame played.
#pragma once
#include <vector>

#include "boss_test_support.h"

namespace area6_test {

using namespace boss_test;

constexpr KitHandle kHeroineVoiceBase = 0x50000000;
constexpr KitHandle kSecondVoiceBase = 0x60000000;

class StoryBossTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    GameState& game = Game();
    game.areaId = 6;
    for (int slot : {130, 131, 132, 133, 134, 135, 147, 148}) game.enemySprites[slot] = SheetHandle(slot);
    for (int i = 0; i < kHeroineVoiceCount; ++i) game.heroineVoices[i] = kHeroineVoiceBase + i;
    for (int i = 0; i < kSecondVoiceCount; ++i) game.secondVoices[i] = kSecondVoiceBase + i;
  }
  static KitHandle SheetHandle(int slot) { return 0x72000000 + slot; }

  // Solid tiles with their tops at y 800 from x 1560 to 2600.
  void Floor() {
    for (int column = 39; column < 65; ++column) field().SpawnBlock(10, float(column), 20.0f);
  }
  // The voices of a table the last frame played, by index.
  static std::vector<int> Voices(KitHandle base) {
    std::vector<int> played;
    for (const KitTraceEvent& t : kit_harness::TraceOf("KitPlaySound")) {
      const auto handle = static_cast<KitHandle>(t.args[0]);
      if (handle >= base && handle < base + 0x1000) played.push_back(int(handle - base));
    }
    return played;
  }
  static bool Has(const std::vector<SoundEffect>& sounds, SoundEffect s) {
    for (SoundEffect x : sounds)
      if (x == s) return true;
    return false;
  }
  std::vector<ShotCall> TakeShots() {
    std::vector<ShotCall> shots;
    shots.swap(field().shots);
    return shots;
  }
  struct EffectSeen {
    int type;
    float x, y;
    int param, variant, param2, param3;
  };
  std::vector<EffectSeen> TakeEffects() {
    std::vector<EffectSeen> seen;
    for (Explosion* x : field().explosions) seen.push_back({x->type, x->x, x->y, x->param, x->variant, x->param2, x->param3});
    field().explosions.Clear();
    return seen;
  }
  static std::vector<EffectSeen> OfType(const std::vector<EffectSeen>& all, ExplosionType type) {
    std::vector<EffectSeen> some;
    for (const EffectSeen& e : all)
      if (e.type == ToInt(type)) some.push_back(e);
    return some;
  }
};

}  // namespace area6_test
