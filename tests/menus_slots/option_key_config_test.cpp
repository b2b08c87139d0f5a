// The options and the key configuration: volumes that wrap and apply at
// once, the window mode, what leaving writes and applies, the working copy
// of the button table, rebinding by swap, Apply and Cancel.
#include <cerrno>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "core/picture_tables.h"
#include "core/scene_id.h"
#include "core/settings_file.h"
#include "core/sound.h"
#include "core/save_notice.h"
#include "menu_scene_fixture.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "scenes/scene_key_config.h"
#include "scenes/scene_option.h"

namespace {

constexpr char kParts[] = "patch2/gsx/system/option02.png";
constexpr char kRows[] = "patch2/gsx/system/option03.png";
// An effect outside the three menu sounds. It shows whether a volume change reaches only those
// three or every loaded effect.
constexpr KitHandle kOtherSound = 9030;

class OptionTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePictures({"data/gsx/system/option.png", "res/gsx/system/option_window.png",
                   "res/gsx/system/option_window_2.png", kParts, kRows, "res/gsx/bg/common/bg_1.png",
                   "res/gsx/bg/common/bg_3.png", "data/gsx/system/loading.png"});
    game.soundEffects[static_cast<int>(SoundEffect::Equip1)] = kOtherSound;
    // Zero makes the next scene run its first-frame set-up.
    game.sceneFirstFrameDone = 0;
  }

  void OpenOptions() {
    scene = std::make_unique<SceneOption>(nullptr);
    Frame();
  }
  // No frame is run here, unlike in OpenOptions, because one test measures the first update by
  // itself.
  void OpenKeyConfig() {
    scene = std::make_unique<SceneKeyConfig>(nullptr);
  }
  // The volume set on a sound handle in the trace, in order.
  std::vector<std::pair<int, KitHandle>> SoundVolumes() const {
    std::vector<std::pair<int, KitHandle>> out;
    for (const KitTraceEvent& e : KitTraceEvents()) {
      if (e.op == "KitSetSoundVolume") out.push_back({int(e.args[0]), KitHandle(e.args[1])});
    }
    return out;
  }
  std::vector<int> MusicVolumes() const {
    std::vector<int> out;
    for (const KitTraceEvent& e : KitTraceEvents()) {
      if (e.op == "KitSetMusicVolume") out.push_back(int(e.args[0]));
    }
    return out;
  }
  // A draw of the cell at (x, y) with the blend in force.
  std::vector<int> AlphasOf(const std::string& path, int srcX, int srcY, int x, int y) const {
    std::vector<int> out;
    for (const KitTraceEvent& e : DrawsOf(path)) {
      if (e.op == "KitDrawImageRect" && e.args[0] == x && e.args[1] == y && e.args[2] == srcX && e.args[3] == srcY) {
        // Without alpha blending a draw counts as opaque, 255. The result has one entry per draw,
        // in drawing order, so its size also tells how often the cell was drawn.
        out.push_back(e.blendMode == static_cast<int>(KitBlendMode::Alpha) ? e.blendParam : 255);
      }
    }
    return out;
  }
  void SetTable(std::vector<int> actions) {
    // Buttons are numbered from 1, so entry 0 of the table is left alone and action b - 1 of the
    // list goes to button b.
    for (int b = 1; b <= 8; ++b) game.buttonActions[b] = actions[size_t(b - 1)];
  }
  std::vector<int> Pending() const {
    return std::vector<int>(game.pendingButtonActions + 1, game.pendingButtonActions + 9);
  }
  std::vector<int> Applied() const { return std::vector<int>(game.buttonActions + 1, game.buttonActions + 9); }
};

// ---- Options ----

TEST_F(OptionTest, TheSoundVolumeReachesOnlyTheMenuSoundsWhileTheScreenStays) {
  game.soundVolume = 60;
  OpenOptions();
  // The cursor starts on the music row; one step down is the sound row.
  Press(kPadDown);
  KitTraceClear();
  Press(kPadRight);
  EXPECT_EQ(game.soundVolume, 70);
  // A volume of 70 is set as 70 * 2.5 = 175. The list is compared whole, so a volume set on
  // kOtherSound would fail the test.
  const std::vector<std::pair<int, KitHandle>> expected = {
      {175, kMoveSound}, {175, kDecideSound}, {175, kBackSound}};
  EXPECT_EQ(SoundVolumes(), expected);
  EXPECT_EQ(Plays(kMoveSound), 1);
  // The move sound plays after the volumes are set.
  const auto& events = KitTraceEvents();
  // The order matters: a move sound played before the volumes are set would still be heard at the
  // old volume.
  size_t lastVolume = 0, play = 0;
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i].op == "KitSetSoundVolume") lastVolume = i;
    if (events[i].op == "KitPlaySound") play = i;
  }
  EXPECT_GT(play, lastVolume);
  // Both ends wrap.
  game.soundVolume = 100;
  // From 100 a step up gives 0 and not 110, and a step down from 0 gives 100 again.
  Press(kPadRight);
  EXPECT_EQ(game.soundVolume, 0);
  Press(kPadLeft);
  EXPECT_EQ(game.soundVolume, 100);
}

TEST_F(OptionTest, TheMusicBarArrowsAndBrightLabelFollowTheCursor) {
  game.musicVolume = 70;
  OpenOptions();
  KitTraceClear();
  Frame();
  // Each 10 of volume is one segment, 22 pixels apart. At 70 the seventh is at 532 + 22 * 6 = 664
  // and the eighth place, 686, stays empty.
  for (int k = 0; k < 7; ++k) EXPECT_TRUE(Drew(kParts, 12, 514, 532 + 22 * k, 235)) << k;
  EXPECT_FALSE(Drew(kParts, 12, 514, 532 + 22 * 7, 235));
  EXPECT_TRUE(Drew(kParts, 9, 558, 507, 238));
  EXPECT_TRUE(Drew(kParts, 67, 558, 757, 238));
  // Left at 0 wraps to 100, applied at once at twice the value.
  game.musicVolume = 0;
  KitTraceClear();
  Press(kPadLeft);
  EXPECT_EQ(game.musicVolume, 100);
  // The exact list also shows that one press sets the music volume once.
  EXPECT_EQ(MusicVolumes(), std::vector<int>{200});
  EXPECT_EQ(Plays(kMoveSound), 0) << "the music row plays no sound";

  Press(kPadDown);
  Press(kPadDown);
  KitTraceClear();
  Frame();
  EXPECT_FALSE(Drew(kParts, 9, 558, 507, 238)) << "arrows only on the music row";
  // The labels are 44 pixels apart, so the window row's is at 227 + 2 * 44 = 315. It is opaque
  // under the cursor, while the music label at 227 falls back to 128.
  EXPECT_EQ(AlphasOf(kParts, 0, 136, 279, 315), std::vector<int>{255});
  EXPECT_EQ(AlphasOf(kParts, 0, 48, 279, 227), std::vector<int>{128});
  EXPECT_FALSE(Exists("pre.dat")) << "nothing is written while the screen stays";
}

TEST_F(OptionTest, TheWindowRowTurnsEachWayOnce) {
  game.fullScreen = 0;
  OpenOptions();
  Press(kPadDown);
  Press(kPadDown);
  KitTraceClear();
  // Left can only set full screen and right can only clear it. A second left therefore changes
  // nothing and stays silent.
  Press(kPadLeft);
  EXPECT_EQ(game.fullScreen, 1);
  EXPECT_EQ(Plays(kMoveSound), 1);
  KitTraceClear();
  Press(kPadLeft);
  EXPECT_EQ(game.fullScreen, 1);
  EXPECT_EQ(Plays(kMoveSound), 0);
  Press(kPadRight);
  EXPECT_EQ(game.fullScreen, 0);
}

TEST_F(OptionTest, LeavingForTheKeysWritesTheSettingsThenAppliesTheSoundVolumeEverywhere) {
  game.soundVolume = 70;
  OpenOptions();
  for (int i = 0; i < 3; ++i) Press(kPadDown);
  ASSERT_EQ(game.menuCursor, 3);
  KitTraceClear();
  const int before = KitGetTimeMs();
  // Hold with a single Frame is used in place of Press, which would update the scene once more
  // after it has chosen the next one.
  Hold(kDecide);
  Frame();
  // The kit runs on its virtual clock, so the wait shows in the kit's time.
  EXPECT_GE(KitGetTimeMs() - before, 500) << "the settings write waits";
  EXPECT_EQ(Plays(kDecideSound), 1);
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::KeyConfig));
  EXPECT_EQ(game.menuCursor, 0);
  EXPECT_EQ(game.sceneFirstFrameDone, 0);
  ASSERT_TRUE(Exists("pre.dat"));
  // Entries of 0 hold no sound, so only the others are counted, here and among the volumes set.
  // SetUp alone provides four.
  int loaded = 0;
  for (KitHandle h : game.soundEffects) loaded += h != 0 ? 1 : 0;
  int set = 0;
  for (const auto& [volume, handle] : SoundVolumes()) {
    EXPECT_EQ(volume, 175);
    set += handle != 0 ? 1 : 0;
  }
  EXPECT_EQ(set, loaded) << "every loaded effect handle";
}

TEST_F(OptionTest, BackResetsTheLoadingPictureAndTheCamerasAndKeepsTheMusic) {
  game.loadingVariantH = 1;
  game.loadingVariantX = 1;
  game.cameraX = 40.0f;
  game.cameraY = 12.0f;
  game.firstFrameCounters[0] = 5;
  game.firstFrameCounters[1] = 6;
  // A real picture is loaded into the entry so that leaving has a handle to delete.
  game.uiSheets[kLoadingPictureEntry] = KitLoadImage("data/gsx/system/loading.png");
  OpenOptions();
  // Up from row 0 wraps to row 4, the Back row.
  Press(kPadUp);
  ASSERT_EQ(game.menuCursor, 4);
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_EQ(game.loadingVariantH, 0);
  EXPECT_EQ(game.loadingVariantX, 0);
  bool deleted = false, reloaded = false;
  for (const KitTraceEvent& e : KitTraceEvents()) {
    if (e.op == "KitDeleteHandle") deleted = true;
    // A load counts only if a deletion came before it, which proves the order as well as both
    // calls.
    if (e.op == "KitLoadImage" && e.text == kLoadingPicture) reloaded = deleted;
  }
  EXPECT_TRUE(reloaded) << "deleted, then the plain picture loaded";
  EXPECT_GT(game.uiSheets[kLoadingPictureEntry], 0);
  EXPECT_EQ(game.cameraX, 0.0f);
  EXPECT_EQ(game.cameraY, 0.0f);
  EXPECT_EQ(game.firstFrameCounters[0], 0);
  EXPECT_EQ(game.firstFrameCounters[1], 0);
  EXPECT_EQ(game.keepMusic, 1);
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Title));
  // The cursor is left at 3 for the title, not at 0 as on the way to the keys.
  EXPECT_EQ(game.menuCursor, 3);
  EXPECT_EQ(game.sceneFirstFrameDone, 1) << "a later visit skips its set-up";
  EXPECT_TRUE(Exists("pre.dat"));
}

// ---- Key configuration ----

TEST_F(OptionTest, TheFirstFrameTakesTheWorkingCopyAndWaitsBeforeItShows) {
  SetTable({2, 1, 3, 4, 5, 6, 8, 7});
  // A leftover edit from an earlier visit; the first frame has to overwrite it with the applied
  // table's 3.
  game.pendingButtonActions[3] = 9;
  OpenKeyConfig();
  const int before = KitGetTimeMs();
  // Update is called directly, without Frame, so that the time is taken before the flip presents
  // anything.
  game.inputMask = 0;
  scene->Update();
  EXPECT_GE(KitGetTimeMs() - before, 500) << "before the first frame is presented";
  EXPECT_EQ(Pending(), (std::vector<int>{2, 1, 3, 4, 5, 6, 8, 7}));
  EXPECT_EQ(game.sceneFirstFrameDone, 1);
  KitFlipScreen();
  const int second = KitGetTimeMs();
  Frame();
  EXPECT_LT(KitGetTimeMs() - second, 100) << "only the first frame waits";
}

TEST_F(OptionTest, RebindingSwapsOrAssignsAndReadsOnlyButtonsOneToSix) {
  SetTable({1, 2, 3, 4, 5, 6, 7, 8});
  OpenKeyConfig();
  Frame();
  // Row n stands for action n + 1, so four steps down select action 5.
  for (int i = 0; i < 4; ++i) Press(kPadDown);
  ASSERT_EQ(game.menuCursor, 4);
  KitTraceClear();
  Press(kPadButton5);
  EXPECT_EQ(Pending(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "button 5 already holds action 5";
  EXPECT_EQ(Plays(kMoveSound) + Plays(kDecideSound) + Plays(kBackSound), 0);
  Press(kPadButton7);
  Press(kPadButton8);
  EXPECT_EQ(Pending(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "buttons 7 and 8 are never read";
  // Button 3 takes action 5, and button 5, which held it, gets button 3's old action 3. A swap
  // keeps every action on some button.
  Press(kPadButton3);
  EXPECT_EQ(Pending(), (std::vector<int>{1, 2, 5, 4, 3, 6, 7, 8})) << "buttons 3 and 5 swap";
  // Rows 6 and 7 are Apply and Cancel and stand for no action, so a button pressed there binds
  // nothing.
  for (int row : {6, 7}) {
    game.menuCursor = row;
    Press(kPadButton4);
    EXPECT_EQ(Pending(), (std::vector<int>{1, 2, 5, 4, 3, 6, 7, 8})) << "row " << row;
  }
  EXPECT_EQ(game.nextSceneId, 0);
}

TEST_F(OptionTest, AnActionNoButtonHoldsIsSimplyAssigned) {
  SetTable({9, 2, 3, 4, 5, 6, 7, 8});
  OpenKeyConfig();
  Frame();
  // Row 0 is action 1, which no button holds, so there is nothing to swap with. Button 4 takes it
  // and its old action 4 is left without a button.
  Press(kPadButton4);
  EXPECT_EQ(Pending(), (std::vector<int>{9, 2, 3, 1, 5, 6, 7, 8}));
}

TEST_F(OptionTest, CancelDropsTheWorkingCopyAndApplyTakesAndWritesIt) {
  SetTable({1, 2, 3, 4, 5, 6, 7, 8});
  OpenKeyConfig();
  Frame();
  Press(kPadButton3);  // action 1 to button 3
  ASSERT_EQ(Pending(), (std::vector<int>{3, 2, 1, 4, 5, 6, 7, 8}));
  // The cursor is set directly to the Cancel row, since only the decision is of interest here.
  game.menuCursor = 7;
  KitTraceClear();
  Press(kDecide);  // the applied table still decides with button 1
  EXPECT_EQ(Plays(kBackSound), 1);
  // The working copy began with 3, 2, 1, but the applied table keeps its order and no file is
  // written.
  EXPECT_EQ(Applied(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_FALSE(Exists("pre.dat"));
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Option));
  EXPECT_EQ(game.menuCursor, 0);

  // The options send the player here again: the working copy is the
  // applied table. Apply then takes the edits over and writes them.
  game.nextSceneId = 0;
  // The flag must be cleared for the new scene to take its working copy again; otherwise the
  // dropped edit would still be pending.
  game.sceneFirstFrameDone = 0;
  OpenKeyConfig();
  Frame();
  EXPECT_EQ(Pending(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  Press(kPadButton2);  // action 1 to button 2
  game.menuCursor = 6;
  KitTraceClear();
  // Button 1 holds action 2 in the working copy by now, yet it still decides, because the applied
  // table is in force until Apply.
  Press(kDecide);
  EXPECT_EQ(Plays(kDecideSound), 1);
  EXPECT_EQ(Applied(), (std::vector<int>{2, 1, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Option));
  EXPECT_EQ(game.menuCursor, 0);
  ASSERT_TRUE(Exists("pre.dat"));
  GameState& g = game;
  // The table is zeroed first, so the values compared below can only come from the file.
  for (int b = 1; b <= 8; ++b) g.buttonActions[b] = 0;
  ReadSettings(g);
  EXPECT_EQ(Applied(), (std::vector<int>{2, 1, 3, 4, 5, 6, 7, 8})) << "the file holds the new table";
}

TEST_F(OptionTest, ButtonLabelsAreDimmedAndTheCursorRowsAgainOpaque) {
  SetTable({1, 2, 3, 4, 5, 6, 7, 8});
  OpenKeyConfig();
  Frame();
  Press(kPadDown);
  Press(kPadDown);
  KitTraceClear();
  Frame();
  // Rows are 30 pixels apart from y 260, so row 2 is at 320. Its label is drawn twice, dimmed at
  // 128 and then opaque on top.
  EXPECT_EQ(AlphasOf(kRows, 286, 60, 547, 320), (std::vector<int>{128, 255}));
  // The labels of buttons 7 and 8 are drawn once and stay dimmed, as the cursor is on another row.
  EXPECT_EQ(AlphasOf(kRows, 286, 180, 547, 440), std::vector<int>{128});
  EXPECT_EQ(AlphasOf(kRows, 286, 210, 547, 470), std::vector<int>{128});
  EXPECT_EQ(AlphasOf(kRows, 0, 60, 312, 320), std::vector<int>{255}) << "the row's bright label";
  // Apply and Cancel sit a row below the last action's row.
  for (const auto& [row, srcY, y] : {std::tuple{6, 210, 470}, std::tuple{7, 240, 500}}) {
    game.menuCursor = row;
    KitTraceClear();
    Frame();
    EXPECT_EQ(AlphasOf(kRows, 0, srcY, 312, y), std::vector<int>{255}) << row;
  }
}

// A settings write that fails as the screen is left (a full disk): the old
// file stays, stderr names it and the reason, the could-not-save line starts
// and the screen leaves as it would.
TEST_F(OptionTest, AFailedSettingsWriteIsToldAndTheScreenGoesOn) {
  // The contents are arbitrary but recognisable, so even a partly overwritten file would differ
  // from them.
  const std::vector<uint8_t> old(100, 7);
  WriteFile("pre.dat", old);
  OpenOptions();
  for (int i = 0; i < 3; ++i) Press(kPadDown);
  ASSERT_EQ(game.menuCursor, 3);
  // From here on every game file write fails with "no space left", until the call with 0 ends it.
  KitTestFailGameFileWrites(ENOSPC);
  // The capture starts just before the frame that writes, so it holds only what leaving the screen
  // reports.
  testing::internal::CaptureStderr();
  Hold(kDecide);
  Frame();
  const std::string said = testing::internal::GetCapturedStderr();
  KitTestFailGameFileWrites(0);
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::KeyConfig));
  // After this single frame the notice must still have its full number of frames to show.
  EXPECT_EQ(game.saveNoticeFrames, kSaveNoticeFrames);
  EXPECT_EQ(ReadFile("pre.dat"), old);
  // The message has to name the file, the step that failed and the system's reason. The text comes
  // from strerror, so the test does not depend on its wording.
  EXPECT_NE(said.find(std::string("saving pre.dat: writing: ") + std::strerror(ENOSPC)), std::string::npos) << said;
}

}  // namespace
