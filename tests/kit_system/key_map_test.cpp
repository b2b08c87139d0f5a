/*
 * Checks how keyboard and controller state become one pad mask, and how classic scan codes map to
 * SDL's. Most tests call the mapping functions directly on hand-made state, so they need neither a
 * device nor a running kit. The last one sends scripted input through a HeadlessKit to show that
 * the same mapping applies there.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/harness/harness.h"
#include "platform/kit_system.h"
#include "platform/system/input/key_map.h"

namespace {

struct KeysCase {
  std::vector<SDL_Scancode> held;
  int mask;
};

// The state starts all zero and has SDL's full length, so just the listed keys read as held.
int MaskOf(const std::vector<SDL_Scancode>& held) {
  uint8_t state[SDL_NUM_SCANCODES] = {};
  for (SDL_Scancode sc : held) state[sc] = 1;
  return KitPadMaskFromKeyboard(state, SDL_NUM_SCANCODES);
}

}  // namespace

// The low four bits are directions: down 0x1, left 0x2, right 0x4, up 0x8. Z gives 0x10, so Z with
// Left makes 0x12. Bits are combined with OR: Right and keypad 6 share 0x4, and holding both still
// gives 0x4.
TEST(KitKeyMap, KeyboardToPadMask) {
  const KeysCase cases[] = {
      {{SDL_SCANCODE_Z, SDL_SCANCODE_LEFT}, 0x12},
      {{SDL_SCANCODE_KP_8}, 0x8},
      {{SDL_SCANCODE_W}, 0x800},
      {{SDL_SCANCODE_DOWN}, 0x1},
      {{SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6}, 0x4},
      {{SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_4}, 0x3},
      {{SDL_SCANCODE_X, SDL_SCANCODE_C, SDL_SCANCODE_A, SDL_SCANCODE_S}, 0x20 | 0x40 | 0x80 | 0x100},
      {{SDL_SCANCODE_D, SDL_SCANCODE_Q}, 0x200 | 0x400},
      {{SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_KP_5}, 0},
      {{}, 0},
  };
  // The last case holds no key, so held[0] may be read for the message only after the empty check.
  for (const KeysCase& c : cases) EXPECT_EQ(MaskOf(c.held), c.mask) << "first key " << (c.held.empty() ? 0 : c.held[0]);
}

TEST(KitKeyMap, ShortOrMissingKeyboardStateReadsAsNothingHeld) {
  uint8_t state[SDL_NUM_SCANCODES] = {};
  state[SDL_SCANCODE_W] = 1;
  // The second argument is a count of entries. Passing W's own index makes the entry before W the
  // last readable one, though W is set in the array.
  EXPECT_EQ(KitPadMaskFromKeyboard(state, SDL_SCANCODE_W), 0);  // W lies past the end
  EXPECT_EQ(KitPadMaskFromKeyboard(nullptr, 0), 0);
  EXPECT_EQ(KitKeyDownInState(nullptr, 0, 1), 0);
}

// Codes 12 and 26 are gaps between mapped codes, while -1 and 100000 lie far outside; both kinds
// must give SDL_SCANCODE_UNKNOWN.
TEST(KitKeyMap, ClassicScanCodes) {
  const struct {
    int code;
    SDL_Scancode sdl;
  } cases[] = {
      {1, SDL_SCANCODE_ESCAPE}, {2, SDL_SCANCODE_1},  {10, SDL_SCANCODE_9},   {11, SDL_SCANCODE_0},
      {16, SDL_SCANCODE_Q},     {25, SDL_SCANCODE_P}, {30, SDL_SCANCODE_A},   {38, SDL_SCANCODE_L},
      {44, SDL_SCANCODE_Z},     {50, SDL_SCANCODE_M}, {59, SDL_SCANCODE_F1},  {68, SDL_SCANCODE_F10},
      {87, SDL_SCANCODE_F11},   {88, SDL_SCANCODE_F12},
      // Outside the table: nothing.
      {0, SDL_SCANCODE_UNKNOWN}, {12, SDL_SCANCODE_UNKNOWN}, {26, SDL_SCANCODE_UNKNOWN},
      {89, SDL_SCANCODE_UNKNOWN}, {-1, SDL_SCANCODE_UNKNOWN}, {100000, SDL_SCANCODE_UNKNOWN},
  };
  for (const auto& c : cases) EXPECT_EQ(KitScancodeFromClassic(c.code), c.sdl) << "code " << c.code;
}

TEST(KitKeyMap, EscapeIsDownOnlyWhileHeld) {
  uint8_t state[SDL_NUM_SCANCODES] = {};
  EXPECT_EQ(KitKeyDownInState(state, SDL_NUM_SCANCODES, 1), 0);
  state[SDL_SCANCODE_ESCAPE] = 1;
  EXPECT_NE(KitKeyDownInState(state, SDL_NUM_SCANCODES, 1), 0);
  EXPECT_EQ(KitKeyDownInState(state, SDL_NUM_SCANCODES, 59), 0);  // F1 is not Esc
  state[SDL_SCANCODE_ESCAPE] = 0;
  EXPECT_EQ(KitKeyDownInState(state, SDL_NUM_SCANCODES, 1), 0);
}

// The stick sets the same direction bits as the D-pad. Y grows downwards, so -20000 is up (0x8)
// and 32767 is down (0x1). The dead zone includes its edge: a value equal to kKitStickDeadZone
// gives nothing, and one more gives a direction.
TEST(KitKeyMap, ControllerButtonsAndStick) {
  struct PadCase {
    std::vector<SDL_GameControllerButton> buttons;
    int x, y;
    int mask;
  };
  const PadCase cases[] = {
      {{SDL_CONTROLLER_BUTTON_A}, 0, 0, 0x10},
      {{SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y}, 0, 0, 0x20 | 0x40 | 0x80},
      {{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}, 0, 0, 0x100 | 0x200},
      {{SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START}, 0, 0, 0x400 | 0x800},
      {{SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_LEFT}, 0, 0, 0x8 | 0x2},
      {{SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, 0, 0, 0x1 | 0x4},
      {{SDL_CONTROLLER_BUTTON_GUIDE, SDL_CONTROLLER_BUTTON_LEFTSTICK}, 0, 0, 0},
      {{}, -32768, 0, 0x2},
      {{}, 32767, 32767, 0x4 | 0x1},
      {{}, 0, -20000, 0x8},
      {{}, kKitStickDeadZone, -kKitStickDeadZone, 0},  // inside the dead zone
      {{}, kKitStickDeadZone + 1, 0, 0x4},
  };
  for (const PadCase& c : cases) {
    // A new reading for each case keeps buttons from carrying over; the stick-only cases rely on
    // it starting with none pressed.
    KitPadReading reading;
    for (auto b : c.buttons) reading.buttons[b] = true;
    reading.leftX = c.x;
    reading.leftY = c.y;
    EXPECT_EQ(KitPadMaskFromReading(reading), c.mask) << "x " << c.x << " y " << c.y;
  }
}

TEST(KitKeyMap, ScriptedKeysGoThroughTheSameMap) {
  kit_harness::HarnessOptions options;
  // Scripted keys are classic codes, so 44 is Z and adds 0x10 to the pad's 0x2, making 0x12 on
  // frame 0. Esc on frame 1 shows in KitCheckKey but sets no pad bit, and frame 2 has no entry, so
  // it reads as nothing held.
  options.input.Set(0, 0, {kPadLeft, {44}, false});  // Left on the pad, Z on the keys
  options.input.Set(1, 1, {0, {1}, false});          // Esc
  kit_harness::HeadlessKit kit(options);
  ASSERT_TRUE(kit.ok());
  std::vector<int> masks, escape;
  kit_harness::RunFrames(3, [&](int) {
    masks.push_back(KitGetPadState(KitInputType::KeyboardAndPad1));
    escape.push_back(KitCheckKey(1));
  });
  EXPECT_EQ(masks, (std::vector<int>{0x12, 0, 0}));
  EXPECT_EQ(escape, (std::vector<int>{0, 1, 0}));
}
