// The field test fixture: a headless kit on the virtual clock with a seed, a
// fresh game state, an entered temporary game folder, a stage written under
// the name the field loads it by, and the field scene built as the factory
// builds it, run frame by frame.
//
//   FieldFixture f;                     // kit, game state (character 1, area 1, stage 1)
//   StageSpec stage;                    // tools/stage_writer
//   stage.Fill(0, 42, 79, 44, 10);
//   f.WriteStage(stage);
//   SceneField& field = f.StartField(); // constructed and loaded
//   f.RunFrames(3, [&](int frame, SceneField& s) { ... });  // before each Update
//   f.PlayedSoundEffects();             // SoundEffect numbers played, in order
//
// One frame: the pad mask from the harness input script into
// GameState::inputMask, mapped to the action flags; the callback;
// SceneField::Update; the frame's effect list; the flip. A scene request
// (GameState::nextSceneId) is recorded in sceneRequests and undone, so the
// field keeps running. The trace and captures are the harness's
// (kit_harness::Trace, kit_harness::CaptureBackBufferPng).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/game_folder.h"
#include "app/nemesis.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "field/scene_field.h"
#include "platform/harness/harness.h"
#include "tools/stage_writer/stage_writer.h"

// Where a stage is: the character whose stage files it is among, the area
// and the stage number.
struct StagePlace {
  uint8_t character = 1;
  uint8_t area = 1;
  uint8_t stage = 1;
};

class FieldFixture {
 public:
  // options.seed seeds KitRandom; its input script feeds the pad.
  explicit FieldFixture(const kit_harness::HarnessOptions& options = {});
  ~FieldFixture();
  FieldFixture(const FieldFixture&) = delete;
  FieldFixture& operator=(const FieldFixture&) = delete;

  bool kitOk() const { return kit_.ok(); }
  GameState& game() { return Game(); }
  const GameFolder& folder() const { return folder_; }

  // Writes the stage under the file name of the game state's character,
  // tower mode, area and stage (nothing for a character without stage
  // files). Returns the name.
  std::string WriteStage(const StageSpec& stage);
  void WriteStageBytes(const std::vector<uint8_t>& bytes);

  // Builds the field with its frame, as the factory does (the constructor
  // loads the stage). The previous field, if any, is destroyed first.
  SceneField& StartField();
  // Moves the game state to the place, writes the stage there and starts
  // the field.
  SceneField& StartStage(const StagePlace& place, const StageSpec& stage = {});
  // Destroys the field as a scene switch does (the kit keeps running).
  void EndField();
  SceneField& field() { return *field_; }
  Nemesis& frame() { return frame_; }

  // Runs n frames; returns the number run.
  using FrameCallback = std::function<void(int frame, SceneField& field)>;
  int RunFrames(int n, const FrameCallback& each = {});

  // Every sound effect played since the kit started (SoundEffect numbers),
  // and the voices of a table: the fixture gives each entry a handle of its
  // own that the trace names.
  std::vector<int> PlayedSoundEffects() const;
  std::vector<int> PlayedVoices(VoiceTableKind kind) const;

  std::vector<int> sceneRequests;

  // The fixture fails a test that ends with queued random draws
  // (KitTestQueueRandom) untaken. A test that checks a draw is not taken
  // drops the rest once it has checked; returns how many were left.
  size_t DropQueuedRandom();

  // The steps the last frame ran, in order (see FieldFrameStep).
  std::vector<FieldFrameStep> LastFrameSteps() const;
  // The kit trace without what the last frame drew around the objects: the
  // screen clear and backdrop movies, the backdrop, the mist, the HUD, the
  // overlay window and the fade-in, and the player. For tests of what the
  // objects themselves draw.
  std::vector<KitTraceEvent> ObjectTrace() const;

 private:
  struct StepMark {
    FieldFrameStep step;
    std::size_t traceIndex;
  };
  std::vector<StepMark> marks_;
  std::size_t updateEnd_ = 0;

  GameFolder folder_;
  kit_harness::HeadlessKit kit_;
  Nemesis frame_;
  std::unique_ptr<SceneField> field_;
};
