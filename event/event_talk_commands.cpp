// Portraits, the talk window, the speaker name and the two text lines. The
// sliding, fading and waiting commands hold their line until they are done.
// Decide and skip (the cancel button) are read from the actions held this
// frame, so a held button counts at once and keeps skipping.
#include <cstring>
#include <iterator>

#include "core/game_state.h"
#include "core/input_action.h"
#include "event/event_commands.h"
#include "event/event_portraits.h"
#include "event/event_script.h"
#include "event/sjis_prefix.h"
#include "platform/kit_graphics.h"

namespace {

constexpr int kSlideStep = 40;
constexpr int kLeftOnEnd = -80;    // a left slot is in once past this
constexpr int kRightOnEnd = 450;   // a right slot is in once below this
constexpr int kLeftOffEnd = -640;  // a left slot is out once below this
constexpr int kRightOffEnd = 1040; // a right slot is out at this or more
constexpr int kSwapStep = 20;
constexpr int kSwapTurn = 800;
constexpr int kSwapBack = 419;
constexpr int kWindowStep = 20;
constexpr int kWindowShownAt = 240;
constexpr int kWindowHiddenAt = 9;
constexpr int kTextStep = 15;
constexpr int kTextShownAt = 240;
constexpr int kTextGoneAt = 20;

bool Held(InputAction action) { return Game().actionFlags[ActionIndex(action)] != 0; }
bool DecideHeld() { return Held(InputAction::Decide); }
bool SkipHeld() { return Held(InputAction::Cancel); }

int32_t& SlotX(EventScript& e, int slot) { return e.portraitPos[slot - 1].x; }

// ---- Portrait sets ----
template <int Slot>
void LoadPortraits(EventScript& e, SceneBase*) {
  if (const PortraitSet* set = FindPortraitSet(e.Argument(1))) {
    // The set it replaces goes first, so no picture is left behind.
    for (int face = 0; face < kPortraitFaces; ++face) {
      e.portraitPictures[Slot - 1][face].reset(KitLoadImage(set->pictures[face]));
    }
  }
  e.NextLine();
}

// ---- Sliding in and out ----
template <int Slot>
void LeftOn(EventScript& e, SceneBase*) {
  SlotX(e, Slot) += kSlideStep;
  if (SlotX(e, Slot) > kLeftOnEnd) e.NextLine();
}
template <int Slot>
void RightOn(EventScript& e, SceneBase*) {
  SlotX(e, Slot) -= kSlideStep;
  if (SlotX(e, Slot) < kRightOnEnd) e.NextLine();
}
template <int Slot>
void LeftOff(EventScript& e, SceneBase*) {
  SlotX(e, Slot) -= kSlideStep;
  if (SlotX(e, Slot) < kLeftOffEnd) e.NextLine();
}
template <int Slot>
void RightOff(EventScript& e, SceneBase*) {
  SlotX(e, Slot) += kSlideStep;
  if (SlotX(e, Slot) >= kRightOffEnd) e.NextLine();
}
void AllOff(EventScript& e, SceneBase*) {
  SlotX(e, 1) -= kSlideStep;
  SlotX(e, 2) += kSlideStep;
  if (SlotX(e, 1) < kLeftOffEnd) e.NextLine();
}

// Slot 2 leaves to the right and comes back, as the picture behind it
// changes.
void SwapRightPortrait(EventScript& e, SceneBase*) {
  // "1" is the form that changes nothing; it moves on at once.
  if (std::strcmp(e.Argument(1), "1") == 0) {
    e.NextLine();
    return;
  }
  int32_t& x = SlotX(e, 2);
  x += e.subStep == 0 ? kSwapStep : -kSwapStep;
  if (x > kSwapTurn && e.subStep == 0) {
    e.subStep = 1;
    return;
  }
  if (e.subStep == 1 && x <= kSwapBack) e.NextLine();
}

// ---- Expressions and focus ----
template <int Slot>
void Face(EventScript& e, SceneBase*) {
  e.portraitFace[Slot - 1] = static_cast<uint8_t>(PortraitFaceOf(e.Argument(1)));
  e.NextLine();
}

// A slot number outside 1..4 changes nothing: the focus table has four
// slots and a script's number is never trusted to index it.
bool IsSlot(int32_t n) { return n >= 1 && n <= kPortraitSlots; }

void FocusOn(EventScript& e, SceneBase*) {
  const int32_t n = e.NumberArgument(1);
  if (IsSlot(n)) e.portraitFocus[n - 1] = 1;
  e.NextLine();
}
void FocusOff(EventScript& e, SceneBase*) {
  const int32_t n = e.NumberArgument(1);
  if (IsSlot(n)) e.portraitFocus[n - 1] = 0;
  e.NextLine();
}
void FocusOnly(EventScript& e, SceneBase*) {
  const int32_t n = e.NumberArgument(1);
  if (IsSlot(n)) {
    for (int slot = 1; slot <= kPortraitSlots; ++slot) e.portraitFocus[slot - 1] = slot == n ? 1 : 0;
  }
  e.NextLine();
}

// ---- The talk window ----
void LoadWindow(EventScript& e, const char* window, const char* namePlate) {
  e.windowPicture.reset(KitLoadImage(window));
  e.namePlatePicture.reset(KitLoadImage(namePlate));
  e.NextLine();
}
void WindowLoad(EventScript& e, SceneBase*) { LoadWindow(e, "res/evx/talk_window.png", "data/evx/etc2.png"); }
void WindowLoadEnding(EventScript& e, SceneBase*) {
  LoadWindow(e, "res/evx/talk_window_ending.png", "data/evx/etc2_ending.png");
}

void WindowOn(EventScript& e, SceneBase*) {
  e.windowAlpha += kWindowStep;
  if (e.windowAlpha >= kWindowShownAt) {
    e.windowAlpha = 255;
    e.windowShown = 1;
    e.NextLine();
  }
}
void WindowOff(EventScript& e, SceneBase*) {
  e.windowAlpha -= kWindowStep;
  if (e.windowAlpha <= kWindowHiddenAt) {
    e.windowAlpha = 0;
    e.windowShown = 0;
    e.NextLine();
  }
}

// ---- Name and text ----
void Name(EventScript& e, SceneBase*) {
  e.nameShown = 1;
  // The name field holds 20 bytes: a longer name keeps the whole
  // characters of its first 19 bytes and its end mark.
  const char* name = e.Argument(1);
  const size_t length = WholeCharacterPrefix(name, std::strlen(name), kSpeakerNameSize - 1);
  std::memcpy(e.speakerName, name, length);
  e.speakerName[length] = '\0';
  e.NextLine();
}

void TextColorDark(EventScript& e, SceneBase*) {
  e.darkText = e.NumberArgument(1) == 1 ? 1 : 0;
  e.NextLine();
}

void CopyLine(EventScript& e, int line, const char* text) {
  std::strncpy(e.lineText[line], text, sizeof e.lineText[line] - 1);
  e.lineText[line][sizeof e.lineText[line] - 1] = '\0';
}

// One line fading in; the text is copied again every frame.
void TalkLine(EventScript& e, int line) {
  CopyLine(e, line, e.Argument(1));
  if (line == 0) e.lineText[1][0] = '\0';
  int32_t& alpha = e.lineAlpha[line];
  alpha += kTextStep;
  if (SkipHeld()) alpha = 255;
  if (alpha >= kTextShownAt) {
    e.NextLine();
    alpha = 255;
  }
}
void Talk1(EventScript& e, SceneBase*) { TalkLine(e, 0); }
void Talk2(EventScript& e, SceneBase*) { TalkLine(e, 1); }

// Waits for its own press, then fades the text out and hides the name.
void KeyWait(EventScript& e, SceneBase*) {
  const bool skip = SkipHeld();
  if (DecideHeld() || skip) e.keyLatch = 1;
  if (e.keyLatch == 0) return;
  e.nameShown = 0;
  for (int32_t& alpha : e.lineAlpha) {
    alpha -= kTextStep;
    if (alpha < 0) alpha = 0;
    if (skip) alpha = 0;
  }
  if (e.lineAlpha[0] <= kTextGoneAt) e.NextLine();
}

constexpr EventCommandEntry kTalk[] = {
    {"load_char_1", &LoadPortraits<1>},
    {"load_char_2", &LoadPortraits<2>},
    {"load_char_3", &LoadPortraits<3>},
    {"load_char_4", &LoadPortraits<4>},
    {"window_load", &WindowLoad},
    {"window_load_ending", &WindowLoadEnding},
    {"window_on", &WindowOn},
    {"window_off", &WindowOff},
    {"char1_on", &LeftOn<1>},
    {"char3_on", &LeftOn<3>},
    {"char2_on", &RightOn<2>},
    {"char4_on", &RightOn<4>},
    {"char1_off", &LeftOff<1>},
    {"char3_off", &LeftOff<3>},
    {"char2_off", &RightOff<2>},
    {"char4_off", &RightOff<4>},
    {"char_all_off", &AllOff},
    {"face_1", &Face<1>},
    {"face_2", &Face<2>},
    {"face_3", &Face<3>},
    {"face_4", &Face<4>},
    {"gra_change", &SwapRightPortrait},
    {"char_forcus_on", &FocusOn},
    {"char_forcus_off", &FocusOff},
    {"char_forcus", &FocusOnly},
    {"name", &Name},
    {"TextColorDark", &TextColorDark},
    {"talk_1", &Talk1},
    {"talk_2", &Talk2},
    {"key_wait", &KeyWait},
};

}  // namespace

std::span<const EventCommandEntry> TalkCommands() { return kTalk; }
