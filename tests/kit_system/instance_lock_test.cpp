#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "common/runtime_folder.h"
#include "platform/harness/harness.h"
#include "platform/kit_system.h"
#include "platform/kit_test_control.h"
#include "platform/system/instance_lock.h"

namespace {

// Runs body in a child process once the parent writes to the pipe; the
// child's exit status is body's result.
class Child {
 public:
  template <class Body>
  explicit Child(Body body) {
    if (pipe(go_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      char c = 0;
      close(go_[1]);
      const ssize_t n = read(go_[0], &c, 1);
      _exit(n == 1 ? body() : 100);
    }
    close(go_[0]);
  }
  // Lets the child run and returns its exit status (-1 if it did not exit).
  int Run() {
    if (pid_ <= 0) return -1;
    const char c = 1;
    if (write(go_[1], &c, 1) != 1) return -1;
    close(go_[1]);
    int status = 0;
    if (waitpid(pid_, &status, 0) != pid_ || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

 private:
  int go_[2] = {-1, -1};
  pid_t pid_ = -1;
};

std::string UniqueTitle(const char* what) {
  return std::string("mistchaser lock test ") + what + " " + std::to_string(getpid());
}

}  // namespace

TEST(KitInstanceLock, SecondCopyIsRefusedWhileTheFirstRuns) {
  RuntimeFolder runtime;
  const std::string title = UniqueTitle("second copy");
  KitSetWindowTitle(title.c_str());
  Child second([] {
    KitTestConfig config;
    config.headless = true;
    config.virtualClock = true;  // the lock is on: skipInstanceLock stays false
    KitTestConfigure(config);
    return KitInit() == -1 ? 0 : 1;
  });
  kit_harness::HarnessOptions options;
  options.instanceLock = true;
  kit_harness::HeadlessKit first(options);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(second.Run(), 0) << "the second copy's KitInit did not return -1";
}

TEST(KitInstanceLock, ReleasedAtKitEndAndKeyedByTitle) {
  RuntimeFolder runtime;
  const std::string title = UniqueTitle("release");
  KitSetWindowTitle(title.c_str());
  {
    kit_harness::HarnessOptions options;
    options.instanceLock = true;
    kit_harness::HeadlessKit kit(options);
    ASSERT_TRUE(kit.ok());
    Child otherTitle([] {
      const int fd = KitAcquireInstanceLock(UniqueTitle("another game"));
      return fd >= 0 ? 0 : 1;
    });
    EXPECT_EQ(otherTitle.Run(), 0) << "a different title must not be blocked";
  }
  Child afterEnd([&title] { return KitAcquireInstanceLock(title) >= 0 ? 0 : 1; });
  EXPECT_EQ(afterEnd.Run(), 0) << "the lock outlived KitEnd";
}

// Without a display SDL ends on a video driver that shows no window. The
// game's own start (not the harness's) refuses it: KitInit fails, says so on
// one line naming the variables that find a display, and leaves the lock
// free for the next start. One line also without XDG_RUNTIME_DIR (a root
// shell, cron, ssh without a session), where Wayland's client library would
// print a line of its own first, whenever the player left the driver to SDL.
TEST(KitInstanceLock, AStartWithoutADisplayFailsAndLeavesTheLockFree) {
  struct Case {
    const char* driver;  // SDL_VIDEODRIVER; nullptr: unset, SDL chooses
    bool runtimeFolder;  // XDG_RUNTIME_DIR names a folder; else unset
  };
  // The drivers as SDL_VIDEODRIVER names them; the list is SDL's own fallback
  // from the desktop drivers when no display answers.
  const Case cases[] = {
      {"offscreen", true}, {"dummy", true}, {"x11,wayland,offscreen", true}, {nullptr, true},
      {"offscreen", false}, {"dummy", false}, {nullptr, false},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.driver != nullptr ? c.driver : "SDL's choice") +
                             (c.runtimeFolder ? "" : ", no XDG_RUNTIME_DIR");
    SCOPED_TRACE(name);
    RuntimeFolder runtime;
    kit_harness::TempDir dir;
    const std::string saidPath = dir.File("stderr.txt");
    const std::string title = UniqueTitle(name.c_str());
    Child start([&] {
      KitTestReset();
      if (c.driver != nullptr) {
        setenv("SDL_VIDEODRIVER", c.driver, 1);
      } else {
        unsetenv("SDL_VIDEODRIVER");
      }
      if (!c.runtimeFolder) unsetenv("XDG_RUNTIME_DIR");
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      KitSetWindowTitle(title.c_str());
      const int said = open(saidPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (said < 0 || dup2(said, STDERR_FILENO) < 0) return 3;
      const int result = KitInit() != -1 ? 1 : KitAcquireInstanceLock(title) >= 0 ? 0 : 2;
      if (result == 1) KitEnd();
      // Without the runtime folder the lock file is made in /tmp: it goes.
      if (!c.runtimeFolder) unlink(KitInstanceLockPath(title).c_str());
      return result;
    });
    EXPECT_EQ(start.Run(), 0) << "1: KitInit did not fail; 2: the lock stayed taken";
    std::ifstream file(saidPath);
    std::stringstream text;
    text << file.rdbuf();
    const std::string said = text.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("no display was found"), std::string::npos) << said;
    EXPECT_NE(said.find(" DISPLAY "), std::string::npos) << said;
    EXPECT_NE(said.find("WAYLAND_DISPLAY"), std::string::npos) << said;
  }
}

TEST(KitInstanceLock, PathComesFromTheTitle) {
  const std::string a = KitInstanceLockPath("a");
  EXPECT_EQ(a, KitInstanceLockPath("a"));
  EXPECT_NE(a, KitInstanceLockPath("b"));
  EXPECT_EQ(a.find('/'), 0u);
  EXPECT_NE(a.find("mistchaser-"), std::string::npos);
  {
    RuntimeFolder runtime;
    EXPECT_EQ(KitInstanceLockPath("a").rfind(runtime.path() + "/mistchaser-", 0), 0u) << KitInstanceLockPath("a");
  }
  EXPECT_EQ(KitInstanceLockPath("a"), a) << "the runtime folder was not put back";
}
