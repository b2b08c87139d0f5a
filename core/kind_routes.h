// Routing an object's kind number to its behaviour. Each family file of a
// kind gives a constant table of (kind, function) entries; the join puts
// every function in an array at its kind's place, so an object finds its
// function once, by index, and keeps it. A kind no table names stays empty
// and has no behaviour of its own.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// One kind and its function. A table names the kind by its enum value
// (EnemyType::Spider, say) or by its number.
template <class Fn>
struct KindRoute {
  int16_t kind = 0;
  Fn run = nullptr;

  constexpr KindRoute() = default;
  constexpr KindRoute(int16_t kind, Fn run) : kind(kind), run(run) {}
  template <class Kind>
    requires std::is_enum_v<Kind>
  constexpr KindRoute(Kind kind, Fn run) : kind(static_cast<int16_t>(kind)), run(run) {}
};

// One family's entries.
template <class Fn>
using KindFamily = std::span<const KindRoute<Fn>>;

// Entries for kinds First..Last (both included) sharing one function.
template <int16_t First, int16_t Last, class Fn>
constexpr std::array<KindRoute<Fn>, size_t(Last - First + 1)> KindRun(Fn run) {
  static_assert(First <= Last);
  std::array<KindRoute<Fn>, size_t(Last - First + 1)> entries{};
  for (size_t i = 0; i < entries.size(); ++i) entries[i] = {int16_t(First + int(i)), run};
  return entries;
}

// The parts' entries one after the other, as one family's table.
template <class Fn, size_t... N>
constexpr std::array<KindRoute<Fn>, (N + ...)> JoinEntries(const std::array<KindRoute<Fn>, N>&... parts) {
  std::array<KindRoute<Fn>, (N + ...)> entries{};
  size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), entries.begin() + std::ptrdiff_t(at)), at += N), ...);
  return entries;
}

// Kinds first..last (both included) that have no behaviour on purpose.
struct KindRange {
  int16_t first;
  int16_t last;
};

// The functions of kinds 0..Count-1 joined from the families, in order; a
// kind named twice keeps its first entry and one outside the range is left
// out (KindRouteProblems reports both).
template <class Fn, size_t Count>
std::array<Fn, Count> JoinKindRoutes(std::span<const KindFamily<Fn>> families) {
  std::array<Fn, Count> table{};
  for (const KindFamily<Fn> family : families) {
    for (const KindRoute<Fn>& entry : family) {
      if (entry.kind < 0 || size_t(entry.kind) >= Count) continue;
      if (table[size_t(entry.kind)] == nullptr) table[size_t(entry.kind)] = entry.run;
    }
  }
  return table;
}

// What is wrong with a set of routed kinds, given in the families' order:
// a kind of 0..count-1 neither routed nor listed without behaviour, a kind
// routed more than once, a kind both routed and listed, a routed kind or a
// listed range outside 0..count-1, an entry without a function (its kind
// goes in `empty`). Empty when they agree.
std::vector<std::string> KindRouteProblems(std::span<const int16_t> routed, std::span<const int16_t> empty,
                                           int count, std::span<const KindRange> without);

template <class Fn>
std::vector<std::string> KindRouteProblems(std::span<const KindFamily<Fn>> families, int count,
                                           std::span<const KindRange> without) {
  std::vector<int16_t> routed;
  std::vector<int16_t> empty;
  for (const KindFamily<Fn> family : families) {
    for (const KindRoute<Fn>& entry : family) {
      routed.push_back(entry.kind);
      if (entry.run == nullptr) empty.push_back(entry.kind);
    }
  }
  return KindRouteProblems(std::span<const int16_t>(routed), std::span<const int16_t>(empty), count, without);
}
