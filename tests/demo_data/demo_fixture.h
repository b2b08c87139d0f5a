// Demo sets shared by the tests of one program: one packed and one plain,
// each made once per process, and a way to run the game in a folder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "core/scene_id.h"
#include "platform/harness/harness.h"
#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/demo_saves.h"
#include "tools/demo_data/demo_set.h"
#include "tools/replay/replay_session.h"

// A demo set in a temporary folder of its own, removed with the object.
// Under ctest the sets come ready-made: one fixture writes them once per
// build folder (a generation takes up to minutes under the sanitizers, and
// test processes are many). Each folder takes a copy, as tests move files
// about in theirs and run side by side. Run by hand without the ready-made
// sets, or asked to, it generates its own.
class DemoFolder {
 public:
  enum class Source { kReadyMade, kGenerate };

  explicit DemoFolder(bool plain, Source source = Source::kReadyMade) {
    const std::filesystem::path ready = plain ? MC_DEMO_PLAIN_DIR : MC_DEMO_PACKED_DIR;
    std::error_code ec;
    if (source == Source::kReadyMade && std::filesystem::is_directory(ready, ec)) {
      CopyReadyMade(ready);
      return;
    }
    DemoSetOptions options;
    options.plain = plain;
    result_ = GenerateDemoSet(dir_.path(), options);
  }
  const std::string& path() const { return dir_.path(); }
  // A copied set's result holds whether the copy worked and the archives
  // found in it (its file count stays 0: only the generator counts those).
  const DemoSetResult& result() const { return result_; }

 private:
  void CopyReadyMade(const std::filesystem::path& ready) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::copy(ready, dir_.path(), fs::copy_options::recursive, ec);
    if (ec) {
      result_.error = "copying " + ready.string() + ": " + ec.message();
      return;
    }
    for (const char* top : {"data", "res", "patch1", "patch2"}) {
      const fs::path archive = fs::path(dir_.path()) / (std::string(top) + ".qrv");
      if (fs::is_regular_file(archive, ec)) result_.archives.push_back(archive.string());
    }
    result_.ok = true;
  }

  kit_harness::TempDir dir_;
  DemoSetResult result_;
};

// The generator's file list, taken once (with the kit stopped: taking it
// runs the game's sound loaders).
inline const std::vector<std::string>& DemoFileList() {
  static const std::vector<std::string> files = CollectDemoFiles();
  return files;
}

// The sets every test of the process may share, for the tests that write
// nothing into them. A test that writes a slot or the settings takes a
// DemoFolder of its own: a new game starts from the first slot, which a
// slot left by an earlier test would load instead.
inline void ExpectNoSlotsLeftIn(const DemoFolder& shared) {
  std::error_code ec;
  const std::filesystem::path save = std::filesystem::path(shared.path()) / "save";
  if (shared.result().ok && std::filesystem::is_directory(save, ec)) {
    EXPECT_TRUE(std::filesystem::is_empty(save, ec)) << "a test before this one left a slot in the shared set " << save;
  }
}
inline const DemoFolder& PackedDemo() {
  static const DemoFolder folder(false);
  ExpectNoSlotsLeftIn(folder);
  return folder;
}
inline const DemoFolder& PlainDemo() {
  static const DemoFolder folder(true);
  ExpectNoSlotsLeftIn(folder);
  return folder;
}

// The prepared slots copied into the set's save/, as
// scripts/run.sh --demo-saves leaves a set whose slots are unused. Only into
// a set of the test's own: a new game in the process's shared sets starts
// from the first slot, which must stay unused.
inline void InstallDemoSaves(DemoFolder& demo) {
  namespace fs = std::filesystem;
  const fs::path root = demo.path();
  for (const DemoSave& save : DemoSaves())
    fs::copy_file(root / kDemoSavesFolder / save.name, root / "save" / save.name, fs::copy_options::overwrite_existing);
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

// The presses from start-up into a loaded slot's field: Decide (button 1)
// held for the first four frames, then pressed every 40 frames up to
// `lastPress`, through the logo, the title, the slot, its load and area
// select.
inline void DecideThroughTheMenus(kit_harness::InputScript& input, int lastPress) {
  input.Set(0, 3, {.padMask = kPadButton1, .keys = {}});
  for (int frame = 40; frame <= lastPress; frame += 40) input.Set(frame, frame, {.padMask = kPadButton1, .keys = {}});
}

// The presses from start-up into stage 1-1 with the prepared slots
// installed: decide through the logo, the title, the first slot and its
// load; on the area select (the slot stands in area 2) left to area 1 and
// decide. Returns the frame the field starts on.
inline int IntoTheFirstStageFromTheFirstSlot(kit_harness::InputScript& input) {
  constexpr int kLastMenuDecide = 200;
  constexpr int kAreaLeft = 220;
  constexpr int kAreaDecide = 280;
  constexpr int kFieldStart = 306;
  DecideThroughTheMenus(input, kLastMenuDecide);
  input.Set(kAreaLeft, kAreaLeft, {.padMask = kPadLeft, .keys = {}});
  input.Set(kAreaDecide, kAreaDecide, {.padMask = kPadButton1, .keys = {}});
  return kFieldStart;
}

// Stage 1-1 walked as a new player walks it, from the field's first frame
// `start`: right held, and the jump (button 2) held for 16 frames of every
// `period`, on no timing of the stage's, for 900 frames: long enough for
// any period to bring her to the right wall, where she stands in the exit
// door at x 3145. Then 60 frames of right alone, so she has landed there.
// Returns the frame after the walk.
constexpr int kRhythmJumpHeld = 16;
constexpr int kRhythmWalkFrames = 900;
constexpr int kLandAtTheWall = 60;
constexpr float kAtTheRightWall = 3145.0f;
inline int RhythmWalkToTheRightWall(kit_harness::InputScript& input, int start, int period) {
  for (int frame = 0; frame < kRhythmWalkFrames; ++frame) {
    const bool jump = frame % period < kRhythmJumpHeld;
    input.Set(start + frame, start + frame, {.padMask = kPadRight | (jump ? kPadButton2 : 0), .keys = {}});
  }
  const int land = start + kRhythmWalkFrames;
  input.Set(land, land + kLandAtTheWall - 1, {.padMask = kPadRight, .keys = {}});
  return land + kLandAtTheWall;
}

// From the right wall at frame `from`, left to the middle of the gallery
// ladder's column (5 px a frame over the flat floor there), then up held
// while she climbs the ladder (3 px a frame) into the talk area over its
// top, 80 frames, and let go as the area's event starts, so no up is held
// into the scene it asks for. Returns the frame after the climb.
constexpr int kClimbIntoTheArea = 80;
inline int BackToTheLadderAndUp(kit_harness::InputScript& input, int from, int column) {
  const int back = static_cast<int>((kAtTheRightWall - (column * 40.0f + 20.0f)) / 5.0f);
  input.Set(from, from + back - 1, {.padMask = kPadLeft, .keys = {}});
  input.Set(from + back, from + back + kClimbIntoTheArea - 1, {.padMask = kPadUp, .keys = {}});
  return from + back + kClimbIntoTheArea;
}

// The first frame (counted by flips in the trace) that draws a picture
// whose path starts with `path`; -1 when none does.
inline int FirstFrameDrawing(const char* path) {
  int frame = 0;
  for (const KitTraceEvent& e : kit_harness::Trace()) {
    if (e.op == "KitFlipScreen") ++frame;
    if (e.op.rfind("KitDrawImage", 0) == 0 && e.text.rfind(path, 0) == 0) return frame;
  }
  return -1;
}

// The first frame, from `from` up to the run's frame limit, that draws a
// picture whose path starts with `path` in a probe run of `options` (traced
// from `from` on, nothing drawn, no captures); -1 when none does. The trace
// is cleared after.
inline int FirstFrameDrawingFrom(ReplayOptions options, int from, const char* path) {
  options.trace = true;
  options.drawing = false;
  options.watchFrom = from;
  options.watchTo = -1;
  options.captureFrames.clear();
  RunReplay(options);
  const int frame = FirstFrameDrawing(path);
  kit_harness::ClearTrace();
  return frame < 0 ? -1 : from + frame;
}

// The frame on which a new game's field first draws the player, after the
// menus and the prologue are decided through (-1 when it never does); the
// trace is cleared after.
inline int FieldStartAfterThePrologue() {
  ReplayOptions probe;
  probe.frameLimit = 1400;
  probe.drawing = false;
  DecideThroughTheMenus(probe.input, 1299);
  RunReplay(probe);
  const int start = FirstFrameDrawing("res/gsx/player/");
  kit_harness::ClearTrace();
  return start;
}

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
