// Runs a check as an ordinary user, so that permission bits bind: a file of
// mode 000 that must not open, a read-only folder that must not take a new
// file. The check runs in a forked child; when the tests run as root (as CI
// runs them), the child first hands the test's folder to a user id no
// account has and drops to it, so root's power to read and write anything
// never hides a fault.
#pragma once
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace ordinary_user {

// A user and group id that no account or group holds.
inline uid_t UnusedId() {
  constexpr uid_t kFirstTried = 61000;
  constexpr uid_t kLastTried = 65000;
  for (uid_t id = kFirstTried; id < kLastTried; ++id) {
    if (getpwuid(id) == nullptr && getgrgid(static_cast<gid_t>(id)) == nullptr) return id;
  }
  return kLastTried;
}

namespace detail {

// Gives folder and everything in it to id, so the dropped child can work there.
inline std::string HandOver(const std::string& folder, uid_t id) {
  const auto give = [id](const std::filesystem::path& path) {
    return lchown(path.c_str(), id, static_cast<gid_t>(id)) == 0;
  };
  if (!give(folder)) return "could not hand " + folder + " to the ordinary user: " + std::strerror(errno);
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!give(it->path())) return "could not hand " + it->path().string() + " over: " + std::strerror(errno);
  }
  return error ? "could not list " + folder + ": " + error.message() : "";
}

inline std::string Drop(uid_t id) {
  const gid_t group = static_cast<gid_t>(id);
  if (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(id) != 0) {
    return std::string("could not drop to user ") + std::to_string(id) + ": " + std::strerror(errno);
  }
  if (geteuid() != id || getegid() != group) return "the child still runs as another user";
  return "";
}

inline void WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

}  // namespace detail

// Runs check in a forked child as an ordinary user, in the current
// directory, and returns what it reported: empty when it passed, else what
// went wrong (also when the child could not drop, threw or died). The check
// returns its findings as text, since the child's own test assertions never
// reach the parent; what it changes in memory stays in the child. folder
// (the test's temporary folder) belongs to the child's user from then on.
inline std::string Run(const std::string& folder, const std::function<std::string()>& check) {
  int channel[2];
  if (pipe(channel) != 0) return std::string("pipe: ") + std::strerror(errno);
  const pid_t child = fork();
  if (child < 0) return std::string("fork: ") + std::strerror(errno);
  if (child == 0) {
    close(channel[0]);
    // A check that hangs (the fault it looks for) ends with the test.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::string said;
    if (geteuid() == 0) {
      const uid_t id = UnusedId();
      said = detail::HandOver(folder, id);
      if (said.empty()) said = detail::Drop(id);
    }
    if (said.empty()) {
      try {
        said = check();
      } catch (const std::exception& e) {
        said = std::string("the check threw: ") + e.what();
      }
    }
    detail::WriteAll(channel[1], said);
    close(channel[1]);
    // No exit handlers: they belong to the parent's run.
    _exit(said.empty() ? 0 : 1);
  }
  close(channel[1]);
  std::string said;
  char buffer[512];
  // A child that stalls fails the test in good time instead of holding the
  // whole run until the test driver's own limit.
  constexpr auto kChildLimit = std::chrono::seconds(120);
  const auto deadline = std::chrono::steady_clock::now() + kChildLimit;
  bool stalled = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{channel[0], POLLIN, 0};
    const int polled = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
    if (polled < 0 && errno == EINTR) continue;
    if (polled == 0) {
      stalled = true;
      kill(child, SIGKILL);
      break;
    }
    const ssize_t n = read(channel[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    said.append(buffer, static_cast<size_t>(n));
  }
  close(channel[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (stalled) return said + "the child was still running after " + std::to_string(kChildLimit.count()) + " s";
  if (WIFSIGNALED(status)) return said + "the child died of signal " + std::to_string(WTERMSIG(status));
  if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && said.empty())) return said + "the child failed";
  return said;
}

// Collects a check's findings: Expect(ok, what) adds what when ok is false.
class Findings {
 public:
  void Expect(bool ok, const std::string& what) {
    if (!ok) text_ += what + "\n";
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace ordinary_user
