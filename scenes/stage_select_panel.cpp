// What the floor map draws around the floor picture: the walker, the room
// name window, the command panel, the room's name, picture, item marker and
// marks, the help line, the talisman and the item and message windows.
#include <iterator>

#include "core/content_tables.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "scenes/menu_frame_picture.h"
#include "scenes/scene_stage_select.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// The walker's height over its position: idle, before the walk's bob.
constexpr int kWalkerLift = -20;
constexpr int kWalkerDrawOffsetX = -3;

// The room-name window's cells (180 x 70) by its counter.
struct NameWindowCell {
  // The lowest counter value that shows this cell.
  int fromCounter;
  int x, y;
};
// Must stay in falling order, because DrawNameWindow takes the first entry the counter has
// reached. Counter 12 fails 25, 20 and 15 and takes the cell of 10, at 180, 70.
constexpr NameWindowCell kNameWindowCells[] = {
    {25, 0, 210}, {20, 180, 140}, {15, 0, 140}, {10, 180, 70}, {5, 0, 70}, {1, 180, 0},
};
constexpr int kNameWindowLast = 30;

constexpr int kRoomNameWidth = 106;
constexpr int kRoomNameHeight = 38;
constexpr int kRoomNameColumnRooms = 16;
constexpr int kLastNamedStage = 24;

constexpr int kMarkerX = 737;
constexpr int kMarkerY = 67;
constexpr int kSparkleSheet = 29;  // GameState::effectSheets
constexpr int kSparkleX = 759;
constexpr int kSparkleY = 87;

// The floors of the required-item tables, in table order.
constexpr MansionFloor kRequiredItemFloors[kRequiredItemTableCount] = {
    MansionFloor::First, MansionFloor::Second, MansionFloor::Third, MansionFloor::FirstBasement,
    MansionFloor::SecondBasement,
};

// The stages where the second character's panel shows six marks.
struct FloorStage {
  MansionFloor floor;
  int stage;
};
constexpr FloorStage kSixMarkStages[] = {
    {MansionFloor::First, 6},
    {MansionFloor::Second, 10},
    {MansionFloor::FirstBasement, 1},
    {MansionFloor::FirstBasement, 4},
};

// Passing false leaves the brightness as it is. The setting outlasts the call, so BrightnessBack
// has to follow before anything else is drawn.
void Grey(bool on) {
  if (on) KitSetDrawBrightness(128, 128, 128);
}
void BrightnessBack() { KitSetDrawBrightness(255, 255, 255); }

// Darkens what has been drawn so far, so a window calls it before drawing itself.
void DimScreen() {
  SetAlphaBlend(128);
  KitDrawRectangle(0, 0, kScreenWidth, kScreenHeight, KitMakeColor(0, 0, 0), 1);
  ResetBlend();
}

// The fraction is cut off to give whole pixels. The sparkle in DrawItemMarker, drawn directly
// through the kit, adds this itself.
int ShakeX() { return static_cast<int>(Game().shakeX); }
int ShakeY() { return static_cast<int>(Game().shakeY); }

}  // namespace

void SceneStageSelect::DrawWalker() {
  const GameState& game = Game();
  const WalkerPose pose = StepWalkerPose(walkCounter, blinkCycle, walking != 0, facing);
  // Two footsteps per walk cycle, 20 counts apart. They come before the character check, so they
  // sound even when no walker is drawn.
  if (walking != 0 && (walkCounter == 1 || walkCounter == 21)) {
    PlaySound(SoundEffect::Foot1);
  }
  if (game.character != 1 && game.character != 2) return;
  DrawMenuCell(pictures_[kPictureWalker], pose.cellX, pose.cellY, kWalkerCellWidth, kWalkerCellHeight,
               walkerX + kWalkerDrawOffsetX, walkerY + kWalkerLift + pose.bob);
}

void SceneStageSelect::DrawNameWindow() {
  int cellX = 0;
  int cellY = 0;
  // Counter 0 is the resting window, cell 0, 0. The animation starts when the counter is set to a
  // nonzero value elsewhere, runs through 30 and falls back to 0.
  if (nameWindowCounter != 0) {
    for (const NameWindowCell& cell : kNameWindowCells) {
      if (nameWindowCounter >= cell.fromCounter) {
        cellX = cell.x;
        cellY = cell.y;
        break;
      }
    }
  }
  DrawMenuCell(pictures_[kPictureNameWindow], cellX, cellY, 180, 70, 619, 11);
  if (nameWindowCounter != 0) {
    ++nameWindowCounter;
    if (nameWindowCounter > kNameWindowLast) nameWindowCounter = 0;
  }
}

void SceneStageSelect::DrawCommandPanel() {
  Grey(state != kCommandMenu);
  DrawMenuCell(pictures_[kPictureParts], 0, 0, 100, 180, 658, 300);
  BrightnessBack();
  if (state != kCommandMenu) return;
  // The highlighted entry lies in the second column of the sheet at the same height as its plain
  // version: cursor 2 reads y 72 and covers the panel at y 372.
  DrawMenuCell(pictures_[kPictureParts], 100, 36 * commandCursor, 100, 36, 658, 300 + 36 * commandCursor);
  DrawMenuCell(pictures_[kPictureParts], 248, 5, 151, 45, 630, 312 + 36 * commandCursor);
}

void SceneStageSelect::DrawRoomName() {
  const GameState& game = Game();
  const int room = game.roomId;
  // Room numbers start at 1. Others are turned away here, before the room table is consulted.
  if (room < 1 || room >= kMansionRoomCount) return;
  if (room <= kRoomNameColumnRooms) {
    DrawMenuCell(pictures_[kPictureRoomNames], 0, kRoomNameHeight * (room - 1), kRoomNameWidth, kRoomNameHeight,
                 655, 23);
  } else if (MansionRoom(game.areaId, room).stage <= kLastNamedStage) {
    // The second column starts again at the top: room 16 is the last row of the first column, and
    // room 17 is row 0 here.
    DrawMenuCell(pictures_[kPictureRoomNames], kRoomNameWidth, kRoomNameHeight * (room - 1 - kRoomNameColumnRooms),
                 kRoomNameWidth, kRoomNameHeight, 655, 23);
  }
}

void SceneStageSelect::DrawRoomPicture() {
  const GameState& game = Game();
  int x = 0;
  int y = 0;
  // A stage without an icon cell shows no picture.
  if (!RoomIconCell(game.areaId, game.stageId, &x, &y)) return;
  DrawMenuCell(pictures_[kPictureRoomIcons], x, y, kRoomIconWidth, kRoomIconHeight, 635, 65);
}

void SceneStageSelect::DrawItemMarker() {
  const GameState& game = Game();
  // Characters 1 and 2 become columns 0 and 1 of the marks table.
  const int column = game.character - 1;
  if (column != 0 && column != 1) return;
  const RequiredItemTable* table = nullptr;
  for (int t = 0; t < kRequiredItemTableCount; ++t) {
    if (static_cast<int>(kRequiredItemFloors[t]) == game.areaId) table = &RequiredItemTables[t];
  }
  const int stage = game.stageId;
  // Stages past the table (the stairs, the battle stage) have no marker.
  if (table == nullptr || stage >= table->rows || table->marks[stage][column] == 0) return;
  DrawMenuCell(pictures_[kPictureParts], 418, 44, 48, 40, kMarkerX, kMarkerY);
  const uint8_t* found = game.inventory.Array(table->inventoryArray);
  // Until the item is found the plain marker stays alone. The size test comes before the array is
  // indexed.
  if (found == nullptr || stage >= InventoryArrays::kSizes[table->inventoryArray] || found[stage] == 0) return;
  // The limit is drawn again at every test, so the number of sparkle layers changes from frame to
  // frame, with four as the least. The first layer is blended and the others add light, which
  // makes the sparkle flicker.
  for (int i = 0; i < KitRandom(4) + 4; ++i) {
    if (i == 0) {
      SetAlphaBlend(128);
    } else {
      SetAddBlend(32);
    }
    KitDrawImageRectRotated(kSparkleX + ShakeX(), kSparkleY + ShakeY(), 0, 0, 30, 30, 1.5, 0.0,
                            game.effectSheets[kSparkleSheet], 1, 0);
    ResetBlend();
  }
  // The found version of the marker covers the plain one and lies over the sparkle.
  DrawMenuCell(pictures_[kPictureParts], 418, 4, 48, 40, kMarkerX, kMarkerY);
}

void SceneStageSelect::DrawMarks() {
  const GameState& game = Game();
  const RoomRecord& room = MansionRoom(game.areaId, game.roomId);
  int count = 0;
  int spacing = 18;
  if (game.character == 1) {
    count = room.markCount;
    // More than six marks are set closer to stay within the space: six at 18 apart end at x 774,
    // eight at 12 apart end at 768.
    if (count > 6) spacing = 12;
  } else if (game.character == 2 && room.markCount > 0) {
    // The second character's count does not follow markCount: a room with any marks shows five, or
    // six on the listed stages.
    count = 5;
    for (const FloorStage& six : kSixMarkStages) {
      if (static_cast<int>(six.floor) == game.areaId && six.stage == room.stage) count = 6;
    }
  }
  for (int i = 0; i < count; ++i) DrawMenuCell(pictures_[kPictureStrings], 0, 408, 30, 24, 684 + spacing * i, 200);
}

void SceneStageSelect::DrawHelpLine() {
  if (state == kCommandMenu) {
    DrawMenuCell(pictures_[kPictureStrings], 0, 24 * commandCursor, 620, 24, 53, 546);
  } else if (state == kMoveMode) {
    // The move mode's help is row 7 of the same 24-pixel strips, and states other than these two
    // show no help.
    DrawMenuCell(pictures_[kPictureStrings], 0, 168, 620, 24, 53, 546);
  }
}

void SceneStageSelect::DrawTalisman() {
  // Five levels fill a row of the sheet. Level 7 is column 2 of the cracked row, so the talisman
  // is read from 200, 200 and its glow from 140, 70.
  const int level = Game().encounterLevel;
  const bool cracked = level > 4;
  DrawMenuCell(pictures_[kPictureTalisman], 100 * (level % 5), cracked ? 200 : 0, 100, 200, 4, 4);
  // A new strength each frame makes the glow flicker.
  SetAddBlend(KitRandom(64) + 32);
  DrawMenuCell(pictures_[kPictureTalismanGlow], 70 * (level % 5), cracked ? 70 : 0, 70, 70, 26, 116);
  ResetBlend();
}

void SceneStageSelect::DrawItemWindow() {
  const GameState& game = Game();
  DimScreen();
  const KitHandle window = pictures_[kPictureItemWindow];
  DrawMenuCell(window, 290, 0, 240, 270, 140, 75);
  DrawMenuCell(window, 290, 273, 122, 45, 197, 67);
  // The right-hand panel is taller than its source picture, so it is built from three slices that
  // meet or overlap, reaching from y 75 to 555.
  DrawMenuCell(window, 290, 0, 240, 240, 420, 75);
  DrawMenuCell(window, 290, 80, 240, 80, 420, 280);
  DrawMenuCell(window, 290, 80, 240, 195, 420, 360);
  DrawMenuCell(window, 290, 318, 122, 45, 477, 67);
  for (int i = 0; i < 7; ++i) {
    const int y = 120 + 26 * i;
    // A negative count is shown as 0, since it would otherwise select a source row above the
    // sheet.
    const int count = game.itemCounts[i + 1] > 0 ? game.itemCounts[i + 1] : 0;
    DrawMenuCell(window, 140, 26 * i, 120, 26, 170, y);
    DrawMenuCell(window, 256, 26 * count, 25, 26, 300, y);
    // The same cell for each item, row 10 of the column whose rows above it are chosen by the
    // count.
    DrawMenuCell(window, 256, 260, 25, 26, 326, y);
  }
  if (game.character == 1) {
    // Entry 0 is skipped. The position follows the key's number, so a key not owned leaves a gap
    // instead of moving the others up.
    for (int k = 1; k < static_cast<int>(std::size(game.doorKeys)); ++k) {
      if (game.doorKeys[k] != 0) DrawMenuCell(window, 0, 26 * (k - 1), 140, 26, 450, 120 + 22 * (k - 1));
    }
  } else if (game.character == 2) {
    // Keys 31 to 36 use label rows 0 to 5, the same rows as keys 1 to 6 of the first character,
    // but stand 26 apart instead of 22.
    for (int k = 31; k <= 36; ++k) {
      if (game.doorKeys[k] != 0) DrawMenuCell(window, 0, 26 * (k - 31), 140, 26, 450, 120 + 26 * (k - 31));
    }
  }
}

void SceneStageSelect::DrawMessage() {
  DimScreen();
  DrawMenuCell(pictures_[kPictureParts], 0, 435, 800, 106, 0, 225);
  // Only the message shown, not every row of the picture.
  if (message >= 1 && message <= kMansionMessageCount) {
    DrawMenuCell(pictures_[kPictureInfo], 0, 36 * (message - 1), 512, 36, 150, 260);
  }
}
