// A settings or save file is replaced whole or not at all.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/ordinary_user.h"
#include "files_fixture.h"
#include "platform/kit_test_control.h"

namespace {
// Every name in the folder: a failed write must leave no temporary behind.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Sets a file's modification time the given seconds into the past.
void Age(const std::string& path, int seconds) {
  timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  timespec times[2] = {now, now};
  times[0].tv_sec -= seconds;
  times[1].tv_sec -= seconds;
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}
}  // namespace

using KitAtomicWrite = FilesTest;

TEST_F(KitAtomicWrite, ReplacesTheWholeFileAndKeepsItsPermissions) {
  Write("cdata.dat", std::string(200, 'a'));
  chmod(Real("cdata.dat").c_str(), 0640);
  const std::string image(100, 'b');
  ASSERT_EQ(KitWriteGameFileAtomic("cdata.dat", image.data(), image.size()), 0);
  EXPECT_EQ(Read("cdata.dat"), image);
  struct stat info {};
  ASSERT_EQ(stat(Real("cdata.dat").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(KitWriteGameFileAtomic("empty.dat", nullptr, 0), 0);
  EXPECT_EQ(Read("empty.dat"), "");
  EXPECT_EQ(Names(folder_), (std::vector<std::string>{"cdata.dat", "empty.dat"}));
}

// The new file's mode: a plain old file's permissions, less the set-id,
// sticky and execute bits and never more open than any new file of the
// player's (0666 less the umask); in place of anything else (nothing, a
// link to a device or to a shared folder) the new file gets that ordinary
// mode, never the mode of whatever the link led to.
TEST_F(KitAtomicWrite, TheNewFileTakesAPlainOldFilesModeAtMostElseTheOrdinaryOne) {
  enum class Old { None, Plain, LinkToPlain, LinkToDevice, LinkToFolder };
  struct Case {
    const char* name;
    Old old;
    mode_t oldMode;  // of the old file, or of what the link leads to
    mode_t mask;     // the umask for the write
    mode_t expected;
  };
  const Case cases[] = {
      {"no old file", Old::None, 0, 022, 0644},
      {"no old file, a private umask", Old::None, 0, 077, 0600},
      {"no old file, no umask", Old::None, 0, 0, 0666},
      {"a private file", Old::Plain, 0600, 022, 0600},
      {"a group-readable file", Old::Plain, 0640, 022, 0640},
      {"a group-writable file, a group umask", Old::Plain, 0664, 002, 0664},
      {"an executable file", Old::Plain, 0755, 022, 0644},
      {"a set-user-id file", Old::Plain, 04755, 022, 0644},
      {"a set-group-id file", Old::Plain, 02664, 002, 0664},
      {"a sticky world-writable file", Old::Plain, 01777, 022, 0644},
      {"a world-writable file, a private umask", Old::Plain, 0666, 077, 0600},
      {"a read-only file", Old::Plain, 0444, 022, 0444},
      {"a link to a plain file", Old::LinkToPlain, 0604, 022, 0604},
      {"a link to a device", Old::LinkToDevice, 0, 022, 0644},
      {"a link to a sticky shared folder", Old::LinkToFolder, 01777, 022, 0644},
      {"a link to a sticky shared folder, no umask", Old::LinkToFolder, 01777, 0, 0666},
  };
  const std::string target = Real("elsewhere");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Real("save"));
    std::filesystem::remove_all(target);
    ASSERT_TRUE(std::filesystem::create_directory(Real("save")));
    const std::string slot = Real("save/save1.dat");
    switch (c.old) {
      case Old::None:
        break;
      case Old::Plain:
        Write("save/save1.dat", "old slot");
        ASSERT_EQ(chmod(slot.c_str(), c.oldMode), 0);
        break;
      case Old::LinkToPlain:
        Write("elsewhere", "old slot");
        ASSERT_EQ(chmod(target.c_str(), c.oldMode), 0);
        ASSERT_EQ(symlink(target.c_str(), slot.c_str()), 0);
        break;
      case Old::LinkToDevice:
        ASSERT_EQ(symlink("/dev/zero", slot.c_str()), 0);
        break;
      case Old::LinkToFolder:
        ASSERT_TRUE(std::filesystem::create_directory(target));
        ASSERT_EQ(chmod(target.c_str(), c.oldMode), 0);
        ASSERT_EQ(symlink(target.c_str(), slot.c_str()), 0);
        break;
    }
    const mode_t previousMask = umask(c.mask);
    const int result = KitWriteGameFileAtomic("save/save1.dat", "new", 3);
    umask(previousMask);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(Read("save/save1.dat"), "new");
    struct stat info {};
    ASSERT_EQ(lstat(slot.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << "the name is still a link";
    EXPECT_EQ(info.st_mode & 07777, c.expected) << std::oct << (info.st_mode & 07777);
    // What a link led to is left as it was.
    if (c.old == Old::LinkToPlain || c.old == Old::LinkToFolder) {
      ASSERT_EQ(lstat(target.c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, c.oldMode);
    }
    if (c.old == Old::LinkToPlain) {
      EXPECT_EQ(Read("elsewhere"), "old slot");
    }
    EXPECT_EQ(Names(Real("save")), (std::vector<std::string>{"save1.dat"}));
  }
}

TEST_F(KitAtomicWrite, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  Write("save/save1.dat", "old slot");
  const std::string image(4096, 's');
  // The file-size limit makes the write itself fail part-way, as a full
  // disk would.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int result = KitWriteGameFileAtomic("save/save1.dat", image.data(), image.size());
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(Read("save/save1.dat"), "old slot");
  EXPECT_EQ(Names(Real("save")), (std::vector<std::string>{"save1.dat"}));
}

TEST_F(KitAtomicWrite, FailsCleanlyWhereNothingCanBeWritten) {
  // A folder in the file's place: the rename over it fails.
  std::filesystem::create_directory(Real("Trial_o.dat"));
  EXPECT_EQ(KitWriteGameFileAtomic("trial_o.dat", "x", 1), -1);
  EXPECT_TRUE(std::filesystem::is_directory(Real("Trial_o.dat")));
  EXPECT_EQ(Names(folder_), (std::vector<std::string>{"Trial_o.dat"}));
  // The save folder must already exist, as it must for the game.
  EXPECT_EQ(KitWriteGameFileAtomic("save/save2.dat", "x", 1), -1);
  EXPECT_EQ(KitWriteGameFileAtomic(nullptr, "x", 1), -1);
  EXPECT_EQ(KitWriteGameFileAtomic("a.dat", nullptr, 1), -1);
}

TEST_F(KitAtomicWrite, AReadOnlyFolderKeepsTheOldFile) {
  Write("ro/pre.dat", "old");
  chmod(Real("ro").c_str(), 0555);
  EXPECT_EQ(ordinary_user::Run(folder_,
                               [] {
                                 ordinary_user::Findings found;
                                 found.Expect(KitWriteGameFileAtomic("ro/pre.dat", "new", 3) == -1,
                                              "the write into a read-only folder worked");
                                 return found.text();
                               }),
            "");
  chmod(Real("ro").c_str(), 0755);
  EXPECT_EQ(Read("ro/pre.dat"), "old");
  EXPECT_EQ(Names(Real("ro")), (std::vector<std::string>{"pre.dat"}));
}

// A save killed between its temporary file and the rename leaves the
// temporary behind; the next write of that file removes it, and touches
// nothing else: only plain files named as that file's temporaries go.
TEST_F(KitAtomicWrite, TheNextWriteRemovesTheFilesLeftTemporariesOnly) {
  const std::vector<std::string> left = {"pre.dat.tmpA1b2C3", "pre.dat.tmpZZZZZZ"};
  const std::vector<std::string> kept = {
      "pre.dat.tmp12345",    // too short
      "pre.dat.tmp1234567",  // too long
      "pre.dat.tmpAB-DEF",   // not a letter or digit
      "pre.dat.tmp",         "pre.dat.TMPABCDEF", "xpre.dat.tmpABCDEF",
      "PRE.DAT.tmpABCDEF",   // another name's (the game never writes it)
      "cdata.dat.tmpABCDEF", "target.txt",
  };
  for (const std::string& name : left) Write(name, "partial");
  for (const std::string& name : kept) Write(name, "keep");
  Write("pre.dat.tmpFOLDER/inside.txt", "keep");  // a folder of that shape
  ASSERT_EQ(symlink("target.txt", Real("pre.dat.tmpLINKED").c_str()), 0);
  Write("save/save1.dat.tmpQwErTy", "partial");
  Write("save/save2.dat.tmpQwErTy", "keep");
  // Left by a write killed long ago.
  for (const char* name : {"pre.dat.tmpA1b2C3", "pre.dat.tmpZZZZZZ", "pre.dat.tmpLINKED",
                          "save/save1.dat.tmpQwErTy", "save/save2.dat.tmpQwErTy"}) {
    Age(Real(name), 3600);
  }

  ASSERT_EQ(KitWriteGameFileAtomic("pre.dat", "new", 3), 0);
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {"pre.dat", "pre.dat.tmpFOLDER", "pre.dat.tmpLINKED", "save"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(folder_), expected);
  EXPECT_EQ(Read("pre.dat.tmpFOLDER/inside.txt"), "keep");
  EXPECT_EQ(Read("target.txt"), "keep");
  EXPECT_EQ(Read("pre.dat"), "new");

  // A slot's leftovers go at that slot's next write, the other slot's stay.
  ASSERT_EQ(KitWriteGameFileAtomic("save/save1.dat", "slot", 4), 0);
  EXPECT_EQ(Names(Real("save")), (std::vector<std::string>{"save1.dat", "save2.dat.tmpQwErTy"}));
  // Also when the write itself then fails.
  Write("save/save2.dat", "old");
  KitTestFailGameFileWrites(ENOSPC);
  testing::internal::CaptureStderr();
  EXPECT_EQ(KitWriteGameFileAtomic("save/save2.dat", "new", 3), -1);
  testing::internal::GetCapturedStderr();
  KitTestFailGameFileWrites(0);
  EXPECT_EQ(Names(Real("save")), (std::vector<std::string>{"save1.dat", "save2.dat"}));
  EXPECT_EQ(Read("save/save2.dat"), "old");
}

// Another running copy of the game (one started with a lock folder of its
// own) may be writing the same file: its temporary, changed within the last
// minute, is no leftover, and its save still lands once this one has.
TEST_F(KitAtomicWrite, AnotherWritersLiveTemporaryIsLeftAlone) {
  Write("pre.dat", "old");
  struct Case {
    const char* name;
    int age;  // seconds since the other writer last wrote it
  };
  for (const Case c : {Case{"just now", 0}, Case{"half a minute ago", 30}}) {
    SCOPED_TRACE(c.name);
    std::string temp = Real("pre.dat.tmpXXXXXX");
    const int other = mkstemp(temp.data());
    ASSERT_GE(other, 0);
    ASSERT_EQ(write(other, "oth", 3), 3);
    if (c.age > 0) Age(temp, c.age);
    ASSERT_EQ(KitWriteGameFileAtomic("pre.dat", "mine", 4), 0);
    EXPECT_EQ(Read("pre.dat"), "mine");
    // The other writer finishes: its temporary is still there to rename.
    ASSERT_EQ(write(other, "er", 2), 2);
    ASSERT_EQ(close(other), 0);
    ASSERT_EQ(rename(temp.c_str(), Real("pre.dat").c_str()), 0) << "the live temporary was removed";
    EXPECT_EQ(Read("pre.dat"), "other");
  }
  // One left untouched for over a minute is a killed write's, and goes.
  Write("pre.dat.tmpOLDONE", "partial");
  Age(Real("pre.dat.tmpOLDONE"), 61);
  ASSERT_EQ(KitWriteGameFileAtomic("pre.dat", "mine", 4), 0);
  EXPECT_EQ(Names(folder_), (std::vector<std::string>{"pre.dat"}));
}

// A write that fails says on stderr which file, at which step and the
// system's reason, and leaves the old file and no temporary. That the old
// file is kept is said when there is one, also when the write cannot look
// at it (a folder that may not be searched), never when there is none.
TEST_F(KitAtomicWrite, AFailureNamesTheFileAndTheSystemsReason) {
  constexpr int kFolderAsItIs = -1;
  struct Case {
    const char* name;
    const char* path;
    int diskError;   // the write seam's errno; 0 none
    int folderMode;  // the save folder's mode for the write
    std::string said;
  };
  const std::string kept = "; the old file is kept\n";
  const Case cases[] = {
      {"a full disk", "save/save1.dat", ENOSPC, kFolderAsItIs,
       std::string("saving save/save1.dat: writing: ") + std::strerror(ENOSPC) + kept},
      {"a read-only folder", "save/save1.dat", 0, 0555,
       std::string("saving save/save1.dat: making the temporary file: ") + std::strerror(EACCES) + kept},
      {"a folder that may not be looked into", "save/save1.dat", 0, 0000,
       std::string("saving save/save1.dat: making the temporary file: ") + std::strerror(EACCES) + kept},
      {"a missing folder", "gone/save1.dat", 0, kFolderAsItIs,
       "saving gone/save1.dat: its folder does not exist or the path is refused\n"},
      {"a full disk, no old file", "save/save2.dat", ENOSPC, kFolderAsItIs,
       std::string("saving save/save2.dat: writing: ") + std::strerror(ENOSPC) + "\n"},
      {"a read-only folder, no old file", "save/save2.dat", 0, 0555,
       std::string("saving save/save2.dat: making the temporary file: ") + std::strerror(EACCES) + "\n"},
      {"a folder in the file's place", "Trial_o.dat", 0, kFolderAsItIs,
       std::string("saving Trial_o.dat: replacing the old file: ") + std::strerror(EISDIR) + "\n"},
  };
  std::filesystem::create_directory(Real("Trial_o.dat"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("save/save1.dat", "old slot");
    KitTestFailGameFileWrites(c.diskError);
    const bool folderChanged = c.folderMode != kFolderAsItIs;
    if (folderChanged) chmod(Real("save").c_str(), static_cast<mode_t>(c.folderMode));
    const auto attempt = [&c] {
      testing::internal::CaptureStderr();
      const int result = KitWriteGameFileAtomic(c.path, "new", 3);
      const std::string said = testing::internal::GetCapturedStderr();
      ordinary_user::Findings found;
      found.Expect(result == -1, "the write worked");
      found.Expect(said == c.said, "said: " + said);
      return found.text();
    };
    // Root writes into read-only folders: those cases run as an ordinary user.
    EXPECT_EQ(folderChanged ? ordinary_user::Run(folder_, attempt) : attempt(), "");
    KitTestFailGameFileWrites(0);
    chmod(Real("save").c_str(), 0755);
    EXPECT_EQ(Read("save/save1.dat"), "old slot");
    EXPECT_EQ(Names(Real("save")), (std::vector<std::string>{"save1.dat"}));
  }
}
