// Shared by the area boss tests: an unloaded field on the headless kit, in
// a temporary folder entered for the test, that records every shot asked
// of it with all its arguments, fake sheet and sound handles the trace
// names, and a few frame helpers.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/entered_folder.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "field/scene_field.h"
#include "player/shots/bullet_kind.h"
#include "platform/harness/harness.h"
#include "platform/kit_test_control.h"
#include "shot_call.h"

namespace boss_test {

constexpr KitHandle kSheet96 = 0x71000096;
constexpr KitHandle kSheet97 = 0x71000097;
constexpr KitHandle kAuraSheet = 0x71000024;
constexpr KitHandle kSoundBase = 0x40000000;

class RecordingField : public SceneField {
 public:
  RecordingField() : SceneField(nullptr, Unloaded{}) {}
  void SpawnBullet(BulletKind kind, float x, float y, float angle, float speed, uint8_t side, float factor,
                   uint8_t param, float variant, float turnRate) override {
    shots.push_back({ToInt(kind), x, y, angle, speed, side, factor, param, variant, turnRate});
  }
  std::vector<ShotCall> shots;
};

class BossTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    ASSERT_TRUE(kit_.ok());
    KitTestSetDrawing(false);
    GameState& game = Game();
    game.character = 1;
    game.areaId = 2;
    game.cameraX = game.cameraY = 0.0f;
    game.enemySprites[96] = kSheet96;
    game.enemySprites[97] = kSheet97;
    game.playerSprites[24] = kAuraSheet;
    for (int i = 0; i < kSoundEffectCount; ++i) game.soundEffects[i] = kSoundBase + i;
    field_ = std::make_unique<RecordingField>();
    field_->player.x = 400.0f;
    field_->player.y = 300.0f;
    field_->player.invincibleTimer = 30000;  // no touch costs anything
  }
  void TearDown() override {
    EXPECT_EQ(KitTestQueuedRandomLeft(), 0u) << "queued draws left";
    field_.reset();
    ResetGame();
  }

  RecordingField& field() { return *field_; }
  Player& player() { return field_->player; }

  Enemy& Boss(EnemyType type, uint8_t level, float x, float y, uint8_t facing = 0) {
    field_->SpawnEnemy(level, type, x, y, facing, EnemySpawnBytes{});
    return *field_->enemies.back();
  }
  // n frames of the boss (the trace cleared before each).
  void Frames(Enemy& boss, int n) {
    for (int i = 0; i < n; ++i) {
      kit_harness::ClearTrace();
      boss.Update(*field_);
    }
  }
  // Frames until the predicate holds after one; max + 1 when it never does.
  template <class Pred>
  int FramesUntil(Enemy& boss, Pred pred, int max = 2000) {
    for (int frame = 1; frame <= max; ++frame) {
      Frames(boss, 1);
      if (pred()) return frame;
    }
    return max + 1;
  }
  // The sound effects the last frame played.
  static std::vector<SoundEffect> Sounds() {
    std::vector<SoundEffect> played;
    for (const KitTraceEvent& t : kit_harness::TraceOf("KitPlaySound")) {
      const auto handle = static_cast<KitHandle>(t.args[0]);
      if (handle >= kSoundBase && handle < kSoundBase + kSoundEffectCount) {
        played.push_back(static_cast<SoundEffect>(handle - kSoundBase));
      }
    }
    return played;
  }
  // The last frame's cell draws of a sheet: (x, y, srcX, srcY, w, h, mirror).
  static std::vector<std::vector<double>> CellsOf(KitHandle sheet) {
    std::vector<std::vector<double>> cells;
    for (const KitTraceEvent& t : kit_harness::TraceOf("KitDrawImageRect")) {
      if (t.args[6] == double(sheet)) cells.push_back({t.args[0], t.args[1], t.args[2], t.args[3], t.args[4], t.args[5], t.args[8]});
    }
    return cells;
  }
  size_t CountExplosions(int16_t type) {
    size_t n = 0;
    for (Explosion* x : field_->explosions) n += x->type == type;
    return n;
  }

  // A boss's defeat saves the game: into a folder of the test's own, not
  // the one the test was started from.
  EnteredFolder folder_;
  kit_harness::HeadlessKit kit_;
  std::unique_ptr<RecordingField> field_;
};

}  // namespace boss_test
