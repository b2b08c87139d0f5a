// The headless test harness: runs the kit without a display or sound card,
// on a virtual clock, with scripted input, and records what the kit was
// asked to do. Used by the tests and by the replay tool; the game never
// links it.
//
// Typical use:
//   kit_harness::HarnessOptions options;
//   options.input.Set(0, 9, {kPadButton1, {}, false});  // pad, keys, close
//   kit_harness::HeadlessKit kit(options);       // KitInit, trace on
//   ASSERT_TRUE(kit.ok());
//   kit_harness::RunFrames(10, [](int frame) { ... draw ... });
//   EXPECT_EQ(kit_harness::CountTrace("KitDrawImage"), 10);
//   kit_harness::CaptureBackBufferPng("out.png");
//
// Input files (InputScript::Parse / InputScript::Load): one line per range
// of frames holding pad bits, keys or a window close; the full description
// is InputScript::FormatHelp() (what `replay --help` prints).
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/kit_trace.h"

namespace kit_harness {

// What is held on one frame.
struct FrameInput {
  int padMask = 0;        // KitPadBit mask
  std::vector<int> keys;  // classic scan codes
  bool closeWindow = false;
};

class InputScript {
 public:
  static constexpr int kToEnd = std::numeric_limits<int>::max();
  // Frames first..last inclusive hold input (replacing earlier ranges).
  void Set(int first, int last, const FrameInput& input);
  FrameInput At(int frame) const;
  // The last frame a range names (kToEnd for an open range), -1 when empty.
  int LastFrame() const;
  bool empty() const { return ranges_.empty(); }

  // The text format above. On failure returns false and sets *error to
  // "line N: what".
  static bool Parse(const std::string& text, InputScript* out, std::string* error);
  static bool Load(const std::string& path, InputScript* out, std::string* error);
  // The text format, described for a reader of `replay --help`.
  static const char* FormatHelp();

 private:
  struct Range {
    int first;
    int last;
    FrameInput input;
  };
  std::vector<Range> ranges_;
};

struct HarnessOptions {
  uint32_t seed = 5489;       // KitRandom's seed at KitInit
  bool virtualClock = true;   // false: the real clock and real waits
  bool instanceLock = false;  // true: KitInit takes the single-instance lock
  bool audioDevice = false;   // true: the dummy audio device runs its thread
  bool pads = false;          // true: the pad subsystem starts (virtual pads)
  // A made-up GPU with this OpenGL renderer string, and the renderer
  // setting (see KitTestConfig): the kit's own drawing when both are empty.
  std::string fakeGlRenderer;
  std::string rendererSetting;
  int64_t moviePixelBudget = 0;  // see KitTestConfig
  // Routes whose set-up fails: the GPU's, its back buffer refused, and the
  // kit's own drawing's; each runs its real set-up asked for a back buffer
  // of a size SDL refuses.
  bool gpuSetUpFails = false;
  bool ownDrawingSetUpFails = false;
  InputScript input;
  // Frames whose back buffer is written as <captureDir>/frame_NNNNN.png after
  // their flip (captureDir must exist).
  std::vector<int> captureFrames;
  std::string captureDir = ".";
};

// Configures the kit headless, turns the trace on (cleared) and runs
// KitInit. False when KitInit fails (the configuration is then reset).
bool StartHeadless(const HarnessOptions& options = {});
// KitEnd, then the test configuration and the trace are reset.
void Stop();

// StartHeadless in the constructor, Stop in the destructor.
class HeadlessKit {
 public:
  explicit HeadlessKit(const HarnessOptions& options = {}) : ok_(StartHeadless(options)) {}
  ~HeadlessKit() { Stop(); }
  HeadlessKit(const HeadlessKit&) = delete;
  HeadlessKit& operator=(const HeadlessKit&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

// Up to n frames: KitPumpMessages (stops when it reports -1), frame(index),
// KitFlipScreen. The index is the flip count before the frame. Returns the
// number of frames run.
int RunFrames(int n, const std::function<void(int frame)>& frame);

// Flips so far and the kit clock in milliseconds.
int FrameCount();
uint64_t ClockMs();

// The back buffer (1024x768): one pixel as 0xAARRGGBB, all pixels row by
// row, or a PNG file. False / 0 when the kit is not running.
uint32_t ReadBackBufferPixel(int x, int y);
bool ReadBackBuffer(std::vector<uint32_t>* pixels);
bool CaptureBackBufferPng(const std::string& path);
// Any ARGB picture to a PNG file.
bool WritePng(const std::string& path, const uint32_t* argb, int width, int height);

// The trace of kit calls since the start (or the last ClearTrace).
const std::vector<KitTraceEvent>& Trace();
void ClearTrace();
std::vector<KitTraceEvent> TraceOf(const std::string& op);
int CountTrace(const std::string& op);

// The number of live kit handles (pictures, sounds, files, ...): a test
// compares it before and after to find a handle nobody released.
int LiveHandleCount();

// Where movies look for the video-decoder module: at `path` only, or (with
// an empty path) in the usual places. The module found so far is
// forgotten, so the next movie looks anew; a test that points it at a
// missing file puts it back with UseMovieModuleAt("") when done.
void UseMovieModuleAt(const std::string& path);

// A fresh folder under $TMPDIR or /tmp, removed with all its contents when
// the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace kit_harness
