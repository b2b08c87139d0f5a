// The commands of the script language, by group. Each group's file gives a
// table of keyword and command; the dispatch joins them into one command per
// keyword of the order.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "event/event_keywords.h"

class EventScript;
class SceneBase;

// Runs the current line's command for one frame: it holds the line (a
// waiting command not done yet), moves on (NextLine or a jump) or, for the
// commands that end the event, stays.
using EventCommand = void (*)(EventScript& engine, SceneBase* scene);

struct EventCommandEntry {
  const char* keyword;
  EventCommand run;
};

std::span<const EventCommandEntry> FadeCommands();
std::span<const EventCommandEntry> ConditionCommands();
std::span<const EventCommandEntry> TalkCommands();
std::span<const EventCommandEntry> ScreenCommands();
std::span<const EventCommandEntry> SoundCommands();
std::span<const EventCommandEntry> StateCommands();
std::span<const EventCommandEntry> SpriteCommands();
std::span<const EventCommandEntry> FieldCommands();

// The command of each keyword of the order (none for a keyword no table
// names).
EventCommand EventCommandAt(int keyword);
// What is wrong with the tables: a keyword with no command or with more than
// one, an entry that names no keyword. Empty when they agree.
std::vector<std::string> EventCommandTableProblems();
