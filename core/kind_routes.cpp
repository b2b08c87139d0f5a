/*
 * Tallies the entries of each kind and marks the listed ranges, then compares both per kind, so
 * faults in the input come before those found by kind.
 */
#include "core/kind_routes.h"

std::vector<std::string> KindRouteProblems(std::span<const int16_t> routed, std::span<const int16_t> empty,
                                           int count, std::span<const KindRange> without) {
  std::vector<std::string> problems;
  // With a zero or negative count both tables are empty and every routed kind is out of range.
  std::vector<int> times(size_t(count > 0 ? count : 0), 0);
  std::vector<bool> listed(times.size(), false);
  for (const int16_t kind : routed) {
    if (kind < 0 || kind >= count) {
      problems.push_back("routed kind out of range: " + std::to_string(kind));
      continue;
    }
    ++times[size_t(kind)];
  }
  for (const int16_t kind : empty) problems.push_back("entry without a function: " + std::to_string(kind));
  for (const KindRange& range : without) {
    if (range.first < 0 || range.last >= count || range.first > range.last) {
      problems.push_back("range without behaviour out of order or range: " + std::to_string(range.first) + ".." +
                         std::to_string(range.last));
      // Skipped whole, since marking it could index outside listed.
      continue;
    }
    for (int kind = range.first; kind <= range.last; ++kind) {
      if (listed[size_t(kind)]) problems.push_back("listed without behaviour twice: " + std::to_string(kind));
      listed[size_t(kind)] = true;
    }
  }
  // With count 3, routed {0, 0} and range 2..2, kind 0 is reported as routed more than once and
  // kind 1 as having no entry.
  for (int kind = 0; kind < count; ++kind) {
    const int n = times[size_t(kind)];
    if (n == 0 && !listed[size_t(kind)]) problems.push_back("no entry: " + std::to_string(kind));
    if (n > 1) problems.push_back("routed more than once: " + std::to_string(kind));
    if (n > 0 && listed[size_t(kind)]) problems.push_back("routed and listed without behaviour: " + std::to_string(kind));
  }
  return problems;
}
