// Every file the game saves (a slot, the settings, the best times, the trial
// record), written where nothing can be written: the old file stays byte for
// byte, stderr names the file and the system's reason, the could-not-save
// line starts and the game goes on.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/best_times.h"
#include "core/progress.h"
#include "core/save_notice.h"
#include "core/settings_file.h"
#include "menu_scene_fixture.h"
#include "platform/kit_files.h"
#include "scenes/trial_record.h"

namespace {

struct Writer {
  const char* file;
  std::function<void(GameState&)> write;
};

const Writer kWriters[] = {
    {"save/save1.dat",
     [](GameState& game) {
       StartNewGame(game, 1);
       EXPECT_FALSE(TakeSnapshot(game, 1, 1));
     }},
    {"pre.dat", [](GameState& game) { EXPECT_FALSE(WriteSettings(game, 1)); }},
    {"cdata.dat", [](GameState&) { EXPECT_FALSE(WriteBestTimes()); }},
    {"Trial_o.dat",
     [](GameState& game) {
       game.stageId = 91;
       SaveTrialRecord(0);
     }},
    {"Trial_o.dat", [](GameState&) { CreateTrialRecord(); }},
};

enum class Fault { FullDisk, ReadOnlyFolder };

class SaveFailureTest : public MenuSceneTest {
 protected:
  // Every name under the game folder, so a temporary left behind shows.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(File("")))
      names.push_back(std::filesystem::relative(entry.path(), File("")).string());
    std::sort(names.begin(), names.end());
    return names;
  }

  void ExpectToldAndKept(Fault fault, const std::string& reason) {
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    for (const Writer& writer : kWriters) {
      SCOPED_TRACE(writer.file);
      WriteFile(writer.file, old);
      const std::vector<std::string> before = Names();
      game.saveNoticeFrames = 0;
      if (fault == Fault::FullDisk) KitTestFailGameFileWrites(ENOSPC);
      if (fault == Fault::ReadOnlyFolder) {
        chmod(File("save").c_str(), 0555);
        chmod(File("").c_str(), 0555);
      }
      testing::internal::CaptureStderr();
      writer.write(game);
      const std::string said = testing::internal::GetCapturedStderr();
      KitTestFailGameFileWrites(0);
      chmod(File("").c_str(), 0755);
      chmod(File("save").c_str(), 0755);
      EXPECT_EQ(ReadFile(writer.file), old);
      EXPECT_EQ(Names(), before);
      EXPECT_NE(said.find(std::string("saving ") + writer.file + ": "), std::string::npos) << said;
      EXPECT_NE(said.find(reason), std::string::npos) << said;
      EXPECT_EQ(game.saveNoticeFrames, kSaveNoticeFrames);
    }
  }
};

TEST_F(SaveFailureTest, OnAFullDiskEveryWriterKeepsTheOldFileAndSaysSo) {
  ExpectToldAndKept(Fault::FullDisk, std::strerror(ENOSPC));
}

TEST_F(SaveFailureTest, InAReadOnlyFolderEveryWriterKeepsTheOldFileAndSaysSo) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  ExpectToldAndKept(Fault::ReadOnlyFolder, std::strerror(EACCES));
}

// A write that works starts no notice.
TEST_F(SaveFailureTest, AWriteThatWorksSaysNothing) {
  KitMakeGameDirectory("save");
  StartNewGame(game, 1);
  EXPECT_TRUE(TakeSnapshot(game, 1, 1));
  EXPECT_TRUE(WriteSettings(game, 0));
  EXPECT_TRUE(WriteBestTimes());
  EXPECT_EQ(game.saveNoticeFrames, 0);
}

}  // namespace
