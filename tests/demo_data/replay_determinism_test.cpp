// The whole program is a function of its seed and its input: the opening of
// the stage walk's new game (the logo, the title's new game and the
// prologue's first lines) run twice gives the same kit trace and the same
// game state, and other input gives others. Drawing is off: the trace holds
// every draw with its arguments whether it reaches the screen or not. Each
// run is a child process forked from the same point, in a fresh copy of the
// demo set: the kit numbers its handles on from the last run in a process,
// and a run leaves its settings and saves in its folder.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "demo_data/demo_fixture.h"

namespace {

constexpr int kFrames = 300;

// FNV-1a over the bytes given.
class Digest {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 0x100000001B3ull;
  }
  template <typename T>
  void Value(const T& v) {
    static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T>);
    Bytes(&v, sizeof v);
  }
  void Text(const std::string& s) {
    Value(s.size());
    Bytes(s.data(), s.size());
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xCBF29CE484222325ull;
};

struct RunDigest {
  uint64_t trace;
  uint64_t state;
  size_t events;
  int frames;
};

uint64_t TraceDigest() {
  Digest d;
  for (const KitTraceEvent& e : kit_harness::Trace()) {
    d.Text(e.op);
    d.Value(e.args.size());
    for (double a : e.args) d.Value(a);
    d.Text(e.text);
    for (int v : {e.blendMode, e.blendParam, e.red, e.green, e.blue}) d.Value(v);
  }
  return d.value();
}

// The members the opening moves: the scene, the menus, the progress a new
// game sets up, the clock, the camera, the stage loaded and the settings.
// Not the slot file image: a new game writes its slot with the date.
uint64_t StateDigest(const GameState& g) {
  Digest d;
  for (int32_t v : {g.currentSceneId, g.nextSceneId, g.menuCursor, g.sceneFirstFrameDone, g.clockFrames, g.comboCount,
                    g.money, g.maxCombo, g.inputMask})
    d.Value(v);
  for (int16_t v : {g.clockHours, g.clockMinutes, g.clockSeconds, g.shakeFrames, g.ghostMeter}) d.Value(v);
  for (uint8_t v : {g.character, g.areaId, g.stageId, g.roomId, g.entryDoor, g.hp, g.maxHp, g.mp, g.maxMp,
                    g.eventPending, g.retryCount, g.menuInputLatch, g.attackLatch, g.currentSaveSlot})
    d.Value(v);
  for (float v : {g.cameraX, g.cameraY, g.shakeX, g.shakeY, g.musicFade}) d.Value(v);
  d.Value(g.eventFlags);
  d.Value(g.itemCounts);
  d.Value(g.actionFlags);
  d.Value(g.stageGrid);
  d.Value(g.settingsImage);
  return d.value();
}

// Decide held for the logo and then every 40 frames, as the stage walk
// starts its new game; `pressEvery` 0 presses only the first.
RunDigest RunOpening(const std::string& folder, uint32_t seed, int pressEvery) {
  InFolder in(folder);
  EXPECT_TRUE(in.ok());
  ReplayOptions options;
  options.seed = seed;
  options.frameLimit = kFrames;
  options.drawing = false;
  options.input.Set(0, 3, {.padMask = kPadButton1, .keys = {}});
  if (pressEvery > 0)
    for (int frame = 40; frame < kFrames; frame += pressEvery)
      options.input.Set(frame, frame, {.padMask = kPadButton1, .keys = {}});
  const ReplayResult result = RunReplay(options);
  const RunDigest digest{TraceDigest(), StateDigest(Game()), kit_harness::Trace().size(), result.framesPresented};
  kit_harness::ClearTrace();
  return digest;
}

RunDigest RunOpeningApart(uint32_t seed, int pressEvery) {
  RunDigest digest{};
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "no pipe";
    return digest;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    bool written = false;
    {  // the copy of the set removed before the child ends
      const DemoFolder demo(false);
      const RunDigest d = demo.result().ok ? RunOpening(demo.path(), seed, pressEvery) : RunDigest{};
      written = write(fds[1], &d, sizeof d) == ssize_t(sizeof d);
    }
    _exit(written ? 0 : 1);
  }
  close(fds[1]);
  const bool read_all = child > 0 && read(fds[0], &digest, sizeof digest) == ssize_t(sizeof digest);
  close(fds[0]);
  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  EXPECT_TRUE(read_all && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run's process failed";
  return digest;
}

TEST(ReplayDeterminism, TheSameSeedAndInputGiveTheSameTraceAndState) {
  const RunDigest first = RunOpeningApart(5489, 40);
  const RunDigest again = RunOpeningApart(5489, 40);
  EXPECT_EQ(first.frames, kFrames);
  EXPECT_GT(first.events, size_t(kFrames)) << "a trace with less than an event a frame";
  EXPECT_EQ(again.frames, first.frames);
  EXPECT_EQ(again.events, first.events);
  EXPECT_EQ(again.trace, first.trace);
  EXPECT_EQ(again.state, first.state);

  // The digests see the run: the title left alone keeps another trace and
  // another state.
  const RunDigest idle = RunOpeningApart(5489, 0);
  EXPECT_NE(idle.trace, first.trace);
  EXPECT_NE(idle.state, first.state);
}

}  // namespace
