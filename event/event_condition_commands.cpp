// Branches on the progress: a command whose condition holds jumps forward
// to its label, otherwise the next line follows. "goto" always jumps; "//"
// is a comment. Every one takes one frame. A number naming a key, flag,
// accessory or area outside its array is a condition that does not hold
// (nothing outside the array is read).
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#include "core/game_state.h"
#include "core/progress_rules.h"
#include "event/event_commands.h"
#include "event/event_script.h"

namespace {

constexpr int kOjouClearFlag = 43;
constexpr int kFirstArea = 1;
constexpr int kLastArea = 12;
// The names IF_UseChar knows: "空音" (the first character) and "千晶" (the
// second), in CP932.
constexpr const char* kFirstCharacterName = "\x8b\xf3\x89\xb9";
constexpr const char* kSecondCharacterName = "\x90\xe7\x8f\xbb";

template <class T, size_t N>
bool InArray(int32_t n, const T (&)[N]) {
  return n >= 0 && static_cast<size_t>(n) < N;
}

struct ConditionRow {
  const char* keyword;
  int labelArgument;  // 1 or 2
  bool (*holds)(const GameState& game, int32_t n, const char* a1);
};

constexpr ConditionRow kRows[] = {
    {"If_ItemCheck", 2,
     [](const GameState& g, int32_t n, const char*) { return InArray(n, g.doorKeys) && g.doorKeys[n] >= 1; }},
    {"If_AcceCheck", 2,
     [](const GameState& g, int32_t n, const char*) {
       return InArray(n, g.purchaseFlags) && g.purchaseFlags[n] >= 1;
     }},
    {"If_GoldOver", 2,
     [](const GameState& g, int32_t n, const char*) {
       return static_cast<uint32_t>(g.money) >= static_cast<uint32_t>(n);
     }},
    {"If_GoldUnder", 2,
     [](const GameState& g, int32_t n, const char*) {
       return static_cast<uint32_t>(g.money) < static_cast<uint32_t>(n);
     }},
    {"If_OjyouClear", 1, [](const GameState& g, int32_t, const char*) { return g.gameFlags[kOjouClearFlag] == 1; }},
    {"If_EventFlg", 2,
     [](const GameState& g, int32_t n, const char*) { return InArray(n, g.eventFlags) && g.eventFlags[n] == 1; }},
    {"IF_ClearStageNum", 2,
     [](const GameState& g, int32_t n, const char*) {
       int met = 0;
       for (int area = kFirstArea; area <= kLastArea; ++area) met += g.areaBossState[area] != 0 ? 1 : 0;
       return met >= n;
     }},
    {"IF_StageNum", 2, [](const GameState& g, int32_t n, const char*) { return g.areaId == n; }},
    {"IF_ClearStage", 2,
     [](const GameState& g, int32_t n, const char*) {
       return InArray(n, g.areaBossState) && g.areaBossState[n] != 0;
     }},
    {"IF_UseChar", 2,
     [](const GameState& g, int32_t, const char* a1) {
       return (std::strcmp(a1, kFirstCharacterName) == 0 && g.character == 1) ||
              (std::strcmp(a1, kSecondCharacterName) == 0 && g.character == 2);
     }},
    {"IF_JinYuuCheck", 2, [](const GameState& g, int32_t n, const char*) { return g.humanGhostGauge >= n; }},
    {"IF_JinYuuFixCheck", 2, [](const GameState& g, int32_t n, const char*) { return g.humanGhostRoute == n; }},
    {"IF_GhostMode", 1, [](const GameState& g, int32_t, const char*) { return g.ghostActive != 0; }},
    {"IsAllTarget", 1, [](const GameState& g, int32_t, const char*) { return HasRequiredItems(g.character); }},
    {"goto", 1, [](const GameState&, int32_t, const char*) { return true; }},
    {"//", 1, [](const GameState&, int32_t, const char*) { return false; }},
};

template <size_t I>
void RunCondition(EventScript& e, SceneBase*) {
  const ConditionRow& row = kRows[I];
  if (row.holds(Game(), e.NumberArgument(1), e.Argument(1))) {
    e.JumpToLabel(e.Argument(row.labelArgument));
  } else {
    e.NextLine();
  }
}

template <size_t... I>
constexpr std::array<EventCommandEntry, sizeof...(I)> MakeEntries(std::index_sequence<I...>) {
  return {{{kRows[I].keyword, &RunCondition<I>}...}};
}

constexpr auto kEntries = MakeEntries(std::make_index_sequence<std::size(kRows)>());

}  // namespace

std::span<const EventCommandEntry> ConditionCommands() { return kEntries; }
