// The talk areas' gates: the story events that wait until enough area
// bosses have been met.
#pragma once
#include <cstdint>
#include <span>

struct TalkAreaGate {
  int16_t eventId;
  int16_t areasNeeded;  // of areas 1 to 7 with a boss met or beaten
};

// The sixteen stored pairs; the scan reads the first fifteen.
std::span<const TalkAreaGate> TalkAreaGates();
constexpr int kTalkAreaGatesScanned = 15;
