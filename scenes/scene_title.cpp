/*
 * Runs the title screen as a small state machine over a layered picture. Load resets the members,
 * loads the pictures and starts the movie. After that, Update draws from back to front and steps
 * the glow, the row turn and the state. The turn ties the menu together through scroll: ReadMenu
 * sets target and a first offset, DrawRows shifts the rows by it, and StepTurn moves it on until
 * cursor takes over target. Input is read only while scroll is 0, and ChooseRow acts on cursor
 * after the fade-out.
 */
#include "scenes/scene_title.h"

#include <cstdlib>

#include "core/achievements.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/scene_id.h"
#include "core/sound.h"
#include "platform/kit_audio.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "scenes/menu_frame.h"

namespace {

constexpr const char* kMusic = "res/bgm/title.ogg";
constexpr const char* kMovie = "./res/001.avi";
constexpr int kMoviePlayType = 1;

constexpr int kRowCount = 4;
constexpr int kLastRow = kRowCount - 1;
// Row cells of the label sheet: 210 x 40, one per row, and a fifth below the
// quit row while it is selected.
constexpr int kRowWidth = 210;
constexpr int kRowHeight = 40;
constexpr int kRowX = 409;
constexpr int kRowY = 625;
constexpr int kNeighbourAlpha = 128;
struct Cell {
  int x;
  int y;
};
constexpr Cell kRowCells[5] = {{0, 0}, {210, 40}, {0, 80}, {0, 120}, {0, 160}};
// Row 1's label once the first story has been cleared.
constexpr Cell kOptionRowCleared = {0, 40};
constexpr int kStoryClearedFlag = 43;

constexpr int kFrameX = 381;
constexpr int kFrameY = 610;
constexpr Cell kFrameCell = {10, 510};
constexpr int kFrameWidth = 262;
constexpr int kFrameHeight = 86;
constexpr int kArrowX = 480;
constexpr int kUpArrowY = 580;
constexpr int kDownArrowY = 650;
constexpr int kArrowSize = 65;
constexpr int kGlowStrength = 64;
// The glow pulses 0 to 5 and back, one step every 10 frames.
constexpr int kGlowTicks = 10;
constexpr int kGlowTop = 5;

// The rows move this far per frame while turning and a turn ends at a full
// row's height.
constexpr int kTurnStep = 5;
// Must equal kRowHeight. When the offset reaches 40 the cursor changes and scroll drops to 0, and
// the rows stay in place only because one row's height was covered exactly.
constexpr int kTurnEnd = 40;

// Pixels per frame of the opening slide. The pieces start 100 away from their place, so they
// arrive after 10 frames.
constexpr int kSlideStep = 10;

// The voice plays once, on the title's 50th frame.
constexpr int kVoiceFrame = 50;
constexpr int kHeroineVoice = 94;
constexpr int kHeroineGhostVoice = 95;
// The same number as kHeroineVoice, but it indexes secondVoices, a different array.
constexpr int kSecondVoice = 94;
constexpr int kVoiceChance = 70;

constexpr const char* kPieceFiles[3] = {"res/gsx/system/title_p_01.png",
                                        "res/gsx/system/title_p_02.png",
                                        "res/gsx/system/title_p_03.png"};

// The achievement flags 0..30 that together grant the last one.
constexpr int kOtherAchievements = 31;

}  // namespace

void SceneTitle::Load() {
  GameState& game = Game();
  // Coming back from a screen that shares the title music keeps it playing.
  if (game.keepMusic == 0) KitStopBackgroundMusic();
  game.finalChapter = 0;
  game.returnToMansion = 0;
  // The scene can be loaded again after it has run, so the header's initial values are not enough
  // and the members are set back here.
  ResetMembers();
  LoadPictures();
  GrantLastAchievement();
}

void SceneTitle::ResetMembers() {
  state = 0;
  fade = 0;
  cursor = 0;
  target = 0;
  scroll = 0;
  glowTimer = 0;
  glowDirection = 0;
  glowCount = 0;
  voiceTimer = 0;
  // Piece 0 starts to the left, piece 1 above and piece 2 to the right of the final position.
  pieceX[0] = -100;
  pieceY[0] = 0;
  pieceX[1] = 0;
  pieceY[1] = -100;
  pieceX[2] = 100;
  pieceY[2] = 0;
}

void SceneTitle::LoadPictures() {
  // A second load replaces the pictures of the first.
  resources_.ReleaseAll();
  wall_ = resources_.LoadPicture("res/gsx/system/wall_01.png");
  back_ = resources_.LoadPicture("res/gsx/system/title_back.png");
  title_ = resources_.LoadPicture("res/gsx/system/title_01.png");
  for (int i = 0; i < 3; ++i) pieces_[i] = resources_.LoadPicture(kPieceFiles[i]);
  frame_ = resources_.LoadPicture("data/gsx/system/title_02.png");
  rows_ = resources_.LoadPicture("patch1/gsx/system/TitleMenu.png");
  arrows_ = resources_.LoadPicture("patch1/gsx/system/TitleCursor.png");
  movie_ = resources_.LoadPicture(kMovie);
  KitStartMovie(movie_, kMoviePlayType);
}

void SceneTitle::GrantLastAchievement() {
  GameState& game = Game();
  // One unset flag ends the check. With flags 0 to 30 set, the unlock is requested on each load,
  // not just the first.
  for (int i = 0; i < kOtherAchievements; ++i) {
    if (game.gameFlags[i] == 0) return;
  }
  UnlockAchievement(game, AchievementId::AllAchievements);
}

int SceneTitle::Update() {
  PlayTitleVoice();
  DrawBackground();
  DrawRows();
  DrawFrameAndArrows();
  StepGlow();
  // Runs before StepState, so a press made in the frame where a turn ends can already start the
  // next one.
  StepTurn();
  StepState();
  return 0;
}

void SceneTitle::PlayTitleVoice() {
  // The timer rests at 51, one past the voice frame, so the voice cannot repeat and the counter
  // cannot overflow.
  if (voiceTimer > kVoiceFrame) return;
  ++voiceTimer;
  if (voiceTimer != kVoiceFrame) return;
  const GameState& game = Game();
  // Two draws pick the voice: roughly half the time the heroine's, a fifth of the time her
  // ghost's, and otherwise the second character's.
  if (KitRandom(100) < kVoiceChance) {
    const int voice = KitRandom(100) < kVoiceChance ? kHeroineVoice : kHeroineGhostVoice;
    PlaySoundHandle(game.heroineVoices[voice]);
  } else {
    PlaySoundHandle(game.secondVoices[kSecondVoice]);
  }
}

void SceneTitle::DrawBackground() {
  KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(0, 0, 0), 1);
  DrawImageRectShaken(0, 0, wall_, 0, 0, 1024, 768, 0, 0, 1);
  DrawImageRectShaken(0, 0, back_, 0, 0, 1024, 768, 1, 0, 1);
  // pieceX[0] serves as the clock for the three pieces: they cover equal distances at equal speed,
  // so when it reaches 0 the others are in place too and the whole title picture replaces them.
  if (pieceX[0] < 0) {
    for (int piece : {2, 0, 1}) {
      DrawImageRectShaken(pieceX[piece], pieceY[piece], pieces_[piece], 0, 0, 1024, 768,
                          1, 0, 1);
    }
    pieceX[0] = static_cast<int16_t>(pieceX[0] + kSlideStep);
    pieceY[1] = static_cast<int16_t>(pieceY[1] + kSlideStep);
    pieceX[2] = static_cast<int16_t>(pieceX[2] - kSlideStep);
  } else {
    DrawImageRectShaken(0, 0, title_, 0, 0, 1024, 768, 1, 0, 1);
  }
  // The movie covers all of the above, which shows only while it cannot be
  // drawn. It loops for as long as the title runs.
  KitDrawImageStretched(0, 0, 1024, 768, movie_, 0);
  // State 0 means the movie has stopped. It is wound back before the restart so that it plays from
  // its first frame.
  if (KitGetMovieState(movie_) == 0) {
    KitSeekMovie(movie_, 0);
    KitStartMovie(movie_, kMoviePlayType);
  }
}

void SceneTitle::DrawRows() {
  const GameState& game = Game();
  // Runs one past the last row on purpose: index 4 is the cell below the quit row, and the
  // distance test lets it through only while cursor is 3.
  for (int row = 0; row <= kRowCount; ++row) {
    const int offset = row - cursor;
    if (std::abs(offset) > 1) continue;
    if (offset != 0) SetAlphaBlend(kNeighbourAlpha);
    Cell cell = kRowCells[row];
    if (row == 1 && game.gameFlags[kStoryClearedFlag] == 1) cell = kOptionRowCleared;
    // The offset is measured from cursor, not target. Turning up from row 2, row 1 starts at y 585
    // and nears 625 as scroll grows towards 40.
    DrawImageRectShaken(kRowX, kRowY + kRowHeight * offset + scroll, rows_, cell.x,
                        cell.y, kRowWidth, kRowHeight, 1, 0, 1);
    ResetBlend();
  }
}

void SceneTitle::DrawFrameAndArrows() {
  // Kept as one lambda so that the glow repeats exactly what the plain pass drew. The arrow at an
  // end of the menu is left out of both.
  const auto draw = [this] {
    DrawImageRectShaken(kFrameX, kFrameY, frame_, kFrameCell.x, kFrameCell.y,
                        kFrameWidth, kFrameHeight, 1, 0, 1);
    if (cursor != 0) {
      DrawImageRectShaken(kArrowX, kUpArrowY, arrows_, 0, 0, kArrowSize, kArrowSize, 1,
                          0, 1);
    }
    if (cursor != kLastRow) {
      DrawImageRectShaken(kArrowX, kDownArrowY, arrows_, 0, kArrowSize, kArrowSize,
                          kArrowSize, 1, 0, 1);
    }
  };
  draw();
  // Each extra additive pass brightens the frame and arrows a little more; with glowCount 0 there
  // is no glow.
  for (int i = 0; i < glowCount; ++i) {
    SetAddBlend(kGlowStrength);
    draw();
  }
  ResetBlend();
}

void SceneTitle::StepGlow() {
  ++glowTimer;
  if (glowTimer != kGlowTicks) return;
  glowTimer = 0;
  glowCount = static_cast<int16_t>(glowCount + (glowDirection == 0 ? 1 : -1));
  // Turning round at both ends keeps the count within 0 to 5. A full pulse takes ten steps of 10
  // frames, 100 frames in all.
  if (glowCount == kGlowTop || glowCount == 0) glowDirection = glowDirection == 0 ? 1 : 0;
}

void SceneTitle::StepTurn() {
  // A scroll of 0 means no turn is running, which is why ReadMenu starts a turn with a first step
  // instead of 0.
  if (scroll == 0) return;
  scroll = static_cast<int16_t>(scroll + (scroll > 0 ? kTurnStep : -kTurnStep));
  if (scroll >= kTurnEnd || scroll <= -kTurnEnd) {
    // The new row becomes the cursor only here, so the arrows and the neighbours' dimming change
    // at the end of the turn.
    cursor = target;
    scroll = 0;
  }
}

void SceneTitle::StepState() {
  GameState& game = Game();
  switch (state) {
    case 0:
      if (StepFadeIn(fade)) {
        state = 1;
        StartMusic(game, kMusic);
      }
      break;
    case 1:
      // Ignoring input during a turn keeps target at most one row from cursor and so within 0 to
      // 3.
      if (scroll == 0) ReadMenu();
      break;
    case 2:
      if (StepFadeOut(fade)) {
        // The choice is carried out only when the fade-out reports its end.
        ChooseRow();
        fade = 0;
      }
      break;
    default:
      break;
  }
}

void SceneTitle::ReadMenu() {
  GameState& game = Game();
  switch (ReadLatchedInput(game, {MenuInput::Up, MenuInput::Down, MenuInput::Decide})) {
    case MenuInput::Up:
      PlayMoveSound(game);
      // The sound also plays at the end of the menu, where the press moves nothing.
      if (cursor > 0) {
        --target;
        scroll = kTurnStep;  // the rows move down
      }
      break;
    case MenuInput::Down:
      PlayMoveSound(game);
      if (cursor < kLastRow) {
        ++target;
        scroll = -kTurnStep;
      }
      break;
    case MenuInput::Decide:
      PlayDecideSound(game);
      state = 2;
      break;
    default:
      break;
  }
}

void SceneTitle::ChooseRow() {
  GameState& game = Game();
  switch (cursor) {
    case 0:
      game.towerMode = 0;
      LeaveTo(game, SceneId::DataLoad);
      // Comes after this frame's title drawing, so the loading screen lies on top of it.
      DrawLoadingScreen();
      break;
    case 1:
      LeaveTo(game, SceneId::Option);
      break;
    case 2:
      LeaveTo(game, SceneId::Execute);
      break;
    case 3:
      game.quitRequested = 1;
      break;
    default:
      break;
  }
}
