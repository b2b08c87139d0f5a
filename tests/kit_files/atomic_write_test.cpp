// A settings or save file is replaced whole or not at all.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "files_fixture.h"

namespace {
// Every name in the folder: a failed write must leave no temporary behind.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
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
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  Write("ro/pre.dat", "old");
  chmod(Real("ro").c_str(), 0555);
  EXPECT_EQ(KitWriteGameFileAtomic("ro/pre.dat", "new", 3), -1);
  chmod(Real("ro").c_str(), 0755);
  EXPECT_EQ(Read("ro/pre.dat"), "old");
  EXPECT_EQ(Names(Real("ro")), (std::vector<std::string>{"pre.dat"}));
}
