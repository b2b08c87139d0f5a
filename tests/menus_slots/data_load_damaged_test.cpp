// Slots the save-slot screen cannot use: one of no character, one cut
// short, one that exists and will not read; each shown damaged or refused,
// never loaded, never written over.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "common/ordinary_user.h"
#include "data_load_fixture.h"

namespace {

// A slot whose character byte names no character (a damaged file) is
// refused with the back sound: the screen stays on the slot menu, nothing
// loads and the file is left as it was.
TEST_F(DataLoadTest, ASlotOfNoCharacterRefusesToLoad) {
  for (const int character : {4, 0x80, 255}) {
    SCOPED_TRACE(character);
    WriteSlot(1, {.character = character, .money = 777});
    const std::vector<uint8_t> before = ReadFile("save/save1.dat");
    SceneDataLoad& s = OpenReady();
    game.character = 1;
    game.money = 5;
    Press(kDecide);  // the slot menu
    ASSERT_EQ(s.state, SceneDataLoad::kSlotMenu);
    KitTraceClear();
    Press(kDecide);  // load
    EXPECT_EQ(Plays(kBackSound), 1);
    EXPECT_EQ(Plays(kDecideSound), 0);
    EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
    Frames(kFadeFrames + 5);
    EXPECT_EQ(game.nextSceneId, 0);
    EXPECT_EQ(game.character, 1);
    EXPECT_EQ(game.money, 5);
    EXPECT_EQ(ReadFile("save/save1.dat"), before);
  }
}

// A slot cut short shows as damaged (used, no portrait or name) and refuses
// to load, as the load itself refuses it, whichever slot was read before:
// the screen and the load read it by the same rule.
TEST_F(DataLoadTest, ATornSlotIsShownDamagedAndRefusedAfterEitherSlot) {
  WriteSlot(1, {.character = 1, .money = 100});
  WriteSlot(2, {.character = 2, .money = 200});
  std::vector<uint8_t> torn = SlotBytes({.character = 1, .money = 300});
  torn.resize(200);
  WriteFile("save/save3.dat", torn);
  for (const int before : {1, 2}) {
    SCOPED_TRACE(before);
    ASSERT_EQ(ReadSaveSlot(game, before), 0);
    EXPECT_EQ(game.character, before);
    SceneDataLoad& s = OpenReady();
    const SlotSummary& summary = s.slots[2];
    EXPECT_TRUE(summary.used);
    EXPECT_TRUE(summary.damaged);
    EXPECT_EQ(summary.character, 0);
    EXPECT_FALSE(s.slots[0].damaged);
    EXPECT_FALSE(s.slots[1].damaged);
    // No name, and no date made of the torn file's bytes.
    Frame();
    EXPECT_TRUE(TextsAt(130, 120 + 2 * 194 + 110).empty());
    EXPECT_TRUE(TextsAt(130, 120 + 2 * 194 + 80).empty());
    EXPECT_FALSE(TextsAt(130, 200).empty());  // slot 1's date
    Press(kPadUp);  // row 0 -> 2
    ASSERT_EQ(s.row, 2);
    Press(kDecide);
    ASSERT_EQ(s.state, SceneDataLoad::kSlotMenu);
    KitTraceClear();
    Press(kDecide);  // load: refused
    EXPECT_EQ(Plays(kBackSound), 1);
    EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
    EXPECT_EQ(game.character, before);
    EXPECT_EQ(game.money, before * 100);
    EXPECT_EQ(ReadSaveSlot(game, 3), -2);
    EXPECT_EQ(game.money, before * 100);
    EXPECT_EQ(ReadFile("save/save3.dat"), torn);
  }
  // It can be deleted like any used slot, and is then empty.
  SceneDataLoad& s = OpenAndDelete(2);
  EXPECT_EQ(s.state, SceneDataLoad::kMain);
  EXPECT_FALSE(s.slots[2].used);
  EXPECT_FALSE(s.slots[2].damaged);
  EXPECT_EQ(ReadFile("save/save3.dat").size(), 2048u);
}

// A slot file that exists but cannot be read (no permission, which root
// would not feel, so the screen runs as an ordinary user; or a FIFO, whose
// ordinary open waits for good) is damaged, not missing: the screen opens,
// shows it used with no portrait, name or date, refuses to load it and
// never writes it, until the player deletes it.
TEST_F(DataLoadTest, ASlotThatWillNotReadIsShownDamagedAndKept) {
  struct Case {
    const char* name;
    bool fifo;
    std::string reason;
  };
  const Case cases[] = {{"no permission", false, std::strerror(EACCES)}, {"a FIFO", true, "a FIFO"}};
  const std::vector<uint8_t> used = SlotBytes({.character = 2, .money = 300});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteEmptySlots();
    std::filesystem::remove("save/save2.dat");
    if (c.fifo) {
      ASSERT_EQ(mkfifo("save/save2.dat", 0644), 0);
    } else {
      WriteFile("save/save2.dat", used);
      chmod("save/save2.dat", 0);
    }
    const std::string found = ordinary_user::Run(File(""), [&] {
      ordinary_user::Findings findings;
      testing::internal::CaptureStderr();
      SceneDataLoad& s = OpenReady();
      const std::string said = testing::internal::GetCapturedStderr();
      findings.Expect(said == "reading save/save2.dat: " + c.reason + "; the file is left as it is\n",
                      "said: " + said);
      findings.Expect(s.slots[1].used && s.slots[1].damaged && s.slots[1].character == 0,
                      "the slot is not shown damaged");
      KitTraceClear();
      Frame();
      findings.Expect(TextsAt(130, 120 + 194 + 80).empty(), "the slot shows a date");
      findings.Expect(TextsAt(130, 120 + 194 + 110).empty(), "the slot shows a name");
      Press(kPadDown);
      Press(kDecide);
      KitTraceClear();
      Press(kDecide);  // load: refused
      findings.Expect(Plays(kBackSound) == 1 && s.state == SceneDataLoad::kSlotMenu, "the load was not refused");
      findings.Expect(game.saveNoticeFrames == 0, "a write was tried");
      return findings.text();
    });
    EXPECT_EQ(found, "");
    struct stat info {};
    ASSERT_EQ(lstat("save/save2.dat", &info), 0);
    EXPECT_EQ(S_ISFIFO(info.st_mode), c.fifo);
    if (!c.fifo) {
      EXPECT_EQ(info.st_mode & 07777, 0u);
      EXPECT_EQ(ReadFile("save/save2.dat"), used);
    }
    // The player may delete it: then it is an empty slot.
    EXPECT_FALSE(OpenAndDelete(1).slots[1].used);
    EXPECT_EQ(ReadFile("save/save2.dat").size(), 2048u);
  }
}

}  // namespace
