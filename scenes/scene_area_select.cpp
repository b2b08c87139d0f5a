/*
 * Runs the screen where the player picks one of ten areas, spread over three pages, or one of two
 * buttons. Load resets the state and loads the pictures; Update then draws a frame back to front,
 * steps a running page slide and goes through fade-in, menu and fade-out. Input is read only in
 * the menu state while AtRest holds, and a choice stores targetScene, which FinishLeaving hands to
 * the game after the fade. The cursor is menuCursor for the row plus column, and the boss count,
 * taken anew each frame, decides which late areas are open.
 */
#include "scenes/scene_area_select.h"

#include <cmath>

#include "core/achievements.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/progress_rules.h"
#include "core/scene_id.h"
#include "core/sound.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "scenes/area_select_layout.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_frame_picture.h"

namespace {

// Indexed by the Picture values, so the order here has to match them.
constexpr const char* kPictureFiles[] = {
    "res/gsx/system/area_base_01.png",   "res/gsx/system/area_leaf_01.png",
    "res/gsx/system/area_leaf_02.png",   "res/gsx/system/area_leaf_03.png",
    nullptr,  // the character, by GameState::character
    "res/gsx/system/area_parts_01.png",  "res/gsx/system/area_parts_02.png",
    "res/gsx/system/area_thm.png",       "res/gsx/system/area_win_01.png",
    "res/gsx/system/area_win_02.png",    "res/gsx/system/area_win_03.png",
    "res/gsx/system/area_stage_name_1.png", "data/gsx/etc/effect_set_01.png",
    "res/gsx/system/star.png",
};
constexpr const char kFirstCharacterPicture[] = "res/gsx/system/area_sorane.png";
constexpr const char kOtherCharacterPicture[] = "res/gsx/system/area_chiaki.png";
constexpr const char kAreaMusic[] = "res/bgm/area_select.ogg";

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

namespace areas = area_select_layout;
using areas::AreaLayout;
using areas::kAreas;
using areas::kNameHeight;
using areas::kNameWidth;
using areas::kThumbnailHeight;
using areas::kThumbnailWidth;
static_assert(areas::kAreaCount == kSelectableAreaCount);

// The corner of the window under the cursor's area row.
struct Corner {
  int x, y;
};
// Works from the resting layout, not from areaX and areaY, so the result does not follow a slide;
// the callers use it at rest.
Corner CursorCorner(int page, int column, int row) {
  if (page == 0) return {areas::kSingleAreaX, areas::kSingleAreaY};
  return {areas::kGridX + areas::kColumnPitch * column, areas::kGridY + areas::kRowPitch * row};
}
constexpr int kLockedThumbnailX = 705;

// The areas of each page.
struct PageAreas {
  int first, last;
};
// Both ends belong to the page and areas count from 1, while areaX, areaY and kAreas are indexed
// from 0.
constexpr PageAreas kPages[3] = {{1, 1}, {2, 7}, {8, 10}};

// Bosses met that open the last page and its areas 8, 9 and 10.
constexpr int kBossesForLastPage = 7;
constexpr int kBossesForArea9 = 8;
constexpr int kBossesForArea10 = 9;

// The slide: each phase fades by 10 per frame and moves by a halving speed.
constexpr int16_t kSlideStartAlpha = 254;
// Speeds run 20, 10, 5, 2 and then 1 per frame, so a phase of 26 frames moves the windows 59
// pixels.
constexpr int16_t kSlideStartSpeed = 20;
constexpr int16_t kSlideAlphaStep = 10;

// Cells of the parts picture.
constexpr int kMarkSize = 32;
constexpr int kBossMarkSize = 60;
constexpr int kArrowWidth = 77;
constexpr int kArrowHeight = 73;
constexpr int kArrowY = 350;
constexpr int kSparkleSize = areas::kSparkleSize;

// The arrows sway with pi as a double, not the game's float pi: the sway
// has always been worked out in double precision.
constexpr double kSwayPi = 3.141592;

// The completion achievements: every area with mark A, and every area with
// mark B, for the playing character.
void GrantCompletionAchievements(GameState& game) {
  bool allA = true;
  bool allB = true;
  for (int area = 1; area <= kSelectableAreaCount; ++area) {
    allA = allA && AreaMarkA(area);
    allB = allB && AreaMarkB(area);
  }
  const bool first = game.character == 1;
  if (allA) {
    UnlockAchievement(game, first ? AchievementId::AllTargets : AchievementId::SecondAllTargets);
  }
  if (allB) {
    UnlockAchievement(game, first ? AchievementId::AllStagesPurified
                                  : AchievementId::SecondAllStagesPurified);
  }
}

}  // namespace

// Counts areas 1 to 12, two more than can be chosen here, so those two also help to reach the
// thresholds of 7, 8 and 9.
int CountBossesMet() {
  const GameState& game = Game();
  int count = 0;
  for (int area = 1; area <= 12; ++area) {
    if (game.areaBossState[area] != 0) ++count;
  }
  return count;
}

// Areas count from 1 here and from 0 in AreaAllPurified and AreaAllCleared.
bool AreaMarkA(int area) { return AreaAllPurified(static_cast<uint8_t>(area - 1)); }
bool AreaMarkB(int area) { return AreaAllCleared(static_cast<uint8_t>(area - 1)); }

SceneAreaSelect::SceneAreaSelect(Nemesis* owner) {
  frame = owner;
  // Set up here and not in Load, so a second Load leaves the scroll position alone.
  backdrop.Init(resources_);
  Load();
}


void SceneAreaSelect::Load() {
  GameState& game = Game();
  // The skill screen plays the same piece.
  if (!CameFrom(game, {SceneId::Customize})) StartMusic(game, kAreaMusic);
  game.menuCursor = 0;

  state = kFadeIn;
  fade = 0;
  targetScene = 0;
  column = 0;
  // The screen opens on the page of areas 2 to 7.
  currentPage = 1;
  targetPage = 0;
  outgoingAlpha = 255;
  incomingAlpha = 255;
  slideSpeed = 0;
  slideDirection = 0;
  slideDistance = 0;
  for (int i = 0; i < kSelectableAreaCount; ++i) {
    areaX[i] = kAreas[i].x;
    areaY[i] = kAreas[i].y;
  }
  leafCounter = 0;
  characterCounter = 0;
  arrowAngle = 0;

  // A second load replaces the pictures of the first.
  resources_.Release(pictures_);
  for (int p = 0; p < kPictureCount; ++p) {
    const char* path = kPictureFiles[p];
    // The table holds null for this entry, so the path must be replaced before loading.
    if (p == kCharacter) path = game.character == 1 ? kFirstCharacterPicture : kOtherCharacterPicture;
    pictures_[p] = resources_.LoadPicture(path);
  }
  GrantCompletionAchievements(game);
}

// Page 1 gives 2 + 2 * row + column, so row 2, column 1 is area 7; page 2 starts at 8, so row 1,
// column 0 is area 10. Row 1, column 1 of page 2 would give 11, which the moves in ReadMenuInput
// avoid. The button row must be handled before calling this.
int SceneAreaSelect::AreaUnderCursor(int row) const {
  if (currentPage == 0) return 1;
  const int first = currentPage == 1 ? 2 : 8;
  return first + 2 * row + column;
}

int SceneAreaSelect::Update() {
  GameState& game = Game();
  const int bosses = CountBossesMet();

  DrawMenuCell(pictures_[kBase], 0, 0, kScreenWidth, kScreenHeight, 0, 0, 0);
  DrawLeavesAndCharacter();
  if (game.sceneFirstFrameDone == 0) {
    game.sceneFirstFrameDone = 1;
    game.menuCursor = 0;
  }
  DrawMenuCell(pictures_[kFrameLayer], 0, 0, kScreenWidth, kScreenHeight, 0, 0);
  DrawPage(bosses);
  // DrawPage leaves its alpha blend set.
  KitSetBlendMode(KitBlendMode::None, 0);
  backdrop.Draw();
  if (AtRest()) DrawCursorMarks();
  DrawArrows(bosses);
  // Runs after the drawing, so the frame shows the state before this step. An outgoingAlpha below
  // 255 is the sign of a running slide.
  if (outgoingAlpha < 255) StepSlide();

  if (state == kFadeIn) {
    if (StepFadeIn(fade)) state = kMenu;
  } else if (state == kFadeOut) {
    if (StepFadeOut(fade)) FinishLeaving();
  } else if (state == kMenu && AtRest()) {
    ReadMenuInput(bosses);
  }
  return 0;
}

// ---- Drawing ----

void SceneAreaSelect::DrawLeavesAndCharacter() {
  static constexpr Picture kLeafByPhase[4] = {kLeaf1, kLeaf2, kLeaf3, kLeaf2};
  // 28 counts make four phases of 7 frames; the wrap below keeps the index within 0 to 3.
  DrawMenuCell(pictures_[kLeafByPhase[leafCounter / 7]], 0, 0, kScreenWidth, kScreenHeight, 0, 0);
  leafCounter = static_cast<int16_t>(leafCounter + 1);
  if (leafCounter >= 28) leafCounter = 0;

  characterCounter = static_cast<int16_t>(characterCounter + 1);
  // The counter is 1 to 25 here: cell 0 lasts 4 frames, cells 1 to 3 last 5 each and cell 4 holds
  // for 6.
  const int cell = characterCounter < 20 ? characterCounter / 5 : 4;
  if (Game().character == 1) {
    static constexpr int kCells[5][2] = {{0, 0}, {64, 0}, {128, 0}, {192, 0}, {0, 128}};
    DrawMenuCell(pictures_[kCharacter], kCells[cell][0], kCells[cell][1], 64, 128, 182, 387);
  } else {
    static constexpr int kCells[5][2] = {{0, 0}, {150, 0}, {300, 0}, {0, 150}, {150, 150}};
    DrawMenuCell(pictures_[kCharacter], kCells[cell][0], kCells[cell][1], 150, 150, 182, 392);
  }
  if (characterCounter >= 25) characterCounter = 0;
}

void SceneAreaSelect::DrawPage(int bosses) {
  // StepSlide switches currentPage to targetPage at the halfway point, so the pages differ while
  // the old one fades out and match while the new one fades in. At rest both alphas are 255 and
  // either will do.
  const int alpha = currentPage == targetPage ? incomingAlpha : outgoingAlpha;
  KitSetBlendMode(KitBlendMode::Alpha, alpha);
  if (currentPage == 0) {
    DrawMenuCell(pictures_[kWindow1], 0, 0, areas::kSingleWindowWidth, areas::kSingleWindowHeight,
                 areaX[0] + areas::kSingleWindowDx, areaY[0] + areas::kSingleWindowDy);
  } else {
    // The page's first area: 2 or 8.
    const int first = currentPage == 1 ? 1 : 7;
    // The window hangs on the page's first area, so it slides with the areas.
    DrawMenuCell(pictures_[currentPage == 1 ? kWindow2 : kWindow3], 0, 0, areas::kPageWindowWidth,
                 areas::kPageWindowHeight, areaX[first] + areas::kPageWindowDx, areaY[first] + areas::kPageWindowDy);
  }
  const PageAreas& page = kPages[currentPage];
  for (int area = page.first; area <= page.last; ++area) DrawArea(area, bosses);

  if (AtRest() && Game().menuCursor < kButtonRow) {
    const Corner corner = CursorCorner(currentPage, column, Game().menuCursor);
    DrawMenuCell(pictures_[kParts], areas::kCursorCellX, areas::kCursorCellY, areas::kCursorWidth,
                 areas::kCursorHeight, corner.x, corner.y);
  }
}

void SceneAreaSelect::DrawArea(int area, int bosses) {
  const GameState& game = Game();
  const AreaLayout& layout = kAreas[area - 1];
  const int x = areaX[area - 1];
  const int y = areaY[area - 1];

  int thumbnailX = layout.thumbnailX;
  bool locked = false;
  if (area == 9) {
    locked = bosses < kBossesForArea9;
    thumbnailX = locked ? kLockedThumbnailX
                 : game.character == 2     ? 470
                 : game.humanGhostRoute == 1 ? 235
                                             : 470;
  } else if (area == 10) {
    locked = bosses < kBossesForArea10;
    thumbnailX = locked ? kLockedThumbnailX : 235;
  }
  DrawMenuCell(pictures_[kThumbnails], thumbnailX, layout.thumbnailY, kThumbnailWidth, kThumbnailHeight,
               x, y);

  if (!locked) {
    // The late areas name the human route's places for the first heroine.
    int nameX = 0;
    if (area >= 8) nameX = game.character != 2 && game.humanGhostRoute == 1 ? 0 : 200;
    DrawMenuCell(pictures_[kNames], nameX, layout.nameY, kNameWidth, kNameHeight, x + areas::kNameDx,
                 y + areas::kNameDy);
  }
  // Marks are drawn for locked areas too; x 384 is the set cell and 416 the unset one.
  DrawMenuCell(pictures_[kParts], AreaMarkA(area) ? 384 : 416, 256, kMarkSize, kMarkSize, x + 190, y + 40);
  DrawMenuCell(pictures_[kParts], AreaMarkB(area) ? 384 : 416, 288, kMarkSize, kMarkSize, x + 190, y + 70);
  if (game.areaBossState[area] != 0) {
    DrawMenuCell(pictures_[kParts], 6, 444, kBossMarkSize, kBossMarkSize, x + 170, y + 100);
  }
}

void SceneAreaSelect::DrawCursorMarks() {
  const int row = Game().menuCursor;
  const int r = KitRandom(9);
  const int sparkleX = r <= 2 ? 0 : r <= 5 ? 96 : 192;
  int x = -1;
  int y = -1;
  if (row == kButtonRow) {
    x = 465 + 350 * column;
    y = 661;
  } else if (currentPage != 0 || row == 0) {
    const Corner corner = CursorCorner(currentPage, column, row);
    x = corner.x + areas::kSparkleDx;
    y = corner.y + areas::kSparkleDy;
  }
  KitSetBlendMode(KitBlendMode::Add, 255);
  if (x >= 0) DrawMenuCell(pictures_[kSparkle], sparkleX, 0, kSparkleSize, kSparkleSize, x, y);
  KitSetBlendMode(KitBlendMode::None, 0);

  if (row >= kButtonRow) return;
  const Corner corner = CursorCorner(currentPage, column, row);
  for (int dx : areas::kStarDx) {
    DrawMenuCell(pictures_[kStar], areas::kStarCellX, areas::kStarCellY, areas::kStarSize, areas::kStarSize,
                 corner.x + dx, corner.y);
  }
}

void SceneAreaSelect::DrawArrows(int bosses) {
  // One degree per frame, so a full sway takes 360 frames and shifts the arrows by at most 5
  // pixels to either side.
  const double s = std::sin(arrowAngle * kSwayPi / 180.0);
  const KitHandle parts = pictures_[kParts];
  auto right = [&](double x) {
    DrawMenuCell(parts, 272, 427, kArrowWidth, kArrowHeight, static_cast<int>(x), kArrowY);
  };
  auto left = [&](double x) {
    DrawMenuCell(parts, 272, 427, kArrowWidth, kArrowHeight, static_cast<int>(x), kArrowY, 1, 1);
  };
  if (currentPage == 0) {
    right(860 - 5 * s);
  } else if (currentPage == 1) {
    left(420 + 5 * s);
    if (bosses >= kBossesForLastPage) right(945 - 5 * s);
  } else {
    left(420 + 5 * s);
  }
  arrowAngle = static_cast<int16_t>(arrowAngle + 1);
  if (arrowAngle > 359) arrowAngle = 0;
}

// ---- The slide ----

void SceneAreaSelect::MoveAll(int16_t distance) {
  // Direction 1 moves right and anything else left. A negative distance reverses that, which
  // StepSlide uses for its jump.
  const int16_t step = slideDirection == 1 ? distance : static_cast<int16_t>(-distance);
  // The areas of other pages move too, so the incoming page already has the right offset when it
  // appears.
  for (int16_t& x : areaX) x = static_cast<int16_t>(x + step);
}

// Two phases of 26 frames. outgoingAlpha goes from 254 to -6 while the windows move 59 pixels;
// they then jump back 118, to 59 on the other side, and incomingAlpha goes from 0 to 260 while
// they cover the same 59 to their rest. Both phases must take the same number of steps at the same
// speeds, or areaX would end off its layout place and carry the error into later slides.
void SceneAreaSelect::StepSlide() {
  auto advance = [this] {
    MoveAll(slideSpeed);
    slideDistance = static_cast<int16_t>(slideDistance + slideSpeed);
    slideSpeed = static_cast<int16_t>(slideSpeed / 2 < 1 ? 1 : slideSpeed / 2);
  };
  if (outgoingAlpha > 0) {
    outgoingAlpha = static_cast<int16_t>(outgoingAlpha - kSlideAlphaStep);
    advance();
    if (outgoingAlpha <= 0) {
      // Every window jumps back past its rest, to come in from the far side.
      MoveAll(static_cast<int16_t>(-2 * slideDistance));
      slideSpeed = kSlideStartSpeed;
    }
  } else {
    currentPage = targetPage;
    incomingAlpha = static_cast<int16_t>(incomingAlpha + kSlideAlphaStep);
    advance();
  }
  if (incomingAlpha >= 255) {
    outgoingAlpha = 255;
    incomingAlpha = 255;
  }
}

void SceneAreaSelect::StartSlide(int page, int direction) {
  targetPage = static_cast<int16_t>(page);
  slideDirection = static_cast<int16_t>(direction);
  // Below 255, so Update starts stepping from the next frame; the check for a slide has already
  // passed in this one.
  outgoingAlpha = kSlideStartAlpha;
  incomingAlpha = 0;
  slideSpeed = kSlideStartSpeed;
  slideDistance = 0;
}

// ---- Input and leaving ----

void SceneAreaSelect::ReadMenuInput(int bosses) {
  GameState& game = Game();
  int& row = game.menuCursor;
  const MenuInput input = ReadLatchedInput(
      game, {MenuInput::Up, MenuInput::Down, MenuInput::Left, MenuInput::Right, MenuInput::Decide});
  switch (input) {
    case MenuInput::Up:
      PlayMoveSound(game);
      if (row == 0) {
        row = kButtonRow;
      } else if (currentPage == 0) {
        row = 0;
      } else if (currentPage == 2 && row == kButtonRow) {
        // Page 2 holds areas 8 and 9 in row 0 and area 10 alone in row 1, so column 1 goes from
        // the buttons straight to row 0.
        row = column == 0 ? 1 : 0;
      } else {
        row -= 1;
      }
      break;
    case MenuInput::Down:
      PlayMoveSound(game);
      if (row == kButtonRow) {
        row = 0;
      } else if (currentPage == 0) {
        row = kButtonRow;
      } else if (currentPage == 1) {
        // Row 2 plus 1 has to be kButtonRow.
        row += 1;
      } else if (row == 0) {
        row = column == 1 ? kButtonRow : 1;
      } else if (row == 1) {
        row = kButtonRow;
      }
      break;
    case MenuInput::Left:
      PlayMoveSound(game);
      if (column == 1) {
        column = 0;
      } else if (currentPage == 1) {
        StartSlide(0, 1);
        // Rows 1 and 2 do not exist on page 0.
        row = 0;
      } else if (currentPage == 2) {
        StartSlide(1, 1);
        column = 1;
      }
      break;
    case MenuInput::Right:
      PlayMoveSound(game);
      if (currentPage == 0) {
        if (row == kButtonRow && column == 0) {
          column = 1;
        } else {
          StartSlide(1, 0);
          column = 0;
        }
      } else if (currentPage == 1) {
        if (column == 0) {
          column = 1;
        } else if (bosses >= kBossesForLastPage) {
          StartSlide(2, 0);
          column = 0;
          // Page 2 has no row 2.
          if (row == 2) row = 1;
        }
      } else if (column == 0) {
        column = 1;
        // Row 1 has nothing in column 1, so the cursor goes up to area 9.
        if (row == 1) row = 0;
      }
      break;
    case MenuInput::Decide:
      Decide(bosses);
      break;
    default:
      break;
  }
}

void SceneAreaSelect::Decide(int bosses) {
  GameState& game = Game();
  if (game.menuCursor == kButtonRow) {
    PlayDecideSound(game);
    targetScene = ToInt(column == 0 ? SceneId::Customize : SceneId::DataLoad);
    state = kFadeOut;
    return;
  }
  const int area = AreaUnderCursor(game.menuCursor);
  // With 8 bosses met, areas 1 to 9 open and area 10 is refused with the back sound.
  const bool open = area < 8 || (area == 8 && bosses >= kBossesForLastPage) ||
                    (area == 9 && bosses >= kBossesForArea9) || (area == 10 && bosses >= kBossesForArea10);
  if (!open) {
    PlayBackSound(game);
    return;
  }
  PlayDecideSound(game);
  // Entry state for the field: full hp and mp, and no ghost or ailment carried over from before.
  game.areaId = static_cast<uint8_t>(area);
  game.stageId = 1;
  game.entryDoor = 1;
  game.hp = game.maxHp;
  game.mp = game.maxMp;
  game.ghostMeter = 0;
  game.ghostActive = 0;
  game.ailmentActive = 0;
  game.ailmentTimer = 0;
  targetScene = ToInt(SceneId::Field);
  state = kFadeOut;
}

void SceneAreaSelect::FinishLeaving() {
  GameState& game = Game();
  game.nextSceneId = targetScene;
  DrawLoadingScreen();
  // Flags 45, 46 and 47 set purchase flags 34, 35 and 36; a flag that is not 1 leaves its purchase
  // flag as it was.
  for (int k = 0; k < 3; ++k) {
    if (game.gameFlags[45 + k] == 1) game.purchaseFlags[34 + k] = 1;
  }
  game.menuCursor = 0;
}
