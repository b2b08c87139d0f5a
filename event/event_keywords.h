// The 121 keywords of the script language, in the order a line's command is
// tested against them, each with the group of commands it belongs to.
#pragma once
#include <cstdint>

enum class EventCommandGroup : uint8_t {
  SpriteCharacters,   // the small animated characters
  PortraitsAndTalk,   // portraits, the talk window and its text
  ScreenLayers,       // fades, backdrops, mist, flashes, telop, scroll, waiting
  SoundAndMusic,      // music, sound effects and voices
  ConditionsAndJumps, // branches on the progress, "goto" and comments
  GameStateAndScenes, // flags, items, stats and scene changes
  FieldCommands,      // what only a field event can do to the field
};

struct EventKeyword {
  const char* text;
  EventCommandGroup group;
};

constexpr int kEventKeywordCount = 121;
extern const EventKeyword kEventKeywords[kEventKeywordCount];

// The place of "fade_out" in the order: the one command after which the
// tests go on in the same frame (from the next keyword on, with the next
// line).
constexpr int kFadeOutKeyword = 0;

// The index of a keyword in the order, -1 for any other text.
int FindEventKeyword(const char* text);
