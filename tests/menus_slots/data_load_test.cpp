// The save-slot screen: slot summaries and the files it writes, loading, new
// games with and without the character choice, deleting, the final-chapter
// panel and the bonus accessories of a game start.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ordinary_user.h"
#include "core/progress.h"
#include "core/save_notice.h"
#include "core/save_slot.h"
#include "core/scene_id.h"
#include "menu_scene_fixture.h"
#include "platform/kit_graphics.h"
#include "scenes/scene_data_load.h"

namespace {

constexpr char kBase[] = "res/gsx/system/DataSelectBase_new.png";
constexpr char kParts[] = "res/gsx/system/DataSelectParts_new.png";
constexpr char kLabels[] = "data/gsx/system/load_data.png";
constexpr char kBack[] = "res/gsx/system/DataSelectParts.png";

// Shift-JIS texts of the summaries.
const std::string kNameFirst = "\x8C\x8E\x8E\xE7 \x8B\xF3\x89\xB9";   // 月守 空音
const std::string kNameSecond = "\x8B\xBE\x96\xEC \x90\xE7\x8F\xBB";  // 鏡野 千晶
const std::string kRetryPrefix = "\x83\x8A\x83g\x83\x89\x83" "C\x89\xF1\x90\x94\x81" "F";  // リトライ回数：

constexpr int kFadeFrames = 25;

struct SlotFile {
  int character = 1;
  int year = 2024, month = 3, day = 7, hour = 9, minute = 5, second = 30;
  int retries = 0;
  int money = 0;
};

std::vector<uint8_t> SlotBytes(const SlotFile& s) {
  std::vector<uint8_t> b(kSaveSlotFileSize, 0);
  b[90] = static_cast<uint8_t>(s.year >> 8);
  b[91] = static_cast<uint8_t>(s.year & 0xff);
  b[92] = static_cast<uint8_t>(s.month);
  b[93] = static_cast<uint8_t>(s.day);
  b[94] = static_cast<uint8_t>(s.hour);
  b[95] = static_cast<uint8_t>(s.minute);
  b[96] = static_cast<uint8_t>(s.second);
  b[99] = static_cast<uint8_t>(s.character);
  b[1237] = 3;  // area
  b[1244] = static_cast<uint8_t>(s.money >> 24);
  b[1245] = static_cast<uint8_t>(s.money >> 16);
  b[1246] = static_cast<uint8_t>(s.money >> 8);
  b[1247] = static_cast<uint8_t>(s.money);
  b[1557] = static_cast<uint8_t>(s.retries);
  return b;
}

class DataLoadTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePictures({kBase, kParts, kLabels, kBack, "res/gsx/bg/common/bg_1.png", "res/gsx/bg/common/bg_3.png"});
  }

  void WriteSlot(int n, const SlotFile& s) { WriteFile("save/save" + std::to_string(n) + ".dat", SlotBytes(s)); }
  void WriteEmptySlots() {
    for (int n = 1; n <= 3; ++n) WriteFile("save/save" + std::to_string(n) + ".dat", std::vector<uint8_t>(2048, 0));
  }

  SceneDataLoad& Open() {
    scene = std::make_unique<SceneDataLoad>(nullptr);
    return static_cast<SceneDataLoad&>(*scene);
  }
  // Opened and faded in: the main list takes input.
  SceneDataLoad& OpenReady() {
    SceneDataLoad& s = Open();
    Frames(kFadeFrames);
    EXPECT_EQ(s.state, SceneDataLoad::kMain);
    return s;
  }

  // Texts drawn in one frame at (x, y).
  // Opened, the slot on the row deleted through its menu and the yes.
  SceneDataLoad& OpenAndDelete(int row) {
    SceneDataLoad& s = OpenReady();
    for (int r = 0; r < row; ++r) Press(kPadDown);
    Press(kDecide);
    Press(kPadDown);
    Press(kDecide);  // delete
    EXPECT_EQ(s.state, SceneDataLoad::kDeleteConfirm);
    Press(kPadUp);
    Press(kDecide);  // yes
    return s;
  }
  std::vector<std::string> TextsAt(int x, int y) {
    std::vector<std::string> out;
    for (const KitTraceEvent& e : Texts()) {
      if (e.args[0] == x && e.args[1] == y) out.push_back(e.text);
    }
    return out;
  }
  // The rest of a fade-out whose first frame was the release frame of the
  // press that started it.
  void FinishFade() { Frames(kFadeFrames - 1); }
};

TEST_F(DataLoadTest, MissingSlotsAreWrittenAsEmptySlotsWhenTheScreenOpens) {
  ASSERT_FALSE(Exists("save"));
  SceneDataLoad& s = Open();
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const std::vector<uint8_t> bytes = ReadFile("save/save" + std::to_string(n) + ".dat");
    ASSERT_EQ(bytes.size(), 2048u);
    EXPECT_EQ(bytes[99], 0) << "an empty slot";
    EXPECT_FALSE(s.slots[n - 1].used);
  }
  // An existing slot is left as it is; only the missing one is written.
  scene.reset();
  WriteSlot(1, {.character = 2, .retries = 4});
  std::filesystem::remove(File("save/save3.dat"));
  const std::vector<uint8_t> first = ReadFile("save/save1.dat");
  SceneDataLoad& again = Open();
  EXPECT_EQ(ReadFile("save/save1.dat"), first);
  EXPECT_EQ(ReadFile("save/save3.dat").size(), 2048u);
  EXPECT_TRUE(again.slots[0].used);
  EXPECT_EQ(again.slots[0].character, 2);
  EXPECT_FALSE(again.slots[2].used);
}

TEST_F(DataLoadTest, UsedSlotsShowDateNameAndRetryCountEmptyOnesTheirLabel) {
  WriteSlot(1, {.character = 1, .year = 2024, .month = 3, .day = 7, .hour = 9, .minute = 5, .retries = 150});
  WriteSlot(2, {.character = 2, .year = 1999, .month = 12, .day = 31, .hour = 23, .minute = 59, .retries = 255});
  WriteFile("save/save3.dat", std::vector<uint8_t>(2048, 0));
  Open();
  KitTraceClear();
  Frame();

  struct Expected {
    int y;
    std::string date, name, retry;
  };
  const Expected cases[] = {
      {120, "2024/03/07  09:05", kNameFirst, kRetryPrefix + "100 over"},  // over 100
      {314, "1999/12/31  23:59", kNameSecond, kRetryPrefix + "0"},        // 255: none counted yet
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(TextsAt(130, c.y + 80), std::vector<std::string>{c.date});
    EXPECT_EQ(TextsAt(130, c.y + 110), std::vector<std::string>{c.name});
    EXPECT_EQ(TextsAt(130, c.y + 140), std::vector<std::string>{c.retry});
  }
  for (const KitTraceEvent& e : Texts()) EXPECT_EQ(e.args[2], KitMakeColor(196, 196, 255));
  // Font size 18 for the summaries, back to 20 after each.
  std::vector<double> sizes;
  for (const KitTraceEvent& e : KitTraceEvents()) {
    if (e.op == "KitSetDefaultFontSize") sizes.push_back(e.args[0]);
  }
  EXPECT_EQ(sizes, (std::vector<double>{18, 20, 18, 20}));
  // Slot 1 is under the cursor: its portrait at full brightness; slot 2's is
  // dimmed. Slot 3 shows the empty label, not the highlighted one.
  for (const KitTraceEvent& e : DrawsOf(kParts)) {
    if (e.args[2] == 0 && e.args[3] == 576) {
      EXPECT_EQ(e.red, 255) << "portrait of the first heroine";
    }
    if (e.args[2] == 384 && e.args[3] == 576) {
      EXPECT_EQ(e.red, 168) << "portrait of the second";
    }
  }
  EXPECT_TRUE(Drew(kLabels, 670, 512, 253, 508 + 87));
  EXPECT_FALSE(Drew(kLabels, 670, 424, 253, 508 + 87));
}

TEST_F(DataLoadTest, RetryCountsUpToOneHundredAreShownAsNumbers) {
  const std::pair<int, std::string> cases[] = {{0, "0"}, {7, "7"}, {100, "100"}, {101, "100 over"}};
  for (const auto& [retries, shown] : cases) {
    SCOPED_TRACE(retries);
    WriteSlot(1, {.retries = retries});
    WriteSlot(2, {.character = 0});
    WriteSlot(3, {.character = 0});
    Open();
    KitTraceClear();
    Frame();
    EXPECT_EQ(TextsAt(130, 260), std::vector<std::string>{kRetryPrefix + shown});
  }
}

TEST_F(DataLoadTest, LoadingAUsedSlotLeadsToAreaSelectWithItsProgress) {
  WriteSlot(1, {.character = 1});
  WriteSlot(2, {.character = 2, .money = 12345});
  WriteSlot(3, {.character = 0});
  SceneDataLoad& s = OpenReady();
  Press(kPadDown);
  EXPECT_EQ(s.row, 1);
  KitTraceClear();
  Press(kDecide);  // the slot menu
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
  Press(kDecide);  // load
  EXPECT_EQ(Plays(kDecideSound), 2);
  EXPECT_EQ(s.state, SceneDataLoad::kLeaveToGame);
  EXPECT_EQ(game.money, 12345);
  EXPECT_EQ(game.character, 2);
  EXPECT_EQ(game.snapshot.money, 12345);
  EXPECT_EQ(game.currentSaveSlot, 1) << "the slot in use changes only when the fade ends";
  Frames(kFadeFrames - 2);  // the press's second frame was the first of the fade
  EXPECT_EQ(game.nextSceneId, 0);
  Frame();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::AreaSelect));
  EXPECT_EQ(game.currentSaveSlot, 2);
  // The last frame shows the loading picture.
  bool loading = false;
  for (const KitTraceEvent& e : KitTraceEvents()) {
    loading = loading || (e.op == "KitDrawImage" && e.args[0] == 724 && e.args[1] == 538);
  }
  EXPECT_TRUE(loading);
}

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

// Missing slots that cannot be written (a full disk) are told once the
// screen opens, each named on stderr; the slots show empty and the screen
// works on.
TEST_F(DataLoadTest, FreshSlotsThatCannotBeWrittenAreTold) {
  KitTestFailGameFileWrites(ENOSPC);
  testing::internal::CaptureStderr();
  SceneDataLoad& s = Open();
  const std::string said = testing::internal::GetCapturedStderr();
  KitTestFailGameFileWrites(0);
  EXPECT_EQ(game.saveNoticeFrames, kSaveNoticeFrames);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(Exists("save/save" + std::to_string(n) + ".dat"));
    EXPECT_NE(said.find("saving save/save" + std::to_string(n) + ".dat: writing: "), std::string::npos) << said;
    EXPECT_FALSE(s.slots[n - 1].used);
  }
  Frames(kFadeFrames);
  EXPECT_EQ(s.state, SceneDataLoad::kMain);
  Press(kDecide);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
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

// Slots as the game writes them (a new game of each character, saved; and
// one saved in a mansion room, whose stage lies outside the stage table)
// still load.
TEST_F(DataLoadTest, SlotsTheGameWritesLoad) {
  struct Case {
    int character;
    uint8_t area;
    uint8_t stage;
  };
  const Case cases[] = {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {1, 4, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character * 1000 + c.stage);
    StartNewGame(game, c.character);
    game.character = static_cast<uint8_t>(c.character);
    game.areaId = c.area;
    game.stageId = c.stage;
    game.money = 4321;
    TakeSnapshot(game, 1, 1);
    StartNewGame(game, 0);
    game.character = 0;
    game.menuInputLatch = 0;  // the last case left the screen with decide latched
    SceneDataLoad& s = OpenReady();
    Press(kDecide);
    KitTraceClear();
    Press(kDecide);
    EXPECT_EQ(Plays(kDecideSound), 1);
    EXPECT_EQ(s.state, SceneDataLoad::kLeaveToGame);
    EXPECT_EQ(game.character, c.character);
    EXPECT_EQ(game.money, 4321);
    FinishFade();
    EXPECT_EQ(game.nextSceneId, ToInt(SceneId::AreaSelect));
    game.nextSceneId = 0;
  }
}

TEST_F(DataLoadTest, NewGameStartsTheOpeningEventOfTheChosenCharacter) {
  struct Case {
    int flag;      // 0: no unlock flag
    int downs;     // presses in the character choice
    int character, event;
  };
  const Case cases[] = {
      {0, 0, 1, 1},   // without the flags: always the first heroine
      {49, 0, 1, 1},  // with either flag the choice opens
      {49, 1, 2, 4},
      {50, 1, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flag " << c.flag << " downs " << c.downs);
    game.gameFlags[49] = game.gameFlags[50] = 0;
    if (c.flag != 0) game.gameFlags[c.flag] = 1;
    game.pendingEventId = 0;
    game.nextSceneId = 0;
    game.menuInputLatch = 0;  // a fresh visit: the last one ended on a press
    WriteEmptySlots();
    SceneDataLoad& s = OpenReady();
    Press(kDecide);
    Press(kDecide);
    if (c.flag != 0) {
      ASSERT_EQ(s.state, SceneDataLoad::kCharacterChoice);
      for (int i = 0; i < c.downs; ++i) Press(kPadDown);
      Press(kDecide);
    }
    ASSERT_EQ(s.state, SceneDataLoad::kLeaveToGame);
    EXPECT_EQ(game.character, c.character);
    EXPECT_EQ(game.pendingEventId, c.event);
    FinishFade();
    EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Event));
    EXPECT_EQ(game.currentSaveSlot, 1);
    // A new game writes nothing yet.
    EXPECT_EQ(ReadFile("save/save1.dat")[99], 0);
  }
}

TEST_F(DataLoadTest, CharacterChoiceBacksOutToTheSlotMenu) {
  game.gameFlags[50] = 1;
  WriteEmptySlots();
  SceneDataLoad& s = OpenReady();
  Press(kDecide);
  Press(kDecide);
  ASSERT_EQ(s.state, SceneDataLoad::kCharacterChoice);
  Press(kPadUp);  // wraps to the third row, the back row
  EXPECT_EQ(s.choiceCursor, 2);
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
  EXPECT_EQ(s.choiceCursor, 0);
  Press(kDecide);
  Press(kPadDown);
  Press(kCancel);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
  EXPECT_EQ(s.choiceCursor, 0);
}

TEST_F(DataLoadTest, DeletingEmptiesTheFileAndShowsTheSlotEmptyAtOnce) {
  WriteSlot(1, {.character = 1});
  WriteSlot(2, {.character = 2, .retries = 9, .money = 500});
  WriteSlot(3, {.character = 1});
  SceneDataLoad& s = OpenReady();
  Press(kPadDown);
  Press(kDecide);
  Press(kPadDown);  // "delete"
  Press(kDecide);
  ASSERT_EQ(s.state, SceneDataLoad::kDeleteConfirm);
  EXPECT_EQ(s.slotMenuCursor, 1) << "the question opens on its second row";

  // The second row keeps the slot.
  Press(kDecide);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
  EXPECT_EQ(s.slotMenuCursor, 1);
  EXPECT_EQ(ReadFile("save/save2.dat")[99], 2);
  // Cancel keeps it too.
  Press(kDecide);
  Press(kCancel);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
  EXPECT_EQ(ReadFile("save/save2.dat")[99], 2);

  Press(kDecide);
  Press(kPadUp);
  KitTraceClear();
  Press(kDecide);
  const std::vector<uint8_t> bytes = ReadFile("save/save2.dat");
  ASSERT_EQ(bytes.size(), 2048u);
  EXPECT_EQ(bytes[99], 0);
  EXPECT_EQ(bytes[1244] | bytes[1245] | bytes[1246] | bytes[1247], 0);
  EXPECT_FALSE(s.slots[1].used);
  EXPECT_TRUE(s.slots[0].used);
  EXPECT_EQ(s.state, SceneDataLoad::kMain);
  EXPECT_EQ(s.slotMenuCursor, 0);
  const auto shots = [] {
    std::vector<std::string> out;
    for (const KitTraceEvent& e : KitTraceEvents()) {
      if (e.op == "KitPlayOneShot") out.push_back(e.text);
    }
    return out;
  }();
  EXPECT_EQ(shots, std::vector<std::string>{"data/efx/etc_delete.wav"});
  // The next frame already shows the empty label in its place.
  KitTraceClear();
  Frame();
  EXPECT_TRUE(Drew(kLabels, 670, 424, 253, 314 + 87));
  EXPECT_TRUE(TextsAt(130, 314 + 80).empty());
}

TEST_F(DataLoadTest, AnEmptySlotRefusesToBeDeleted) {
  WriteEmptySlots();
  SceneDataLoad& s = OpenReady();
  Press(kDecide);
  Press(kPadDown);
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_EQ(Plays(kDecideSound), 0);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
  // Its label is drawn at half strength.
  bool halfStrength = false;
  for (const KitTraceEvent& e : DrawsOf(kLabels)) {
    if (e.args[2] == 670 && e.args[3] == 468) halfStrength = e.blendMode == 1 && e.blendParam == 128;
  }
  EXPECT_TRUE(halfStrength);
}

TEST_F(DataLoadTest, MainListMovesAndWrapsTheRightPanelSkipsItsMiddleRow) {
  WriteEmptySlots();
  SceneDataLoad& s = OpenReady();
  struct Step {
    int input;
    int column, row;
  };
  const Step steps[] = {
      {kPadUp, 0, 2},    {kPadDown, 0, 0}, {kPadDown, 0, 1}, {kPadRight, 1, 1},
      {kPadDown, 1, 2},  {kPadUp, 1, 0},   {kPadUp, 1, 2},   {kPadLeft, 0, 2},
      {kPadUp, 0, 1},    {kPadLeft, 1, 1}, {kPadUp, 1, 0},
  };
  for (const Step& step : steps) {
    KitTraceClear();
    Press(step.input);
    EXPECT_EQ(s.column, step.column);
    EXPECT_EQ(s.row, step.row);
    EXPECT_EQ(Plays(kMoveSound), 1);
  }
  // A held direction acts once (row 0 of the panel goes to its row 2).
  Hold(kPadDown);
  Frames(10);
  Release();
  Frame();
  EXPECT_EQ(s.row, 2);
}

TEST_F(DataLoadTest, LockedFinalChapterPanelRefuses) {
  WriteEmptySlots();
  SceneDataLoad& s = OpenReady();
  KitTraceClear();
  Frame();
  EXPECT_TRUE(Drew(kLabels, 270, 505, 750, 347)) << "the locked panel";
  EXPECT_TRUE(DrawsOf(kParts).size() > 0);
  for (const KitTraceEvent& e : DrawsOf(kParts)) EXPECT_FALSE(e.args[2] == 320 && e.args[3] == 192);
  Press(kPadRight);
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_EQ(Plays(kDecideSound), 0);
  EXPECT_EQ(s.state, SceneDataLoad::kMain);
}

TEST_F(DataLoadTest, FinalChapterStartsAtTheStageOfTheLastDigitKey) {
  WriteEmptySlots();
  WriteFile("Trial_o.dat", std::vector<uint8_t>(2048, 0));
  game.gameFlags[51] = 1;
  SceneDataLoad& s = OpenReady();
  const int kDigit4 = 5;
  const int kDigit7 = 8;
  KitTraceClear();
  Press(0, {kDigit4});
  EXPECT_EQ(s.finalChapterStage, 4);
  Press(0, {kDigit7});  // digits past 6 do nothing
  Press(0, {10});       // 9
  EXPECT_EQ(s.finalChapterStage, 4);
  EXPECT_EQ(Plays(kMoveSound) + Plays(kDecideSound) + Plays(kBackSound), 0) << "digits play no sound";

  Press(kPadRight);
  KitTraceClear();
  Frame();
  // The unlocked panel at brightness 168 while the cursor is on it.
  bool panel = false;
  for (const KitTraceEvent& e : DrawsOf(kParts)) {
    if (e.args[2] == 320 && e.args[3] == 192 && e.args[0] == 670 && e.args[1] == 184) panel = e.red == 168;
  }
  EXPECT_TRUE(panel);
  Press(kDecide);
  ASSERT_EQ(s.state, SceneDataLoad::kFinalChapterMenu);
  Press(kPadDown);  // the ghost side
  Press(kDecide);
  ASSERT_EQ(s.state, SceneDataLoad::kLeaveToFinalChapter);
  EXPECT_EQ(game.finalChapter, 1);
  EXPECT_EQ(game.areaId, 11);
  EXPECT_EQ(game.stageId, 4);
  EXPECT_EQ(game.pendingEventId, 3);
  game.currentSaveSlot = 3;
  FinishFade();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Event));
  EXPECT_EQ(game.currentSaveSlot, 3) << "the final chapter keeps the slot";
  EXPECT_EQ(game.purchaseFlags[31], 0) << "and grants no bonus";
}

TEST_F(DataLoadTest, DigitKeysShareTheEdgeLatch) {
  WriteEmptySlots();
  SceneDataLoad& s = OpenReady();
  // A digit pressed while down is still held does not act.
  Hold(kPadDown);
  Frame();
  Hold(kPadDown, {3});
  Frame();
  EXPECT_EQ(s.finalChapterStage, 1);
  // Released and pressed again it does.
  Release();
  Frame();
  Press(0, {3});
  EXPECT_EQ(s.finalChapterStage, 2);
  EXPECT_EQ(s.row, 1);
}

TEST_F(DataLoadTest, GameStartsGrantTheTrialRecordAccessories) {
  struct Case {
    bool trial, trial2;
    int flags[3];  // game flags 45 to 47
    int expected[6];  // accessories 31 to 36
  };
  const Case cases[] = {
      {false, false, {0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {true, false, {0, 0, 0}, {1, 1, 0, 0, 0, 0}},
      {false, true, {0, 0, 0}, {0, 0, 1, 0, 0, 0}},
      {true, true, {1, 0, 1}, {1, 1, 1, 1, 0, 1}},
      {false, false, {2, 1, 0}, {0, 0, 0, 0, 1, 0}},  // only a flag of 1 counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.trial << c.trial2 << c.flags[0] << c.flags[1] << c.flags[2]);
    std::filesystem::remove(File("Trial_o.dat"));
    std::filesystem::remove(File("Trial2_o.dat"));
    if (c.trial) WriteFile("Trial_o.dat", std::vector<uint8_t>(2048, 0));
    if (c.trial2) WriteFile("Trial2_o.dat", std::vector<uint8_t>(10, 0));  // shorter than 100 bytes
    for (int k = 0; k < 3; ++k) game.gameFlags[45 + k] = static_cast<uint8_t>(c.flags[k]);
    WriteEmptySlots();
    WriteSlot(1, {.character = 1});  // a slot that owns none of them
    game.menuInputLatch = 0;         // a fresh visit: the last one ended on a press
    SceneDataLoad& s = OpenReady();
    Press(kDecide);
    Press(kDecide);
    ASSERT_EQ(s.state, SceneDataLoad::kLeaveToGame);
    for (int a = 31; a <= 36; ++a) EXPECT_EQ(game.purchaseFlags[a], 0) << "not before the fade ends";
    FinishFade();
    EXPECT_EQ(game.nextSceneId, ToInt(SceneId::AreaSelect));
    for (int a = 31; a <= 36; ++a) EXPECT_EQ(game.purchaseFlags[a], c.expected[a - 31]) << "accessory " << a;
    game.nextSceneId = 0;
    std::fill(std::begin(game.purchaseFlags), std::end(game.purchaseFlags), int16_t{0});
  }
}

TEST_F(DataLoadTest, BackToTheTitleKeepsItsMusic) {
  struct Case {
    bool cancel;  // else the back button
  };
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.cancel);
    WriteEmptySlots();
    game.nextSceneId = 0;
    game.keepMusic = 0;
    game.menuInputLatch = 0;  // a fresh visit: the last one ended on a press
    SceneDataLoad& s = OpenReady();
    if (c.cancel) {
      KitTraceClear();
      Press(kCancel);
    } else {
      Press(kPadRight);
      Press(kPadDown);
      KitTraceClear();
      Press(kDecide);
    }
    EXPECT_EQ(Plays(kBackSound), 1);
    EXPECT_EQ(s.state, SceneDataLoad::kLeaveToGame);
    EXPECT_EQ(game.keepMusic, 1);
    FinishFade();
    EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Title));
  }
}

TEST_F(DataLoadTest, TitleMusicStartsUnlessComingFromTheTitle) {
  WriteEmptySlots();
  const std::pair<int, int> cases[] = {{ToInt(SceneId::Title), 0}, {ToInt(SceneId::AreaSelect), 1}};
  for (const auto& [from, starts] : cases) {
    SCOPED_TRACE(from);
    game.currentSceneId = from;
    KitTraceClear();
    Open();
    EXPECT_EQ(MusicStarts("res/bgm/title.ogg"), starts);
  }
}

TEST_F(DataLoadTest, HoldingDecideThroughTheSwitchSelectsNothing) {
  WriteEmptySlots();
  game.menuInputLatch = 1;  // the press that opened the screen
  Hold(kDecide);
  SceneDataLoad& s = Open();
  Frames(kFadeFrames + 5);
  EXPECT_EQ(s.state, SceneDataLoad::kMain);
  Release();
  Frame();
  Press(kDecide);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
}

}  // namespace
