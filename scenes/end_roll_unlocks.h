// What a finished game unlocks at the end of the staff roll: the next
// stories and the three bonus skills, each with the message that announces
// it. The flags live in GameState::gameFlags and reach the settings file.
#pragma once
#include <cstdint>

struct GameState;

// The messages, by number.
enum class EndRollMessage : uint8_t {
  SecondStory = 1,    // the second heroine's story is open
  ThirdStory = 2,     // the third heroine's story is open
  InnerPower = 3,     // bonus 1: the final chapter cleared
  MoonGuard = 4,      // bonus 2: the first story cleared without a retry
  HiddenBlade = 5,    // bonus 3: the second story cleared with no skill
};
constexpr int kEndRollMessageMax = 5;

struct EndRollUnlocks {
  EndRollMessage messages[kEndRollMessageMax] = {};
  uint8_t count = 0;
};

// Sets the flags the finished game earns, in their fixed order, and lists
// the message of each. An unlock already recorded is not given again.
EndRollUnlocks GrantEndRollUnlocks(GameState& game);

// The message's CP932 text; empty for a number outside 1..5.
const char* EndRollMessageText(EndRollMessage message);
