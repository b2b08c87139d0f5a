// The mansion floor map: its load, the walks with their locks and stairs,
// entering a stage, the talisman and the forced fight, and what the side
// panel shows of the room.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/save_notice.h"
#include "core/scene_id.h"
#include "platform/kit_graphics.h"
#include "platform/kit_test_control.h"
#include "stage_select_fixture.h"

namespace {

constexpr char kStairsSound[] = "data/efx/kaidan.ogg";
constexpr char kFightSound[] = "data/efx/Makuu.ogg";

// Two loads in one test: a fresh entry without auto-save, then an entry with auto-save and the
// music kept. The settings are put in game before OpenIn, because the scene reads them while it is
// built and in its first frame.
TEST_F(StageSelectTest, LoadStartsTheMusicTakesACheckpointAndTheFirstFrameSetsTheFloor) {
  game.musicVolume = 40;
  game.money = 1234;
  game.autoSave = 0;
  SceneStageSelect& s = OpenIn(1, 1);
  const std::vector<KitTraceEvent> volumes = Ops("KitSetMusicVolume");
  ASSERT_EQ(volumes.size(), 2u);
  // The volume setting 40 reaches the kit as 80; of the two volume calls only the first is checked
  // for its value.
  EXPECT_EQ(volumes[0].args[0], 80);
  EXPECT_EQ(MusicStarts("res/bgm/stage_select.ogg"), 1);
  EXPECT_EQ(game.snapshot.money, 1234) << "the mansion entry is a checkpoint";
  EXPECT_FALSE(Exists("save/save1.dat")) << "without auto-save nothing is written";
  const std::vector<KitTraceEvent> sounds = Ops("KitLoadSound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].text, kPurchaseSound);
  for (const KitTraceEvent& e : Ops("KitLoadImage")) EXPECT_NE(e.text, kShopParts) << "the shop opens closed";
  EXPECT_EQ(s.mapX, -170);
  EXPECT_EQ(s.mapY, -330);
  EXPECT_EQ(game.entryDoor, 1);
  EXPECT_EQ(s.state, SceneStageSelect::kCommandMenu);

  // A fresh game inside the same test. From the next OpenIn on, s refers to a destroyed scene,
  // since OpenIn assigns a new one to the same pointer; whatever is read from s must be read
  // above.
  TearDown();
  SetUp();
  game.autoSave = 1;
  game.keepMusic = 1;
  KitTraceClear();
  OpenIn(1, 1);
  EXPECT_EQ(MusicStarts("res/bgm/stage_select.ogg"), 0) << "kept music runs on";
  // The flag holds for one entry only: the load uses it up, so a later entry would start the music
  // again.
  EXPECT_EQ(game.keepMusic, 0);
  EXPECT_EQ(ReadFile("save/save1.dat").size(), 2048u) << "auto-save writes the slot at the entry";
}

// The frame that sees the key only starts the walk; movement begins with the next one. The way
// from room 17 to 16 is 60 pixels, so at 5 a frame it takes 12 frames.
TEST_F(StageSelectTest, AWalkUpMovesTheFloorDownFivePixelsAFrameAndArrives) {
  SceneStageSelect& s = OpenIn(1, 17);
  s.state = SceneStageSelect::kMoveMode;
  KitTraceClear();
  Hold(kPadUp);
  Frame();
  Release();
  EXPECT_EQ(s.walking, 1);
  EXPECT_EQ(s.facing, SceneStageSelect::kFacingUp);
  EXPECT_EQ(s.targetRoom, 16);
  const int startY = s.mapY;
  // Frame 1 gives startY + 5 and frame 11 startY + 55, still walking. The twelfth frame, below,
  // makes the last step to 60 and arrives at once.
  for (int f = 1; f <= 11; ++f) {
    Frame();
    EXPECT_EQ(s.mapY, startY + 5 * f);
  }
  EXPECT_EQ(s.walking, 1);
  Frame();
  EXPECT_EQ(s.mapY, startY + 60);
  EXPECT_EQ(s.walking, 0);
  EXPECT_EQ(game.roomId, 16);
  EXPECT_EQ(game.stageId, 10);
  EXPECT_EQ(game.entryDoor, 1);
  EXPECT_EQ(s.facing, SceneStageSelect::kFacingDown);
  EXPECT_EQ(s.nameWindowCounter, 1);
  EXPECT_EQ(Plays(kFootSound), 1) << "the footstep at walk counter 1";
  EXPECT_EQ(s.state, SceneStageSelect::kMoveMode);
}

// The way left from room 7 is refused without its key. With the key it has two legs, 120 pixels
// sideways and then 170 upwards, walked without a stop.
TEST_F(StageSelectTest, ALockedWayRefusesWithItsMessageAndTheKeyOpensATwoSegmentWalk) {
  SceneStageSelect& s = OpenIn(1, 7);
  s.state = SceneStageSelect::kMoveMode;
  KitTraceClear();
  Press(kPadLeft);
  EXPECT_EQ(s.state, SceneStageSelect::kMessage);
  EXPECT_EQ(s.message, 2);
  EXPECT_EQ(s.returnState, SceneStageSelect::kMoveMode);
  EXPECT_EQ(Plays(kCloseSound), 1);
  EXPECT_EQ(s.walking, 0);
  // Closing the message goes to the state kept in returnState, so a lock met while walking leads
  // back to move mode and not to the command menu.
  Press(kDecide);
  EXPECT_EQ(s.state, SceneStageSelect::kMoveMode) << "the message returns to move mode";
  EXPECT_EQ(Plays(kBackSound), 1);

  game.doorKeys[1] = 1;
  Hold(kPadLeft);
  Frame();
  Release();
  ASSERT_EQ(s.walking, 1);
  EXPECT_EQ(s.facing, SceneStageSelect::kFacingLeft);
  // 24 frames of 5 pixels make the first leg of 120, so mapX goes from -30 to 90 while mapY still
  // stands at -110. The turn is taken in that same frame, before the first step upwards.
  Frames(24);
  EXPECT_EQ(s.mapX, -30 + 120);
  EXPECT_EQ(s.mapY, -110);
  EXPECT_EQ(s.facing, SceneStageSelect::kFacingUp) << "the second segment turns up";
  // The second leg runs from -110 to 60, which is 170 pixels or 34 frames: after 33 the walk is
  // still on, and the next one ends it.
  Frames(33);
  EXPECT_EQ(s.walking, 1);
  Frame();
  EXPECT_EQ(s.walking, 0);
  EXPECT_EQ(game.roomId, 9);
  EXPECT_EQ(s.mapY, 60);

  // The second character's lock of that way shows its own message.
  TearDown();
  SetUp();
  // This has to follow SetUp, which puts character 1 back, and precede OpenIn, so that the scene
  // is built for character 2.
  game.character = 2;
  SceneStageSelect& second = OpenIn(1, 7);
  second.state = SceneStageSelect::kMoveMode;
  KitTraceClear();
  Press(kPadLeft);
  EXPECT_EQ(second.message, 5);
  EXPECT_EQ(Plays(kCloseSound), 1);
}

TEST_F(StageSelectTest, DecideInAHallIsRefusedAndTheStairsChangeTheFloorBothWays) {
  SceneStageSelect& hall = OpenIn(1, 9);
  hall.state = SceneStageSelect::kMoveMode;
  KitTraceClear();
  Press(kDecide);
  // One refused press is expected to play the back sound twice, and neither the decide nor the
  // close sound.
  EXPECT_EQ(Plays(kBackSound), 2);
  EXPECT_EQ(hall.state, SceneStageSelect::kMoveMode);
  EXPECT_EQ(Plays(kDecideSound) + Plays(kCloseSound), 0);

  TearDown();
  SetUp();
  game.autoSave = 1;
  SceneStageSelect& s = OpenIn(1, 8);
  // With auto-save on, opening the scene has already written the slot. It is removed here so that
  // the file found after the stairs can only come from the stairs.
  std::filesystem::remove(File("save/save1.dat"));
  s.state = SceneStageSelect::kMoveMode;
  KitTraceClear();
  Hold(kDecide);
  Frame();
  Release();
  // Floor, stage and room change in the very frame of the key, and the new floor's pictures load
  // in it too. The map position follows a frame later, hence the extra Frame before mapX and mapY
  // are checked.
  EXPECT_EQ(game.areaId, 11);
  EXPECT_EQ(game.stageId, 7);
  EXPECT_EQ(game.roomId, 1);
  EXPECT_EQ(OneShots(kStairsSound), 1);
  bool loadedB1 = false;
  for (const KitTraceEvent& e : Ops("KitLoadImage")) loadedB1 = loadedB1 || e.text == kRoomIconsB1;
  EXPECT_TRUE(loadedB1);
  Frame();
  EXPECT_EQ(s.mapX, -165);
  EXPECT_EQ(s.mapY, -105);
  EXPECT_TRUE(Drew(kRoomIconsB1, 150, 130, 635, 65));
  EXPECT_TRUE(Exists("save/save1.dat")) << "auto-save after the stairs";

  // The way back leads to room 8 of floor 1, where the stairs were taken, with that room's own map
  // position.
  Press(kDecide);
  EXPECT_EQ(game.areaId, 1);
  EXPECT_EQ(game.stageId, 23);
  EXPECT_EQ(game.roomId, 8);
  Frame();
  EXPECT_EQ(s.mapX, -530);
  EXPECT_EQ(s.mapY, -110);
}

// Room 6 of floor 2 is shut until doorKeys[13] is set. The refusal uses message 2, the same as a
// locked way between rooms.
TEST_F(StageSelectTest, ALockedStageRefusesAndTheKeyEntersItAfterTheFade) {
  SceneStageSelect& s = OpenIn(2, 6);
  s.state = SceneStageSelect::kMoveMode;
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(s.state, SceneStageSelect::kMessage);
  EXPECT_EQ(s.message, 2);
  EXPECT_EQ(Plays(kCloseSound), 1);
  Press(kCancel);

  game.doorKeys[13] = 1;
  KitTraceClear();
  Hold(kDecide);
  Frame();
  Release();
  EXPECT_EQ(Plays(kDecideSound), 1);
  EXPECT_EQ(s.state, SceneStageSelect::kLeaving);
  // The next scene is named only when the fade is over: nothing after 17 frames, Field on the
  // eighteenth. The state is already kLeaving in the frame of the key.
  Frames(17);
  EXPECT_EQ(game.nextSceneId, 0);
  Frame();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Field));
  EXPECT_EQ(game.areaId, 2);
  EXPECT_EQ(game.roomId, 6);
  EXPECT_EQ(game.stageId, 10);
  EXPECT_EQ(game.entryDoor, 1);
}

// The count of 2 becomes 3 on this arrival, which resets it to 0 and raises the level from 8 to 9,
// the full crack. Opening the scene does not count as an arrival, or the numbers would be off by
// one.
TEST_F(StageSelectTest, EveryThirdCountedArrivalCracksTheTalismanAndAFullCrackMayFight) {
  game.character = 2;
  game.mansionArrivalCount = 2;
  game.encounterLevel = 8;
  SceneStageSelect& s = OpenIn(1, 1);
  s.state = SceneStageSelect::kMoveMode;
  Hold(kPadLeft);
  Frame();
  Release();
  // Together with the frame that starts the walk this stops one step short of room 3. The queued
  // random numbers must be set just before the arrival frame, because earlier frames could use
  // them up.
  Frames(11);
  // This frame's draws: the talisman's glow, then the fight's chance.
  KitTestQueueRandom({0, 2});
  KitTraceClear();
  Frame();
  ASSERT_EQ(game.roomId, 3);
  EXPECT_EQ(game.mansionArrivalCount, 0);
  EXPECT_EQ(game.encounterLevel, 9);
  ASSERT_EQ(s.effects.size(), 1u);
  EXPECT_EQ(s.effects.front()->type, 220);
  EXPECT_EQ(s.effects.front()->x, 60.0f);
  EXPECT_EQ(s.effects.front()->y, 150.0f);
  // The way back is stored on arrival, while roomId is still 3. After the fade roomId is 1, the
  // fight's place, so the room could no longer be taken from there.
  EXPECT_EQ(game.returnToMansion, 1);
  EXPECT_EQ(game.mansionReturnPos[0], 3);
  EXPECT_EQ(game.mansionReturnPos[1], 5);
  EXPECT_EQ(game.mansionReturnPos[2], 1);
  EXPECT_EQ(game.mansionReturnPos[3], 1);
  EXPECT_EQ(OneShots(kFightSound), 1);
  EXPECT_EQ(s.state, SceneStageSelect::kLeaving);
  Frames(40);
  EXPECT_EQ(game.nextSceneId, 0);
  Frame();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Field));
  EXPECT_EQ(game.areaId, 1);
  EXPECT_EQ(game.stageId, 30);
  EXPECT_EQ(game.roomId, 1);
  EXPECT_EQ(game.entryDoor, 1);
  int red = 0;
  for (const KitTraceEvent& e : Ops("KitDrawRectangle")) {
    red += e.args[4] == KitMakeColor(128, 0, 0) || e.args[4] == KitMakeColor(96, 0, 0) ? 1 : 0;
  }
  // The trace was cleared before the arrival frame and so spans 42 frames: the arrival, the 40 and
  // the last one. The red rectangles, in either shade, come to 41.
  EXPECT_EQ(red, 41);

  // A draw of 3 and up is no fight; an uncounted first character never
  // cracks the talisman.
  for (const int character : {2, 1}) {
    SCOPED_TRACE(character);
    TearDown();
    SetUp();
    game.character = static_cast<uint8_t>(character);
    game.encounterLevel = 9;
    // For character 2 the count goes from 1 to 2, so nothing cracks and only the fight's chance is
    // tested, at a level already full. For character 1 it stays at 1.
    game.mansionArrivalCount = 1;
    SceneStageSelect& calm = OpenIn(1, 1);
    calm.state = SceneStageSelect::kMoveMode;
    Hold(kPadLeft);
    Frame();
    Release();
    Frames(11);
    KitTestQueueRandom({0, 3});
    Frame();
    ASSERT_EQ(game.roomId, 3);
    EXPECT_EQ(game.returnToMansion, 0);
    EXPECT_EQ(calm.state, SceneStageSelect::kMoveMode);
    EXPECT_EQ(game.mansionArrivalCount, character == 2 ? 2 : 1);
  }
}

// The row of marks is checked in two rooms with different spacing: seven marks 12 pixels apart,
// from 684 to 756, and six marks 18 apart, from 684 to 774.
TEST_F(StageSelectTest, ThePanelShowsTheRoomsNamePictureAndMarks) {
  OpenIn(1, 28);
  KitTraceClear();
  Frame();
  EXPECT_TRUE(Drew(kRoomNames1F, 106, 418, 655, 23));
  EXPECT_TRUE(Drew(kRoomIcons1F, 150, 390, 635, 65));
  EXPECT_FALSE(Drew(kMapParts, 418, 44, 737, 67)) << "stage 22 needs no item";
  const std::vector<KitTraceEvent> strings = DrawsOf(kMapStrings);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(CountDraws(strings, 0, 408, 684 + 12 * i, 200), 1) << i;
  // The place of an eighth mark, 768, must stay empty; without this a longer row would pass.
  EXPECT_EQ(CountDraws(strings, 0, 408, 684 + 12 * 7, 200), 0);

  TearDown();
  SetUp();
  game.character = 2;
  OpenIn(2, 6);
  KitTraceClear();
  Frame();
  const std::vector<KitTraceEvent> marks = DrawsOf(kMapStrings);
  int count = 0;
  // Counts the mark's cell wherever it is drawn, so a seventh mark at an unexpected place would
  // also show.
  for (const KitTraceEvent& e : marks) count += e.args[2] == 0 && e.args[3] == 408 ? 1 : 0;
  EXPECT_EQ(count, 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(CountDraws(marks, 0, 408, 684 + 18 * i, 200), 1) << i;
}

// Room 3 needs an item, and array1[5] says it is owned. Both marker cells are then drawn at the
// same spot, with four sparkles close by.
TEST_F(StageSelectTest, AFoundRequiredItemSparklesUnderTheOwnedMarker) {
  game.inventory.array1[5] = 1;
  OpenIn(1, 3);
  KitTestQueueRandom({0, 0, 0, 0, 0});
  KitTraceClear();
  Frame();
  EXPECT_TRUE(Drew(kMapParts, 418, 44, 737, 67));
  EXPECT_TRUE(Drew(kMapParts, 418, 4, 737, 67));
  const std::vector<KitTraceEvent> trace = KitTraceEvents();
  std::vector<int> blends;  // the blend set before each sparkle
  // Stays -1 until a blend is set, a value that no expected entry has, so a sparkle drawn before
  // any blend fails the comparison.
  int lastBlend = -1;
  size_t owned = 0;
  for (size_t i = 0; i < trace.size(); ++i) {
    const KitTraceEvent& e = trace[i];
    // Mode and strength are packed into one number, mode * 1000 + strength, so that the order can
    // be compared as a plain list; the strengths here, 128 and 32, stay below 1000.
    if (e.op == "KitSetBlendMode") lastBlend = static_cast<int>(e.args[0]) * 1000 + static_cast<int>(e.args[1]);
    if (e.op == "KitDrawImageRectRotated" && e.args[8] == kSparkleSheet) {
      EXPECT_EQ(e.args[0], 759);
      EXPECT_EQ(e.args[1], 87);
      EXPECT_EQ(e.args[6], 1.5);
      blends.push_back(lastBlend);
    }
    if (e.op == "KitDrawImageRect" && e.text == kMapParts && e.args[2] == 418 && e.args[3] == 4) owned = i;
  }
  const int alpha = static_cast<int>(KitBlendMode::Alpha) * 1000 + 128;
  const int add = static_cast<int>(KitBlendMode::Add) * 1000 + 32;
  EXPECT_EQ(blends, (std::vector<int>{alpha, add, add, add}));
  EXPECT_GT(owned, 0u);

  // The stairs' stage lies past the first floor's table: no marker.
  TearDown();
  SetUp();
  OpenIn(1, 8);
  KitTraceClear();
  Frame();
  EXPECT_FALSE(Drew(kMapParts, 418, 44, 737, 67));
}

// State and message are set by hand, which shows message 5 without walking to the lock that raises
// it. The info sheet may be drawn from just once, so no other message shows along with it.
TEST_F(StageSelectTest, TheTalismanByLevelAndOnlyTheShownMessage) {
  game.encounterLevel = 7;
  SceneStageSelect& s = OpenIn(1, 1);
  s.state = SceneStageSelect::kMessage;
  s.message = 5;
  KitTraceClear();
  Frame();
  EXPECT_TRUE(Drew(kTalisman, 200, 200, 4, 4));
  EXPECT_TRUE(Drew(kTalismanGlow, 140, 70, 26, 116));
  const std::vector<KitTraceEvent> info = DrawsOf(kMapInfo);
  ASSERT_EQ(info.size(), 1u);
  EXPECT_TRUE(Drew(kMapInfo, 0, 144, 150, 260));
}

// The frame adds 1 to the counter before it picks the cell, and cells are 36 wide with five counts
// each: 4 becomes 5, so cell 36, and 18 becomes 19, so cell 108. A blinkCycle of 8 moves the cell
// 108 to the right at counters 9 and 14, but not at counter 0.
TEST_F(StageSelectTest, TheWalkerCellByCounterBlinkAndWalkingPhase) {
  SceneStageSelect& s = OpenIn(1, 1);
  struct Idle {
    int counterBefore, blink, cellX;
  };
  for (const Idle& c : {Idle{4, 0, 36}, Idle{9, 8, 72 + 108}, Idle{14, 8, 108 + 108}, Idle{0, 8, 0},
                        Idle{18, 0, 108}}) {
    SCOPED_TRACE(c.counterBefore);
    s.walkCounter = static_cast<int16_t>(c.counterBefore);
    s.blinkCycle = static_cast<int16_t>(c.blink);
    KitTraceClear();
    Frame();
    EXPECT_TRUE(Drew(kFirstWalker, c.cellX, 0, 317, 250));
  }
  // Walking left: the row at 322 bobbing with the phase.
  s.state = SceneStageSelect::kMoveMode;
  s.walking = 1;
  s.facing = SceneStageSelect::kFacingLeft;
  // Far more than the four frames below can walk at 5 pixels each, so the walk cannot arrive and
  // change the state between the cases.
  s.remaining[static_cast<int>(WalkDirection::Left)] = 1000;
  s.blinkCycle = 0;
  struct Walk {
    int counterBefore, d;
  };
  for (const Walk& c : {Walk{0, -21}, Walk{4, -20}, Walk{9, -21}, Walk{14, -22}}) {
    SCOPED_TRACE(c.counterBefore);
    s.walkCounter = static_cast<int16_t>(c.counterBefore);
    KitTraceClear();
    Frame();
    // The counter 14 becomes 15, which gives cell 108 and a height of 270 - 22 = 248; the phases
    // bob between 248 and 250.
    EXPECT_TRUE(Drew(kFirstWalker, 36 * ((c.counterBefore + 1) / 5), 322, 317, 270 + c.d));
  }
}

TEST_F(StageSelectTest, SaveShowsItsMessageAndQuitFadesToTheTitle) {
  SceneStageSelect& s = OpenIn(1, 1);
  // The first press wraps to the last row, Quit, and the second goes up to Save. That is why a
  // single press down reaches Quit later on.
  Press(kPadUp);
  Press(kPadUp);
  EXPECT_EQ(s.commandCursor, SceneStageSelect::kSave) << "up wraps from the first row";
  KitTraceClear();
  Press(kDecide);
  EXPECT_TRUE(Exists("save/save1.dat"));
  EXPECT_EQ(s.state, SceneStageSelect::kMessage);
  EXPECT_EQ(s.message, 3);
  Press(kCancel);
  EXPECT_EQ(s.state, SceneStageSelect::kCommandMenu);
  Press(kPadDown);
  EXPECT_EQ(s.commandCursor, SceneStageSelect::kQuit);
  Press(kDecide);
  EXPECT_EQ(s.state, SceneStageSelect::kLeaving);
  // Quit waits for its fade as well: the title is named only by the frame after these 16.
  Frames(16);
  EXPECT_EQ(game.nextSceneId, 0);
  Frame();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Title));
}

// A save command whose write fails shows no "saved" message: the command
// menu stays open under the could-not-save line, the old slot is kept and
// stderr says why; the next save that works shows the message.
TEST_F(StageSelectTest, AFailedSaveShowsNoSavedMessage) {
  SceneStageSelect& s = OpenIn(1, 1);
  // Written after OpenIn, so that an auto-save at the entry cannot replace the three bytes that
  // the failed save must leave alone.
  WriteFile("save/save1.dat", {'o', 'l', 'd'});
  Press(kPadUp);
  Press(kPadUp);
  ASSERT_EQ(s.commandCursor, SceneStageSelect::kSave);
  KitTestFailGameFileWrites(ENOSPC);
  testing::internal::CaptureStderr();
  Press(kDecide);
  const std::string said = testing::internal::GetCapturedStderr();
  // Writes must work again before the second decide below, which expects a full slot.
  KitTestFailGameFileWrites(0);
  EXPECT_EQ(s.state, SceneStageSelect::kCommandMenu);
  EXPECT_EQ(game.saveNoticeFrames, kSaveNoticeFrames);
  EXPECT_EQ(ReadFile("save/save1.dat"), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_NE(said.find(std::string("saving save/save1.dat: writing: ") + std::strerror(ENOSPC)), std::string::npos)
      << said;
  // The menu is still open with the cursor on Save, so the same key tries again without any move;
  // this time the 2048-byte slot replaces the three old bytes.
  Press(kDecide);
  EXPECT_EQ(s.state, SceneStageSelect::kMessage);
  EXPECT_EQ(s.message, 3);
  EXPECT_EQ(ReadFile("save/save1.dat").size(), 2048u);
}

}  // namespace
