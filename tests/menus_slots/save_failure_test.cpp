// Every file the game saves (a slot, the settings, the best times, the trial
// record), written where nothing can be written: the old file stays byte for
// byte, stderr names the file and the system's reason, the could-not-save
// line starts and the game goes on. And each read where it exists but cannot
// be read: it is never replaced during the run.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/best_times.h"
#include "core/progress.h"
#include "common/ordinary_user.h"
#include "core/save_notice.h"
#include "core/save_slot.h"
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

// A full disk; folders that take no new file; a save folder that may not
// even be looked into, so the write cannot tell that the old slot is there.
enum class Fault { FullDisk, ReadOnlyFolder, SealedSaveFolder };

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

  void ExpectToldAndKept(Fault fault, const std::string& reason, std::span<const Writer> writers = kWriters) {
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    for (const Writer& writer : writers) {
      SCOPED_TRACE(writer.file);
      WriteFile(writer.file, old);
      const std::vector<std::string> before = Names();
      game.saveNoticeFrames = 0;
      if (fault == Fault::FullDisk) KitTestFailGameFileWrites(ENOSPC);
      if (fault == Fault::ReadOnlyFolder) {
        chmod(File("save").c_str(), 0555);
        chmod(File("").c_str(), 0555);
      }
      if (fault == Fault::SealedSaveFolder) chmod(File("save").c_str(), 0000);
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
      EXPECT_NE(said.find("; the old file is kept\n"), std::string::npos) << said;
      EXPECT_EQ(game.saveNoticeFrames, kSaveNoticeFrames);
    }
  }
};

TEST_F(SaveFailureTest, OnAFullDiskEveryWriterKeepsTheOldFileAndSaysSo) {
  ExpectToldAndKept(Fault::FullDisk, std::strerror(ENOSPC));
}

TEST_F(SaveFailureTest, InAReadOnlyFolderEveryWriterKeepsTheOldFileAndSaysSo) {
  // Root writes into read-only folders: the writes run as an ordinary user.
  EXPECT_EQ(ordinary_user::Run(File(""),
                               [this] {
                                 ExpectToldAndKept(Fault::ReadOnlyFolder, std::strerror(EACCES));
                                 return std::string(::testing::Test::HasFailure() ? "a check failed above\n" : "");
                               }),
            "");
}

TEST_F(SaveFailureTest, InASaveFolderThatMayNotBeLookedIntoTheSlotIsKeptAndSaidToBe) {
  EXPECT_EQ(ordinary_user::Run(File(""),
                               [this] {
                                 ExpectToldAndKept(Fault::SealedSaveFolder, std::strerror(EACCES),
                                                   std::span<const Writer>(kWriters, 1));
                                 return std::string(::testing::Test::HasFailure() ? "a check failed above\n" : "");
                               }),
            "");
}

// Each reader of a player's file, and the write that would later replace
// the file in the same run (none for a slot: only the player's delete
// replaces a damaged slot).
struct Reader {
  const char* file;
  std::function<std::string(GameState&)> read;  // what went wrong, if anything
  std::function<bool(GameState&)> writeLater;
};

const Reader kReaders[] = {
    {"pre.dat",
     [](GameState& game) {
       game.musicVolume = 3;
       ReadSettings(game);
       return std::string(game.musicVolume == 3 ? "" : "the settings did not stay as they were\n");
     },
     [](GameState& game) { return WriteSettings(game, 0); }},
    {"cdata.dat",
     [](GameState& game) {
       game.bestTimes[0][0][0] = 1;
       ReadBestTimes();
       return std::string(game.bestTimes[0][0][0] == 59 ? "" : "the best times were not reset\n");
     },
     [](GameState&) { return WriteBestTimes(); }},
    {"Trial_o.dat",
     [](GameState& game) {
       game.trialRecordImage[11] = 4;
       ReadTrialRecord();
       return std::string(game.trialRecordImage[11] == 0 ? "" : "the record was not cleared\n");
     },
     [](GameState& game) {
       game.stageId = 91;
       SaveTrialRecord(0);
       return game.saveNoticeFrames == 0;
     }},
    {"save/save2.dat",
     [](GameState& game) {
       game.money = 5;
       const int result = ReadSaveSlot(game, 2);
       return std::string(result == -2 && game.money == 5 ? "" : "the slot did not read as damaged\n");
     },
     nullptr},
};

// What stands where a player's file should be: a file of mode 000 (which
// root could read, so every case runs as an ordinary user), a FIFO (whose
// ordinary open waits for a writer for good) or a folder.
enum class Unreadable { NoPermission, Fifo, Folder };

TEST_F(SaveFailureTest, AFileThatExistsButWillNotReadIsNeverReplaced) {
  struct Kind {
    Unreadable kind;
    std::string reason;
  };
  const Kind kinds[] = {
      {Unreadable::NoPermission, std::strerror(EACCES)}, {Unreadable::Fifo, "a FIFO"}, {Unreadable::Folder, "a folder"}};
  KitMakeGameDirectory("save");
  const std::vector<uint8_t> old(2048, 1);
  for (const Kind& k : kinds) {
    for (const Reader& reader : kReaders) {
      SCOPED_TRACE(std::string(reader.file) + ", " + k.reason);
      std::filesystem::remove_all(File(reader.file));
      if (k.kind == Unreadable::NoPermission) {
        WriteFile(reader.file, old);
        chmod(File(reader.file).c_str(), 0);
      } else if (k.kind == Unreadable::Fifo) {
        ASSERT_EQ(mkfifo(File(reader.file).c_str(), 0644), 0);
      } else {
        std::filesystem::create_directory(File(reader.file));
      }
      const std::vector<std::string> before = Names();
      const std::string found = ordinary_user::Run(File(""), [&] {
        ordinary_user::Findings findings;
        testing::internal::CaptureStderr();
        const std::string wrong = reader.read(game);
        const std::string said = testing::internal::GetCapturedStderr();
        findings.Expect(wrong.empty(), wrong);
        findings.Expect(said == std::string("reading ") + reader.file + ": " + k.reason +
                                    "; the file is left as it is\n",
                        "the read said: " + said);
        findings.Expect(game.saveNoticeFrames == 0, "the read started the could-not-save line");
        if (reader.writeLater) {
          testing::internal::CaptureStderr();
          const bool written = reader.writeLater(game);
          const std::string later = testing::internal::GetCapturedStderr();
          findings.Expect(!written, "a later write replaced it");
          findings.Expect(later == std::string("saving ") + reader.file +
                                       ": it could not be read, so it is left as it is\n",
                          "the later write said: " + later);
          findings.Expect(game.saveNoticeFrames == kSaveNoticeFrames, "the later write told the player nothing");
        }
        return findings.text();
      });
      EXPECT_EQ(found, "");
      EXPECT_EQ(Names(), before);
      struct stat info {};
      ASSERT_EQ(lstat(File(reader.file).c_str(), &info), 0);
      if (k.kind == Unreadable::NoPermission) {
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0u);
        EXPECT_EQ(ReadFile(reader.file), old);
      }
      EXPECT_EQ(S_ISFIFO(info.st_mode), k.kind == Unreadable::Fifo);
      EXPECT_EQ(S_ISDIR(info.st_mode), k.kind == Unreadable::Folder);
      std::filesystem::remove_all(File(reader.file));
    }
  }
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
