// Where the single-instance lock lies without XDG_RUNTIME_DIR, and who may
// hold it: a folder of the user's own under the shared folder, made 0700,
// so no other user's start holds or blocks it, and no link planted by
// another user leads a start to make a file elsewhere. A folder that is a
// link, another user's or open to others is refused in one line and the
// game runs without the guard.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/ordinary_user.h"
#include "platform/harness/harness.h"
#include "platform/system/instance_lock.h"

namespace {

std::string UniqueTitle(const char* what) {
  return std::string("mistchaser lock place test ") + what + " " + std::to_string(getpid());
}

// XDG_RUNTIME_DIR unset while the object lives, then set back.
class NoRuntimeFolder {
 public:
  NoRuntimeFolder() {
    const char* before = std::getenv("XDG_RUNTIME_DIR");
    had_ = before != nullptr;
    if (had_) before_ = before;
    unsetenv("XDG_RUNTIME_DIR");
  }
  ~NoRuntimeFolder() {
    if (had_) setenv("XDG_RUNTIME_DIR", before_.c_str(), 1);
  }
  NoRuntimeFolder(const NoRuntimeFolder&) = delete;
  NoRuntimeFolder& operator=(const NoRuntimeFolder&) = delete;

 private:
  bool had_ = false;
  std::string before_;
};

bool Exists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// A process of another user (an id no account has) that takes the lock for
// title, with the default shared folder, and holds it until Finish. Its
// result: the acquire's descriptor >= 0 as 0, -1 as 1, -2 as 2.
class OtherUsersStart {
 public:
  explicit OtherUsersStart(const std::string& title) {
    if (pipe(taken_) != 0 || pipe(finish_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(taken_[0]);
      close(finish_[1]);
      unsetenv("XDG_RUNTIME_DIR");
      int result = 3;
      if (ordinary_user::detail::Drop(ordinary_user::UnusedId()).empty()) {
        const int fd = KitAcquireInstanceLock(title);
        result = fd >= 0 ? 0 : -fd;
      }
      const char c = static_cast<char>(result);
      if (write(taken_[1], &c, 1) != 1) _exit(4);
      char go = 0;
      if (read(finish_[0], &go, 1) < 0) _exit(4);
      _exit(result);
    }
    close(taken_[1]);
    close(finish_[0]);
    char c = 0;
    if (read(taken_[0], &c, 1) == 1) taken_result_ = c;
  }
  ~OtherUsersStart() { Finish(); }
  OtherUsersStart(const OtherUsersStart&) = delete;
  OtherUsersStart& operator=(const OtherUsersStart&) = delete;
  // What the other user's acquire gave (see above; -1: never said).
  int taken() const { return taken_result_; }
  void Finish() {
    if (pid_ <= 0) return;
    const char c = 1;
    if (write(finish_[1], &c, 1) != 1) {
    }
    close(finish_[1]);
    close(taken_[0]);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  int taken_[2] = {-1, -1};
  int finish_[2] = {-1, -1};
  pid_t pid_ = -1;
  int taken_result_ = -1;
};

// Two users start the same game at once, neither with a runtime folder:
// each takes a lock of its own, whoever came first.
TEST(KitInstanceLockPlace, EachUserHoldsALockOfItsOwn) {
  if (geteuid() != 0) GTEST_SKIP() << "starting as another user needs root";
  NoRuntimeFolder noRuntime;
  const std::string title = UniqueTitle("two users");
  {
    const int mine = KitAcquireInstanceLock(title);
    ASSERT_GE(mine, 0) << "the first start could not take the lock";
    OtherUsersStart other(title);
    EXPECT_EQ(other.taken(), 0) << "another user's start, after this one (1: held, 2: unusable)";
    KitReleaseInstanceLock(mine);
  }
  {
    OtherUsersStart other(title);
    ASSERT_EQ(other.taken(), 0);
    testing::internal::CaptureStderr();
    const int mine = KitAcquireInstanceLock(title);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_GE(mine, 0) << "another user's start holds this user's lock: " << said;
    EXPECT_EQ(said, "");
    KitReleaseInstanceLock(mine);
  }
  unlink(KitInstanceLockPath(title).c_str());
}

// A link another user left where the lock used to lie, in the shared
// folder itself, leads nowhere: the lock lies in the user's own folder.
TEST(KitInstanceLockPlace, ALinkInTheSharedFolderMakesNoFileWhereItPoints) {
  NoRuntimeFolder noRuntime;
  kit_harness::TempDir dir;
  const std::string title = UniqueTitle("planted link");
  const std::string target = dir.File("made through the link");
  // The place the lock took in the shared folder itself: the lock file's
  // name right there.
  const std::string own = KitInstanceLockPath(title);
  const std::string planted = "/tmp" + own.substr(own.rfind('/'));
  ASSERT_EQ(symlink(target.c_str(), planted.c_str()), 0) << std::strerror(errno);
  const int fd = KitAcquireInstanceLock(title);
  EXPECT_FALSE(Exists(target)) << "the start made a file through the planted link";
  EXPECT_NE(own, planted);
  KitReleaseInstanceLock(fd);
  unlink(planted.c_str());
  unlink(target.c_str());
  unlink(KitInstanceLockPath(title).c_str());
}

// The user's own folder is made 0700 and the lock file 0600 in it, and a
// second start of the same user is turned away while the first runs.
TEST(KitInstanceLockPlace, TheOwnFolderIsMadeClosedAndHoldsTheLock) {
  NoRuntimeFolder noRuntime;
  kit_harness::TempDir shared;
  ASSERT_EQ(chmod(shared.path().c_str(), 01777), 0);
  const std::string title = UniqueTitle("own folder");
  const std::string path = KitInstanceLockPath(title, shared.path().c_str());
  const std::string folder = path.substr(0, path.rfind('/'));
  EXPECT_EQ(folder, shared.File("mistchaser-" + std::to_string(geteuid())));
  const int fd = KitAcquireInstanceLock(title, shared.path().c_str());
  ASSERT_GE(fd, 0);
  struct stat info {};
  ASSERT_EQ(lstat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  EXPECT_EQ(info.st_uid, geteuid());
  ASSERT_EQ(lstat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const pid_t child = fork();
  if (child == 0) _exit(KitAcquireInstanceLock(title, shared.path().c_str()) == -1 ? 0 : 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a second start was not turned away";
  KitReleaseInstanceLock(fd);
  unlink(path.c_str());
  rmdir(folder.c_str());
}

// What may stand where the user's own folder or the lock file goes: each
// refused in one line naming it, without making anything elsewhere.
TEST(KitInstanceLockPlace, AFolderOrFileNotTheUsersOwnIsRefusedInOneLine) {
  enum class Plant { FolderLink, OthersFolder, OpenFolder, FileForFolder, LockLink, LockFifo };
  const struct {
    const char* name;
    Plant plant;
    const char* reason;
    bool namesTheFile;  // else the folder
  } cases[] = {
      {"the folder a link to a folder of the user's", Plant::FolderLink, "is a link", false},
      {"the folder another user's", Plant::OthersFolder, "belongs to another user", false},
      {"the folder open to others", Plant::OpenFolder, "is open to other users", false},
      {"a plain file in the folder's place", Plant::FileForFolder, "Not a directory", false},
      {"the lock file a link", Plant::LockLink, "is a link", true},
      {"the lock file a FIFO", Plant::LockFifo, "is not a plain file", true},
  };
  NoRuntimeFolder noRuntime;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.plant == Plant::OthersFolder && geteuid() != 0) {
      // Giving a folder to another user needs root; the others still run.
      continue;
    }
    kit_harness::TempDir shared;
    kit_harness::TempDir elsewhere;
    ASSERT_EQ(chmod(shared.path().c_str(), 01777), 0);
    const std::string title = UniqueTitle(c.name);
    const std::string path = KitInstanceLockPath(title, shared.path().c_str());
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::string target = elsewhere.File("target");
    switch (c.plant) {
      case Plant::FolderLink:
        ASSERT_EQ(chmod(elsewhere.path().c_str(), 0700), 0);
        ASSERT_EQ(symlink(elsewhere.path().c_str(), folder.c_str()), 0);
        break;
      case Plant::OthersFolder:
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(chown(folder.c_str(), ordinary_user::UnusedId(), ordinary_user::UnusedId()), 0);
        break;
      case Plant::OpenFolder:
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
        break;
      case Plant::FileForFolder:
        ASSERT_GE(close(open(folder.c_str(), O_WRONLY | O_CREAT, 0600)), 0);
        break;
      case Plant::LockLink:
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
        break;
      case Plant::LockFifo:
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        break;
    }
    testing::internal::CaptureStderr();
    const int fd = KitAcquireInstanceLock(title, shared.path().c_str());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fd, -2);
    KitReleaseInstanceLock(fd);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    const std::string named = "single-instance lock " + (c.namesTheFile ? path : folder) + ": ";
    EXPECT_EQ(said.rfind(named, 0), 0u) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    EXPECT_NE(said.find("runs without it"), std::string::npos) << said;
    EXPECT_FALSE(Exists(target)) << "a file was made through the link";
    EXPECT_FALSE(Exists(elsewhere.File(path.substr(path.rfind('/') + 1)))) << "a file was made through the link";
    unlink(path.c_str());
    unlink(folder.c_str());
    rmdir(folder.c_str());
  }
}

}  // namespace
