// Blocks the player rides or climbs: moving platforms (which carry their
// rider and nudge the camera), ladders (which leave their flags for the
// player's control every frame) and sinking platforms.
#include "field/blocks/block.h"
#include "field/blocks/block_draw.h"
#include "field/field_world.h"

using namespace block_draw;

namespace {

KitHandle Skin(int entry) { return Game().blockSkins[entry]; }

}  // namespace

void Block::UpdateMovingPlatform(FieldWorld* scene) {
  constexpr float kTravel[3] = {120.0f, 280.0f, 480.0f};
  const int k = type - 64;        // 0..11
  const bool vertical = k < 6;
  const float leg = kTravel[k % 3];
  if (firstFrame) {
    firstFrame = 0;
    // Up and right first for the first three of each axis.
    state = (k % 6) < 3 ? 0 : 1;
  }
  const ScreenPos s = ScreenOf(*this);
  if (vertical) {
    DrawCell(Skin(22), s.x, s.y, 0, 0, 80, 40);
  } else {
    DrawCell(Skin(24), s.x, s.y, 0, 0, 80, 40);
    for (int pass = 0; pass < 4; ++pass) DrawCellAdd(Skin(24), 64, s.x, s.y, 0, 0, 80, 40);
  }
  if (!IsFieldRunning(scene)) return;
  GameState& game = Game();
  Player& p = scene->player;
  if (vertical) {
    travelY += 1.0f;
    if (state == 0) {
      y -= 1.0f;
      // The camera follows a player high on the screen, ridden or not.
      if (p.y + game.cameraY < 200.0f) game.cameraY += 1.0f;
    } else {
      y += 1.0f;
      if (stoodOn) {
        p.MoveVertical(1.0f);
        if (p.y + game.cameraY > 568.0f) game.cameraY -= 1.0f;
      }
    }
    if (travelY >= leg) {
      state = state == 0 ? 1 : 0;
      travelY = 0.0f;
    }
  } else {
    travelX += 1.0f;
    // The rider is carried two pixels for each of the platform's.
    if (state == 0) {
      x += 1.0f;
      if (stoodOn) {
        p.x += 2.0f;
        if (p.x - game.cameraX > 724.0f) game.cameraX += 2.0f;
      }
    } else {
      x -= 1.0f;
      if (stoodOn) {
        p.x -= 2.0f;
        if (p.x - game.cameraX < 300.0f) game.cameraX -= 2.0f;
      }
    }
    if (travelX >= leg) {
      state = state == 0 ? 1 : 0;
      travelX = 0.0f;
    }
  }
  scene->blockIndex.Refile(*this);
  stoodOn = 0;
}

void Block::UpdateLadder(FieldWorld* scene) {
  const ScreenPos s = ScreenOf(*this);
  if (!Culled(s, 40, 40)) {
    TintTiles();
    DrawCell(Skin(type), s.x, s.y, 0, 0, 40, 40);
  }
  // The ladder checks run under an open window too, so the control sees
  // the same flags whatever the overlay mode.
  Player& p = scene->player;
  // 64-bit, so the sums below stay exact for positions at the int ends.
  const int64_t bx = TruncToInt(x);
  const int64_t by = TruncToInt(y);
  const int64_t px = TruncToInt(p.x);
  const int64_t py = TruncToInt(p.y);
  const bool column = bx + 30 > px - 7 && bx + 10 < px + 7;
  if (type == BlockType::LadderTop) {
    if (p.climbing) {
      if (column && by + 10 > py - 10 && by - 20 < py + 5) {
        p.atLadderTop = 1;
        p.ladderTopY = y - 20.0f;
      }
    } else if (column && by + 30 > py + 40 && by < py + 70) {
      p.onLadderTop = 1;
      p.ladderX = x + 20.0f;
      scene->ladderTouched = 1;
    }
    if (column && by + 40 > py - 10 && by < py + 40) scene->ladderTouched = 1;
  } else if (type == BlockType::LadderBody) {
    if (column && by + 40 > py - 10 && by < py + 10) {
      if (!p.climbing) {
        p.atLadder = 1;
        p.ladderX = x + 20.0f;
      }
      scene->ladderTouched = 1;
    }
  }
}

void Block::UpdateSinkingPlatform(FieldWorld* scene) {
  if (firstFrame) firstFrame = 0;
  const ScreenPos s = ScreenOf(*this);
  for (int part = 0; part <= type - 140; ++part) DrawCell(Skin(99), s.X(320 * part), s.y, 0, 0, 320, 40);
  if (!IsFieldRunning(scene)) return;
  if (subState == 1) {
    y += 2.0f;
  } else if (subState == 2) {
    if (y < -50.0f) {
      y = startY;
      subState = 0;
    } else {
      y -= 1.0f;
    }
  }
  if (subState != 0) subState = 2;
  scene->blockIndex.Refile(*this);
  stoodOn = 0;
}

std::span<const BlockKindEntry> Block::PlatformKinds() {
  static constexpr auto kinds = JoinEntries(
      KindRun<BlockType::MovingPlatformFirst, BlockType::MovingPlatformLast>(&RoutedBlockUpdate<&Block::UpdateMovingPlatform>),
      KindRun<BlockType::LadderTop, BlockType::ShotStrip>(&RoutedBlockUpdate<&Block::UpdateLadder>),
      KindRun<BlockType::SinkingPlatformFirst, BlockType::SinkingPlatformLast>(&RoutedBlockUpdate<&Block::UpdateSinkingPlatform>));
  return kinds;
}
