// What frames a stage: its music and intro voice, the parallax backdrop
// behind everything, the darkening that deepens as the camera goes down, and
// the white-out that ends the stage.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "field/scene_field.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

// Truncating toward zero moves a negative value right and a positive one left, so -60.5 becomes
// -60 and 951.5 becomes 951.
int T(float value) { return TruncToInt(value); }  // toward zero

// Ties an image path to its index in backdropPictures. DrawParallaxBackdrop fetches pictures by
// that index, so it is the number that must agree with the drawing code, not the entry's place in
// the table.
struct BackdropSlot {
  int slot;
  const char* path;
};

// Sets 5, 6 and 7: P0..P6 (the other sets have no backdrop pictures).
constexpr BackdropSlot kSet5[] = {{0, "res/gsx/bg/common/sky_1.jpg"},
                                  {1, "data/gsx/bg/common/moon.png"},
                                  {2, "res/gsx/bg/bg_5/mori.png"},
                                  {3, "res/gsx/bg/bg_5/yama.png"},
                                  {4, "res/gsx/bg/bg_5/sky.png"},
                                  {5, "res/gsx/bg/common/tree.png"}};
constexpr BackdropSlot kSet6[] = {{0, "res/gsx/bg/common/sky_1.jpg"},
                                  {1, "data/gsx/bg/common/moon.png"},
                                  {2, "res/gsx/bg/common/mori.png"},
                                  {3, "res/gsx/bg/common/yama.png"},
                                  {4, "res/gsx/bg/common/sky.png"},
                                  {5, "res/gsx/bg/common/sakura_01.png"},
                                  {6, "res/gsx/bg/common/sakura_02.png"}};
// Slot 2 holds yama.png here, while sets 5 and 6 keep theirs in slot 3; the set 7 branch of the
// drawing relies on that difference.
constexpr BackdropSlot kSet7[] = {{0, "res/gsx/bg/common/sky_1.jpg"},
                                  {1, "data/gsx/bg/common/moon.png"},
                                  {2, "res/gsx/bg/bg_7/yama.png"}};

void DrawLayer(KitHandle picture, int x, int y, int width, int height, bool mirrored) {
  KitDrawImageRect(x, y, 0, 0, width, height, picture, 1, mirrored ? 1 : 0);
}

// A pair side by side: the left one at x, the right one at x2.
void DrawPair(KitHandle picture, int x, int x2, int y, bool mirrorRight) {
  // The left copy is never mirrored. With mirrorRight set, the right copy is flipped so that the
  // same picture edge lies on both sides of the seam.
  DrawLayer(picture, x, y, 1024, 768, false);
  DrawLayer(picture, x2, y, 1024, 768, mirrorRight);
}

}  // namespace

// A set keepStageMusic is used up by one call: the music is left alone and the flag cleared, so
// the next call starts the stage's track. Otherwise the number from the stage header names the
// file, 3 giving res/bgm/stage_3.ogg, so the header must be loaded first.
void SceneField::StartStageMusic() {
  if (keepStageMusic != 0) {
    keepStageMusic = 0;
    return;
  }
  char path[48];
  std::snprintf(path, sizeof path, "res/bgm/stage_%d.ogg", stageHeader.music);
  StartMusic(Game(), path);
}

// Picks the table by stageSkinSet, which the stage file supplies, so the stage has to be read
// before this runs. For a set without a table both pointers stay null and the loop does nothing.
void SceneField::LoadBackdropImages() {
  const GameState& game = Game();
  const BackdropSlot* begin = nullptr;
  const BackdropSlot* end = nullptr;
  switch (game.stageSkinSet) {
    case 5: begin = std::begin(kSet5), end = std::end(kSet5); break;
    case 6: begin = std::begin(kSet6), end = std::end(kSet6); break;
    case 7: begin = std::begin(kSet7), end = std::end(kSet7); break;
    default: break;
  }
  for (const BackdropSlot* s = begin; s != end; ++s) {
    const KitHandle handle = KitLoadImage(s->path);
    // A zero or negative result is stored as kKitNoHandle, so an error code is never kept as a
    // picture.
    backdropPictures[s->slot].reset(handle > 0 ? handle : kKitNoHandle);
  }
  std::fill(std::begin(parallaxX), std::end(parallaxX), 0);
  std::fill(std::begin(parallaxY), std::end(parallaxY), 0);
}

// Counts its own calls and plays on the 70th, only in stage 1 entered by door 1. The counter stops
// at 101, so the voice cannot come round again through overflow.
void SceneField::PlayStageIntroVoice() {
  GameState& game = Game();
  if (game.stageId != 1 || game.entryDoor != 1) return;
  if (introVoiceCounter > 100) return;
  ++introVoiceCounter;
  if (introVoiceCounter != 70) return;
  VoiceTableKind kind = VoiceTableKind::Heroine;
  if (game.character == 2) kind = VoiceTableKind::Second;
  else if (game.character == 3) kind = VoiceTableKind::Third;
  // Voice 0 for a draw below 50, voice 2 below 100.
  PlayOneOfTwoVoices(2, 0, kind, game, true, 50, 50);
}

// Draws back to front, so the order of calls is the depth order. Each layer shifts by the camera
// position over a divisor, and a smaller divisor looks nearer: at cameraX 600, dividing by 20
// moves a layer 30 pixels left and dividing by 6 moves it 100.
void SceneField::DrawParallaxBackdrop() {
  const GameState& game = Game();
  const float cx = game.cameraX;
  const float cy = game.cameraY;
  const float sx = game.shakeX;
  const float sy = game.shakeY;
  // The scroll is already cut to a whole pixel when the shake is added, and the sum is cut again.
  const auto at = [&](int base, float shake) { return T(static_cast<float>(base) + shake); };
  const auto p = [this](int slot) { return backdropPictures[slot].get(); };
  const int set = game.stageSkinSet;

  if (set == 5 || set == 6) {
    DrawLayer(p(4), T(sx), T(sy), 1024, 768, false);
    // Drawn at half size and without the shake. With cameraX 600 and cameraY 400 it lands at 270,
    // 110.
    KitDrawImageRectRotated(300 - T(cx / 20.0f), 100 - T(cy / -40.0f), 0, 0, 400, 400, 0.5, 0.0,
                            p(1), 1, 0);
    // The right copy starts 1012 pixels after the left, so the 1024-wide pictures overlap by 12.
    DrawPair(p(3), at(T(-cx / 20.0f), sx), at(T(1012.0f - cx / 20.0f), sx), at(50, sy), true);
    DrawPair(p(2), at(T(-cx / 10.0f), sx), at(T(1024.0f - cx / 10.0f), sx), at(70, sy), false);
    if (set == 5) {
      DrawPair(p(5), at(T(-cx / 6.0f), sx), at(T(1024.0f - cx / 6.0f), sx), at(70, sy), false);
    } else {
      // Only these two layers of set 6 also follow the camera vertically. At cameraY -63 they sit
      // at 163 and 141, above their resting heights of 170 and 150.
      DrawPair(p(6), at(T(-cx / 7.0f), sx), at(T(1024.0f - cx / 7.0f), sx),
               at(T(cy / 9.0f + 170.0f), sy), false);
      DrawPair(p(5), at(T(-cx / 5.0f), sx), at(T(1024.0f - cx / 5.0f), sx),
               at(T(cy / 7.0f + 150.0f), sy), false);
    }
    return;
  }
  if (set == 7 && game.stageId != 6) {
    DrawLayer(p(1), at(T(-cx / 20.0f), sx), at(T(cy / 20.0f), sy), 400, 400, true);
    // Cut to 1012 wide and placed 1012 apart, the copies meet without a gap: without shake, at
    // cameraX 605 the left one covers -60 to 951 and the right one begins at 951.
    DrawLayer(p(2), at(T(-cx / 10.0f), sx), at(250, sy), 1012, 500, false);
    DrawLayer(p(2), at(T(1012.0f - cx / 10.0f), sx), at(250, sy), 1012, 500, true);
  }
}

// cameraY falls as the view goes down, so the sign is turned to get a rising alpha: -500 gives
// 100.
void SceneField::DrawDarkening() {
  if (stageHeader.darkening == 0) return;
  KitSetBlendMode(KitBlendMode::Alpha, T(-Game().cameraY / 5.0f));
  KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(0, 0, 0), 1);
  KitSetBlendMode(KitBlendMode::None, 0);
}

// Runs one step of the white-out per call and does nothing until StartWhiteOut sets the value to
// 1. Adding 3 each time, it draws with 256 on the 86th call and passes 350 on the 117th, when the
// next scene is chosen.
void SceneField::UpdateStageEnd() {
  if (whiteOut <= 0) return;
  GameState& game = Game();
  KitSetBlendMode(KitBlendMode::Alpha, whiteOut);
  KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(255, 255, 255), 1);
  KitSetBlendMode(KitBlendMode::None, 0);
  whiteOut = static_cast<int16_t>(whiteOut + 3);
  if (whiteOut <= 350) return;
  // Drawn on, fully white, until the switch.
  if (game.areaId == 11) {
    game.nextSceneId = 230;
    game.pendingEventId = game.ghostActive != 0 ? 123 : 113;
  } else if (game.areaId == 10) {
    game.nextSceneId = 230;
    if (game.character == 1) game.pendingEventId = game.humanGhostRoute == 2 ? 109 : 103;
    else if (game.character == 2) game.pendingEventId = 195;
    // The third character's story goes on with the event already chosen.
  } else {
    game.nextSceneId = 80;
  }
}
