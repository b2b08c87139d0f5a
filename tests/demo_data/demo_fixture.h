// Demo sets shared by the tests of one program: one packed and one plain,
// each generated once, and a way to run the game in a folder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "core/game_state.h"
#include "core/scene_id.h"
#include "platform/harness/harness.h"
#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/demo_set.h"
#include "tools/replay/replay_session.h"

// A generated set in a temporary folder, removed at process exit.
class DemoFolder {
 public:
  explicit DemoFolder(bool plain) {
    DemoSetOptions options;
    options.plain = plain;
    result_ = GenerateDemoSet(dir_.path(), options);
  }
  const std::string& path() const { return dir_.path(); }
  const DemoSetResult& result() const { return result_; }

 private:
  kit_harness::TempDir dir_;
  DemoSetResult result_;
};

// The generator's file list, taken once (with the kit stopped: taking it
// runs the game's sound loaders).
inline const std::vector<std::string>& DemoFileList() {
  static const std::vector<std::string> files = CollectDemoFiles();
  return files;
}

inline const DemoFolder& PackedDemo() {
  static const DemoFolder folder(false);
  return folder;
}
inline const DemoFolder& PlainDemo() {
  static const DemoFolder folder(true);
  return folder;
}

// The working directory changed for the object's life.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) != nullptr) old_ = cwd;
    ok_ = chdir(folder.c_str()) == 0;
  }
  ~InFolder() {
    if (!old_.empty() && chdir(old_.c_str()) != 0) std::perror("chdir");
  }
  bool ok() const { return ok_; }

 private:
  std::string old_;
  bool ok_ = false;
};

// Runs the whole game in the folder until Esc on frame `escFrame`.
inline ReplayResult RunGameIn(const std::string& folder, int escFrame, std::vector<int> captures = {},
                              const std::string& captureDir = ".") {
  InFolder in(folder);
  EXPECT_TRUE(in.ok()) << folder;
  ReplayOptions options;
  options.input.Set(escFrame, kit_harness::InputScript::kToEnd, {.keys = {1}});
  options.captureFrames = std::move(captures);
  options.captureDir = captureDir;
  const ReplayResult result = RunReplay(options);
  kit_harness::ClearTrace();
  return result;
}
