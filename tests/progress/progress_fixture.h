// A fresh game state in a throw-away game folder, with the kit running
// headless on its virtual clock (so the writers' 500 ms waits cost nothing
// and can be measured).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/entered_folder.h"
#include "core/game_state.h"
#include "platform/harness/harness.h"

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    kit_harness::HarnessOptions options;
    options.virtualClock = true;
    kit_ = std::make_unique<kit_harness::HeadlessKit>(options);
    ASSERT_TRUE(kit_->ok());
  }

  void TearDown() override {
    kit_.reset();
    ResetGame();
  }

  // The bytes of a file of the game folder; empty when it is missing.
  std::vector<uint8_t> ReadFile(const std::string& relative) const {
    std::ifstream in(folder_.File(relative), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }

  void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(folder_.File(relative), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  bool Exists(const std::string& relative) const { return access(folder_.File(relative).c_str(), F_OK) == 0; }

  GameState& game = Game();

 private:
  EnteredFolder folder_;  // the current directory while the test runs
  std::unique_ptr<kit_harness::HeadlessKit> kit_;
};
