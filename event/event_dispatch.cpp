// One command for each keyword of the order, joined from the group tables;
// and the executing half of a frame.
#include <array>

#include "event/event_commands.h"
#include "event/event_script.h"

namespace {

// Calls visit(keyword, command) for every entry of every table.
template <class Visit>
void ForEachEntry(Visit&& visit) {
  for (const EventCommandEntry& entry : FadeCommands()) visit(entry.keyword, entry.run);
  for (const EventCommandEntry& entry : ConditionCommands()) visit(entry.keyword, entry.run);
  for (const EventCommandEntry& entry : TalkCommands()) visit(entry.keyword, entry.run);
  for (const EventCommandEntry& entry : ScreenCommands()) visit(entry.keyword, entry.run);
  for (const EventCommandEntry& entry : SoundCommands()) visit(entry.keyword, entry.run);
  for (const EventCommandEntry& entry : StateCommands()) visit(entry.keyword, entry.run);
  for (const EventCommandEntry& entry : SpriteCommands()) visit(entry.keyword, entry.run);
  for (const EventCommandEntry& entry : FieldCommands()) visit(entry.keyword, entry.run);
}

using DispatchTable = std::array<EventCommand, kEventKeywordCount>;

DispatchTable BuildDispatch() {
  DispatchTable table{};
  ForEachEntry([&](const char* keyword, EventCommand run) {
    const int index = FindEventKeyword(keyword);
    if (index >= 0 && table[size_t(index)] == nullptr) table[size_t(index)] = run;
  });
  return table;
}

}  // namespace

EventCommand EventCommandAt(int keyword) {
  static const DispatchTable table = BuildDispatch();
  if (keyword < 0 || keyword >= kEventKeywordCount) return nullptr;
  return table[size_t(keyword)];
}

std::vector<std::string> EventCommandTableProblems() {
  std::vector<std::string> problems;
  std::array<int, kEventKeywordCount> named{};
  ForEachEntry([&](const char* keyword, EventCommand) {
    const int index = FindEventKeyword(keyword);
    if (index < 0) {
      problems.push_back(std::string("no such keyword: ") + keyword);
      return;
    }
    ++named[size_t(index)];
  });
  for (int i = 0; i < kEventKeywordCount; ++i) {
    if (named[size_t(i)] == 0) problems.push_back(std::string("no command: ") + kEventKeywords[i].text);
    if (named[size_t(i)] > 1) problems.push_back(std::string("more than one command: ") + kEventKeywords[i].text);
  }
  return problems;
}

void EventScript::ExecuteLine(SceneBase* scene) {
  int keyword = Keyword();
  if (keyword < 0) return;
  const int16_t before = currentLine;
  if (EventCommand run = EventCommandAt(keyword)) run(*this, scene);
  // A finished fade-out lets the next line run in the same frame, when its
  // keyword comes after "fade_out" in the order (the tests go on from there).
  if (keyword != kFadeOutKeyword || currentLine == before) return;
  keyword = Keyword();
  if (keyword <= kFadeOutKeyword) return;
  if (EventCommand run = EventCommandAt(keyword)) run(*this, scene);
}
