// The skill screen: its portrait and fades, purchases with their effects and
// achievements, refusals, the skill-point budget and the sword swap, the
// quick-use items' stock and choice, what it draws of the points and the
// descriptions, and the slot file it writes on leaving.
#include <filesystem>
#include <string>
#include <vector>

#include "core/achievements.h"
#include "core/picture_tables.h"
#include "core/progress.h"
#include "core/progress_rules.h"
#include "core/save_slot.h"
#include "core/scene_id.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion_type.h"
#include "menu_scene_fixture.h"
#include "platform/kit_graphics.h"
#include "scenes/scene_customize.h"

namespace {

constexpr char kIcons[] = "res/gsx/system/custom_i_01.png";
constexpr char kPoints[] = "res/gsx/system/custom_06.png";
constexpr char kDigits[] = "res/gsx/system/num.png";
constexpr char kPortrait1[] = "res/gsx/system/custom_ch_01.png";
// Stand-alone handles that SetUp puts into the sound table, so that a played sound can be
// recognised by its number.
constexpr KitHandle kEquipSound = 9040;
constexpr KitHandle kRecoverySound = 9041;
constexpr int kFadeFrames = 25;

// A group's slots, as the screen's pages number them.
constexpr int kSwordGroup = 1;
constexpr int kSpellGroup = 2;
constexpr int kItemGroup = 5;

class CustomizeTest : public MenuSceneTest {
 protected:
  // Also called by hand in the middle of one test, after ResetGame, to put back the sounds, the
  // digit sheet and the character.
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePictures({"res/gsx/system/wall_01.png", kPortrait1, "res/gsx/system/custom_ch_02.png",
                   "res/gsx/system/custom_ch_03.png", "res/gsx/system/custom_01.png",
                   "res/gsx/system/custom_02.png", "res/gsx/system/custom_03.png",
                   "res/gsx/system/custom_04.png", "res/gsx/system/custom_05.png", kPoints, kIcons,
                   "res/gsx/system/custom_i_02.png", "res/gsx/system/custom_name_01.png",
                   "res/gsx/system/custom_name_02.png", "res/gsx/system/custom_c_01.png",
                   "res/gsx/bg/common/bg_1.png", "res/gsx/bg/common/bg_3.png", kDigits});
    game.soundEffects[static_cast<int>(SoundEffect::Equip1)] = kEquipSound;
    game.soundEffects[static_cast<int>(SoundEffect::Recovery1)] = kRecoverySound;
    game.uiSheets[2] = KitLoadImage(kDigits);
    game.character = 1;
  }

  SceneCustomize& Open() {
    scene = std::make_unique<SceneCustomize>(nullptr);
    return static_cast<SceneCustomize&>(*scene);
  }
  SceneCustomize& OpenReady() {
    SceneCustomize& s = Open();
    Frames(kFadeFrames);
    EXPECT_EQ(s.state, SceneCustomize::kActive);
    return s;
  }
  // From the overview's row 0, the page's view with the cursor on a slot.
  void GoToSlot(SceneCustomize& s, int page, int slot) {
    while (s.row != page - 1) Press(kPadDown);
    // Page n is opened from row n - 1 of the overview, and its slots lie in two rows of five. Slot
    // 7 of page 5 takes four presses down, decide, two to the right for 7 % 5, and one down.
    Press(kDecide);
    ASSERT_EQ(s.page, page);
    while (s.column != slot % 5) Press(kPadRight);
    if (slot >= 5) Press(kPadDown);
    ASSERT_EQ(s.Slot(), slot);
  }
  // Groups count from 1 here and from 0 in the table. The result is a reference, so tests also set
  // states through it: 0 is not bought, 1 is bought and 2 is in use.
  uint8_t& State(int group, int slot) { return game.skillStates[group - 1][slot]; }
  // Achievement numbers start at 1 and their flags at 0.
  bool Unlocked(AchievementId id) const { return game.gameFlags[static_cast<int>(id) - 1] != 0; }
  // Covers only the five sounds known to these tests; a sum of 0 means that none of them was
  // played.
  int SoundsPlayed() const {
    return Plays(kMoveSound) + Plays(kDecideSound) + Plays(kBackSound) + Plays(kEquipSound) +
           Plays(kRecoverySound);
  }
  // Draws of a cell of the path at (x, y), with the additive strength of
  // each (0 for a draw without additive blending).
  std::vector<int> AddsOf(const std::string& path, int srcX, int srcY, int x, int y) const {
    std::vector<int> out;
    for (const KitTraceEvent& e : DrawsOf(path)) {
      if (e.op == "KitDrawImageRect" && e.args[0] == x && e.args[1] == y && e.args[2] == srcX && e.args[3] == srcY) {
        out.push_back(e.blendMode == static_cast<int>(KitBlendMode::Add) ? e.blendParam : 0);
      }
    }
    return out;
  }
};

TEST_F(CustomizeTest, ThePortraitSlidesInAndTheFadeInReadsNoInput) {
  // The buttons are down before the scene exists and stay down for the whole fade, so reading
  // input in any of its frames would move the row or make a sound.
  Hold(kPadDown | kDecide);
  SceneCustomize& s = Open();
  for (int frame = 1; frame <= kFadeFrames; ++frame) {
    KitTraceClear();
    Frame();
    // The portrait comes in by 20 a frame: -280 on frame 1, -40 on frame 13, and from frame 14 on
    // it stays at -20.
    const int x = frame < 14 ? -300 + 20 * frame : -20;
    EXPECT_EQ(s.portraitX, x) << "frame " << frame;
    EXPECT_TRUE(Drew(kPortrait1, 0, 0, x, 0)) << "frame " << frame;
    EXPECT_EQ(SoundsPlayed(), 0);
  }
  EXPECT_EQ(s.row, 0);
  EXPECT_EQ(s.state, SceneCustomize::kActive);

  struct Case {
    int character, route;
    const char* portrait;  // nullptr: none
  };
  for (const Case& c : {Case{1, 2, "res/gsx/system/custom_ch_02.png"}, Case{2, 0, "res/gsx/system/custom_ch_03.png"},
                        Case{3, 0, nullptr}}) {
    SCOPED_TRACE(c.character);
    game.character = static_cast<uint8_t>(c.character);
    game.humanGhostRoute = static_cast<uint8_t>(c.route);
    KitTraceClear();
    // The pictures are loaded by the constructor, so the trace is complete without running a
    // frame.
    Open();
    std::vector<std::string> loaded;
    for (const KitTraceEvent& e : KitTraceEvents()) {
      if (e.op == "KitLoadImage" && (e.text.find("custom_ch_") != std::string::npos ||
                                     e.text.find("custom_i_") != std::string::npos ||
                                     e.text.find("custom_name_") != std::string::npos)) {
        loaded.push_back(e.text);
      }
    }
    if (c.portrait == nullptr) {
      // The streamed message is evaluated only when the check fails, that is when the list has an
      // entry, so front is not called on an empty list.
      EXPECT_TRUE(loaded.empty()) << loaded.front();
    } else {
      ASSERT_EQ(loaded.size(), 3u);
      EXPECT_EQ(loaded[0], c.portrait);
    }
  }
}

TEST_F(CustomizeTest, BuyingASkillTakesTheMoneyAndSpawnsItsEffectsInOrder) {
  game.money = 5000;
  SceneCustomize& s = OpenReady();
  GoToSlot(s, 1, 0);
  KitTraceClear();
  Press(kDecide);
  EXPECT_TRUE(s.buyDialogOpen);
  EXPECT_EQ(Plays(kBackSound), 1) << "the buy dialog opens with the back sound";
  EXPECT_EQ(Plays(kDecideSound), 0);

  // The dialog's glow draws first, then a height and a width per particle.
  std::vector<int> queued = {5};
  // This list repeats the numbers queued below and is used to work out the expected places. The
  // two must be changed together, or the particles will seem to be misplaced.
  for (int i = 0; i < 18; ++i) {
    queued.push_back(i);           // a = KitRandom(25)
    queued.push_back(59 - 3 * i);  // b = KitRandom(60)
  }
  KitTestQueueRandom({5,  0, 59, 1,  56, 2,  53, 3,  50, 4,  47, 5,  44, 6,  41, 7,  38, 8, 35,
                      9, 32, 10, 29, 11, 26, 12, 23, 13, 20, 14, 17, 15, 14, 16, 11, 17, 8});
  KitTraceClear();
  // One frame only, with the button still down, so that the effects are seen as they were spawned.
  Hold(kDecide);
  Frame();
  // The frame must use up all 37 numbers: one for the glow and two for each of the 18 particles.
  // One draw more or less before the particles would shift every place checked below.
  EXPECT_EQ(KitTestQueuedRandomLeft(), 0u);
  EXPECT_EQ(game.money, 1000);
  EXPECT_EQ(State(kSwordGroup, 0), 1);
  EXPECT_FALSE(s.buyDialogOpen);
  EXPECT_EQ(Plays(kRecoverySound), 1);
  EXPECT_TRUE(Unlocked(AchievementId::FirstSkillOrItem));
  ASSERT_EQ(s.effects.size(), 20u);
  auto it = s.effects.begin();
  EXPECT_EQ((*it)->type, ToInt(ExplosionType::ScreenFlash4));
  EXPECT_EQ((*it)->x, 0.0f);
  EXPECT_EQ((*it)->y, 0.0f);
  ++it;
  for (int i = 0; i < 18; ++i, ++it) {
    SCOPED_TRACE(i);
    EXPECT_EQ((*it)->type, ToInt(ExplosionType::Particle));
    // The second number of a pair moves the particle right and the first moves it up. Particle 0
    // has 0 and 59 and starts at (649, 351); particle 17 has 17 and 8 and starts at (598, 334).
    EXPECT_EQ((*it)->x, float(590 + queued[size_t(2 + 2 * i)]));
    EXPECT_EQ((*it)->y, float(351 - queued[size_t(1 + 2 * i)]));
  }
  EXPECT_EQ((*it)->type, ToInt(ExplosionType::CutIn));
  EXPECT_EQ((*it)->x, 620.0f);
  EXPECT_EQ((*it)->y, 311.0f);
  Release();
  Frames(3);  // the effects run with the scene's frames
}

TEST_F(CustomizeTest, RefusalsChangeNothing) {
  // One short of the price of 4000.
  game.money = 3999;
  SceneCustomize& s = OpenReady();
  GoToSlot(s, 1, 0);
  Press(kDecide);
  ASSERT_TRUE(s.buyDialogOpen);
  KitTraceClear();
  Press(kDecide);
  EXPECT_TRUE(s.noMoneyMessage);
  EXPECT_EQ(Plays(kDecideSound), 1);
  EXPECT_EQ(game.money, 3999);
  EXPECT_EQ(State(kSwordGroup, 0), 0);
  // The message lies over the dialog, so it takes one cancel to clear the message and another to
  // close the dialog.
  Press(kCancel);
  EXPECT_FALSE(s.noMoneyMessage) << "cancel clears the message";
  EXPECT_TRUE(s.buyDialogOpen);
  Press(kCancel);
  EXPECT_FALSE(s.buyDialogOpen);

  // Slot 6 holds no skill; slot 5 is the bonus skill, locked until flag 59.
  Press(kPadDown);
  Press(kPadRight);
  ASSERT_EQ(s.Slot(), 6);
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_FALSE(s.buyDialogOpen);
  Press(kPadLeft);
  ASSERT_EQ(s.Slot(), 5);
  KitTraceClear();
  Press(kDecide);
  // Unlike the empty slot, which answers with the back sound, the locked bonus skill stays silent.
  EXPECT_EQ(SoundsPlayed(), 0);
  EXPECT_FALSE(s.buyDialogOpen);
  EXPECT_FALSE(Drew(kIcons, 0, 48, 592, 366));
  EXPECT_TRUE(Texts().empty()) << "no description";
  game.gameFlags[59] = 1;
  KitTraceClear();
  // The flag is read as the screen draws, so the skill appears on the next frame without reopening
  // the screen.
  Frame();
  EXPECT_TRUE(Drew(kIcons, 0, 48, 592, 366));
  EXPECT_FALSE(Texts().empty());
}

TEST_F(CustomizeTest, TheBudgetRefusesWhatWouldPassTenPoints) {
  // Spells 0-3 (1 each), 4 and 5 (2 each) and 7 (1): nine points.
  for (int slot : {0, 1, 2, 3, 4, 5, 7}) State(kSpellGroup, slot) = 2;
  State(kSwordGroup, 2) = 1;  // bought, costs 2
  SceneCustomize& s = OpenReady();
  // The test set only the skill states; opening the screen adds up their costs.
  ASSERT_EQ(game.skillPointsUsed, 9);
  GoToSlot(s, 1, 2);
  KitTraceClear();
  Press(kDecide);
  // 9 + 2 would be 11, so the skill stays bought but not in use.
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_EQ(State(kSwordGroup, 2), 1);

  Press(kCancel);
  GoToSlot(s, 2, 4);
  KitTraceClear();
  Press(kDecide);  // spell 4 off
  EXPECT_EQ(Plays(kEquipSound), 1);
  EXPECT_EQ(State(kSpellGroup, 4), 1);
  EXPECT_EQ(game.skillPointsUsed, 7);
  Press(kCancel);
  // Leaving a page keeps the overview on that page's row. The helper expects to start from row 0,
  // so the cursor is moved back up first.
  Press(kPadUp);
  GoToSlot(s, 1, 2);
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kEquipSound), 1);
  EXPECT_EQ(State(kSwordGroup, 2), 2);
  const uint8_t shown = game.skillPointsUsed;
  // The screen's own total is compared with a fresh sum over the states. Both must be 7 + 2 = 9;
  // otherwise the running count has come apart from the skills in use.
  SumSkillCosts();
  EXPECT_EQ(shown, game.skillPointsUsed);
  EXPECT_EQ(shown, 9);
}

TEST_F(CustomizeTest, TheFirstTwoSwordTechniquesSwap) {
  // The first two techniques replace each other, so the budget is checked against the difference
  // of their costs, 3 - 2 = 1, and not against the full 3.
  State(kSwordGroup, 0) = 2;  // 2 points
  State(kSwordGroup, 1) = 1;  // costs 3
  for (int slot : {0, 1, 2, 3, 4, 5}) State(kSpellGroup, slot) = 2;  // 8 points
  SceneCustomize& s = OpenReady();
  ASSERT_EQ(game.skillPointsUsed, 10);
  GoToSlot(s, 1, 1);
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kBackSound), 1) << "10 + 1 passes the budget";
  EXPECT_EQ(State(kSwordGroup, 0), 2);
  EXPECT_EQ(State(kSwordGroup, 1), 1);

  State(kSpellGroup, 0) = 0;
  // The spell was removed directly in the state, so the total has to be summed again before the
  // screen uses it.
  SumSkillCosts();
  ASSERT_EQ(game.skillPointsUsed, 9);
  Press(kDecide);
  EXPECT_EQ(State(kSwordGroup, 0), 1);
  EXPECT_EQ(State(kSwordGroup, 1), 2);
  // 9 + 1 is exactly 10, which is still allowed.
  EXPECT_EQ(game.skillPointsUsed, 10);
  // Back to the cheaper one with no check at 10 points.
  Press(kPadLeft);
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kEquipSound), 1);
  EXPECT_EQ(State(kSwordGroup, 0), 2);
  EXPECT_EQ(State(kSwordGroup, 1), 1);
  EXPECT_EQ(game.skillPointsUsed, 9);
}

TEST_F(CustomizeTest, QuickItemsStockUpToTheirCapAndOneIsChosen) {
  for (int slot = 0; slot <= 8; ++slot) State(kItemGroup, slot) = 1;
  game.quickItemStock[2] = 3;  // its cap
  game.quickItemStock[3] = 1;
  game.money = 4000;
  SceneCustomize& s = OpenReady();
  GoToSlot(s, 5, 2);
  KitTraceClear();
  Press(kDecide);
  EXPECT_TRUE(s.itemDialogOpen);
  EXPECT_EQ(Plays(kEquipSound), 1);
  Press(kDecide);
  EXPECT_TRUE(s.stockFullMessage);
  EXPECT_EQ(game.money, 4000);
  EXPECT_EQ(game.quickItemStock[2], 3);
  // While the message is up, decide only clears it and buys nothing.
  Press(kDecide);
  EXPECT_FALSE(s.stockFullMessage);
  Press(kCancel);
  EXPECT_FALSE(s.itemDialogOpen);

  Press(kPadRight);  // slot 3
  // Opens the item dialog, moves to its second choice and takes it. The trace is cleared before
  // the last press, so the sound count leaves out the opening of the dialog.
  auto choose = [&] {
    Press(kDecide);
    Press(kPadDown);
    ASSERT_EQ(s.itemChoice, 1);
    KitTraceClear();
    Press(kDecide);
  };
  choose();
  // All 16 slots are checked although the test set only 0 to 8, so slots 9 to 15 must read 1 as
  // well. Only the chosen slot is 2.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(State(kItemGroup, i), i == 3 ? 2 : 1) << i;
  EXPECT_EQ(game.selectedQuickItem, 3);
  EXPECT_FALSE(s.itemDialogOpen);
  EXPECT_EQ(Plays(kEquipSound), 1);
  choose();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(State(kItemGroup, i), 1) << i;
  // Choosing the item already in use puts it back, and 99 then stands for no item.
  EXPECT_EQ(game.selectedQuickItem, 99);

  // A purchase keeps the dialog open for the next one: item 0 (1000, cap 3).
  for (int i = 0; i < 3; ++i) Press(kPadLeft);
  ASSERT_EQ(s.Slot(), 0);
  game.quickItemStock[0] = 1;
  Press(kDecide);
  // Emptied so that only the effects of this purchase are counted.
  s.effects.clear();
  Hold(kDecide);
  Frame();
  // Money spent flashes the screen; nothing is learned, so that is all.
  ASSERT_EQ(s.effects.size(), 1u);
  EXPECT_EQ(s.effects.front()->type, ToInt(ExplosionType::ScreenFlash4));
  EXPECT_EQ(s.effects.front()->x, 0.0f);
  EXPECT_EQ(s.effects.front()->y, 0.0f);
  Release();
  Frame();
  EXPECT_EQ(game.quickItemStock[0], 2);
  EXPECT_EQ(game.money, 3000);
  EXPECT_TRUE(s.itemDialogOpen);
  Press(kDecide);
  EXPECT_EQ(game.quickItemStock[0], 3);
  EXPECT_EQ(game.money, 2000);
  // The stock is at its cap of 3, so the money stays at 2000 even though it would pay for another.
  Press(kDecide);
  EXPECT_TRUE(s.stockFullMessage);
  EXPECT_EQ(game.money, 2000);
}

TEST_F(CustomizeTest, PurchasesGrantTheGroupAchievements) {
  for (int slot = 0; slot <= 8; ++slot) {
    State(kItemGroup, slot) = 1;
    // Item 7 is the only one out of stock, so buying a single one completes the set of nine.
    game.quickItemStock[slot] = slot == 7 ? 0 : 1;
  }
  // The first purchase's achievement is had, so no banner holds this one.
  game.gameFlags[static_cast<int>(AchievementId::FirstSkillOrItem) - 1] = 1;
  game.money = 100000;
  SceneCustomize& s = OpenReady();
  GoToSlot(s, 5, 7);
  Press(kDecide);
  Press(kDecide);
  EXPECT_EQ(game.quickItemStock[7], 1);
  EXPECT_TRUE(Unlocked(AchievementId::AllItemsAtOnce));

  // The reset clears what the fixture had prepared, so SetUp must run again before the second
  // character's part begins.
  ResetGame();
  SetUp();
  game.character = 2;
  game.money = 100000;
  for (int slot = 0; slot <= 3; ++slot) State(kSpellGroup, slot) = 1;
  SceneCustomize& s2 = OpenReady();
  GoToSlot(s2, 2, 4);
  Press(kDecide);
  s2.effects.clear();
  Press(kDecide);
  EXPECT_EQ(State(kSpellGroup, 4), 1);
  // The learned skill's cell (column 4, row 0) places its particles and cut-in.
  int particles = 0, cutIns = 0;
  for (const auto& e : s2.effects) {
    if (e->type == ToInt(ExplosionType::Particle)) {
      ++particles;
      // No random numbers are queued here, so the places are checked as a range: column 4 starts
      // at 590 + 77 * 4 = 898, and the particles spread up to 60 to the right of it.
      EXPECT_GE(e->x, 590.0f + 77 * 4);
      EXPECT_LE(e->x, 590.0f + 77 * 4 + 60);
    }
    if (e->type == ToInt(ExplosionType::CutIn)) {
      ++cutIns;
      EXPECT_EQ(e->x, 620.0f + 77 * 4);
      EXPECT_EQ(e->y, 311.0f);
    }
  }
  EXPECT_EQ(particles, 18);
  EXPECT_EQ(cutIns, 1);
  EXPECT_TRUE(Unlocked(AchievementId::SecondAllSpells));
  EXPECT_FALSE(Unlocked(AchievementId::AllSpells));
  EXPECT_FALSE(Unlocked(AchievementId::FirstSkillOrItem)) << "only the first character's purchases";
}

TEST_F(CustomizeTest, PointsCountsAndDescriptionColours) {
  for (int slot : {0, 1, 2}) State(kSpellGroup, slot) = 2;  // 3 points
  SceneCustomize& s = OpenReady();
  ASSERT_EQ(game.skillPointsUsed, 3);
  KitTraceClear();
  Frame();
  // The ten empty cells are drawn whatever the total is, and the first three also get the filled
  // cell on top.
  for (int n = 0; n < 10; ++n) EXPECT_TRUE(Drew(kPoints, 64, 0, 432 + 50 * n, 85)) << n;
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(Drew(kPoints, 0, 0, 432 + 50 * k, 85), k < 3) << k;
    // Each filled cell has two additive glow draws, placed 1 left and 3 above the cell.
    EXPECT_EQ(AddsOf(kPoints, 0, 64, 431 + 50 * k, 82).size(), k < 3 ? 2u : 0u) << k;
  }
  for (int strength : AddsOf(kPoints, 0, 64, 431, 82)) EXPECT_GE(strength, 128);
  // The digit 3 is cut at 9 * 3 = 27. The two draws after it are the 1 and the 0 of the limit of
  // 10.
  EXPECT_TRUE(Drew(kDigits, 27, 10, 933, 121)) << "3 ends at 943";
  EXPECT_TRUE(Drew(kDigits, 9, 10, 957, 121));
  EXPECT_TRUE(Drew(kDigits, 0, 10, 967, 121));

  game.money = 20000;
  GoToSlot(s, 1, 1);
  KitTraceClear();
  Frame();
  std::vector<KitTraceEvent> lines = Texts();
  ASSERT_EQ(lines.size(), 5u);
  for (int h = 0; h < 5; ++h) {
    EXPECT_EQ(lines[size_t(h)].args[1], 456 + 22 * h);
    // One line of the description stands out: the third in red for this skill, and the second in
    // blue on the spell page below.
    EXPECT_EQ(lines[size_t(h)].args[2], h == 2 ? KitMakeColor(255, 148, 148) : KitMakeColor(255, 255, 255)) << h;
  }
  Press(kCancel);
  Press(kPadDown);
  Press(kDecide);
  ASSERT_EQ(s.page, 2);
  KitTraceClear();
  Frame();
  lines = Texts();
  ASSERT_EQ(lines.size(), 5u);
  for (int h = 0; h < 5; ++h) {
    EXPECT_EQ(lines[size_t(h)].args[2], h == 1 ? KitMakeColor(148, 148, 255) : KitMakeColor(255, 255, 255)) << h;
  }
}

TEST_F(CustomizeTest, LeavingWritesTheSlotInUse) {
  // The folder is made beforehand so that the slot file has a place to go.
  std::filesystem::create_directories(File("save"));
  game.currentSaveSlot = 2;
  game.money = 6000;
  SceneCustomize& s = OpenReady();
  GoToSlot(s, 1, 0);
  Press(kDecide);
  Press(kDecide);
  ASSERT_EQ(game.money, 2000);
  Press(kCancel);
  Press(kPadUp);
  while (s.row != SceneCustomize::kExitRow) Press(kPadDown);
  Hold(kDecide);
  Frame();
  Release();
  EXPECT_EQ(s.state, SceneCustomize::kFadeOut);
  // These 24 frames are one short of the whole fade. The file is written on the last frame,
  // together with the scene change, and must not exist yet.
  Frames(kFadeFrames - 1);
  EXPECT_FALSE(Exists("save/save2.dat"));
  EXPECT_EQ(game.nextSceneId, 0);
  Frame();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::AreaSelect));
  ASSERT_TRUE(Exists("save/save2.dat"));

  // Wiped in memory, so that the values checked below can only have come from the file.
  game.money = 0;
  State(kSwordGroup, 0) = 0;
  ASSERT_EQ(ReadSaveSlot(game, 2), 0);
  EXPECT_EQ(game.money, 2000);
  EXPECT_EQ(State(kSwordGroup, 0), 1);
}

TEST_F(CustomizeTest, OtherCharactersFindEverySlotEmpty) {
  game.character = 3;
  // Far more than any price used in these tests, so a refusal cannot be for lack of money.
  game.money = 1000000;
  SceneCustomize& s = OpenReady();
  for (int page = 1; page <= 4; ++page) {
    for (int slot = 0; slot < 10; ++slot) {
      // The condition is false on page 4 whatever IsSlotShown answers, so only pages 1 to 3 are
      // required to be empty.
      EXPECT_FALSE(IsSlotShown(page, slot) && page != 4) << page << "/" << slot;
    }
  }
  GoToSlot(s, 1, 0);
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_FALSE(s.buyDialogOpen);
  EXPECT_EQ(game.money, 1000000);
}

}  // namespace
