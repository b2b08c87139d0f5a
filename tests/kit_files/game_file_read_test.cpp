// The game's own files (settings, slots, records) are read only when they
// are plain files, without ever waiting, and only a file that does not
// exist counts as missing: the game makes a missing file afresh, so one
// that exists but cannot be read must never look missing.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "common/ordinary_user.h"
#include "files_fixture.h"

namespace {

struct Outcome {
  KitGameFileRead read;
  std::string bytes;
  std::string said;
};

Outcome ReadGameFile(const char* path, size_t size = 16) {
  std::string buffer(size, '\0');
  size_t count = 99;
  testing::internal::CaptureStderr();
  const KitGameFileRead read = KitReadGameFile(path, buffer.data(), buffer.size(), &count);
  const std::string said = testing::internal::GetCapturedStderr();
  return {read, buffer.substr(0, count), said};
}

std::string Unreadable(const char* path, const std::string& reason) {
  return std::string("reading ") + path + ": " + reason + "; the file is left as it is\n";
}

}  // namespace

using KitGameFileReadTest = FilesTest;

TEST_F(KitGameFileReadTest, OnlyAFileThatIsNotThereIsMissing) {
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* path;
    KitGameFileRead read;
    std::string bytes;
    std::string said;
  };
  const Case cases[] = {
      {"a plain file", [this] { Write("pre.dat", "settings"); }, "pre.dat", KitGameFileRead::Read,
       "settings", ""},
      {"in another letter case", [this] { Write("SAVE/Save1.DAT", "slot"); }, "save/save1.dat",
       KitGameFileRead::Read, "slot", ""},
      {"longer than asked", [this] { Write("pre.dat", std::string(40, 'x')); }, "pre.dat",
       KitGameFileRead::Read, std::string(16, 'x'), ""},
      {"an empty file", [this] { Write("pre.dat", ""); }, "pre.dat", KitGameFileRead::Read, "", ""},
      {"no file", [] {}, "pre.dat", KitGameFileRead::Missing, "", ""},
      {"no folder", [] {}, "save/save1.dat", KitGameFileRead::Missing, "", ""},
      {"a file where the folder would be", [this] { Write("save", "x"); }, "save/save1.dat",
       KitGameFileRead::Missing, "", ""},
      {"a link to nothing", [this] { ASSERT_EQ(symlink("gone", Real("pre.dat").c_str()), 0); },
       "pre.dat", KitGameFileRead::Missing, "", ""},
      {"a folder", [this] { std::filesystem::create_directory(Real("cdata.dat")); }, "cdata.dat",
       KitGameFileRead::Unreadable, "", Unreadable("cdata.dat", "a folder")},
      // An ordinary open of a FIFO waits for a writer for good.
      {"a FIFO", [this] { ASSERT_EQ(mkfifo(Real("pre.dat").c_str(), 0644), 0); }, "pre.dat",
       KitGameFileRead::Unreadable, "", Unreadable("pre.dat", "a FIFO")},
      {"a device", [this] { ASSERT_EQ(symlink("/dev/null", Real("Trial_o.dat").c_str()), 0); },
       "trial_o.dat", KitGameFileRead::Unreadable, "", Unreadable("trial_o.dat", "a device")},
      {"a socket",
       [this] {
         std::filesystem::create_directory(Real("save"));
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_GE(fd, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // Relative to the test folder, so the name fits the address.
         std::strcpy(address.sun_path, "save/save2.dat");
         ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         close(fd);
       },
       "save/save2.dat", KitGameFileRead::Unreadable, "", Unreadable("save/save2.dat", "a socket")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Real("pre.dat"));
    std::filesystem::remove_all(Real("cdata.dat"));
    std::filesystem::remove_all(Real("save"));
    std::filesystem::remove_all(Real("SAVE"));
    std::filesystem::remove_all(Real("Trial_o.dat"));
    c.make();
    const Outcome got = ReadGameFile(c.path);
    EXPECT_EQ(got.read, c.read);
    EXPECT_EQ(got.bytes, c.bytes);
    EXPECT_EQ(got.said, c.said);
  }
}

// What the permission bits forbid is no missing file: a file of mode 000,
// or one in a folder that may not be entered, is unreadable, named with
// the system's reason.
TEST_F(KitGameFileReadTest, AFileThatWillNotOpenIsUnreadableNotMissing) {
  Write("pre.dat", "settings");
  chmod(Real("pre.dat").c_str(), 0);
  Write("save/save1.dat", std::string(2048, 's'));
  chmod(Real("save").c_str(), 0);
  const std::string found = ordinary_user::Run(folder_, [] {
    ordinary_user::Findings findings;
    for (const char* path : {"pre.dat", "save/save1.dat"}) {
      const Outcome got = ReadGameFile(path);
      findings.Expect(got.read == KitGameFileRead::Unreadable, std::string(path) + " did not read as unreadable");
      findings.Expect(got.bytes.empty(), std::string(path) + " gave bytes");
      findings.Expect(got.said == Unreadable(path, std::strerror(EACCES)), "said: " + got.said);
    }
    return findings.text();
  });
  chmod(Real("save").c_str(), 0755);
  EXPECT_EQ(found, "");
}

// The C-runtime open of a game file never waits either, for reading or
// writing, and tells a missing file by its errno.
TEST_F(KitGameFileReadTest, TheStreamOpenRefusesWhatIsNoPlainFile) {
  ASSERT_EQ(mkfifo(Real("Trial_o.dat").c_str(), 0644), 0);
  for (const char* mode : {"rb", "wb", "ab", "r+b"}) {
    SCOPED_TRACE(mode);
    errno = 0;
    EXPECT_EQ(KitOpenGameFile("trial_o.dat", mode), nullptr);
    EXPECT_NE(errno, ENOENT);
  }
  errno = 0;
  EXPECT_EQ(KitOpenGameFile("Trial2_o.dat", "rb"), nullptr);
  EXPECT_EQ(errno, ENOENT);
  FILE* file = KitOpenGameFile("Trial2_o.dat", "wb");
  ASSERT_NE(file, nullptr);
  EXPECT_GE(std::fputs("made", file), 0);
  EXPECT_EQ(std::fclose(file), 0);
  EXPECT_EQ(Read("Trial2_o.dat"), "made");
}
