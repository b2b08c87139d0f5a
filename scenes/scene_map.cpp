#include "scenes/scene_map.h"

#include "core/game_state.h"
#include "scenes/map_grid_file.h"
#include "scenes/map_tiles.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"

namespace {

constexpr const char* kPicturePaths[] = {
    "./data/gsx/floor.png",
    "./data/gsx/ojyou_map_01.png",
    "./data/gsx/map_screen.png",
};

constexpr int kEaseStep = 4;
// A walker step or a scroll: one 16-pixel cell.
constexpr int kCell = 16;
// Right or down from beyond cell 12 scrolls the view on instead of moving
// the walker; left or up short of cell 12 scrolls it back while it is off 0.
constexpr int kScrollCell = 12;
constexpr int kMargin = 50;
// The walker's idle place relative to its position (the walk bobs from it).
constexpr int kWalkerDrawX = 47;
constexpr int kWalkerDrawY = 30;

// One direction of the walker: its facing, the axis it moves on and which
// way (-1 toward cell 0, +1 away from it).
struct Step {
  MenuInput input;
  WalkerFacing facing;
  bool vertical;
  int sign;
};
// Read in this order; the first one held acts.
constexpr Step kSteps[] = {
    {MenuInput::Up, kFacingUp, true, -1},
    {MenuInput::Down, kFacingDown, true, 1},
    {MenuInput::Left, kFacingLeft, false, -1},
    {MenuInput::Right, kFacingRight, false, 1},
};

}  // namespace

SceneMap::SceneMap(Nemesis* owner) {
  frame = owner;
  Load();
}

SceneMap::~SceneMap() = default;

void SceneMap::Load() {
  LoadMansionMap();
  for (int i = 0; i < kPictureCount; ++i) {
    if (!KitHandleIsSet(pictures_[i])) pictures_[i] = resources_.LoadPicture(kPicturePaths[i]);
  }
  BuildMapChips();
}

void SceneMap::Release() {
  resources_.Release(pictures_);
}

void SceneMap::BuildMapChips() {
  const GameState& game = Game();
  for (int row = 0; row < kMapRows; ++row) {
    for (int column = 0; column < kMapColumns; ++column) {
      const uint16_t code = game.mapTileGrid[column][row];
      if (code != 0) chips.Make(this, static_cast<int16_t>(code), column, row);
    }
  }
}

void SceneMap::EaseOffset() {
  int32_t* targets[kPendingCount] = {&walkerX, &walkerY, &viewX, &viewY};
  for (int i = 0; i < kPendingCount; ++i) {
    if (pending[i] > 0) {
      pending[i] = static_cast<int16_t>(pending[i] - kEaseStep);
      *targets[i] -= kEaseStep;
    } else if (pending[i] < 0) {
      pending[i] = static_cast<int16_t>(pending[i] + kEaseStep);
      *targets[i] += kEaseStep;
    }
  }
}

int SceneMap::Update() {
  EaseOffset();
  DrawMenuCell(pictures_[kPictureFloor], 0, 0, 416, 384, kMargin, kMargin, 1, 1);
  chips.Walk([&](MapChip& chip) { DrawMapChip(chip, viewX, viewY); });
  DrawWalker();
  DrawMenuCell(pictures_[kPictureFrame], 0, 0, 800, 600, 0, 0);
  ReadDirections();
  return 0;
}

void SceneMap::DrawWalker() {
  const WalkerPose pose = StepWalkerPose(walkCounter, blinkCycle, walking != 0, facing);
  DrawMenuCell(pictures_[kPictureWalker], pose.cellX, pose.cellY, kWalkerCellWidth, kWalkerCellHeight,
               walkerX + kWalkerDrawX, walkerY + kWalkerDrawY + pose.bob);
}

bool SceneMap::IsFree(int column, int row) {
  if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) return false;
  return Game().mapCollisionGrid[column][row] == 0;
}

void SceneMap::ReadDirections() {
  for (const int16_t offset : pending) {
    if (offset != 0) return;
  }
  GameState& game = Game();
  const Step* step = nullptr;
  for (const Step& s : kSteps) {
    if (IsMenuInputDown(game, s.input)) {
      step = &s;
      break;
    }
  }
  if (step == nullptr) {
    walking = 0;
    game.menuInputLatch = 0;
    return;
  }
  int16_t& cell = step->vertical ? cellY : cellX;
  const int32_t view = step->vertical ? viewY : viewX;
  // At the top or left edge the press does nothing at all.
  if (step->sign < 0 && cell == 0) return;
  // A held direction steps again each time the offsets are back at 0; the
  // shared latch only records that a press is in progress.
  facing = step->facing;
  walking = 1;
  game.menuInputLatch = 1;

  // The walker covers cells (X, Y) to (X + 1, Y + 1) of the grid; the two
  // cells next to it in the direction must be free.
  const int x = cellX + viewX / kCell;
  const int y = cellY + viewY / kCell;
  const int ahead = step->sign < 0 ? -1 : 2;
  const bool free = step->vertical ? IsFree(x, y + ahead) && IsFree(x + 1, y + ahead)
                                   : IsFree(x + ahead, y) && IsFree(x + ahead, y + 1);
  if (!free) return;

  int16_t& walkerPending = pending[step->vertical ? kPendingWalkerY : kPendingWalkerX];
  int16_t& viewPending = pending[step->vertical ? kPendingViewY : kPendingViewX];
  // A pending offset runs against its target: -16 moves it 16 pixels on.
  const int16_t offset = static_cast<int16_t>(-step->sign * kCell);
  const bool scrolls = step->sign < 0 ? cell < kScrollCell && view > 0 : cell > kScrollCell;
  if (scrolls) {
    viewPending = offset;
  } else {
    cell = static_cast<int16_t>(cell + step->sign);
    walkerPending = offset;
  }
}
