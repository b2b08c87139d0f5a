// A process forked while the kit's audio runs (the tests that drop to an
// ordinary user do so): the child holds none of the locks the decoder
// thread took, so its allocations go through, even when it was forked the
// moment the kit started. Under a sanitizer's allocator, which takes no
// lock at a fork, the thread's start-up is a real window.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "kit_audio/audio_fixture.h"

namespace {

class ForkTest : public AudioTest {
 protected:
  // Forks a child that allocates blocks of many sizes and exits; says
  // whether it ended by itself within a generous time.
  static ::testing::AssertionResult ChildAllocates() {
    const pid_t child = fork();
    if (child < 0) return ::testing::AssertionFailure() << "fork failed";
    if (child == 0) {
      // Enough blocks of each size that the child's cache must refill from
      // the shared allocator, whose locks a running thread may hold.
      std::vector<std::string> blocks;
      for (size_t size = 16; size <= 8192; size = size * 3 / 2 + 1) {
        for (int i = 0; i < 500; ++i) blocks.emplace_back(size, 'x');
      }
      _exit(blocks.empty() ? 1 : 0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return ::testing::AssertionFailure() << "the child stalled in an allocation";
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return ::testing::AssertionFailure() << "the child failed";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(ForkTest, AChildForkedTheMomentTheKitStartsCanAllocate) {
  constexpr int kRounds = 30;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    kit_.reset();
    kit_ = std::make_unique<kit_harness::HeadlessKit>(Options());
    ASSERT_TRUE(kit_->ok());
    ASSERT_TRUE(ChildAllocates());
  }
}

}  // namespace
