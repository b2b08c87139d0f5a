#include "scenes/scene_end_roll.h"

#include <iterator>

#include "core/game_state.h"
#include "core/scene_id.h"
#include "core/settings_file.h"
#include "core/sound.h"
#include "platform/kit_audio.h"
#include "scenes/end_roll_pages.h"
#include "scenes/menu_frame.h"

namespace {

constexpr const char* kMusic = "res/bgm/staff.ogg";
constexpr const char* kArtFinalChapter = "data/gsx/system/staff_gra_m.png";
// The picture sheet by character (1 and 2); the third has none.
constexpr const char* kArtByCharacter[] = {nullptr, "data/gsx/system/staff_gra.png",
                                           "data/gsx/system/staff_gra_f.png", nullptr};
constexpr const char* kTextFile = "data/gsx/system/staff.png";
constexpr const char* kMessagePageFile = "res/gsx/system/wall_01.png";
constexpr const char* kBackgroundFile = "res/gsx/system/end_back_01.png";
constexpr const char* kCharacterFile = "res/gsx/player/sorane_wait_r.png";

// Each waiting state ends once its counter passes its length.
constexpr int kPageWaitFrames = 50;
constexpr int kReadingFrames = 200;
constexpr int kAfterMusicFrames = 100;
constexpr int kAlphaStep = 5;
constexpr int kAlphaFull = 255;
// A fade ends past this value (the last step then puts it at full or 0).
constexpr int kFadeInTop = 250;
constexpr int kFadeOutBottom = 5;
// The final fade's value climbs by one and covers at twice it.
constexpr int kFinalFadeEnd = 300;
constexpr int kFinalFadeScale = 2;

const char* ArtFile(const GameState& game) {
  if (game.finalChapter != 0) return kArtFinalChapter;
  return game.character < std::size(kArtByCharacter) ? kArtByCharacter[game.character] : nullptr;
}

}  // namespace

SceneEndRoll::SceneEndRoll(Nemesis* owner) {
  frame = owner;
  backdrop.Init(resources_);
  Load();
}

void SceneEndRoll::Load() {
  const GameState& game = Game();
  KitStopBackgroundMusic();
  state = kPageWait;
  wait = artAlpha = textAlpha = textOffset = musicWait = 0;
  page = 0;
  unlocks = {};
  characterFrame = characterCycle = 0;
  startPending = 1;
  // A second load replaces the pictures of the first.
  resources_.Release(pictures_);
  if (const char* art = ArtFile(game)) pictures_[kArt] = resources_.LoadPicture(art);
  pictures_[kText] = resources_.LoadPicture(kTextFile);
  pictures_[kMessagePage] = resources_.LoadPicture(kMessagePageFile);
  pictures_[kBackground] = resources_.LoadPicture(kBackgroundFile);
  pictures_[kCharacter] = resources_.LoadPicture(kCharacterFile);
}

int SceneEndRoll::Update() {
  DrawBackground();
  DrawCharacter();
  backdrop.Draw();
  if (startPending != 0) StartRoll();
  if (state < kMusicWait) DrawPage();
  StepState();
  return 0;
}

void SceneEndRoll::StartRoll() {
  startPending = 0;
  Enter(kPageWait);
  wait = artAlpha = textAlpha = textOffset = 0;
  page = 0;
  StartMusic(Game(), kMusic);
}

void SceneEndRoll::Enter(State next) {
  state = next;
  if (next >= kArtIn && next <= kUnlocks) wait = 0;
}

void SceneEndRoll::StepState() {
  switch (state) {
    case kPageWait:
      if (++wait > kPageWaitFrames) Enter(kArtIn);
      break;
    case kArtIn:
      artAlpha = static_cast<int16_t>(artAlpha + kAlphaStep);
      if (artAlpha > kFadeInTop) {
        artAlpha = kAlphaFull;
        Enter(kTextIn);
      }
      break;
    case kTextIn: {
      // Tested before the step, so the text shows a frame at full alpha.
      const bool full = textAlpha > kFadeInTop;
      --textOffset;
      textAlpha = static_cast<int16_t>(textAlpha + kAlphaStep);
      if (full) {
        textAlpha = kAlphaFull;
        Enter(kReading);
      }
      break;
    }
    case kReading:
      if (++wait > kReadingFrames) Enter(kTextOut);
      break;
    case kTextOut: {
      const bool gone = textAlpha < kFadeOutBottom;
      --textOffset;
      textAlpha = static_cast<int16_t>(textAlpha - kAlphaStep);
      if (gone) {
        textAlpha = 0;
        Enter(kArtOut);
      }
      break;
    }
    case kArtOut:
      artAlpha = static_cast<int16_t>(artAlpha - kAlphaStep);
      if (artAlpha < kFadeOutBottom) {
        artAlpha = 0;
        Enter(kNextPage);
      }
      break;
    case kNextPage:
      if (page < kEndRollLastPage) {
        textOffset = 0;
        textAlpha = 0;
        page = EndRollPageAt(page).next;
        Enter(kPageWait);
      } else {
        // The pause after the last page lasts as many frames as the music
        // volume setting reads.
        musicWait = static_cast<int16_t>(Game().musicVolume);
        Enter(kMusicWait);
      }
      break;
    case kMusicWait:
      if (--musicWait < 1) Enter(kAfterMusic);
      break;
    case kAfterMusic:
      if (++wait > kAfterMusicFrames) {
        artAlpha = 0;
        Enter(kUnlocks);
      }
      break;
    case kUnlocks:
      unlocks = GrantEndRollUnlocks(Game());
      if (unlocks.count == 0) {
        artAlpha = 0;
        Enter(kFinalFade);
      } else {
        Enter(kMessagesIn);
      }
      break;
    case kMessagesIn:
    case kMessages:
    case kMessagesOut:
      StepMessagePage();
      break;
    case kFinalFade:
      StepFinalFade();
      break;
    default:
      break;
  }
}

// The message page fades in from black, lists the unlocks until decide or
// cancel, and fades back to black; artAlpha is its fade value.
void SceneEndRoll::StepMessagePage() {
  GameState& game = Game();
  DrawMessagePage();
  switch (state) {
    case kMessagesIn:
      DrawFadeCover(kAlphaFull - artAlpha);
      artAlpha = static_cast<int16_t>(artAlpha + kAlphaStep);
      if (artAlpha > kFadeInTop) Enter(kMessages);
      break;
    case kMessages:
      DrawMessages();
      // Taken without a sound.
      if (ReadLatchedInput(game, {MenuInput::Decide, MenuInput::Cancel}) != MenuInput::None) {
        artAlpha = 0;
        Enter(kMessagesOut);
      }
      break;
    case kMessagesOut:
      DrawFadeCover(artAlpha);
      artAlpha = static_cast<int16_t>(artAlpha + kAlphaStep);
      if (artAlpha > kFadeInTop) {
        artAlpha = 0;
        Enter(kFinalFade);
      }
      break;
    default:
      break;
  }
}

void SceneEndRoll::StepFinalFade() {
  GameState& game = Game();
  DrawFadeCover(kFinalFadeScale * artAlpha);
  artAlpha = static_cast<int16_t>(artAlpha + 1);
  if (artAlpha <= kFinalFadeEnd) return;
  if (game.finalChapter != 0) {
    game.pendingEventId = kFinalChapterEvent;
    LeaveTo(game, SceneId::Event);
  } else {
    LeaveTo(game, SceneId::Logo);
  }
  KitStopBackgroundMusic();
  // The unlocks are kept in the settings file.
  WriteSettings(game, 1);
}
