// Why a file is not there to read: only what does not exist is missing;
// what is there and may not be read (its own bits, a folder on its way that
// may not be entered or listed) has the system's reason. Run as an ordinary
// user, so the bits bind when the tests run as root.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "common/ordinary_user.h"
#include "files_fixture.h"
#include "platform/kit_internal.h"

namespace {

const char* AccessName(KitFileAccess access) {
  switch (access) {
    case KitFileAccess::Opens:
      return "opens";
    case KitFileAccess::Missing:
      return "missing";
    case KitFileAccess::Unreadable:
      return "unreadable";
  }
  return "?";
}

}  // namespace

using KitFileCheckTest = FilesTest;

TEST_F(KitFileCheckTest, OnlyWhatIsNotThereIsMissing) {
  enum class Asked { PlainFile, Folder, DataFile };
  struct Case {
    const char* name;
    std::function<void()> make;  // run as the ordinary user
    Asked asked;
    const char* path;
    KitFileAccess access;
    const char* reason = "";  // the system's, or what stands there
  };
  const char* denied = "Permission denied";
  const Case cases[] = {
      {"a plain file", [this] { Write("data/a.png", "x"); }, Asked::PlainFile, "data/a.png", KitFileAccess::Opens},
      {"in another letter case", [this] { Write("DATA/A.png", "x"); }, Asked::PlainFile, "data/a.PNG",
       KitFileAccess::Opens},
      {"no file", [this] { Write("data/b.png", "x"); }, Asked::PlainFile, "data/a.png", KitFileAccess::Missing},
      {"no folder", [] {}, Asked::PlainFile, "data/a.png", KitFileAccess::Missing},
      {"a file of mode 000", [this] { Write("data/a.png", "x"), chmod("data/a.png", 0); }, Asked::PlainFile,
       "data/a.png", KitFileAccess::Unreadable, denied},
      {"in a folder of mode 000", [this] { Write("data/a.png", "x"), chmod("data", 0); }, Asked::PlainFile,
       "data/a.png", KitFileAccess::Unreadable, denied},
      {"not there, in a folder of mode 000", [this] { Write("data/b.png", "x"), chmod("data", 0); },
       Asked::PlainFile, "data/a.png", KitFileAccess::Unreadable, denied},
      {"in a folder entered, not listed, by its own name", [this] { Write("data/a.png", "x"), chmod("data", 0111); },
       Asked::PlainFile, "data/a.png", KitFileAccess::Opens},
      {"in a folder entered, not listed, in another case", [this] { Write("data/a.png", "x"), chmod("data", 0111); },
       Asked::PlainFile, "data/A.png", KitFileAccess::Unreadable, denied},
      {"a FIFO, never waited on", [] { mkfifo("a.png", 0600); }, Asked::PlainFile, "a.png", KitFileAccess::Unreadable,
       "a FIFO"},
      {"a folder in a file's place", [this] { Write("a.png/x", "x"); }, Asked::PlainFile, "a.png",
       KitFileAccess::Unreadable, "a folder"},
      {"a FIFO in a data file's place", [] { mkfifo("a.png", 0600); }, Asked::DataFile, "a.png",
       KitFileAccess::Unreadable, "a FIFO"},
      {"a folder that lists", [this] { Write("data/a.png", "x"); }, Asked::Folder, "data", KitFileAccess::Opens},
      {"a folder of mode 000", [this] { Write("data/a.png", "x"), chmod("data", 0); }, Asked::Folder, "data",
       KitFileAccess::Unreadable, denied},
      {"no such folder", [] {}, Asked::Folder, "data", KitFileAccess::Missing},
      {"a data file", [this] { Write("data/a.png", "x"); }, Asked::DataFile, "./data/a.png", KitFileAccess::Opens},
      {"a data file not there", [this] { Write("data/b.png", "x"); }, Asked::DataFile, "./data/a.png",
       KitFileAccess::Missing},
      {"a data file of mode 000", [this] { Write("data/a.png", "x"), chmod("data/a.png", 0); }, Asked::DataFile,
       "./data/a.png", KitFileAccess::Unreadable, denied},
      {"a data file in a folder of mode 000", [this] { Write("data/a.png", "x"), chmod("data", 0); },
       Asked::DataFile, "./data/a.png", KitFileAccess::Unreadable, denied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string findings = ordinary_user::Run(folder_, [&] {
      c.make();
      KitFileCheck check;
      if (c.asked == Asked::PlainFile) check = KitCheckPlainFile(c.path);
      if (c.asked == Asked::Folder) check = KitCheckFolder(c.path);
      if (c.asked == Asked::DataFile) check = KitCheckDataFile(c.path);
      ordinary_user::Findings found;
      found.Expect(check.access == c.access, std::string("it ") + AccessName(check.access) + ", not " +
                                                 AccessName(c.access));
      found.Expect(check.reason == c.reason, "reason \"" + check.reason + "\"");
      chmod("data", 0755);
      return found.text();
    });
    EXPECT_EQ(findings, "");
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored))
      std::filesystem::remove_all(entry.path(), ignored);
  }
}

// The files module goes back to the folder the run started in only when
// the run left it: a start folder that may not be entered (mode 000) and
// that the run never left gives no line; one it left and may not enter
// again is named with the reason.
TEST_F(KitFileCheckTest, TheStartFolderIsRestoredOnlyWhenTheRunLeftIt) {
  const struct {
    const char* name;
    bool leaves;
    mode_t startMode;
    const char* said;  // after "files: restoring the start directory <folder>"
    bool backInStart;
  } cases[] = {
      {"stayed, start of mode 000", false, 0, nullptr, true},
      {"stayed", false, 0755, nullptr, true},
      {"left, start open", true, 0755, nullptr, true},
      {"left, start of mode 000", true, 0, ": Permission denied\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write("elsewhere/x", "x");
    const std::string findings = ordinary_user::Run(folder_, [&] {
      ordinary_user::Findings found;
      found.Expect(KitFilesStart() == 0, "the files module did not start");
      if (c.leaves) found.Expect(KitSetCurrentDirectory("elsewhere") == 0, "could not leave");
      chmod(folder_.c_str(), c.startMode);
      testing::internal::CaptureStderr();
      KitFilesStop();
      const std::string said = testing::internal::GetCapturedStderr();
      char here[4096] = {};
      const bool named = getcwd(here, sizeof here) != nullptr;
      chmod(folder_.c_str(), 0755);
      const std::string expected =
          c.said != nullptr ? "files: restoring the start directory " + folder_ + c.said : "";
      found.Expect(said == expected, "said \"" + said + "\"");
      found.Expect(named && (folder_ == here) == c.backInStart, std::string("ended in ") + here);
      return found.text();
    });
    EXPECT_EQ(findings, "");
  }
}
