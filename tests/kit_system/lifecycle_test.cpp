// KitInit and KitEnd, calls made after KitEnd, the virtual clock, the flip
// and the trace.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "platform/harness/harness.h"
#include "platform/kit_handles.h"
#include "platform/kit_internal.h"
#include "platform/kit_system.h"
#include "platform/kit_test_control.h"

// Leaving the inner block destroys the harness object and with it ends the kit, so every call
// below it runs with no window, renderer, back buffer or handle table entry to work on.
TEST(KitLifecycle, CallsAfterKitEndAreHarmless) {
  {
    kit_harness::HeadlessKit kit;
    ASSERT_TRUE(kit.ok());
    EXPECT_TRUE(KitIsRunning());
    EXPECT_TRUE(KitHasBackBuffer());
  }
  EXPECT_FALSE(KitIsRunning());
  EXPECT_EQ(KitRenderer(), nullptr);
  EXPECT_EQ(KitWindow(), nullptr);
  EXPECT_FALSE(KitHasBackBuffer());
  EXPECT_EQ(KitBackBuffer(), nullptr);
  EXPECT_EQ(KitEnd(), 0);  // a second end does nothing
  // The answers differ by kind of call. Drawing, pumping, waiting and deleting report -1, the pad
  // and key reads give 0 as if nothing were pressed, and the title and icon setters still return
  // 0.
  EXPECT_EQ(KitFlipScreen(), -1);
  EXPECT_EQ(KitClearScreen(), -1);
  EXPECT_EQ(KitSetDrawTarget(KitScreen::Back), -1);
  EXPECT_EQ(KitPumpMessages(), -1);
  EXPECT_EQ(KitGetPadState(KitInputType::KeyboardAndPad1), 0);
  EXPECT_EQ(KitCheckKey(1), 0);
  EXPECT_EQ(KitWaitMs(10), -1);
  EXPECT_EQ(KitDeleteHandle(0), -1);
  EXPECT_EQ(KitDeleteHandle(-1), -1);
  EXPECT_EQ(KitDeleteHandle(5), -1);
  EXPECT_EQ(KitSetWindowTitle("after"), 0);
  EXPECT_EQ(KitSetWindowIcon(101), 0);
  // Returns nothing to compare, so the check is just that the call comes back with the kit already
  // ended.
  KitDestroyAllHandles();
  EXPECT_EQ(kit_harness::ReadBackBufferPixel(0, 0), 0u);
  EXPECT_FALSE(kit_harness::CaptureBackBufferPng("never-written.png"));
}

// Each pass starts and ends the kit in full. State left over from one run would show as a failed
// start or a frame count other than 2 in the next.
TEST(KitLifecycle, RestartsInOneProcess) {
  for (int run = 0; run < 3; ++run) {
    kit_harness::HeadlessKit kit;
    ASSERT_TRUE(kit.ok()) << "run " << run;
    EXPECT_EQ(kit_harness::RunFrames(2, nullptr), 2);
  }
}

TEST(KitLifecycle, VirtualClockStepsExactlyOneSixtiethPerFlip) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  const uint64_t start = KitClockMs();
  kit_harness::RunFrames(3, nullptr);
  // A clock that cut each step to 16 ms would read 48 here, and one that rounded up to 17 would
  // read 51.
  EXPECT_EQ(KitClockMs() - start, 50u);  // 3 x 16.666.. = 50, fractions kept
  kit_harness::RunFrames(57, nullptr);
  // 3 + 57 = 60 flips, which at a sixtieth of a second each make exactly 1000 ms.
  EXPECT_EQ(KitClockMs() - start, 1000u);
  EXPECT_EQ(KitWaitMs(500), 0);
  KitSleep(1);
  KitTestAdvanceClock(9);
  // 1000 from the flips, 500 from KitWaitMs, 1 from KitSleep and 9 from the test control. Waits
  // move the virtual clock by their full length and not by real time.
  EXPECT_EQ(KitClockMs() - start, 1510u);
  EXPECT_EQ(KitGetTimeMs(), int(KitClockMs()));
  // The waits above move the clock but do not count as frames.
  EXPECT_EQ(kit_harness::FrameCount(), 60);
}

TEST(KitLifecycle, SeedFromTheOptions) {
  kit_harness::HarnessOptions options;
  options.seed = 5489;
  kit_harness::HeadlessKit kit(options);
  ASSERT_TRUE(kit.ok());
  // 82 is also the first draw after KitSeedRandom(5489) in the random tests, so the option must
  // reach the generator and start-up must not use up a draw after seeding.
  EXPECT_EQ(KitRandom(100), 82);
}

TEST(KitLifecycle, ClearScreenIsBlackWhateverTheBlendState) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  SDL_Renderer* r = KitRenderer();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_ADD);
  SDL_SetRenderDrawColor(r, 200, 100, 50, 128);
  SDL_Rect box{10, 10, 20, 20};
  // SDL applies the blend mode in force when the fill is made, so this replaces the additive mode
  // set above. The fill then stores 200, 100, 50 as they are, which is C8 64 32, and the alpha of
  // 128 does not weaken them.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(r, &box);
  EXPECT_EQ(kit_harness::ReadBackBufferPixel(15, 15) & 0xFFFFFF, 0xC86432u);
  // The worst state to clear from: black drawn additively would leave C86432 in place, and a clear
  // that used the current draw colour would give white.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_ADD);
  SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
  EXPECT_EQ(KitClearScreen(), 0);
  EXPECT_EQ(kit_harness::ReadBackBufferPixel(15, 15) & 0xFFFFFF, 0u);
  // The flip shows the back buffer and leaves it as the draw target.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 255, 0, 255);
  SDL_RenderFillRect(r, &box);
  EXPECT_EQ(KitFlipScreen(), 0);
  EXPECT_EQ(SDL_GetRenderTarget(r), KitBackBuffer());
  EXPECT_EQ(kit_harness::ReadBackBufferPixel(15, 15) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(KitSetDrawTarget(KitScreen::Back), 0);
  EXPECT_EQ(KitSetDrawTarget(KitScreen::Front), -1);
}

TEST(KitLifecycle, CapturesTheBackBufferAsPng) {
  kit_harness::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  kit_harness::HarnessOptions options;
  // Three frames are run but only number 1 is asked for, so frame_00001.png must exist and
  // frame_00000.png must not.
  options.captureFrames = {1};
  options.captureDir = dir.path();
  kit_harness::HeadlessKit kit(options);
  ASSERT_TRUE(kit.ok());
  kit_harness::RunFrames(3, [](int) { KitClearScreen(); });
  std::ifstream png(dir.File("frame_00001.png"), std::ios::binary);
  ASSERT_TRUE(png.good());
  char magic[8] = {};
  png.read(magic, 8);
  // The eight-byte PNG signature. It holds a CR LF pair, so the stream is opened in binary mode to
  // keep the bytes unaltered.
  EXPECT_EQ(std::string(magic, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_FALSE(std::ifstream(dir.File("frame_00000.png")).good());
  EXPECT_TRUE(kit_harness::CaptureBackBufferPng(dir.File("now.png")));
}

TEST(KitLifecycle, PumpReportsQuitAndScriptedClose) {
  {
    kit_harness::HeadlessKit kit;
    ASSERT_TRUE(kit.ok());
    EXPECT_EQ(KitPumpMessages(), 0);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL_PushEvent returns 1 when the event is queued and 0 when a filter drops it, so a plain
    // check for no error would not be enough.
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_EQ(KitPumpMessages(), -1);
    EXPECT_EQ(KitPumpMessages(), -1);  // stays closed
  }
  {
    kit_harness::HarnessOptions options;
    // The last field asks for a close from frame 5 on. Frames 0 to 4 complete, so RunFrames stops
    // at 5 out of the 100 requested.
    options.input.Set(5, kit_harness::InputScript::kToEnd, {0, {}, true});
    kit_harness::HeadlessKit kit(options);
    ASSERT_TRUE(kit.ok());
    EXPECT_EQ(kit_harness::RunFrames(100, nullptr), 5);
  }
}

TEST(KitLifecycle, TraceRecordsTheKitsOwnCalls) {
  // This call and the title below come before the harness clears the trace, so neither may appear
  // in the list of operations checked later.
  ChangeWindowMode(1);
  KitSetWindowTitle("t");
  kit_harness::HeadlessKit kit;  // clears the trace, then KitInit
  ASSERT_TRUE(kit.ok());
  KitSetWindowTitle("\x83\x7e\x83\x58\x83\x67");
  kit_harness::RunFrames(2, [](int) { KitClearScreen(); });
  std::vector<std::string> ops;
  for (const KitTraceEvent& e : kit_harness::Trace()) ops.push_back(e.op);
  EXPECT_EQ(ops, (std::vector<std::string>{"KitInit", "KitSetWindowTitle", "KitClearScreen", "KitFlipScreen",
                                           "KitClearScreen", "KitFlipScreen"}));
  const auto titles = kit_harness::TraceOf("KitSetWindowTitle");
  ASSERT_EQ(titles.size(), 1u);
  // The trace keeps the Shift-JIS bytes as the caller passed them, while the SDL window gets the
  // same title converted to UTF-8.
  EXPECT_EQ(titles[0].text, "\x83\x7e\x83\x58\x83\x67");
  EXPECT_EQ(SDL_GetWindowTitle(KitWindow()), std::string("ミスト"));
  const auto flips = kit_harness::TraceOf("KitFlipScreen");
  ASSERT_EQ(flips.size(), 2u);
  EXPECT_EQ(flips[1].args, std::vector<double>{1.0});
  EXPECT_EQ(kit_harness::CountTrace("KitInit"), 1);
  ChangeWindowMode(0);
}
