// The whole program, start to end, through the replay session (RunGame on
// the harness's virtual clock with scripted input).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/captured_pixels.h"
#include "common/game_folder.h"
#include "common/runtime_folder.h"
#include "core/game_state.h"
#include "core/save_notice_drawing.h"
#include "app/run_game.h"
#include "core/scene_id.h"
#include "default_settings.h"
#include "platform/harness/harness.h"
#include "platform/kit_test_control.h"
#include "platform/system/instance_lock.h"
#include "tools/replay/replay_session.h"

namespace {

constexpr int kEsc = 1;

// Esc from frame `frame` on.
ReplayOptions EscAt(int frame) {
  ReplayOptions options;
  options.input.Set(frame, kit_harness::InputScript::kToEnd, {.keys = {kEsc}});
  options.frameLimit = frame + 600;  // a safety net: never hang a test
  return options;
}

// "ミストチェイサー空音  ver1.0.0" in Shift-JIS.
const std::string kExpectedTitle =
    "\x83~\x83X\x83g\x83`\x83" "F\x83" "C\x83T\x81[\x8B\xF3\x89\xB9  ver1.0.0";

// A settings file that cannot be created at start-up (a full disk): the
// game starts all the same, stderr names the file and the reason, and the
// first screen shows the could-not-save line.
TEST(StartUp, SettingsThatCannotBeCreatedAreToldAndTheGameGoesOn) {
  GameFolder folder;
  folder.WriteStartPictures();
  KitTestFailGameFileWrites(ENOSPC);
  testing::internal::CaptureStderr();
  const ReplayResult result = RunReplay(EscAt(3));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.framesPresented, 3);
  EXPECT_FALSE(folder.Exists("pre.dat"));
  EXPECT_NE(said.find(std::string("saving pre.dat: writing: ") + std::strerror(ENOSPC)), std::string::npos) << said;
  int shown = 0;
  for (const KitTraceEvent& e : kit_harness::TraceOf("KitDrawFormattedText")) shown += e.text == kSaveFailedText;
  EXPECT_EQ(shown, 3);
  kit_harness::ClearTrace();
}

TEST(StartUp, WithoutSettingsFileWritesTheDefaultsAndOpensAWindow) {
  GameFolder folder;
  folder.WriteStartPictures();
  const ReplayResult result = RunReplay(EscAt(3));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.framesPresented, 3);
  EXPECT_EQ(folder.Read("pre.dat"), DefaultSettingsBytes());

  const auto modes = kit_harness::TraceOf("ChangeWindowMode");
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_EQ(modes[0].args.at(0), 1);
  const auto titles = kit_harness::TraceOf("KitSetWindowTitle");
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0].text, kExpectedTitle);
  EXPECT_EQ(Game().versionDigits[0], 1);
  EXPECT_EQ(Game().versionDigits[1], 0);
  EXPECT_EQ(Game().versionDigits[2], 0);
  kit_harness::ClearTrace();
}

TEST(StartUp, ReadsAnExistingSettingsFileWithoutRewritingIt) {
  GameFolder folder;
  folder.WriteStartPictures();
  std::vector<uint8_t> bytes = DefaultSettingsBytes();
  bytes[13] = 7;  // full screen, in a form a rewrite would change to 1
  bytes[1] = 0;   // button 1: no action
  bytes[2] = 9;   // button 2: no action
  bytes[3] = 1;   // button 3: Decide
  folder.Write("pre.dat", bytes);
  const long long before = folder.ModifiedNs("pre.dat");

  ReplayOptions options = EscAt(2);
  // Buttons 1 and 2 held on the frame before Esc: neither raises an action.
  options.input.Set(1, 1, {.padMask = 0x30, .keys = {}});
  const ReplayResult result = RunReplay(options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(folder.Read("pre.dat"), bytes);
  EXPECT_EQ(folder.ModifiedNs("pre.dat"), before);
  // Full screen: the kit's default, so no window-mode call at all.
  EXPECT_EQ(kit_harness::CountTrace("ChangeWindowMode"), 0);
  EXPECT_EQ(Game().fullScreen, 1);
  EXPECT_EQ(Game().buttonActions[1], 0);
  EXPECT_EQ(Game().buttonActions[2], 9);
  for (int a = 0; a < 8; ++a) EXPECT_EQ(Game().actionFlags[a], 0) << "action " << a + 1;
  kit_harness::ClearTrace();
}

// A pre.dat that is no plain file (a FIFO, whose ordinary open would wait
// for a writer with no window ever opened; a folder) is named on stderr;
// the game starts on the defaults and leaves it as it is.
TEST(StartUp, SettingsThatAreNoPlainFileAreToldAndKept) {
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a folder");
    GameFolder folder;
    folder.WriteStartPictures();
    const std::string path = folder.path() + "/pre.dat";
    if (fifo) {
      ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    } else {
      ASSERT_TRUE(std::filesystem::create_directory(path));
    }
    testing::internal::CaptureStderr();
    const ReplayResult result = RunReplay(EscAt(3));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.framesPresented, 3);
    EXPECT_NE(said.find(std::string("reading pre.dat: ") + (fifo ? "a FIFO" : "a folder") +
                        "; the file is left as it is\n"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("saving pre.dat"), std::string::npos) << said;
    struct stat info {};
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_EQ(fifo ? S_ISFIFO(info.st_mode) : S_ISDIR(info.st_mode), true);
    kit_harness::ClearTrace();
  }
}

TEST(StartUp, EscBeforeTheFirstPassEndsWithoutAFrame) {
  GameFolder folder;
  folder.WriteStartPictures();
  const ReplayResult result = RunReplay(EscAt(0));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.framesPresented, 0);
  EXPECT_EQ(kit_harness::CountTrace("KitFlipScreen"), 0);
  EXPECT_EQ(kit_harness::CountTrace("KitEnd"), 1);
  kit_harness::ClearTrace();
}

TEST(StartUp, ClosingTheWindowEndsTheLoopWithStatusZero) {
  GameFolder folder;
  folder.WriteStartPictures();
  ReplayOptions options;
  options.frameLimit = 5;
  const ReplayResult result = RunReplay(options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.framesPresented, 5);
  kit_harness::ClearTrace();
}

// The cases of this program that take the single-instance lock.
constexpr const char* kLockCases = "StartUp.ASecondCopyEndsAtOnceWith255";

TEST(StartUp, ASecondCopyEndsAtOnceWith255) {
  RuntimeFolder runtime;
  GameFolder folder;
  folder.WriteStartPictures();
  // The first copy: holds the lock of the game's window title.
  const int lock = KitAcquireInstanceLock(kExpectedTitle);
  ASSERT_GE(lock, 0);
  ReplayOptions options = EscAt(5);
  options.instanceLock = true;
  const ReplayResult result = RunReplay(options);
  KitReleaseInstanceLock(lock);
  EXPECT_EQ(result.status, kKitStartFailedStatus);
  EXPECT_EQ(result.framesPresented, 0);
  EXPECT_EQ(kit_harness::CountTrace("KitClearScreen"), 0);
  kit_harness::ClearTrace();
}

// Runs this program's cases of the filter in a process of their own (which
// writes no test report); their exit status, -1 when they did not exit.
int RunCasesInChild(const std::string& filter) {
  const pid_t pid = fork();
  if (pid == 0) {
    unsetenv("GTEST_OUTPUT");
    const std::string argument = "--gtest_filter=" + filter;
    char* const argv[] = {const_cast<char*>("start_up_lock_cases"), const_cast<char*>(argument.c_str()), nullptr};
    execv("/proc/self/exe", argv);
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A player's copy of the game holds its lock where the game takes it with
// the environment this program was started with: the lock cases still pass.
TEST(StartUp, TheLockCasesPassWhileTheGamesOwnLockIsHeld) {
  // The filter names a case of this program (none would pass unseen).
  bool named = false;
  const ::testing::UnitTest& program = *::testing::UnitTest::GetInstance();
  for (int s = 0; s < program.total_test_suite_count(); ++s) {
    const ::testing::TestSuite& suite = *program.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const std::string full = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
      named |= std::strcmp(full.c_str(), kLockCases) == 0;
    }
  }
  ASSERT_TRUE(named) << kLockCases;
  const int held = KitAcquireInstanceLock(kExpectedTitle);
  // -1: a copy of the game on this machine holds it already, as wanted.
  ASSERT_NE(held, -2) << "the lock file " << KitInstanceLockPath(kExpectedTitle) << " cannot be used";
  EXPECT_EQ(RunCasesInChild(kLockCases), 0) << "a lock case failed with the game's lock held (its output is above)";
  KitReleaseInstanceLock(held);
}

struct FirstSceneCase {
  const char* name;
  const char* missing;  // a start picture left out, or none
  int scene;
  int versionCheckFailed;
};

TEST(StartUp, FirstSceneIsTheLogoOrTheErrorScreen) {
  const FirstSceneCase cases[] = {
      // Only the two tested pictures and the logo's are present: every other
      // shared picture is missing and the game still reaches the logo.
      {"other shared pictures missing", nullptr, ToInt(SceneId::Logo), 0},
      {"no version picture", "patch1/gsx/patch100.bmp", ToInt(SceneId::Error), 1},
      {"no first shot sheet", "data/gsx/bullet_01.png", ToInt(SceneId::Error), 0},
  };
  for (const FirstSceneCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder;
    folder.WriteStartPictures();
    if (c.missing != nullptr) std::remove((folder.path() + "/" + c.missing).c_str());
    const ReplayResult result = RunReplay(EscAt(1));
    EXPECT_EQ(result.status, c.scene == ToInt(SceneId::Error) ? kErrorScreenStatus : 0);
    EXPECT_EQ(result.framesPresented, 1);
    EXPECT_EQ(Game().currentSceneId, c.scene);
    EXPECT_EQ(Game().nextSceneId, c.scene);
    EXPECT_EQ(Game().versionCheckFailed, c.versionCheckFailed);
    kit_harness::ClearTrace();
  }
}

TEST(StartUp, BothVersionAndFileErrorsShowTheFileError) {
  GameFolder folder;
  folder.WriteStartPictures();
  std::remove((folder.path() + "/patch1/gsx/patch100.bmp").c_str());
  std::remove((folder.path() + "/data/gsx/bullet_01.png").c_str());
  const ReplayResult result = RunReplay(EscAt(1));
  EXPECT_EQ(result.status, kErrorScreenStatus);
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Error));
  EXPECT_EQ(Game().versionCheckFailed, 0);
  kit_harness::ClearTrace();
}

TEST(StartUp, AMissingLogoShowsTheFileErrorScreenUntilEsc) {
  // Esc held from the start ends the program before the error screen has
  // shown: still a failure.
  for (int esc : {0, 100}) {
    SCOPED_TRACE(esc);
    GameFolder folder;
    folder.WriteStartPictures();
    std::remove((folder.path() + "/data/gsx/system/logo.png").c_str());
    const ReplayResult result = RunReplay(EscAt(esc));
    EXPECT_EQ(result.status, kErrorScreenStatus);
    EXPECT_EQ(result.framesPresented, esc);
    EXPECT_EQ(Game().quitRequested, 0);
    EXPECT_EQ(Game().nextSceneId, ToInt(SceneId::Error));
    if (esc > 0) {
      EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Error));
    }
    EXPECT_EQ(Game().versionCheckFailed, 0);
    kit_harness::ClearTrace();
  }
}

TEST(StartUp, CapturesChosenFramesAsTheScreenShowsThem) {
  GameFolder folder;
  folder.WriteStartPictures();
  // A logo of coloured stripes and a gradient, and black backdrop layers
  // (added over the logo, they change nothing): once faded in, the top-left
  // corner of the screen is the logo pixel for pixel, on white.
  constexpr int kLogoWidth = 96, kLogoHeight = 40;
  auto logoColour = [](int x, int y) -> uint32_t {
    const uint32_t stripe[3] = {0xD02030, 0x20A040, 0x3050E0};
    return y < 8 ? stripe[(x / 8) % 3] : uint32_t(x * 2) << 16 | uint32_t(y * 5) << 8 | 0x80;
  };
  folder.WriteBmp("data/gsx/system/logo.png", kLogoWidth, kLogoHeight, logoColour);
  folder.WriteBmp("res/gsx/bg/common/bg_1.png", 4, 4, [](int, int) { return 0u; });
  folder.WriteBmp("res/gsx/bg/common/bg_3.png", 4, 4, [](int, int) { return 0u; });
  ReplayOptions options = EscAt(62);
  // Frame 0 is under the full fade cover; the fade-in is over after 51
  // frames.
  options.captureFrames = {0, 2, 60};
  options.captureDir = folder.path();
  const ReplayResult result = RunReplay(options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.capturesFailed, 0);
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Logo));
  EXPECT_FALSE(folder.Exists("frame_00001.png"));

  const KitPixels first = ReadPictureFile(folder.path() + "/frame_00000.png");
  ASSERT_EQ(first.width, 1024) << first.error;
  EXPECT_EQ(BlackShare(first), 1.0);
  EXPECT_TRUE(folder.Exists("frame_00002.png"));

  const KitPixels shown = ReadPictureFile(folder.path() + "/frame_00060.png");
  ASSERT_EQ(shown.width, 1024) << shown.error;
  ASSERT_EQ(shown.height, 768);
  const KitPixels logo = ReadPictureFile(folder.path() + "/data/gsx/system/logo.png");
  ASSERT_EQ(logo.width, kLogoWidth) << logo.error;
  EXPECT_EQ(PixelsUnlikeThePicture(shown, logo, 0, 0, kLogoWidth, kLogoHeight), 0);
  // Beyond the logo, the white the scene clears to.
  KitPixels white;
  white.width = 1024 - kLogoWidth;
  white.height = 768;
  white.argb.assign(size_t(white.width) * size_t(white.height), 0xFFFFFFFFu);
  EXPECT_EQ(PixelsUnlikeThePicture(shown, white, kLogoWidth, 0, white.width, white.height), 0);
  kit_harness::ClearTrace();
}

TEST(ReplayFrameList, ParsesCommaSeparatedFrames) {
  std::vector<int> frames;
  EXPECT_TRUE(ParseFrameList("10,50,100", &frames));
  EXPECT_EQ(frames, (std::vector<int>{10, 50, 100}));
  EXPECT_TRUE(ParseFrameList("0", &frames));
  EXPECT_EQ(frames, (std::vector<int>{0}));
  for (const char* bad : {"", ",", "1,", "a", "1,,2", "-3", "5x"}) {
    EXPECT_FALSE(ParseFrameList(bad, &frames)) << bad;
  }
}

}  // namespace
