// The engine's picture layers, drawn every frame in one fixed order on top
// of whatever the owner drew: 3D backdrop, 2D backdrop, sprite characters,
// mist, white flash, letterbox, portraits, fade, talk window, talk lines,
// speaker name, black layer, telop. Drawing ends with blending off,
// brightness 255 and the default font size 20, as everything drawn later in
// the frame expects.
#include <cstring>

#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/wrapped_sum.h"
#include "event/dots/dot_characters.h"
#include "event/event_script.h"
#include "event/sjis_prefix.h"
#include "platform/kit_graphics.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kTransparent = 1;

void FillScreen(KitColor colour) { KitDrawRectangle(0, 0, kScreenWidth, kScreenHeight, colour, 1); }

// ---- 3D backdrop ----
constexpr float kModelCopiesX[] = {30.0f, 100.0f, -40.0f, 170.0f, 240.0f};
constexpr float kModelScale = 400.0f;

// The backdrop follows the game camera, not the event scroll, at a reduced rate: cameraX 100
// shifts all copies 10 units left, cameraY 100 lowers their y by 2. One model is moved and
// redrawn, so each draw must follow its own position call.
void DrawBackdrop3D(const EventScript& e) {
  const GameState& game = Game();
  KitSetCamera(0.0f, 0.0f, -100.0f, 0.0f, 0.0f, 0.0f);
  KitSetLighting(0);
  KitSetModelScale(e.backdropModel.get(), kModelScale, kModelScale, kModelScale);
  const float y = -25.0f - game.cameraY / 50.0f;
  for (float x : kModelCopiesX) {
    KitSetModelPosition(e.backdropModel.get(), x - game.cameraX / 10.0f, y, 0.0f);
    KitDrawModel(e.backdropModel.get());
  }
}

// ---- Mist: two pictures, two copies each (the second mirrored) ----
constexpr int kMistWidth = 800;
constexpr int kMistHeight = 600;
constexpr int kMistWrap = 800;

// Positions advance here, after drawing, so the mist drifts only in frames that draw it. The shake
// is added to the drawn coordinates and not stored, so it leaves the drift undisturbed.
void DrawMist(EventScript& e) {
  const GameState& game = Game();
  const int strength[2] = {64, 16};
  for (int picture = 0; picture < 2; ++picture) {
    KitSetBlendMode(KitBlendMode::Add, strength[picture]);
    for (int copy = 2 * picture; copy < 2 * picture + 2; ++copy) {
      const int x = TruncToInt(static_cast<float>(e.mistX[copy]) + game.shakeX);
      const int y = TruncToInt(static_cast<float>(e.mistY[copy]) + game.shakeY);
      KitDrawImageRect(x, y, 0, 0, kMistWidth, kMistHeight, e.mistPictures[picture].get(), kTransparent, copy % 2);
    }
  }
  KitSetBlendMode(KitBlendMode::None, 0);
  for (int copy = 0; copy < 2; ++copy) {
    // A copy at -800 steps to -801 and re-enters at 800, a cycle of 1601 frames. Both copies run
    // the same cycle, which keeps them apart.
    if (--e.mistX[copy] < -kMistWrap) e.mistX[copy] = kMistWrap;
  }
  for (int copy = 2; copy < kMistCopies; ++copy) {
    if (++e.mistX[copy] > kMistWrap) e.mistX[copy] = -kMistWrap;
  }
}

// ---- White flash ----
constexpr int kBurstStep = 5;
constexpr int kBurstEnd = 5;
constexpr int kStrobeOpacity = 200;
constexpr int kStrobeEvery = 3;
constexpr int kStrobeLast = 10;
constexpr int kFadeToWhiteStep = 3;

void FlashBox(int opacity) {
  KitSetBlendMode(KitBlendMode::Alpha, opacity);
  FillScreen(KitMakeColor(255, 255, 255));
  KitSetBlendMode(KitBlendMode::None, 0);
}

// Draws with the timer's present value, then steps it. Run draws before it executes the line, so a
// flash set by ScreenFlash first shows on the following frame.
void DrawFlash(EventScript& e) {
  switch (static_cast<FlashMode>(e.flashMode)) {
    case FlashMode::Burst:
      FlashBox(e.flashTimer);
      // From a start of 400 the opacity passed on is above 255 for the first 29 frames. The box is
      // drawn 80 times, from 400 down to 5, and the step to 0 switches it off.
      e.flashTimer = static_cast<int16_t>(e.flashTimer - kBurstStep);
      if (e.flashTimer < kBurstEnd) e.flashMode = static_cast<uint8_t>(FlashMode::Off);
      break;
    case FlashMode::Strobe:
      // From timer 0 the white box shows at 0, 3, 6 and 9; after the frame at 10 the timer is 11
      // and the mode goes off.
      if (e.flashTimer % kStrobeEvery == 0) FlashBox(kStrobeOpacity);
      e.flashTimer = static_cast<int16_t>(e.flashTimer + 1);
      if (e.flashTimer > kStrobeLast) e.flashMode = static_cast<uint8_t>(FlashMode::Off);
      break;
    case FlashMode::FadeToWhite:
      FlashBox(e.flashTimer);
      e.flashTimer = static_cast<int16_t>(e.flashTimer + kFadeToWhiteStep);
      break;
    default:
      break;
  }
}

// ---- Letterbox ----
constexpr int kLetterboxHeight = 100;

void DrawLetterbox() {
  const KitColor black = KitMakeColor(0, 0, 0);
  KitDrawRectangle(0, 0, kScreenWidth, kLetterboxHeight, black, 1);
  KitDrawRectangle(0, kScreenHeight - kLetterboxHeight, kScreenWidth, kScreenHeight, black, 1);
}

// ---- Portraits ----
constexpr int kPortraitWidth = 624;
constexpr int kPortraitHeight = 768;
constexpr int kUnfocusedBrightness = 148;

void DrawPortraits(const EventScript& e) {
  for (int slot = 0; slot < kPortraitSlots; ++slot) {
    // Picture 0 stands in for any face outside 1 to 4, so a slot without it counts as empty,
    // whatever its other pictures.
    if (!e.portraitPictures[slot][0]) continue;
    if (e.portraitFocus[slot] == 0) {
      KitSetDrawBrightness(kUnfocusedBrightness, kUnfocusedBrightness, kUnfocusedBrightness);
    }
    const int face = e.portraitFace[slot];
    const int picture = face >= 1 && face < kPortraitFaces ? face : 0;
    // Only x comes from the slot's position. The start values -640 and 1040 keep the picture
    // wholly off the screen: at -640 its right edge is -16.
    KitDrawImageRect(e.portraitPos[slot].x, 0, 0, 0, kPortraitWidth, kPortraitHeight,
                     e.portraitPictures[slot][picture].get(), kTransparent, 0);
    // Brightness is global drawing state; without this reset a dimmed slot would darken the slots
    // and layers after it.
    KitSetDrawBrightness(255, 255, 255);
  }
}

// ---- Talk window, lines and speaker name ----
constexpr int kWindowX = 75;
constexpr int kWindowY = 490;
constexpr float kNamePlateX = 30.0f;
constexpr float kNamePlateY = 435.0f;
constexpr int kNamePlateWidth = 180;
constexpr int kNamePlateHeight = 52;
constexpr int kTalkFontSize = 22;
constexpr int kTalkFontThickness = 9;
constexpr int kDefaultFontSize = 20;
constexpr int kLineX = 120;
constexpr int kLineY[2] = {550, 600};
constexpr int kGlowAbove = 250;
constexpr int kGlowStrength = 128;
constexpr int kNameCentreX = 120;
constexpr int kNameY = 451;

KitColor TextColour(const EventScript& e) {
  return e.darkText != 0 ? KitMakeColor(24, 24, 64) : KitMakeColor(9, 176, 254);
}

// The text without a lead byte left at its end by a cut line (it is no
// character, so it is neither drawn nor measured).
template <size_t N>
void WholeCharacters(const char* text, size_t size, char (&out)[N]) {
  static_assert(N > 0);
  const size_t length = WholeCharacterPrefix(text, size, N - 1);
  std::memcpy(out, text, length);
  out[length] = '\0';
}

// Runs every frame without a switch: windowAlpha, 0 at the start, decides how visible window and
// name plate are, while windowShown governs the talk lines. Screen shake moves the plate but not
// the window.
void DrawTalkWindow(const EventScript& e) {
  const GameState& game = Game();
  KitSetBlendMode(KitBlendMode::Alpha, e.windowAlpha);
  KitDrawImage(kWindowX, kWindowY, e.windowPicture.get(), kTransparent);
  KitDrawImageRect(static_cast<int>(kNamePlateX + game.shakeX), static_cast<int>(kNamePlateY + game.shakeY), 0, 0,
                   kNamePlateWidth, kNamePlateHeight, e.namePlatePicture.get(), kTransparent, 0);
  KitSetBlendMode(KitBlendMode::None, 0);
}

// The font size is set and put back outside the windowShown test, so it is 20 again on either
// path. The speaker name, drawn next, is measured and drawn at that size.
void DrawTalkLines(const EventScript& e) {
  KitSetDefaultFontSize(kTalkFontSize);
  KitSetDefaultFontThickness(kTalkFontThickness);
  if (e.windowShown != 0) {
    const KitColor colour = TextColour(e);
    const KitColor edge = KitMakeColor(0, 0, 0);
    for (int line = 0; line < 2; ++line) {
      char text[kScriptArgumentSize];
      WholeCharacters(e.lineText[line], sizeof e.lineText[line], text);
      KitSetBlendMode(KitBlendMode::Alpha, e.lineAlpha[line]);
      KitDrawEdgedText(kLineX, kLineY[line], colour, edge, text);
      // A line at alpha 251 or more is drawn a second time additively, which brightens it. The
      // next line's Alpha call or the reset after the loop replaces the Add mode.
      if (e.lineAlpha[line] > kGlowAbove) {
        KitSetBlendMode(KitBlendMode::Add, kGlowStrength);
        KitDrawEdgedText(kLineX, kLineY[line], colour, edge, text);
      }
    }
    KitSetBlendMode(KitBlendMode::None, 0);
  }
  KitSetDefaultFontSize(kDefaultFontSize);
}

void DrawSpeakerName(const EventScript& e) {
  char name[kSpeakerNameSize];
  WholeCharacters(e.speakerName, sizeof e.speakerName, name);
  // The centre x of 120 is the middle of the unshaken name plate (30 + 180 / 2), so a name 66 wide
  // starts at 87.
  const int width = KitGetTextWidth(name, static_cast<int>(std::strlen(name)));
  // Script text is shown as it stands, never read as a format.
  KitDrawFormattedText(kNameCentreX - width / 2, kNameY, TextColour(e), "%s", name);
}

// ---- Telop: a title strip over a black screen ----
constexpr int kTelopRiseEnd = 250;
constexpr int kTelopFallStart = 450;
constexpr int kTelopEnd = 650;
constexpr int kTelopWidth = 800;
constexpr int kTelopHeight = 42;
constexpr float kTelopY = 270.0f;

// The opacity follows lineTimer, which TelopStart counts up while its line runs: 100 at t = 100,
// then no blending from 250 to 449, so the strip is opaque, then 200 at 450, falling to 0 at 650.
void DrawTelop(const EventScript& e) {
  const GameState& game = Game();
  FillScreen(KitMakeColor(0, 0, 0));
  if (e.telopRow == 0) return;
  const int t = e.lineTimer;
  if (t < kTelopRiseEnd) {
    KitSetBlendMode(KitBlendMode::Alpha, t);
  } else if (t >= kTelopFallStart) {
    KitSetBlendMode(KitBlendMode::Alpha, kTelopEnd - t);
  }
  KitDrawImageRect(TruncToInt(game.shakeX), TruncToInt(kTelopY + game.shakeY), 0,
                   kTelopHeight * (e.telopRow - 1), kTelopWidth, kTelopHeight, e.telopPicture.get(), kTransparent, 0);
  KitSetBlendMode(KitBlendMode::None, 0);
}

}  // namespace

// Each layer relies on blending being off and full brightness, so a new one must restore both.
// Mist positions and the flash timer advance in here, so a second call in one frame would double
// their speed.
void EventScript::DrawLayers() {
  if (backdrop3DOn != 0) DrawBackdrop3D(*this);
  // Positions and the scroll are the script's numbers: their sums wrap.
  if (backOn != 0) KitDrawImage(WrappedDifference(0, scrollX), scrollY, backPicture.get(), kTransparent);
  for (int slot = 0; slot < kDotSlots; ++slot) {
    if (dotVisible[slot] != 0)
      DrawDotCharacter(*this, slot, WrappedDifference(dotPos[slot].x, scrollX), WrappedSum(dotPos[slot].y, scrollY));
  }
  if (mistOn != 0) DrawMist(*this);
  DrawFlash(*this);
  if (letterboxOn != 0) DrawLetterbox();
  DrawPortraits(*this);
  // This black box covers the portraits but lies under the talk window, so text can still be read
  // over a faded scene.
  if (fadeOn != 0) {
    KitSetBlendMode(KitBlendMode::Alpha, fadeLevel);
    FillScreen(KitMakeColor(0, 0, 0));
    KitSetBlendMode(KitBlendMode::None, 0);
  }
  DrawTalkWindow(*this);
  DrawTalkLines(*this);
  if (nameShown != 0) DrawSpeakerName(*this);
  // Hides the talk window and the name as well; a running telop is the one layer drawn over it.
  if (blackOn != 0) FillScreen(KitMakeColor(0, 0, 0));
  if (telopRunning != 0) DrawTelop(*this);
}
