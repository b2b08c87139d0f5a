// Pads plugged in and pulled out while the kit runs, with SDL's virtual
// joysticks standing in for real devices.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/harness/harness.h"
#include "platform/kit_system.h"
#include "platform/system/input/key_map.h"
#include "platform/system/kit_state.h"

namespace {

int AttachVirtual(SDL_JoystickType type, int axes, int buttons) {
  return SDL_JoystickAttachVirtual(type, axes, buttons, 0);
}

// What pad 1 reads as a mask, or -1 when no pad is open.
int Pad1Mask() {
  if (Kit().pad == nullptr) return -1;
  return KitPadMaskFromReading(KitReadController(Kit().pad));
}

// The kit with its pad subsystem started, as outside the harness.
kit_harness::HarnessOptions WithPads() {
  kit_harness::HarnessOptions options;
  options.pads = true;
  return options;
}

}  // namespace

TEST(KitPads, PluggedInWhileRunningOpensAndPullingOutCloses) {
  kit_harness::HeadlessKit kit(WithPads());
  ASSERT_TRUE(kit.ok());
  EXPECT_EQ(KitPumpMessages(), 0);
  EXPECT_EQ(Pad1Mask(), -1);

  const int index = AttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                  SDL_CONTROLLER_BUTTON_MAX);
  ASSERT_GE(index, 0) << SDL_GetError();
  EXPECT_EQ(KitPumpMessages(), 0);
  ASSERT_NE(Kit().pad, nullptr) << "the pad plugged in was not opened";
  SDL_Joystick* stick = SDL_GameControllerGetJoystick(Kit().pad);
  ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1), 0) << SDL_GetError();
  ASSERT_EQ(SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -30000), 0) << SDL_GetError();
  EXPECT_EQ(KitPumpMessages(), 0);  // the pump brings the pad's state in
  EXPECT_EQ(Pad1Mask(), kPadButton1 | kPadLeft);

  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
  EXPECT_EQ(KitPumpMessages(), 0);
  EXPECT_EQ(Pad1Mask(), -1) << "the pad pulled out is still open";
}

TEST(KitPads, UnknownDevicesAreIgnored) {
  kit_harness::HeadlessKit kit(WithPads());
  ASSERT_TRUE(kit.ok());
  // A wheel-like device SDL has no controller mapping for.
  const int index = AttachVirtual(SDL_JOYSTICK_TYPE_WHEEL, 1, 1);
  ASSERT_GE(index, 0) << SDL_GetError();
  EXPECT_EQ(KitPumpMessages(), 0);
  EXPECT_EQ(Pad1Mask(), -1);
  EXPECT_EQ(SDL_JoystickDetachVirtual(index), 0);
  EXPECT_EQ(KitPumpMessages(), 0);
}

TEST(KitPads, ASecondPadTakesOverWhenPadOneIsPulledOut) {
  kit_harness::HeadlessKit kit(WithPads());
  ASSERT_TRUE(kit.ok());
  const int first = AttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                  SDL_CONTROLLER_BUTTON_MAX);
  ASSERT_GE(first, 0) << SDL_GetError();
  EXPECT_EQ(KitPumpMessages(), 0);
  const SDL_JoystickID firstId = Kit().padId;
  const int second = AttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                   SDL_CONTROLLER_BUTTON_MAX);
  ASSERT_GE(second, 0) << SDL_GetError();
  EXPECT_EQ(KitPumpMessages(), 0);
  EXPECT_EQ(Kit().padId, firstId) << "pad 1 changed when another was plugged in";

  ASSERT_EQ(SDL_JoystickDetachVirtual(first), 0) << SDL_GetError();
  EXPECT_EQ(KitPumpMessages(), 0);
  ASSERT_NE(Kit().pad, nullptr) << "the remaining pad did not become pad 1";
  EXPECT_NE(Kit().padId, firstId);
}
