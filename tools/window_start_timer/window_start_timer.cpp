// Times a program's windowed start on an X display (a virtual one such as
// Xvfb is what it is meant for): from just before the program is started
// to the moment its window is first mapped, and to the first moment the
// window shows a pixel that is not black (the first presented frame with
// anything drawn). The window is read back with XGetImage every few
// milliseconds, so the figures are accurate to about one poll. Meant for a
// display with no window manager, where the program's window is a child of
// the root window; the first viewable child the program adds is the one
// watched. The program is ended (SIGTERM, then SIGKILL) after each run.
//
//   window_start_timer [--runs N] [--timeout SECONDS] PROGRAM [ARGS...]
//
// Prints, for every run and as the median over the runs, "mapped" and
// "drawn" in milliseconds. Exits 1 when a run timed out.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

int64_t NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void SleepMs(int ms) {
  timespec wait{ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&wait, nullptr);
}

int Usage(const char* why) {
  std::fprintf(stderr,
               "window_start_timer: %s\n"
               "usage: window_start_timer [--runs N] [--timeout SECONDS] PROGRAM [ARGS...]\n",
               why);
  return 2;
}

// The root's children as they are now.
std::set<Window> TopWindows(Display* display) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::set<Window> out;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
    out.insert(children, children + count);
    if (children != nullptr) XFree(children);
  }
  return out;
}

bool Viewable(Display* display, Window window, XWindowAttributes* attributes) {
  return XGetWindowAttributes(display, window, attributes) != 0 && attributes->map_state == IsViewable;
}

// Any pixel of the window that is not black, looking at every 4th pixel of
// every 4th row.
bool ShowsSomething(Display* display, Window window, const XWindowAttributes& attributes) {
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool found = false;
  for (int y = 0; y < attributes.height && !found; y += 4)
    for (int x = 0; x < attributes.width && !found; x += 4)
      if ((XGetPixel(image, x, y) & 0xFFFFFF) != 0) found = true;
  XDestroyImage(image);
  return found;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }  // a window may vanish while read

struct RunTimes {
  int64_t mapped = -1;
  int64_t drawn = -1;
};

void EndChild(pid_t child) {
  kill(child, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(child, nullptr, WNOHANG) == child) return;
    SleepMs(20);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

RunTimes TimeOneRun(Display* display, char** program, int timeoutMs) {
  RunTimes times;
  const std::set<Window> before = TopWindows(display);
  const int64_t start = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    execvp(program[0], program);
    std::perror("window_start_timer: exec");
    _exit(127);
  }
  if (child < 0) {
    std::perror("window_start_timer: fork");
    return times;
  }
  Window watched = 0;
  while (NowMs() - start < timeoutMs) {
    if (waitpid(child, nullptr, WNOHANG) == child) {
      std::fprintf(stderr, "window_start_timer: the program ended before it drew\n");
      return times;
    }
    XWindowAttributes attributes{};
    if (watched == 0) {
      for (Window window : TopWindows(display)) {
        if (before.count(window) == 0 && Viewable(display, window, &attributes)) {
          watched = window;
          times.mapped = NowMs() - start;
          break;
        }
      }
    }
    if (watched != 0 && Viewable(display, watched, &attributes) && ShowsSomething(display, watched, attributes)) {
      times.drawn = NowMs() - start;
      break;
    }
    SleepMs(2);
  }
  EndChild(child);
  return times;
}

int64_t Median(std::vector<int64_t> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  int timeoutMs = 60000;
  int first = 1;
  for (; first < argc && argv[first][0] == '-'; ++first) {
    const std::string arg = argv[first];
    if (first + 1 >= argc) return Usage(("missing value after " + arg).c_str());
    const int value = std::atoi(argv[++first]);
    if (arg == "--runs" && value > 0) {
      runs = value;
    } else if (arg == "--timeout" && value > 0) {
      timeoutMs = value * 1000;
    } else {
      return Usage(("bad option " + arg).c_str());
    }
  }
  if (first >= argc) return Usage("no program");
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return Usage("cannot open the display (is DISPLAY set?)");
  XSetErrorHandler(IgnoreErrors);
  std::vector<int64_t> mapped, drawn;
  bool timedOut = false;
  for (int run = 1; run <= runs; ++run) {
    const RunTimes times = TimeOneRun(display, argv + first, timeoutMs);
    std::printf("run %d: mapped %lld ms, drawn %lld ms\n", run, static_cast<long long>(times.mapped),
                static_cast<long long>(times.drawn));
    std::fflush(stdout);
    if (times.drawn < 0) {
      timedOut = true;
      continue;
    }
    mapped.push_back(times.mapped);
    drawn.push_back(times.drawn);
  }
  std::printf("median of %zu: mapped %lld ms, drawn %lld ms\n", drawn.size(),
              static_cast<long long>(Median(mapped)), static_cast<long long>(Median(drawn)));
  XCloseDisplay(display);
  return timedOut ? 1 : 0;
}
