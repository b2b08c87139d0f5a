/*
 * Runs a field scene on a headless kit and answers questions about it from the kit trace. Sounds
 * get made-up handles, so a played handle less the base of its table is the entry number. While a
 * frame updates, a probe in the field notes where in the trace each step begins, and those marks
 * later separate the objects' draws from everything around them. The stage must be written before
 * the field is started, and the field started before frames are run. Marks cover only the last
 * frame, whereas the trace goes on growing until it is cleared.
 */
#include "common/field_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/effect_list.h"
#include "core/input_mapping.h"
#include "core/scene_id.h"
#include "platform/kit_files.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "platform/kit_test_control.h"

namespace {

// Handle numbers the kit never gives out, one per sound-table entry.
constexpr KitHandle kSoundHandleBase = 0x40000000;
constexpr KitHandle kVoiceHandleBase = 0x41000000;
// Room for 4096 voices in each table; a longer table would run into the handles of the next kind,
// and its voices would be reported as that kind's.
constexpr KitHandle kVoiceTableStride = 0x1000;

KitHandle VoiceHandleBase(VoiceTableKind kind) {
  return kVoiceHandleBase + static_cast<int>(kind) * kVoiceTableStride;
}

}  // namespace

FieldFixture::FieldFixture(const kit_harness::HarnessOptions& options) : kit_(options) {
  if (!kit_.ok()) throw std::runtime_error("the headless kit did not start");
  // Comes before the assignments below, which it would otherwise wipe out.
  ResetGame();
  GameState& game = Game();
  game.character = 1;
  game.areaId = 1;
  game.stageId = 1;
  game.currentSceneId = ToInt(SceneId::Field);
  // Equal to the current scene, meaning no request is pending; RunFrames takes any difference for
  // a request.
  game.nextSceneId = ToInt(SceneId::Field);
  for (int i = 0; i < kSoundEffectCount; ++i) game.soundEffects[i] = kSoundHandleBase + i;
  for (int i = 0; i < kHeroineVoiceCount; ++i) game.heroineVoices[i] = VoiceHandleBase(VoiceTableKind::Heroine) + i;
  for (int i = 0; i < kSecondVoiceCount; ++i) game.secondVoices[i] = VoiceHandleBase(VoiceTableKind::Second) + i;
  for (int i = 0; i < kThirdVoiceCount; ++i) game.thirdVoices[i] = VoiceHandleBase(VoiceTableKind::Third) + i;
  for (int i = 0; i < kBossVoiceCount; ++i) game.bossVoices[i] = VoiceHandleBase(VoiceTableKind::Boss) + i;
}

FieldFixture::~FieldFixture() {
  // A draw queued and never taken means the code under test drew fewer
  // random numbers than the test expects, or the test queued more than it
  // needs: either way its outcome does not rest on the draws it names.
  const size_t left = KitTestQueuedRandomLeft();
  // ADD_FAILURE records the failure without leaving the destructor, so the cleanup below still
  // runs.
  if (left != 0)
    ADD_FAILURE() << left << " queued random draw(s) left unused at the end of the test; a test that "
                  << "means to leave draws untaken says so with DropQueuedRandom()";
  // The field was built on frame_, so it goes before the frame's effects are cleared and the game
  // state is reset.
  field_.reset();
  frame_.effects.clear();
  // A fresh state for the next test; the made-up sound handles go with it.
  ResetGame();
}

size_t FieldFixture::DropQueuedRandom() {
  // Counted first, because the loop empties the queue by drawing from it.
  const size_t left = KitTestQueuedRandomLeft();
  while (KitTestQueuedRandomLeft() > 0) KitRandom(0);
  return left;
}

std::string FieldFixture::WriteStage(const StageSpec& stage) {
  const GameState& game = Game();
  // The name comes from the game state as it is now, so character, tower mode, area and stage must
  // be set before the call.
  const auto name = StageFileName(game.character, game.towerMode != 0, game.areaId, game.stageId);
  if (!name) return {};
  folder_.Write(*name, StageFileBytes(stage));
  return *name;
}

void FieldFixture::WriteStageBytes(const std::vector<uint8_t>& bytes) {
  const GameState& game = Game();
  const auto name = StageFileName(game.character, game.towerMode != 0, game.areaId, game.stageId);
  if (name) folder_.Write(*name, bytes);
}

SceneField& FieldFixture::StartField() {
  // Destroys the old field before the new one is built; assignment alone would construct the new
  // field while the old one was still alive.
  field_.reset();
  field_ = std::make_unique<SceneField>(&frame_);
  field_->frameProbe = [this](FieldFrameStep step) {
    // The trace size at this moment is the index of the first event the step will record.
    marks_.push_back({step, kit_harness::Trace().size()});
  };
  return *field_;
}

SceneField& FieldFixture::StartStage(const StagePlace& place, const StageSpec& stage) {
  GameState& game = Game();
  game.character = place.character;
  game.areaId = place.area;
  game.stageId = place.stage;
  // Must follow the three assignments, since the file name is made from them. Tower mode is left
  // as it was.
  WriteStage(stage);
  return StartField();
}

// Until StartField is called again, field() and RunFrames must not be used: both dereference
// field_.
void FieldFixture::EndField() { field_.reset(); }

int FieldFixture::RunFrames(int n, const FrameCallback& each) {
  GameState& game = Game();
  int done = 0;
  for (; done < n; ++done) {
    // A nonzero result ends the run early, and the returned count is then below n.
    if (KitPumpMessages() != 0) break;
    game.inputMask = KitGetPadState(KitInputType::KeyboardAndPad1);
    MapButtonsToActions(game.inputMask);
    // The number passed is the kit's flip count, not the loop index, so it does not start again at
    // 0 with each call. The buttons are already mapped, so changing inputMask here does not change
    // the action flags.
    if (each) each(KitTestFlipCount(), *field_);
    marks_.clear();
    field_->Update();
    // Closes the last step of the frame; what the effect list and the flip record after this
    // belongs to no step.
    updateEnd_ = kit_harness::Trace().size();
    RunEffectList(frame_.effects);
    KitFlipScreen();
    if (game.nextSceneId != game.currentSceneId) {
      sceneRequests.push_back(game.nextSceneId);
      // Undone at once, or the same request would be recorded again on every later frame.
      game.nextSceneId = game.currentSceneId;
    }
  }
  return done;
}

std::vector<FieldFrameStep> FieldFixture::LastFrameSteps() const {
  std::vector<FieldFrameStep> steps;
  for (const StepMark& mark : marks_) steps.push_back(mark.step);
  return steps;
}

// Flags the trace events of the steps that are not objects and returns the rest. Events from
// earlier frames or from after the update lie in no marked step and are kept, so clear the trace
// before the frame, as BlockTest::Frame does.
std::vector<KitTraceEvent> FieldFixture::ObjectTrace() const {
  const auto& trace = kit_harness::Trace();
  std::vector<bool> dressing(trace.size(), false);
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    const FieldFrameStep step = marks_[i].step;
    if (step != FieldFrameStep::Clear && step != FieldFrameStep::Backdrop &&
        step != FieldFrameStep::Mist && step != FieldFrameStep::Hud &&
        step != FieldFrameStep::FadeIn && step != FieldFrameStep::ForegroundMovie &&
        step != FieldFrameStep::PlayerDrawAndPhysics && step != FieldFrameStep::OverlayWindow)
      continue;
    // A step lasts until the next mark: with Clear at 10 and the next step at 14, events 10 to 13
    // are dropped. The last step ends at updateEnd_.
    const std::size_t end = i + 1 < marks_.size() ? marks_[i + 1].traceIndex : updateEnd_;
    // The second bound guards against a trace that was cleared after the frame and is now shorter
    // than the marks say.
    for (std::size_t k = marks_[i].traceIndex; k < end && k < trace.size(); ++k) dressing[k] = true;
  }
  std::vector<KitTraceEvent> kept;
  for (std::size_t k = 0; k < trace.size(); ++k)
    if (!dressing[k]) kept.push_back(trace[k]);
  return kept;
}

std::vector<int> FieldFixture::PlayedSoundEffects() const {
  std::vector<int> played;
  for (const KitTraceEvent& event : kit_harness::Trace()) {
    if (event.op != "KitPlaySound" || event.args.empty()) continue;
    const auto handle = static_cast<KitHandle>(event.args[0]);
    // Handles outside the table, such as voices, are passed over. Clearing the trace also forgets
    // the sounds played before it.
    if (handle >= kSoundHandleBase && handle < kSoundHandleBase + kSoundEffectCount)
      played.push_back(handle - kSoundHandleBase);
  }
  return played;
}

std::vector<int> FieldFixture::PlayedVoices(VoiceTableKind kind) const {
  std::vector<int> played;
  const KitHandle base = VoiceHandleBase(kind);
  for (const KitTraceEvent& event : kit_harness::Trace()) {
    if (event.op != "KitPlaySound" || event.args.empty()) continue;
    const auto handle = static_cast<KitHandle>(event.args[0]);
    // Tests against the full stride, not the size of the table, so one range check serves every
    // kind.
    if (handle >= base && handle < base + kVoiceTableStride) played.push_back(handle - base);
  }
  return played;
}
