// The headless kit reading the packed demo set through the archive layer,
// as the game does: for tests that run the game's loaders on the set.
#pragma once
#include <memory>

#include "archive/stream_table.h"
#include "core/game_state.h"
#include "app/run_game.h"
#include "demo_data/demo_fixture.h"
#include "platform/audio/audio_test_hooks.h"
#include "platform/kit.h"

// Under a started kit: read through the set's archives with the game's key,
// and mix sound only when a test asks.
inline void UsePackedDemoSet() {
  SetArchiveRouting(1);
  SetArchiveExtension("qrv");
  char key[64];
  BuildArchiveKeyString(key);
  SetArchiveKeyString(key);
  KitAudioTestSetManualMix(true);
}

class ArchiveKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PackedDemo().result().ok) << PackedDemo().result().error;
    DemoFileList();
    ResetGame();
    in_ = std::make_unique<InFolder>(PackedDemo().path());
    ASSERT_TRUE(in_->ok());
    KitSetFileLayer(GetArchiveFileLayer());
    kit_ = std::make_unique<kit_harness::HeadlessKit>(options_);
    ASSERT_TRUE(kit_->ok());
    UsePackedDemoSet();
  }
  void TearDown() override {
    kit_.reset();
    KitSetFileLayer(nullptr);
    in_.reset();
    ResetGame();
  }
  // What the kit starts with; a test sets it in its constructor.
  kit_harness::HarnessOptions options_;
  static bool Live(KitHandle h) {
    int w, hh;
    return h > 0 && KitGetImageSize(h, &w, &hh) == 0;
  }

 private:
  std::unique_ptr<InFolder> in_;
  std::unique_ptr<kit_harness::HeadlessKit> kit_;
};

