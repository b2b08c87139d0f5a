// Shared by the beast boss tests: the area boss fixture with the frog's,
// the fox's and the snake's sheets, and the draws of rotated cells.
#pragma once
#include <utility>

#include "boss_test_support.h"

namespace beast_test {

using namespace boss_test;

constexpr KitHandle kFrogSheet = 0x71000116;
constexpr KitHandle kFoxSheets[] = {0x71000098, 0x71000099, 0x71000100};
constexpr KitHandle kSnakeSheet = 0x71000127;
constexpr KitHandle kFlareSheet = 0x72000046;
constexpr KitHandle kSealSheet = 0x72000104;

class BeastTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    GameState& game = Game();
    game.enemySprites[116] = kFrogSheet;
    for (int i = 0; i < 3; ++i) game.enemySprites[98 + i] = kFoxSheets[i];
    game.enemySprites[127] = kSnakeSheet;
    game.effectSheets[46] = kFlareSheet;
    game.effectSheets[104] = kSealSheet;
  }
  std::vector<ShotCall> TakeShots() { return std::exchange(field().shots, {}); }
  static bool Has(const std::vector<SoundEffect>& sounds, SoundEffect s) {
    for (SoundEffect played : sounds)
      if (played == s) return true;
    return false;
  }
  // The last frame's rotated cell draws of a sheet: (cx, cy, srcX, srcY, w,
  // h, scale, angle, mirror).
  static std::vector<std::vector<double>> RotatedOf(KitHandle sheet) {
    std::vector<std::vector<double>> cells;
    for (const KitTraceEvent& t : kit_harness::TraceOf("KitDrawImageRectRotated")) {
      if (t.args[8] == double(sheet)) {
        cells.push_back({t.args[0], t.args[1], t.args[2], t.args[3], t.args[4], t.args[5], t.args[6], t.args[7],
                         t.args[10]});
      }
    }
    return cells;
  }
  // The last frame's blend switches: (mode, value).
  static std::vector<std::vector<double>> Blends() {
    std::vector<std::vector<double>> blends;
    for (const KitTraceEvent& t : kit_harness::TraceOf("KitSetBlendMode")) blends.push_back(t.args);
    return blends;
  }
  std::vector<Explosion*> ExplosionsOf(ExplosionType type) {
    std::vector<Explosion*> found;
    for (Explosion* x : field().explosions)
      if (x->type == ToInt(type)) found.push_back(x);
    return found;
  }
};

}  // namespace beast_test
