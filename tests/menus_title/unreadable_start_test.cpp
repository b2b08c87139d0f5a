// A start whose game folder, data folder, archive or start-up picture is
// there and may not be read: each is named with the system's reason, never
// said to be missing, absent or damaged, and the run that never left its
// folder says nothing of going back to it. Run as an ordinary user, so the
// permission bits bind when the tests run as root; a start of a fully
// packed set says nothing at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/run_game.h"
#include "common/ordinary_user.h"
#include "menu_folder.h"
#include "tools/archive_writer/archive_packer.h"
#include "tools/replay/replay_session.h"

namespace {

constexpr int kEsc = 1;
constexpr const char* kDataFolders[] = {"data", "res", "patch1", "patch2"};

// Packs each data folder of the set into its archive and removes the folder.
std::string PackEveryFolder(const MenuFolder& folder) {
  for (const char* name : kDataFolders) {
    const std::string plain = folder.File(name);
    if (!std::filesystem::exists(plain)) continue;
    PackOptions options;
    options.compress = true;
    std::string error;
    if (!PackFolder(plain, plain + ".qrv", options, &error)) return error;
    std::filesystem::remove_all(plain);
  }
  return "";
}

// A start to the error screen (Esc ends it): what it said on stderr.
std::string StartAndEsc(int* status) {
  ReplayOptions options;
  options.input.Set(3, kit_harness::InputScript::kToEnd, {.keys = {kEsc}});
  options.frameLimit = 100;
  testing::internal::CaptureStderr();
  const ReplayResult result = RunReplay(options);
  *status = result.status;
  return testing::internal::GetCapturedStderr();
}

TEST(UnreadableStart, WhatIsThereAndMayNotBeReadIsNamedWithTheSystemsReason) {
  const std::string denied = "cannot be read: Permission denied";
  const std::string shown = "; the error screen is shown\n";
  const std::string version = "version picture patch1/gsx/patch100.bmp: ";
  const std::string shotSheet = "start-up picture ./data/gsx/bullet_01.png: ";
  enum class Closed { GameFolder, GameFolderListing, DataFolder, ShotSheet, Archives, FifoArchive };
  const struct {
    const char* name;
    Closed closed;
    bool packed;
    std::vector<std::string> said;  // lines that must be there (the game folder's path follows "in")
  } cases[] = {
      {"the game folder of mode 000", Closed::GameFolder, false,
       {"game folder @: " + denied + "\n", version + denied + shown, shotSheet + denied + shown}},
      {"the packed game folder of mode 000", Closed::GameFolder, true,
       {"game folder @: " + denied + "\n", version + denied + shown, shotSheet + denied + shown}},
      {"the packed game folder entered but not listed", Closed::GameFolderListing, true,
       {version + denied + shown, shotSheet + denied + shown}},
      {"data/ of mode 000", Closed::DataFolder, false, {shotSheet + denied + shown}},
      {"the shot sheet of mode 000", Closed::ShotSheet, false, {shotSheet + denied + shown}},
      {"the archives of mode 000", Closed::Archives, true,
       {"archive @/data.qrv: " + denied + "\n", "archive @/patch1.qrv: " + denied + "\n",
        version + denied + shown, shotSheet + denied + shown}},
      // Never waited on: a FIFO without a writer would hold the start for good.
      {"a FIFO in patch1.qrv's place", Closed::FifoArchive, true,
       {"archive @/patch1.qrv: cannot be read: a FIFO\n", version + "cannot be read: a FIFO" + shown}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFolder folder;
    folder.WriteTitleSet();
    if (c.packed) {
      ASSERT_EQ(PackEveryFolder(folder), "");
    }
    const std::string here = std::filesystem::current_path().string();
    const std::string findings = ordinary_user::Run(here, [&] {
      std::vector<std::string> closed;
      mode_t mode = 0;
      switch (c.closed) {
        case Closed::GameFolder:
          closed = {"."};
          break;
        case Closed::GameFolderListing:
          closed = {"."};
          mode = 0111;
          break;
        case Closed::DataFolder:
          closed = {"data"};
          break;
        case Closed::ShotSheet:
          closed = {"data/gsx/bullet_01.png"};
          break;
        case Closed::Archives:
          for (const char* name : kDataFolders) {
            if (std::filesystem::exists(std::string(name) + ".qrv")) closed.push_back(std::string(name) + ".qrv");
          }
          break;
        case Closed::FifoArchive:
          if (unlink("patch1.qrv") != 0 || mkfifo("patch1.qrv", 0600) != 0) return std::string("no FIFO made");
          break;
      }
      // Closed from the innermost, so the folder's own bits come last.
      for (const std::string& path : closed) chmod(path.c_str(), mode);
      int status = 0;
      const std::string said = StartAndEsc(&status);
      for (const std::string& path : closed) chmod(path.c_str(), path == "." ? 0755 : 0644);
      chmod("data", 0755);
      ordinary_user::Findings found;
      found.Expect(status == kErrorScreenStatus, "status " + std::to_string(status));
      for (std::string line : c.said) {
        const size_t at = line.find('@');
        if (at != std::string::npos) line.replace(at, 1, here);
        found.Expect(said.find(line) != std::string::npos, "not said: " + line);
      }
      for (const char* wrong : {"missing", "no game data", "damaged", "restoring the start directory"}) {
        found.Expect(said.find(wrong) == std::string::npos, std::string("said \"") + wrong + "\"");
      }
      return found.text().empty() ? "" : found.text() + "stderr was:\n" + said;
    });
    EXPECT_EQ(findings, "");
  }
}

// Every data folder packed into its archive, as the demo set comes: the
// start says nothing of missing data on its way to the title (the title
// set has no movies, which are said to be missing as they are asked for).
TEST(UnreadableStart, AStartOfAFullyPackedSetSaysNothingOfMissingData) {
  MenuFolder folder;
  folder.WriteTitleSet();
  ASSERT_EQ(PackEveryFolder(folder), "");
  ReplayOptions options;
  options.frameLimit = 60;
  testing::internal::CaptureStderr();
  const ReplayResult result = RunReplay(options);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(said.find("no game data"), std::string::npos) << said;
  EXPECT_EQ(said.find("picture"), std::string::npos) << said;
}

}  // namespace
