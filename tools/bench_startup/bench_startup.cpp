// Times the game's real start-up on a game folder: RunGame headless on the
// virtual clock (the scenes' own waits cost nothing) from a fresh process to
// the first frame presented. Each run is a new process, so nothing the game
// caches carries over from one run to the next; the folder's files do stay
// in the system's file cache, so these are warm-cache figures.
//
//   bench_startup [--runs N] FOLDER
//
// Prints, for every run and as the median over the runs:
//   process: from just before the process is started (fork) to the first
//            flip, so loading the program and its libraries is included;
//   main:    from the first line of main to the first flip;
//   cpu:     user and system time of the process, all its threads summed
//            (less disturbed than the wall clock on a busy machine).
// The process ends right after that flip; shutting down is not timed.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "app/run_game.h"
#include "platform/kit_test_control.h"

namespace {

constexpr const char kChildFlag[] = "--first-frame-child";

int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

int Usage(const char* why) {
  std::fprintf(stderr, "bench_startup: %s\nusage: bench_startup [--runs N] FOLDER\n", why);
  return 2;
}

// The measured process: runs the game in the current folder until its first
// flip, then writes "<main ns> <first flip ns>" (CLOCK_MONOTONIC) to fd 1
// and ends at once.
[[noreturn]] void RunChild(int64_t mainNs) {
  ResetGame();
  KitTestConfig config;
  config.headless = true;
  config.virtualClock = true;
  config.seedRandom = true;
  config.skipInstanceLock = true;
  config.afterFlip = [mainNs](int) {
    const int64_t flipNs = NowNs();
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%lld %lld\n", static_cast<long long>(mainNs),
                                static_cast<long long>(flipNs));
    const bool written = write(STDOUT_FILENO, line, size_t(n)) == n;
    _exit(written ? 0 : 1);
  };
  KitTestConfigure(config);
  RunGame();
  std::fprintf(stderr, "bench_startup: the game ended without presenting a frame\n");
  _exit(1);
}

struct RunTimes {
  double processMs = 0;
  double mainMs = 0;
  double cpuMs = 0;
};

// One run in a fresh process. False when the child failed.
bool RunOnce(const char* self, const char* folder, RunTimes* out) {
  int fds[2];
  if (pipe(fds) != 0) {
    std::perror("bench_startup: pipe");
    return false;
  }
  const int64_t startNs = NowNs();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("bench_startup: fork");
    return false;
  }
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    if (chdir(folder) != 0) {
      std::perror("bench_startup: chdir");
      _exit(1);
    }
    execl(self, self, kChildFlag, static_cast<char*>(nullptr));
    std::perror("bench_startup: exec");
    _exit(1);
  }
  close(fds[1]);
  std::string text;
  char buffer[128];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) break;
    text.append(buffer, size_t(got));
  }
  close(fds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) {
    std::perror("bench_startup: wait4");
    return false;
  }
  long long mainNs = 0, flipNs = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(text.c_str(), "%lld %lld", &mainNs, &flipNs) != 2) {
    std::fprintf(stderr, "bench_startup: run failed (status %d)\n", status);
    return false;
  }
  out->processMs = double(flipNs - startNs) / 1e6;
  out->mainMs = double(flipNs - mainNs) / 1e6;
  out->cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int64_t mainNs = NowNs();
  if (argc == 2 && std::strcmp(argv[1], kChildFlag) == 0) RunChild(mainNs);

  int runs = 9;
  const char* folder = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
      if (runs < 1 || runs > 1000) return Usage("bad --runs");
    } else if (argv[i][0] == '-') {
      return Usage((std::string("unknown option ") + argv[i]).c_str());
    } else if (folder == nullptr) {
      folder = argv[i];
    } else {
      return Usage("more than one folder");
    }
  }
  if (folder == nullptr) return Usage("no game folder");

  // The child is this program again, found by its own path.
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) {
    std::perror("bench_startup: /proc/self/exe");
    return 1;
  }
  self[length] = '\0';

  std::vector<double> process, inMain, cpu;
  for (int i = 0; i < runs; ++i) {
    RunTimes times;
    if (!RunOnce(self, folder, &times)) return 1;
    std::printf("run %2d: process %7.1f ms  main %7.1f ms  cpu %7.1f ms\n", i + 1, times.processMs,
                times.mainMs, times.cpuMs);
    process.push_back(times.processMs);
    inMain.push_back(times.mainMs);
    cpu.push_back(times.cpuMs);
  }
  std::printf("median of %d runs to the first frame: process %.1f ms, main %.1f ms, cpu %.1f ms\n",
              runs, Median(process), Median(inMain), Median(cpu));
  return 0;
}
